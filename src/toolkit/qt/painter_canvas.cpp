#include "toolkit/qt/painter_canvas.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QStringList>
#include <algorithm>

namespace tess::qt {
namespace {

QString first_installed(const QStringList& wanted) {
  const QStringList installed = QFontDatabase::families();
  for (const QString& w : wanted)
    for (const QString& f : installed)
      if (f.compare(w, Qt::CaseInsensitive) == 0) return f;
  return wanted.back();
}

QColor qcolour(Rgb c) { return QColor(c.r, c.g, c.b); }

QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QString font_family(int family) {
  // Looked up once: the installed fonts do not change while the program runs.
  static const QString report = first_installed({"Arial", "Liberation Sans"});
  static const QString graph = first_installed({"DejaVu Sans", "Liberation Sans"});
  return family == 102 ? report : graph;
}

// A character height is the height of the font's character cell, ascent
// plus descent, as in the toolkits whose report layouts this program keeps:
// taken as the em height, the report's fixed columns run into each other.
double cell_to_em(const QString& family) {
  QFont probe(family);
  probe.setPixelSize(100);
  const QFontMetricsF fm(probe);
  return fm.height() > 0 ? 100.0 / fm.height() : 1.0;
}

QFont canvas_font(const TextStyle& style, double pixel_height, const QPaintDevice* device) {
  const QString family = font_family(style.family);
  QFont f(family);
  // Looked up once per family: the installed fonts do not change.
  static const double report_ratio = cell_to_em(font_family(102));
  static const double graph_ratio = cell_to_em(font_family(0));
  const double ratio = style.family == 102 ? report_ratio : graph_ratio;
  // Point sizes keep the height fractional on every device.
  const double dpi = device ? device->logicalDpiY() : 72.0;
  f.setPointSizeF(std::max(pixel_height * ratio, 0.01) * 72.0 / dpi);
  f.setWeight(style.bold ? QFont::Bold : QFont::Normal);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

PainterCanvas::PainterCanvas(QRectF picture, double hardcopy_unit)
    : picture_(picture), hardcopy_unit_(hardcopy_unit) {}

double PainterCanvas::aspect() const {
  return picture_.height() > 0 ? picture_.width() / picture_.height() : 1.0;
}

QPointF PainterCanvas::to_device(FPoint p) const {
  return {picture_.left() + p.x * picture_.width(), picture_.top() + (1 - p.y) * picture_.height()};
}

QRectF PainterCanvas::to_device(const FRect& r) const {
  return QRectF(to_device(FPoint{r.left, r.top}), to_device(FPoint{r.right, r.bottom})).normalized();
}

double PainterCanvas::pen_width(const Pen& pen) const {
  if (hardcopy_unit_ > 0) return std::max(pen.hardcopy_width, 1) * hardcopy_unit_;
  return std::max(pen.screen_width, 1);
}

template <class Draw>
void PainterCanvas::paint(Draw&& draw) {
  QPainter* p = begin_paint();
  if (!p) return;
  p->save();
  p->setRenderHint(QPainter::Antialiasing, true);
  p->setRenderHint(QPainter::TextAntialiasing, true);
  p->setClipRect(to_device(clip_), Qt::ReplaceClip);
  draw(*p);
  p->restore();
  end_paint();
}

void PainterCanvas::clear(Rgb background) {
  paint([&](QPainter& p) { p.fillRect(to_device(clip_), qcolour(background)); });
}

void PainterCanvas::clip(const FRect& r) { clip_ = r; }

void PainterCanvas::line(FPoint a, FPoint b, const Pen& pen) {
  const QPointF from = to_device(a), to = to_device(b);
  // On screen a smoothed line of whole pixels across a fractional position
  // spreads over two pixel rows or columns and shows grey: axes and ticks
  // stay crisp black, as on paper, whose output keeps its smoothing.
  const bool crisp = !is_hardcopy() && (from.x() == to.x() || from.y() == to.y());
  paint([&](QPainter& p) {
    if (crisp) p.setRenderHint(QPainter::Antialiasing, false);
    // Square caps close the corner where two axis lines meet.
    p.setPen(QPen(qcolour(pen.colour), pen_width(pen), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(from, to);
  });
}

void PainterCanvas::polyline(const std::vector<FPoint>& points, const Pen& pen) {
  if (points.size() < 2) return;
  paint([&](QPainter& p) {
    p.setPen(QPen(qcolour(pen.colour), pen_width(pen), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF poly;
    for (FPoint q : points) poly << to_device(q);
    p.drawPolyline(poly);
  });
}

void PainterCanvas::rectangle(const FRect& r, const Pen& pen) {
  paint([&](QPainter& p) {
    const double w = pen_width(pen);
    p.setPen(QPen(qcolour(pen.colour), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Inset by half the width, so a frame along a clipped area keeps its
    // whole thickness.
    p.drawRect(to_device(r).adjusted(w / 2, w / 2, -w / 2, -w / 2));
  });
}

void PainterCanvas::filled_ellipse(FPoint centre, double rx, double ry, Rgb colour) {
  paint([&](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(qcolour(colour));
    p.drawEllipse(to_device(centre), rx * picture_.width(), ry * picture_.height());
  });
}

void PainterCanvas::text(FPoint at, std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  paint([&](QPainter& p) {
    const QFont font = canvas_font(style, style.height * picture_.height(), p.device());
    const QFontMetricsF fm(font, p.device());
    const QString s = qtext(text);
    const double width = fm.horizontalAdvance(s);
    const double dx = style.justify == 1 ? -width / 2 : style.justify == 2 ? -width : 0;
    p.setFont(font);
    p.setPen(qcolour(style.colour));
    p.translate(to_device(at));
    p.rotate(-style.angle);  // counter-clockwise on the page
    // The vertical centre of capitals and digits lies on the anchor.
    p.drawText(QPointF(dx, fm.capHeight() / 2), s);
  });
}

double PainterCanvas::text_width(std::string_view text, const TextStyle& style) const {
  if (picture_.width() <= 0) return 0;
  const QPaintDevice* device = metrics_device();
  const QFont font = canvas_font(style, style.height * picture_.height(), device);
  const QFontMetricsF fm(font, device);
  return fm.horizontalAdvance(qtext(text)) / picture_.width();
}

}  // namespace tess::qt

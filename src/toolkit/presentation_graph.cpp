#include "toolkit/presentation_graph.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "runtime/text.h"
#include "toolkit/geometry.h"
#include "toolkit/palette.h"
#include "toolkit/plain_drawing.h"

namespace tess {
namespace {

constexpr Rgb kBlack{0, 0, 0};

// Axis layout, in heights of the characters concerned.
constexpr double kTickLength = 0.5;
constexpr double kLabelGap = 0.4;
// Room kept for the numbers of an axis when its title is placed before the
// axis is drawn: one line of unit characters below the x axis, the width of
// this text left of the y axis.
constexpr std::string_view kYNumbersRoom = "-0.0";

std::string axis_number(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  // A value that rounds to zero is shown without a sign.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

bool has(std::string_view options, char letter) {
  for (char c : options)
    if (std::toupper(static_cast<unsigned char>(c)) == letter) return true;
  return false;
}

std::vector<double> copy_ticks(const float* ticks, int count) {
  std::vector<double> out;
  if (ticks)
    for (int k = 0; k < count; ++k) out.push_back(static_cast<double>(ticks[k]));
  return out;
}

// Ticks outside the plot units are not drawn.
bool in_range(double t, double a, double b) {
  const double low = std::min(a, b), high = std::max(a, b), eps = 1e-6 * (high - low);
  return t >= low - eps && t <= high + eps;
}

}  // namespace

FRect PresentationGraph::plot_rect() const {
  const FRect& area = drawing_.area();
  return {map_range(s_.plot_area.left, 0, 1, area.left, area.right),
          map_range(s_.plot_area.bottom, 0, 1, area.bottom, area.top),
          map_range(s_.plot_area.right, 0, 1, area.left, area.right),
          map_range(s_.plot_area.top, 0, 1, area.bottom, area.top)};
}

FPoint PresentationGraph::plot_point(double x, double y) const {
  const FRect r = plot_rect();
  return {map_range(x, s_.plot_units.left, s_.plot_units.right, r.left, r.right),
          map_range(y, s_.plot_units.bottom, s_.plot_units.top, r.bottom, r.top)};
}

// A text of the graph, `size` unit characters high.
TextStyle PresentationGraph::text_style(double size, int justify, double angle) const {
  const FRect& area = drawing_.area();
  TextStyle t;
  t.height = size * (area.top - area.bottom) / kUnitCharsUp;
  t.family = 0;
  t.colour = drawing_.colour();
  t.justify = justify;
  t.angle = angle;
  return t;
}

void PresentationGraph::PlotArea(double left, double bottom, double right, double top) {
  s_.plot_area = {left, bottom, right, top};
}

void PresentationGraph::PlotUnits(double left, double bottom, double right, double top) {
  s_.plot_units = {left, bottom, right, top};
}

void PresentationGraph::CharacterSize(double height) {
  if (height > 0) s_.char_height = height;
}

void PresentationGraph::AxisLines(double x, double y) {
  s_.axis_lines = true;
  s_.axis_x = x;
  s_.axis_y = y;
  Canvas* c = drawing_.output();
  if (!c) return;
  const FPoint v0 = plot_point(x, s_.plot_units.bottom), v1 = plot_point(x, s_.plot_units.top);
  const FPoint h0 = plot_point(s_.plot_units.left, y), h1 = plot_point(s_.plot_units.right, y);
  if (finite(v0) && finite(v1)) c->line(v0, v1, drawing_.pen());
  if (finite(h0) && finite(h1)) c->line(h0, h1, drawing_.pen());
}

// Below the x axis: a line of numbers, then the title.
void PresentationGraph::XAxisTitle(std::string_view title, std::string_view options) {
  Canvas* c = drawing_.output();
  const std::string_view text = text::trim_trailing_spaces(title);
  if (!c || text.empty()) return;
  const FRect r = plot_rect();
  const double axis = plot_point(0, s_.axis_lines ? s_.axis_y : s_.plot_units.bottom).y;
  const TextStyle numbers = text_style(1, 1, 0);
  int justify = 1;
  double x = (r.left + r.right) / 2;
  if (has(options, 'L')) {
    justify = 0;
    x = r.left;
  } else if (has(options, 'R')) {
    justify = 2;
    x = r.right;
  }
  const TextStyle style = text_style(s_.char_height, justify, 0);
  const double y = axis - (2 * kLabelGap + 1) * numbers.height - style.height / 2;
  c->text({x, y}, text, style);
}

// Left of the y axis: the numbers, then the title, turned through 90
// degrees with the option "9".
void PresentationGraph::YAxisTitle(std::string_view title, std::string_view options) {
  Canvas* c = drawing_.output();
  const std::string_view text = text::trim_trailing_spaces(title);
  if (!c || text.empty()) return;
  const FRect r = plot_rect();
  const double axis = plot_point(s_.axis_lines ? s_.axis_x : s_.plot_units.left, 0).x;
  const TextStyle numbers = text_style(1, 2, 0);
  const double gap = kLabelGap * numbers.height / c->aspect();
  const double beside = axis - gap - c->text_width(kYNumbersRoom, numbers) - gap;
  const double y = (r.bottom + r.top) / 2;
  if (has(options, '9')) {
    const TextStyle style = text_style(s_.char_height, 1, 90);
    c->text({beside - style.height / 2 / c->aspect(), y}, text, style);
  } else {
    c->text({beside, y}, text, text_style(s_.char_height, 2, 0));
  }
}

void PresentationGraph::AxisDecimals(int decimals) { s_.decimals = std::clamp(decimals, 0, 10); }

void PresentationGraph::XTickPositions(const float* ticks, int count) {
  s_.x_ticks = copy_ticks(ticks, count);
}

void PresentationGraph::YTickPositions(const float* ticks, int count) {
  s_.y_ticks = copy_ticks(ticks, count);
}

// Ticks on the horizontal axis line, numbers centred below them.
void PresentationGraph::XAxis(std::string_view options) {
  Canvas* c = drawing_.output();
  if (!c) return;
  const FRect r = plot_rect();
  const double axis = plot_point(0, s_.axis_lines ? s_.axis_y : s_.plot_units.bottom).y;
  const TextStyle numbers = text_style(s_.char_height, 1, 0);
  const double tick = kTickLength * numbers.height;
  const bool inward = has(options, 'I');
  const double into_plot = axis <= (r.bottom + r.top) / 2 ? 1 : -1;
  const double dir = inward ? into_plot : -into_plot;
  const double below = axis - kLabelGap * numbers.height - (inward ? 0 : tick) - numbers.height / 2;
  for (double t : s_.x_ticks) {
    if (!in_range(t, s_.plot_units.left, s_.plot_units.right)) continue;
    const double x = plot_point(t, 0).x;
    if (!std::isfinite(x) || !std::isfinite(axis)) continue;
    c->line({x, axis}, {x, axis + dir * tick}, drawing_.pen());
    if (has(options, 'N')) c->text({x, below}, axis_number(t, s_.decimals), numbers);
  }
}

// Ticks on the vertical axis line, numbers right-aligned left of them.
void PresentationGraph::YAxis(std::string_view options) {
  Canvas* c = drawing_.output();
  if (!c) return;
  const FRect r = plot_rect();
  const double axis = plot_point(s_.axis_lines ? s_.axis_x : s_.plot_units.left, 0).x;
  const TextStyle numbers = text_style(s_.char_height, 2, 0);
  const double tick = kTickLength * numbers.height / c->aspect();
  const bool inward = has(options, 'I');
  const double into_plot = axis <= (r.left + r.right) / 2 ? 1 : -1;
  const double dir = inward ? into_plot : -into_plot;
  const double left = axis - kLabelGap * numbers.height / c->aspect() - (inward ? 0 : tick);
  for (double t : s_.y_ticks) {
    if (!in_range(t, s_.plot_units.bottom, s_.plot_units.top)) continue;
    const double y = plot_point(0, t).y;
    if (!std::isfinite(y) || !std::isfinite(axis)) continue;
    c->line({axis, y}, {axis + dir * tick, y}, drawing_.pen());
    if (has(options, 'N')) c->text({left, y}, axis_number(t, s_.decimals), numbers);
  }
}

void PresentationGraph::NewGraph(int sets, int values) {
  s_.sets = std::max(sets, 0);
  s_.values = std::max(values, 0);
  s_.next_set = 1;
  s_.set_colours.assign(static_cast<std::size_t>(s_.sets) + 1, drawing_.colour());
}

void PresentationGraph::DataSetStyle(int set, int colour) {
  if (set < 1 || set > s_.sets) return;
  // Only black of the palette is used; other numbers keep the set's colour.
  if (colour == palette::BLACK) s_.set_colours[static_cast<std::size_t>(set)] = kBlack;
}

// One data set per call, in the order of the sets; each a line through its
// points in order, broken where a point is not a number.
void PresentationGraph::PlotXY(const float* x, const float* y) {
  const int n = (x && y) ? s_.values : 0;
  if (s_.sets < 1) return;
  const int set = s_.next_set;
  s_.next_set = s_.next_set % s_.sets + 1;
  Canvas* c = drawing_.output();
  if (!c || n == 0) return;
  Pen p = drawing_.pen();
  p.colour = s_.set_colours[static_cast<std::size_t>(set)];
  std::vector<FPoint> run;
  auto flush = [&] {
    if (run.size() >= 2) c->polyline(run, p);
    run.clear();
  };
  for (int k = 0; k < n; ++k) {
    const FPoint q = plot_point(static_cast<double>(x[k]), static_cast<double>(y[k]));
    if (finite(q))
      run.push_back(q);
    else
      flush();
  }
  flush();
}

}  // namespace tess

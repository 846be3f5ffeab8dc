#include "support/recording_canvas.h"

namespace tess {

void RecordingCanvas::clear(Rgb background) {
  Primitive p;
  p.kind = Primitive::Kind::Clear;
  p.colour = background;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::clip(const FRect& r) {
  Primitive p;
  p.kind = Primitive::Kind::Clip;
  p.rect = r;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::line(FPoint a, FPoint b, const Pen& pen) {
  Primitive p;
  p.kind = Primitive::Kind::Line;
  p.points = {a, b};
  p.pen = pen;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::polyline(const std::vector<FPoint>& points, const Pen& pen) {
  Primitive p;
  p.kind = Primitive::Kind::Polyline;
  p.points = points;
  p.pen = pen;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::rectangle(const FRect& r, const Pen& pen) {
  Primitive p;
  p.kind = Primitive::Kind::Rectangle;
  p.rect = r;
  p.pen = pen;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::filled_ellipse(FPoint centre, double rx, double ry, Rgb colour) {
  Primitive p;
  p.kind = Primitive::Kind::Ellipse;
  p.points = {centre};
  p.rx = rx;
  p.ry = ry;
  p.colour = colour;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::text(FPoint at, std::string_view text, const TextStyle& style) {
  Primitive p;
  p.kind = Primitive::Kind::Text;
  p.points = {at};
  p.text = std::string(text);
  p.style = style;
  primitives.push_back(std::move(p));
}

void RecordingCanvas::new_page() {
  ++pages;
  Primitive p;
  p.kind = Primitive::Kind::NewPage;
  primitives.push_back(std::move(p));
}

std::vector<const Primitive*> RecordingCanvas::of(Primitive::Kind kind) const {
  std::vector<const Primitive*> out;
  for (const Primitive& p : primitives)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

std::vector<std::string> RecordingCanvas::texts() const {
  std::vector<std::string> out;
  for (const Primitive& p : primitives)
    if (p.kind == Primitive::Kind::Text) out.push_back(p.text);
  return out;
}

std::unique_ptr<Canvas> RecordingHardcopy::begin(const HardcopyOptions& o) {
  if (fail_begin) return nullptr;
  options = o;
  return std::make_unique<RecordingCanvas>(static_cast<double>(o.width) / o.height, true);
}

bool RecordingHardcopy::submit(std::unique_ptr<Canvas> doc) {
  ++submitted;
  document.reset(static_cast<RecordingCanvas*>(doc.release()));
  return true;
}

}  // namespace tess

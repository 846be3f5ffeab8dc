#pragma once
// A canvas that keeps every primitive with its coordinates, for tests.
#include <string>
#include <vector>

#include "toolkit/canvas.h"

namespace tess {

struct Primitive {
  enum class Kind { Clear, Clip, Line, Polyline, Rectangle, Ellipse, Text, NewPage };
  Kind kind = Kind::Clear;
  std::vector<FPoint> points;  // Line: 2; Polyline: n; Ellipse: centre; Text: anchor
  FRect rect;                  // Clip, Rectangle
  double rx = 0, ry = 0;       // Ellipse
  Pen pen;
  Rgb colour;  // Clear, Ellipse
  std::string text;
  TextStyle style;
};

class RecordingCanvas final : public Canvas {
 public:
  explicit RecordingCanvas(double aspect = 1.5, bool hardcopy = false)
      : aspect_(aspect), hardcopy_(hardcopy) {}
  double aspect() const override { return aspect_; }
  bool is_hardcopy() const override { return hardcopy_; }
  void clear(Rgb background) override;
  void clip(const FRect& r) override;
  void line(FPoint a, FPoint b, const Pen& pen) override;
  void polyline(const std::vector<FPoint>& points, const Pen& pen) override;
  void rectangle(const FRect& r, const Pen& pen) override;
  void filled_ellipse(FPoint centre, double rx, double ry, Rgb colour) override;
  void text(FPoint at, std::string_view text, const TextStyle& style) override;
  void new_page() override;

  // The primitives of one kind, in drawing order.
  std::vector<const Primitive*> of(Primitive::Kind kind) const;
  // The texts drawn, in order.
  std::vector<std::string> texts() const;

  std::vector<Primitive> primitives;
  int pages = 1;

 private:
  double aspect_;
  bool hardcopy_;
};

// A hardcopy device whose pages are recordings; keeps the last document.
class RecordingHardcopy final : public HardcopyDevice {
 public:
  std::unique_ptr<Canvas> begin(const HardcopyOptions& options) override;
  bool submit(std::unique_ptr<Canvas> document) override;

  bool fail_begin = false;
  HardcopyOptions options;
  int submitted = 0;
  std::unique_ptr<RecordingCanvas> document;  // the last submitted
};

}  // namespace tess

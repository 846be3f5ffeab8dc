#pragma once
// Plain drawing on the current output: areas and user units, colours by
// name, fills, ellipses, lines and text with font, size and justification.
//
// IGrArea gives the current area as fractions of the target; IGrUnits the
// user coordinates of that area.
#include <string_view>

#include "toolkit/canvas.h"
#include "toolkit/geometry.h"

namespace tess {

class GraphicsOutput;

// The first `length` characters of the UTF-8 `text`: what DrawText draws.
std::string_view text_drawn(std::string_view text, int length);
// The first `format_length` bytes of `format`: the edit format DrawReal uses.
std::string_view format_used(std::string_view format, int format_length);

class PlainDrawing {
 public:
  explicit PlainDrawing(GraphicsOutput& output) : output_(output) {}

  // Everything back to its default.
  void reset() { s_ = State(); }
  // The whole target as the area, in units of 0..1.
  void whole_area();

  void IGrSelect();      // the whole target, unless a hardcopy holds the screen
  void GraphicsClear();  // the background over the area, on screen only
  void IGrArea(double left, double bottom, double right, double top);
  void IGrUnits(double left, double bottom, double right, double top);
  void IGrColour(std::string_view name);
  void FillStyle(int style);
  void IGrEllipse(double x, double y, double radius, double ratio);
  void LineWidth(int screen, int hardcopy);
  void AreaOutline();
  void MoveTo(double x, double y);
  void LineTo(double x, double y);

  void WGrTextFont(int family, int weight_flag, double height);
  void TextJustify(int code);
  void DrawText(double x, double y, std::string_view text, int length);
  void DrawReal(double x, double y, double value, std::string_view format, int format_length);
  void DrawInteger(double x, double y, int value, int width);

  const FRect& area() const { return s_.area; }
  const FRect& units() const { return s_.units; }
  Rgb colour() const { return s_.colour; }
  Pen pen() const { return {s_.colour, s_.pen_screen, s_.pen_hardcopy}; }
  // Where drawing goes now, clipped to the current area; null for nowhere.
  Canvas* output();

 private:
  struct State {
    FRect area;
    FRect units;
    Rgb colour;
    int fill = 0;
    int pen_screen = 1, pen_hardcopy = 1;
    FPoint current;
    int family = 0;
    bool bold = false;
    double font_height = 1 / kUnitCharsUp;  // a fraction of the area's height
    int justify = 0;
  };

  FPoint user_point(double x, double y) const;
  TextStyle text_style() const;
  void draw_text(double x, double y, std::string_view text);

  GraphicsOutput& output_;
  State s_;
};

}  // namespace tess

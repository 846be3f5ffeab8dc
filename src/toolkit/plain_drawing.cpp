#include "toolkit/plain_drawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/edit_format.h"
#include "runtime/text.h"
#include "runtime/utf8.h"
#include "toolkit/error_codes.h"
#include "toolkit/graphics_output.h"

namespace tess {
namespace {

constexpr Rgb kBackground{255, 255, 255};
constexpr FRect kWhole{0, 0, 1, 1};

struct NamedColour {
  std::string_view name;
  Rgb rgb;
};

constexpr std::array<NamedColour, 10> kNamedColours{{
    {"black", {0, 0, 0}},
    {"white", {255, 255, 255}},
    {"red", {255, 0, 0}},
    {"green", {0, 160, 0}},
    {"blue", {0, 0, 255}},
    {"yellow", {255, 255, 0}},
    {"cyan", {0, 255, 255}},
    {"magenta", {255, 0, 255}},
    {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},
}};

constexpr int kMaxIntegerWidth = 100;
constexpr int kOutlineSegments = 72;

bool named_colour(std::string_view name, Rgb& out) {
  std::string lower;
  for (char c : text::trim_spaces(name))
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColour& c : kNamedColours)
    if (c.name == lower) {
      out = c.rgb;
      return true;
    }
  return false;
}

bool in_unit_range(double low, double high) {
  return 0 <= low && low < 1 && 0 < high && high <= 1 && low < high;
}

}  // namespace

std::string_view text_drawn(std::string_view text, int length) {
  // The length counts characters, so a cut never splits a typed "µ" or "Ω".
  return utf8::prefix(text, static_cast<std::size_t>(std::max(length, 0)));
}

std::string_view format_used(std::string_view format, int format_length) {
  return format.substr(
      0, static_cast<std::size_t>(std::clamp<long>(format_length, 0L, static_cast<long>(format.size()))));
}

void PlainDrawing::whole_area() {
  s_.area = kWhole;
  s_.units = kWhole;
}

Canvas* PlainDrawing::output() { return output_.canvas(s_.area); }

FPoint PlainDrawing::user_point(double x, double y) const {
  return {map_range(x, s_.units.left, s_.units.right, s_.area.left, s_.area.right),
          map_range(y, s_.units.bottom, s_.units.top, s_.area.bottom, s_.area.top)};
}

TextStyle PlainDrawing::text_style() const {
  TextStyle t;
  t.height = s_.font_height * (s_.area.top - s_.area.bottom);
  t.family = s_.family;
  t.bold = s_.bold;
  t.colour = s_.colour;
  t.justify = s_.justify;
  return t;
}

void PlainDrawing::draw_text(double x, double y, std::string_view text) {
  Canvas* c = output();
  if (!c || text.empty()) return;
  const FPoint at = user_point(x, y);
  if (!finite(at)) return;
  c->text(at, text, text_style());
}

// ---------------------------------------------------------------------------
// Targets and areas

void PlainDrawing::IGrSelect() {
  // While a hardcopy runs the graph goes into the page's current area.
  if (!output_.held()) whole_area();
}

void PlainDrawing::GraphicsClear() {
  if (output_.held()) return;  // paper is never cleared
  if (Canvas* c = output()) c->clear(kBackground);
}

void PlainDrawing::IGrArea(double left, double bottom, double right, double top) {
  bool ok = true;
  if (!in_unit_range(left, right)) {
    left = 0;
    right = 1;
    ok = false;
  }
  if (!in_unit_range(bottom, top)) {
    bottom = 0;
    top = 1;
    ok = false;
  }
  if (!ok) output_.record_error(err::BAD_AREA);
  s_.area = {left, bottom, right, top};
}

void PlainDrawing::IGrUnits(double left, double bottom, double right, double top) {
  s_.units = {left, bottom, right, top};
}

void PlainDrawing::IGrColour(std::string_view name) {
  named_colour(name, s_.colour);  // an unknown name keeps the colour
}

void PlainDrawing::FillStyle(int style) { s_.fill = style; }

void PlainDrawing::IGrEllipse(double x, double y, double radius, double ratio) {
  Canvas* c = output();
  if (!c) return;
  const FPoint centre = user_point(x, y);
  const double units_width = std::abs(s_.units.right - s_.units.left);
  if (units_width == 0) return;
  const double rx = std::abs(radius) * (s_.area.right - s_.area.left) / units_width;
  // ratio * (physical x radius) * (area height / target height), back to a
  // fraction of the target's height.
  const double ry = std::abs(ratio) * rx * c->aspect() * (s_.area.top - s_.area.bottom);
  if (!finite(centre) || !std::isfinite(rx) || !std::isfinite(ry)) return;
  if (s_.fill == 4) {
    c->filled_ellipse(centre, rx, ry, s_.colour);
    return;
  }
  std::vector<FPoint> outline;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    const double a = 2 * std::numbers::pi * k / kOutlineSegments;
    outline.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  c->polyline(outline, pen());
}

void PlainDrawing::LineWidth(int screen, int hardcopy) {
  s_.pen_screen = screen;
  s_.pen_hardcopy = hardcopy;
}

void PlainDrawing::AreaOutline() {
  if (Canvas* c = output()) c->rectangle(s_.area, pen());
}

void PlainDrawing::MoveTo(double x, double y) { s_.current = {x, y}; }

void PlainDrawing::LineTo(double x, double y) {
  const FPoint from = s_.current;
  s_.current = {x, y};
  Canvas* c = output();
  if (!c) return;
  const FPoint a = user_point(from.x, from.y), b = user_point(x, y);
  if (finite(a) && finite(b)) c->line(a, b, pen());
}

// ---------------------------------------------------------------------------
// Text

void PlainDrawing::WGrTextFont(int family, int weight_flag, double height) {
  s_.family = family;
  if (weight_flag == 1) s_.bold = true;
  if (weight_flag == 0) s_.bold = false;
  if (height > 0) s_.font_height = height;
}

void PlainDrawing::TextJustify(int code) {
  if (code >= 0 && code <= 2) s_.justify = code;
}

void PlainDrawing::DrawText(double x, double y, std::string_view text, int length) {
  const std::string_view used = text_drawn(text, length);
  // Trailing blanks stay: they count in the width that right and centred
  // justification place. A text of blanks alone shows nothing.
  if (text::trim_trailing_spaces(used).empty()) return;
  draw_text(x, y, used);
}

void PlainDrawing::DrawReal(double x, double y, double value, std::string_view format, int format_length) {
  // A number that is not drawn records nothing: a failed hardcopy keeps its error.
  if (!output()) return;
  bool wide = false;
  std::string shown =
      edit_field(EditFormat::at_run_time(format_used(format, format_length)), EditValue(value), &wide);
  if (wide) {
    shown = std::string(kTenAsterisks);
    output_.record_error(err::NUMBER_TOO_WIDE);
  }
  draw_text(x, y, text::trim_trailing_spaces(shown));
}

void PlainDrawing::DrawInteger(double x, double y, int value, int width) {
  if (!output()) return;
  bool wide = width < 1;
  std::string shown;
  if (!wide) shown = edit_I(value, std::min(width, kMaxIntegerWidth), &wide);
  if (wide) {
    shown = std::string(kTenAsterisks);
    output_.record_error(err::NUMBER_TOO_WIDE);
  }
  draw_text(x, y, text::trim_trailing_spaces(shown));
}

}  // namespace tess

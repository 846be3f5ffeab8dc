#include "toolkit/graphics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "runtime/edit_format.h"
#include "runtime/utf8.h"
#include "toolkit/dialog.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

constexpr Rgb kBlack{0, 0, 0};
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

// The 256-colour palette index that the name "Black" selects.
constexpr int kPaletteBlack = 223;

// The unit character of the presentation graph: 1/75 of the area's width
// wide, 1/25 of its height high.
constexpr double kUnitCharsAcross = 75;
constexpr double kUnitCharsUp = 25;

// Axis layout, in heights of the characters concerned.
constexpr double kTickLength = 0.5;
constexpr double kLabelGap = 0.4;
// Room kept for the numbers of an axis when its title is placed before the
// axis is drawn: one line of unit characters below the x axis, the width of
// this text left of the y axis.
constexpr std::string_view kYNumbersRoom = "-0.0";

constexpr int kMaxIntegerWidth = 100;
constexpr int kOutlineSegments = 72;

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::string_view trim_trailing(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool named_colour(std::string_view name, Rgb& out) {
  std::string lower;
  for (char c : trim(name)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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

bool finite(FPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool same(const FRect& a, const FRect& b) {
  return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

// Maps v from [from_low, from_high] onto [to_low, to_high]; a range of no
// width maps everything onto its low end.
double map(double v, double from_low, double from_high, double to_low, double to_high) {
  const double span = from_high - from_low;
  if (span == 0) return to_low;
  return to_low + (v - from_low) / span * (to_high - to_low);
}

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

}  // namespace

struct Graphics::State {
  // Output: the screen is held from the reset "H" until it is switched on again.
  bool held = false;
  int target = 0, field = 0;

  // Drawing state.
  FRect area = kWhole;
  FRect units = kWhole;
  Rgb colour = kBlack;
  int fill = 0;
  int pen_screen = 1, pen_hardcopy = 1;
  FPoint current;

  // Text.
  std::array<int, 10> text_options{};
  int family = 0;
  bool bold = false;
  double font_height = 1 / kUnitCharsUp;  // fraction of the area's height
  double font_width = 0;
  int justify = 0;

  // Presentation graph.
  FRect plot_area = kWhole;   // fractions of the current area
  FRect plot_units = kWhole;  // user units of the plot area
  char layout = 'G', font_kind = 'P';
  int font_number = 1;
  double char_width = 1, char_height = 1;
  bool axis_lines = false;
  double axis_x = 0, axis_y = 0;
  double x_title_offset = 0, y_title_offset = 0;
  int decimals = 1;
  double tick_option = 0, axis_option = 0;
  double y_position_low = 0, y_position_high = 0;
  std::vector<double> x_ticks, y_ticks;
  int graph_type = 0, graph_sets = 0, graph_values = 0, graph_option1 = 0, graph_option2 = 0;
  int next_set = 1;
  std::vector<Rgb> set_colours;  // 1..graph_sets

  // Hardcopy.
  int device_item = 0, device = 0;
  HardcopyOptions options;

  // The clip last given to a canvas.
  const Canvas* clipped = nullptr;
  FRect clip_rect;

  // Everything a reset returns to its default; output mode and device
  // settings stay.
  void reset_drawing() {
    State fresh;
    fresh.held = held;
    fresh.target = target;
    fresh.field = field;
    fresh.device_item = device_item;
    fresh.device = device;
    fresh.options = options;
    *this = std::move(fresh);
  }
};

Graphics::Graphics() : s_(std::make_unique<State>()) {}
Graphics::~Graphics() = default;

void Graphics::set_screen(Canvas* screen) {
  screen_ = screen;
  s_->clipped = nullptr;
}

bool Graphics::screen_held() const { return s_->held; }
FRect Graphics::current_area() const { return s_->area; }
FRect Graphics::current_units() const { return s_->units; }
Rgb Graphics::current_colour() const { return s_->colour; }

// ---------------------------------------------------------------------------
// Helpers

void Graphics::trace(std::string op, std::vector<double> args, std::string text, std::string option) {
  if (trace_) trace_->push_back({std::move(op), std::move(args), std::move(text), std::move(option)});
}

void Graphics::record_error(int code) {
  if (dialog_) dialog_->record_error(code);
}

// Where drawing goes now: the page while a hardcopy holds the screen, else
// the screen; null when nothing may be drawn. Keeps the canvas clipped to
// the current area.
Canvas* Graphics::output() {
  Canvas* c = s_->held ? page_.get() : screen_;
  if (!c) return nullptr;
  if (s_->clipped != c || !same(s_->clip_rect, s_->area)) {
    c->clip(s_->area);
    s_->clipped = c;
    s_->clip_rect = s_->area;
  }
  return c;
}

FPoint Graphics::user_point(double x, double y) const {
  const State& s = *s_;
  return {map(x, s.units.left, s.units.right, s.area.left, s.area.right),
          map(y, s.units.bottom, s.units.top, s.area.bottom, s.area.top)};
}

FRect Graphics::plot_rect() const {
  const State& s = *s_;
  return {map(s.plot_area.left, 0, 1, s.area.left, s.area.right),
          map(s.plot_area.bottom, 0, 1, s.area.bottom, s.area.top),
          map(s.plot_area.right, 0, 1, s.area.left, s.area.right),
          map(s.plot_area.top, 0, 1, s.area.bottom, s.area.top)};
}

FPoint Graphics::plot_point(double x, double y) const {
  const State& s = *s_;
  const FRect r = plot_rect();
  return {map(x, s.plot_units.left, s.plot_units.right, r.left, r.right),
          map(y, s.plot_units.bottom, s.plot_units.top, r.bottom, r.top)};
}

Pen Graphics::pen() const { return {s_->colour, s_->pen_screen, s_->pen_hardcopy}; }

TextStyle Graphics::plain_text_style() const {
  TextStyle t;
  t.height = s_->font_height * (s_->area.top - s_->area.bottom);
  t.family = s_->family;
  t.bold = s_->bold;
  t.colour = s_->colour;
  t.justify = s_->justify;
  return t;
}

// A text of the presentation graph, `size` unit characters high.
TextStyle Graphics::graph_text_style(double size, int justify, double angle) const {
  TextStyle t;
  t.height = size * (s_->area.top - s_->area.bottom) / kUnitCharsUp;
  t.family = 0;
  t.colour = s_->colour;
  t.justify = justify;
  t.angle = angle;
  return t;
}

void Graphics::draw_plain_text(double x, double y, std::string_view text) {
  Canvas* c = output();
  if (!c || text.empty()) return;
  const FPoint at = user_point(x, y);
  if (!finite(at)) return;
  c->text(at, text, plain_text_style());
}

// ---------------------------------------------------------------------------
// Targets and areas

void Graphics::IGrSelect(int target, int field) {
  trace("IGrSelect", {double(target), double(field)});
  s_->target = target;
  s_->field = field;
  // While a hardcopy runs the graph goes into the page's current area.
  if (!s_->held) {
    s_->area = kWhole;
    s_->units = kWhole;
  }
}

void Graphics::GraphicsClear() {
  trace("GraphicsClear", {});
  if (s_->held) return;  // paper is never cleared
  if (Canvas* c = output()) c->clear(kBackground);
}

void Graphics::IGrArea(double left, double bottom, double right, double top) {
  trace("IGrArea", {left, bottom, right, top});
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
  if (!ok) record_error(err::BAD_AREA);
  s_->area = {left, bottom, right, top};
}

void Graphics::IGrUnits(double left, double bottom, double right, double top) {
  trace("IGrUnits", {left, bottom, right, top});
  s_->units = {left, bottom, right, top};
}

void Graphics::IGrColour(std::string_view name) {
  trace("IGrColour", {}, std::string(name));
  named_colour(name, s_->colour);  // an unknown name keeps the colour
}

void Graphics::FillStyle(int style) {
  trace("FillStyle", {double(style)});
  s_->fill = style;
}

void Graphics::IGrEllipse(double x, double y, double radius, double ratio) {
  trace("IGrEllipse", {x, y, radius, ratio});
  Canvas* c = output();
  if (!c) return;
  const State& s = *s_;
  const FPoint centre = user_point(x, y);
  const double units_width = std::abs(s.units.right - s.units.left);
  if (units_width == 0) return;
  const double rx = std::abs(radius) * (s.area.right - s.area.left) / units_width;
  // ratio * (physical x radius) * (area height / target height), back to a
  // fraction of the target's height.
  const double ry = std::abs(ratio) * rx * c->aspect() * (s.area.top - s.area.bottom);
  if (!finite(centre) || !std::isfinite(rx) || !std::isfinite(ry)) return;
  if (s.fill == 4) {
    c->filled_ellipse(centre, rx, ry, s.colour);
    return;
  }
  std::vector<FPoint> outline;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    const double a = 2 * std::numbers::pi * k / kOutlineSegments;
    outline.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  c->polyline(outline, pen());
}

void Graphics::LineWidth(int screen, int hardcopy) {
  trace("LineWidth", {double(screen), double(hardcopy)});
  s_->pen_screen = screen;
  s_->pen_hardcopy = hardcopy;
}

void Graphics::AreaOutline() {
  trace("AreaOutline", {});
  if (Canvas* c = output()) c->rectangle(s_->area, pen());
}

void Graphics::MoveTo(double x, double y) {
  trace("MoveTo", {x, y});
  s_->current = {x, y};
}

void Graphics::LineTo(double x, double y) {
  trace("LineTo", {x, y});
  const FPoint from = s_->current;
  s_->current = {x, y};
  Canvas* c = output();
  if (!c) return;
  const FPoint a = user_point(from.x, from.y), b = user_point(x, y);
  if (finite(a) && finite(b)) c->line(a, b, pen());
}

// ---------------------------------------------------------------------------
// Text

void Graphics::TextOption(int item, int value) {
  trace("TextOption", {double(item), double(value)});
  if (item >= 0 && item < static_cast<int>(s_->text_options.size())) s_->text_options[item] = value;
}

void Graphics::WGrTextFont(int family, int weight_flag, double width, double height) {
  trace("WGrTextFont", {double(family), double(weight_flag), width, height});
  s_->family = family;
  if (weight_flag == 1) s_->bold = true;
  if (weight_flag == 0) s_->bold = false;
  // The width follows from the height and the font's proportions.
  s_->font_width = width;
  if (height > 0) s_->font_height = height;
}

void Graphics::TextJustify(int code) {
  trace("TextJustify", {double(code)});
  if (code >= 0 && code <= 2) s_->justify = code;
}

void Graphics::DrawText(double x, double y, std::string_view text, int length) {
  // The length counts characters, so a cut never splits a typed "µ" or "Ω".
  const std::string_view used = utf8::prefix(text, static_cast<std::size_t>(std::max(length, 0)));
  trace("DrawText", {x, y, double(length)}, std::string(used));
  // Trailing blanks stay: they count in the width that right and centred
  // justification place. A text of blanks alone shows nothing.
  if (trim_trailing(used).empty()) return;
  draw_plain_text(x, y, used);
}

void Graphics::DrawReal(double x, double y, double value, std::string_view format, int format_length) {
  const std::string_view fmt = format.substr(
      0, static_cast<std::size_t>(std::clamp<long>(format_length, 0L, static_cast<long>(format.size()))));
  trace("DrawReal", {x, y, value, double(format_length)}, std::string(fmt));
  // A number that is not drawn records nothing: a failed hardcopy keeps its error.
  if (!output()) return;
  bool wide = false;
  std::string shown = edit_field(EditFormat::at_run_time(fmt), EditValue(value), &wide);
  if (wide) {
    shown = std::string(kTenAsterisks);
    record_error(err::NUMBER_TOO_WIDE);
  }
  draw_plain_text(x, y, trim_trailing(shown));
}

void Graphics::DrawInteger(double x, double y, int value, int width) {
  trace("DrawInteger", {x, y, double(value), double(width)});
  if (!output()) return;
  bool wide = width < 1;
  std::string shown;
  if (!wide) shown = edit_I(value, std::min(width, kMaxIntegerWidth), &wide);
  if (wide) {
    shown = std::string(kTenAsterisks);
    record_error(err::NUMBER_TOO_WIDE);
  }
  draw_plain_text(x, y, trim_trailing(shown));
}

// ---------------------------------------------------------------------------
// Presentation graph

void Graphics::PlotArea(double left, double bottom, double right, double top) {
  trace("PlotArea", {left, bottom, right, top});
  s_->plot_area = {left, bottom, right, top};
}

void Graphics::PlotUnits(double left, double bottom, double right, double top) {
  trace("PlotUnits", {left, bottom, right, top});
  s_->plot_units = {left, bottom, right, top};
}

void Graphics::PresentationLayout(char letter) {
  trace("PresentationLayout", {}, std::string(1, letter));
  s_->layout = letter;
}

void Graphics::FontKind(char letter) {
  trace("FontKind", {}, std::string(1, letter));
  s_->font_kind = letter;
}

void Graphics::FontNumber(int number) {
  trace("FontNumber", {double(number)});
  s_->font_number = number;
}

void Graphics::CharacterSize(double width, double height) {
  trace("CharacterSize", {width, height});
  if (width > 0) s_->char_width = width;
  if (height > 0) s_->char_height = height;
}

void Graphics::AxisLines(double x, double y) {
  trace("AxisLines", {x, y});
  State& s = *s_;
  s.axis_lines = true;
  s.axis_x = x;
  s.axis_y = y;
  Canvas* c = output();
  if (!c) return;
  const FPoint v0 = plot_point(x, s.plot_units.bottom), v1 = plot_point(x, s.plot_units.top);
  const FPoint h0 = plot_point(s.plot_units.left, y), h1 = plot_point(s.plot_units.right, y);
  if (finite(v0) && finite(v1)) c->line(v0, v1, pen());
  if (finite(h0) && finite(h1)) c->line(h0, h1, pen());
}

void Graphics::XTitleOffset(double offset) {
  trace("XTitleOffset", {offset});
  s_->x_title_offset = offset;
}

void Graphics::YTitleOffset(double offset) {
  trace("YTitleOffset", {offset});
  s_->y_title_offset = offset;
}

// Below the x axis: a line of numbers, then the title.
void Graphics::XAxisTitle(std::string_view title, std::string_view options) {
  trace("XAxisTitle", {}, std::string(title), std::string(options));
  Canvas* c = output();
  const std::string_view text = trim_trailing(title);
  if (!c || text.empty()) return;
  const State& s = *s_;
  const FRect r = plot_rect();
  const double axis = plot_point(0, s.axis_lines ? s.axis_y : s.plot_units.bottom).y;
  const TextStyle numbers = graph_text_style(1, 1, 0);
  int justify = 1;
  double x = (r.left + r.right) / 2;
  if (has(options, 'L')) {
    justify = 0;
    x = r.left;
  } else if (has(options, 'R')) {
    justify = 2;
    x = r.right;
  }
  const TextStyle style = graph_text_style(s.char_height, justify, 0);
  const double y = axis - (2 * kLabelGap + 1) * numbers.height - style.height / 2;
  c->text({x, y}, text, style);
}

// Left of the y axis: the numbers, then the title, turned through 90
// degrees with the option "9".
void Graphics::YAxisTitle(std::string_view title, std::string_view options) {
  trace("YAxisTitle", {}, std::string(title), std::string(options));
  Canvas* c = output();
  const std::string_view text = trim_trailing(title);
  if (!c || text.empty()) return;
  const State& s = *s_;
  const FRect r = plot_rect();
  const double axis = plot_point(s.axis_lines ? s.axis_x : s.plot_units.left, 0).x;
  const TextStyle numbers = graph_text_style(1, 2, 0);
  const double gap = kLabelGap * numbers.height / c->aspect();
  const double beside = axis - gap - c->text_width(kYNumbersRoom, numbers) - gap;
  const double y = (r.bottom + r.top) / 2;
  if (has(options, '9')) {
    const TextStyle style = graph_text_style(s.char_height, 1, 90);
    c->text({beside - style.height / 2 / c->aspect(), y}, text, style);
  } else {
    c->text({beside, y}, text, graph_text_style(s.char_height, 2, 0));
  }
}

void Graphics::AxisDecimals(int decimals) {
  trace("AxisDecimals", {double(decimals)});
  s_->decimals = std::clamp(decimals, 0, 10);
}

void Graphics::TickOption(double value) {
  trace("TickOption", {value});
  s_->tick_option = value;
}

void Graphics::AxisOption(double value) {
  trace("AxisOption", {value});
  s_->axis_option = value;
}

void Graphics::YAxisPositionRange(double low, double high) {
  trace("YAxisPositionRange", {low, high});
  s_->y_position_low = low;
  s_->y_position_high = high;
}

namespace {
std::vector<double> copy_ticks(const float* ticks, int count) {
  std::vector<double> out;
  if (ticks)
    for (int k = 0; k < count; ++k) out.push_back(static_cast<double>(ticks[k]));
  return out;
}
std::vector<double> with_count(std::vector<double> v, int count) {
  v.push_back(count);
  return v;
}
// Ticks outside the plot units are not drawn.
bool in_range(double t, double a, double b) {
  const double low = std::min(a, b), high = std::max(a, b), eps = 1e-6 * (high - low);
  return t >= low - eps && t <= high + eps;
}
}  // namespace

void Graphics::XTickPositions(const float* ticks, int count) {
  s_->x_ticks = copy_ticks(ticks, count);
  trace("XTickPositions", with_count(s_->x_ticks, count));
}

void Graphics::YTickPositions(const float* ticks, int count) {
  s_->y_ticks = copy_ticks(ticks, count);
  trace("YTickPositions", with_count(s_->y_ticks, count));
}

// Ticks on the horizontal axis line, numbers centred below them.
void Graphics::XAxis(std::string_view options) {
  trace("XAxis", {}, std::string(options));
  Canvas* c = output();
  if (!c) return;
  const State& s = *s_;
  const FRect r = plot_rect();
  const double axis = plot_point(0, s.axis_lines ? s.axis_y : s.plot_units.bottom).y;
  const TextStyle numbers = graph_text_style(s.char_height, 1, 0);
  const double tick = kTickLength * numbers.height;
  const bool inward = has(options, 'I');
  const double into_plot = axis <= (r.bottom + r.top) / 2 ? 1 : -1;
  const double dir = inward ? into_plot : -into_plot;
  const double below = axis - kLabelGap * numbers.height - (inward ? 0 : tick) - numbers.height / 2;
  for (double t : s.x_ticks) {
    if (!in_range(t, s.plot_units.left, s.plot_units.right)) continue;
    const double x = plot_point(t, 0).x;
    if (!std::isfinite(x) || !std::isfinite(axis)) continue;
    c->line({x, axis}, {x, axis + dir * tick}, pen());
    if (has(options, 'N')) c->text({x, below}, axis_number(t, s.decimals), numbers);
  }
}

// Ticks on the vertical axis line, numbers right-aligned left of them.
void Graphics::YAxis(std::string_view options) {
  trace("YAxis", {}, std::string(options));
  Canvas* c = output();
  if (!c) return;
  const State& s = *s_;
  const FRect r = plot_rect();
  const double axis = plot_point(s.axis_lines ? s.axis_x : s.plot_units.left, 0).x;
  const TextStyle numbers = graph_text_style(s.char_height, 2, 0);
  const double tick = kTickLength * numbers.height / c->aspect();
  const bool inward = has(options, 'I');
  const double into_plot = axis <= (r.left + r.right) / 2 ? 1 : -1;
  const double dir = inward ? into_plot : -into_plot;
  const double left = axis - kLabelGap * numbers.height / c->aspect() - (inward ? 0 : tick);
  for (double t : s.y_ticks) {
    if (!in_range(t, s.plot_units.bottom, s.plot_units.top)) continue;
    const double y = plot_point(0, t).y;
    if (!std::isfinite(y) || !std::isfinite(axis)) continue;
    c->line({axis, y}, {axis + dir * tick, y}, pen());
    if (has(options, 'N')) c->text({left, y}, axis_number(t, s.decimals), numbers);
  }
}

void Graphics::NewGraph(int type, int sets, int values, int option1, int option2) {
  trace("NewGraph", {double(type), double(sets), double(values), double(option1), double(option2)});
  State& s = *s_;
  s.graph_type = type;
  s.graph_sets = std::max(sets, 0);
  s.graph_values = std::max(values, 0);
  s.graph_option1 = option1;
  s.graph_option2 = option2;
  s.next_set = 1;
  s.set_colours.assign(static_cast<std::size_t>(s.graph_sets) + 1, s.colour);
}

void Graphics::DataSetStyle(int set, int style1, int style2, int style3, int colour1, int colour2) {
  trace("DataSetStyle",
        {double(set), double(style1), double(style2), double(style3), double(colour1), double(colour2)});
  State& s = *s_;
  if (set < 1 || set > s.graph_sets) return;
  // Only black of the palette is used; other numbers keep the set's colour.
  if (colour1 == kPaletteBlack) s.set_colours[static_cast<std::size_t>(set)] = kBlack;
}

// One data set per call, in the order of the sets; each a line through its
// points in order, broken where a point is not a number.
void Graphics::PlotXY(const float* x, const float* y) {
  State& s = *s_;
  const int n = (x && y) ? s.graph_values : 0;
  std::vector<double> args;
  for (int k = 0; k < n; ++k) args.push_back(static_cast<double>(x[k]));
  for (int k = 0; k < n; ++k) args.push_back(static_cast<double>(y[k]));
  trace("PlotXY", std::move(args));
  if (s.graph_sets < 1) return;
  const int set = s.next_set;
  s.next_set = s.next_set % s.graph_sets + 1;
  Canvas* c = output();
  if (!c || n == 0) return;
  Pen p = pen();
  p.colour = s.set_colours[static_cast<std::size_t>(set)];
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

// ---------------------------------------------------------------------------
// Hardcopy

void Graphics::GraphicsReset(char option) {
  trace("GraphicsReset", {}, std::string(1, option));
  s_->reset_drawing();
  if (option == 'H' || option == 'h') s_->held = true;
}

void Graphics::HardcopyDeviceSelect(int item, int device) {
  trace("HardcopyDeviceSelect", {double(item), double(device)});
  s_->device_item = item;
  s_->device = device;
}

void Graphics::HardcopyOption(int option, int value) {
  trace("HardcopyOption", {double(option), double(value)});
  HardcopyOptions& o = s_->options;
  switch (option) {
    case 1:
      o.width = value;
      break;
    case 2:
      o.height = value;
      break;
    case 3:
      o.offset_x = value;
      break;
    case 4:
      o.offset_y = value;
      break;
    case 5:
      o.orientation = value;
      break;
    default:
      break;
  }
}

void Graphics::IGrHardcopy(std::string_view option) {
  trace("IGrHardcopy", {}, std::string(option));
  const std::string_view o = trim(option);
  s_->clipped = nullptr;
  if (o.empty()) {
    // Output stays on paper until the screen is switched on again; when the
    // device cannot be opened nothing is drawn meanwhile.
    s_->held = true;
    page_.reset();
    if (device_) page_ = device_->begin(s_->options);
    if (!page_) record_error(err::HARDCOPY_FAILED);
  } else if (o == "S" || o == "s") {
    if (!page_) return;
    if (!device_ || !device_->submit(std::move(page_))) record_error(err::HARDCOPY_FAILED);
    page_.reset();
  }
}

void Graphics::IGrEndPage() {
  trace("IGrEndPage", {});
  if (!page_) return;
  page_->new_page();
  s_->clipped = nullptr;
}

void Graphics::ScreenOutput(bool on) {
  trace("ScreenOutput", {on ? 1.0 : 0.0});
  s_->held = !on;
  if (on) {
    s_->area = kWhole;
    s_->units = kWhole;
  }
}

}  // namespace tess

#include "report/bands.h"

#include "runtime/utf8.h"

namespace tess::report {
namespace {

// The frame of every band, thin on screen and 10 units on paper.
constexpr int FRAME_SCREEN = 1;
constexpr int FRAME_HARDCOPY = 10;
// Character width from the height and the font's own proportions.
constexpr int TEXT_OPTION_ITEM = 3;
constexpr int TEXT_OPTION_PROPORTIONAL = 2;

constexpr float TITLE_HEIGHT = 0.18f;
constexpr float TITLE_X = 3.25f;
constexpr float TITLE_Y = -0.2f;

void band_area(Graphics& g, float BTOP, float h) {
  const float bottom = (BTOP - h) / PAGE_HEIGHT;
  const float top = BTOP / PAGE_HEIGHT;
  g.IGrArea(0.0, double(bottom), 1.0, double(top));
}

}  // namespace

void band_frame(Graphics& g) {
  g.LineWidth(FRAME_SCREEN, FRAME_HARDCOPY);
  g.AreaOutline();
}

void proportional_text(Graphics& g) { g.TextOption(TEXT_OPTION_ITEM, TEXT_OPTION_PROPORTIONAL); }

float next_band_top(float BTOP, float h) {
  const float bottom = BTOP - h;
  return bottom - BAND_GAP;
}

void open_fraction_band(Graphics& g, float BTOP, float h) {
  band_area(g, BTOP, h);
  g.IGrUnits(0.0, 0.0, 1.0, 1.0);
  band_frame(g);
}

void open_text_band(Graphics& g, float BTOP, float h, std::string_view title, float body) {
  band_area(g, BTOP, h);
  g.IGrUnits(0.0, double(-h), double(PAGE_WIDTH), 0.0);
  band_frame(g);
  proportional_text(g);
  report_font(g, WEIGHT_BOLD, TITLE_HEIGHT, h);
  g.TextJustify(JUSTIFY_CENTRE);
  draw_text(g, TITLE_X, TITLE_Y, title);
  report_font(g, WEIGHT_REGULAR, body, h);
}

void report_font(Graphics& g, int weight, float inches, float h) {
  const float fraction = inches / h;
  g.WGrTextFont(REPORT_FONT, weight, 0.0, double(fraction));
}

void draw_text(Graphics& g, float x, float y, std::string_view text) {
  g.DrawText(double(x), double(y), text, static_cast<int>(utf8::length(text)));
}

void draw_real(Graphics& g, float x, float y, double value, std::string_view format) {
  g.DrawReal(double(x), double(y), value, format, static_cast<int>(format.size()));
}

}  // namespace tess::report

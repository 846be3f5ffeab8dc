#include "report/bands.h"

#include "runtime/utf8.h"

namespace tess::report {
namespace {

// The frame of every band, thin on screen and 10 units on paper.
constexpr int kFrameScreen = 1;
constexpr int kFrameHardcopy = 10;
// Character width from the height and the font's own proportions.
constexpr int kTextOptionItem = 3;
constexpr int kTextOptionProportional = 2;

constexpr float kTitleHeight = 0.18f;
constexpr float kTitleX = 3.25f;
constexpr float kTitleY = -0.2f;

void band_area(Graphics& g, float BTOP, float h) {
  const float bottom = (BTOP - h) / kPageHeight;
  const float top = BTOP / kPageHeight;
  g.IGrArea(0.0, double(bottom), 1.0, double(top));
}

}  // namespace

void band_frame(Graphics& g) {
  g.LineWidth(kFrameScreen, kFrameHardcopy);
  g.AreaOutline();
}

void proportional_text(Graphics& g) { g.TextOption(kTextOptionItem, kTextOptionProportional); }

float next_band_top(float BTOP, float h) {
  const float bottom = BTOP - h;
  return bottom - kBandGap;
}

void open_fraction_band(Graphics& g, float BTOP, float h) {
  band_area(g, BTOP, h);
  g.IGrUnits(0.0, 0.0, 1.0, 1.0);
  band_frame(g);
}

void open_text_band(Graphics& g, float BTOP, float h, std::string_view title, float body) {
  band_area(g, BTOP, h);
  g.IGrUnits(0.0, double(-h), double(kPageWidth), 0.0);
  band_frame(g);
  proportional_text(g);
  report_font(g, kWeightBold, kTitleHeight, h);
  g.TextJustify(kJustifyCentre);
  draw_text(g, kTitleX, kTitleY, title);
  report_font(g, kWeightRegular, body, h);
}

void report_font(Graphics& g, int weight, float inches, float h) {
  const float fraction = inches / h;
  g.WGrTextFont(kReportFont, weight, 0.0, double(fraction));
}

void draw_text(Graphics& g, float x, float y, std::string_view text) {
  g.DrawText(double(x), double(y), text, static_cast<int>(utf8::length(text)));
}

void draw_real(Graphics& g, float x, float y, double value, EditFormat format) {
  g.DrawReal(double(x), double(y), value, format.text(), static_cast<int>(format.text().size()));
}

}  // namespace tess::report

#include "graph/plot_data.h"

#include <cmath>
#include <string_view>

#include "resources/ids.h"
#include "toolkit/palette.h"

namespace tess {
namespace {

// The geometry is held in single precision; every value passes widened.
constexpr float kAreaLow = 0.15f;  // plot area, fractions of the graph field
constexpr float kAreaHigh = 0.95f;
constexpr float kXLow = -2.0f;  // plot units
constexpr float kXHigh = 1.5f;
constexpr float kYLow = 0.0f;
constexpr float kYHigh = 3.0f;
constexpr int kXTicks = 8;
constexpr int kYTicks = 7;
constexpr float kTickStep = 0.5f;

constexpr std::string_view kXTitle = "log ApproxCa+2 (mM)";
constexpr std::string_view kYTitle = "log Total Ions (mM)";
constexpr std::string_view kXTitleOptions = "C";   // centred along the axis
constexpr std::string_view kYTitleOptions = "C9";  // centred, turned through 90 degrees
constexpr std::string_view kAxisOptions = "NI";    // numbered ticks, pointing into the plot area
constexpr char kGraphLayout = 'G';
constexpr char kLineLayout = 'P';
constexpr char kFontKind = 'P';
constexpr int kFontNumber = 1;

constexpr float kDotSize = 1.0f;
constexpr float kDotDivisor = 120.0f;
constexpr float kPaperRatio = 2.19f;  // the dots stay round on the report's band
constexpr float kAxisLineFactor = 1.0f;
constexpr float kPredLineFactor = 1.5f;
constexpr float kHardcopyPerScreen = 15.0f;
constexpr float kTitleSize = 1.25f;
constexpr float kNumberSize = 1.0f;
constexpr float kAspectDivisor = 1.0f;
constexpr float kXTitleOffset = 0.6f;
constexpr float kYTitleOffset = 0.5f;
constexpr float kTickOption = 0.25f;
constexpr float kAxisOption = 1.0f;
constexpr int kDecimals = 1;
constexpr int kSolidFill = 4;

constexpr int kLineGraph = 6;
constexpr int kPredSets = 1;

double wide(float v) { return static_cast<double>(v); }

// Line widths from a factor: screen pixels and hardcopy units, the nearest
// integers with halves going away from zero (1.5 gives 2 and 23).
void set_line_widths(Graphics& g, float factor) {
  g.LineWidth(static_cast<int>(std::lround(factor)),
              static_cast<int>(std::lround(kHardcopyPerScreen * factor)));
}

void set_character_size(Graphics& g, float size) { g.CharacterSize(wide(size / kAspectDivisor), wide(size)); }

}  // namespace

void PLOTDATA(AnalysisState& s, Context& ctx) {
  FArray<float, 1, kXTicks> XTICK;
  FArray<float, 1, kYTicks> YTICK;
  for (int k = 1; k <= kXTicks; ++k) XTICK(k) = kXLow + kTickStep * static_cast<float>(k - 1);
  for (int k = 1; k <= kYTicks; ++k) YTICK(k) = kTickStep * static_cast<float>(k - 1);

  Graphics& g = ctx.graphics;
  g.IGrSelect(target::DIALOG_FIELD, id::GRAPH);
  g.GraphicsClear();
  g.IGrUnits(0.0, 0.0, 1.0, 1.0);
  g.PlotArea(wide(kAreaLow), wide(kAreaLow), wide(kAreaHigh), wide(kAreaHigh));
  g.PlotUnits(wide(kXLow), wide(kYLow), wide(kXHigh), wide(kYHigh));
  g.PresentationLayout(kGraphLayout);
  g.FontKind(kFontKind);
  g.FontNumber(kFontNumber);
  set_line_widths(g, kAxisLineFactor);
  set_character_size(g, kTitleSize);
  g.AxisLines(wide(kXLow), wide(kYLow));
  g.XTitleOffset(wide(kXTitleOffset));
  g.XAxisTitle(kXTitle, kXTitleOptions);
  g.YTitleOffset(wide(kYTitleOffset));
  g.YAxisTitle(kYTitle, kYTitleOptions);
  set_line_widths(g, kAxisLineFactor);
  set_character_size(g, kNumberSize);
  g.AxisDecimals(kDecimals);
  g.TickOption(wide(kTickOption));
  g.XTickPositions(XTICK.at(1), kXTicks);
  g.XAxis(kAxisOptions);
  g.AxisDecimals(kDecimals);
  g.AxisOption(wide(kAxisOption));
  g.YAxisPositionRange(wide(kXLow), wide(kXHigh));
  g.YTickPositions(YTICK.at(1), kYTicks);
  g.YAxis(kAxisOptions);

  // The dots are placed in the units of the whole field, where the plot
  // units put the same point. The spans are single-precision differences;
  // the rest is double, rounded to single at the end.
  const double area_span = wide(kAreaHigh - kAreaLow);
  const double x_span = wide(kXHigh - kXLow);
  const double y_span = wide(kYHigh - kYLow);
  const double radius = wide(kDotSize / kDotDivisor);
  const double ratio = s.PRINTING == 0 ? 1.0 : wide(kPaperRatio);
  for (int i = 1; i <= s.NDATA; ++i) {
    const float px = static_cast<float>(wide(kAreaLow) + (s.XDATA(i) - wide(kXLow)) * area_span / x_span);
    // Not-a-number fails the test too, so such a dot sits on the x axis.
    float py = kAreaLow;
    if (s.YDATA(i) > 0.0)
      py = static_cast<float>(wide(kAreaLow) + (s.YDATA(i) - wide(kYLow)) * area_span / y_span);
    g.IGrColour("Red");
    g.FillStyle(kSolidFill);
    g.IGrEllipse(wide(px), wide(py), radius, ratio);
    g.IGrColour("Black");
  }
}

void PLOTPREDLINE(AnalysisState& s, Context& ctx) {
  Graphics& g = ctx.graphics;
  g.IGrSelect(target::DIALOG_FIELD, id::GRAPH);
  g.PresentationLayout(kLineLayout);
  set_line_widths(g, kPredLineFactor);
  g.NewGraph(kLineGraph, kPredSets, NPRED, 0, 0);
  g.DataSetStyle(1, 0, 0, 0, palette::BLACK, palette::BLACK);
  g.PlotXY(s.PREDX.at(1), s.PREDY.at(1));
}

}  // namespace tess

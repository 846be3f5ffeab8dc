#include "report/history_band.h"

#include <array>

#include "numerics/model_forms.h"
#include "report/bands.h"

namespace tess {
namespace {

constexpr float kBandHeight = 1.9f;
constexpr float kBodyFont = 0.16f;
constexpr std::string_view kTitle = "Parameter Optimization History";

constexpr float kHeadY = -0.45f;
constexpr float kRowStep = 0.25f;
constexpr int kRows = 5;  // snapshots 0 to 4

constexpr std::string_view kIterHead = "Iter";
constexpr float kIterX = 0.2f;
constexpr int kIterWidth = 3;

constexpr std::string_view kLikeHead = "LogLike";
constexpr float kLikeHeadX = 1.1f;
constexpr float kBestX = 0.75f;
constexpr float kWorstX = 1.4f;
constexpr EditFormat kLikeFormat = "(F10.3)";

struct ParameterColumns {
  float head_x;
  float low_x;   // smallest value over the complex
  float high_x;  // largest value
};
constexpr std::array<ParameterColumns, 4> kParameters = {{
    {2.3f, 2.1f, 2.6f},
    {3.5f, 3.25f, 3.75f},
    {4.7f, 4.4f, 4.9f},
    {5.9f, 5.55f, 6.05f},
}};
constexpr EditFormat kRangeFormat = "(F8.4)";

const ParameterColumns& columns(int k) { return kParameters[static_cast<std::size_t>(k - 1)]; }

}  // namespace

void PRINTOPTHISTORY(AnalysisState& s, Context& ctx, float& BTOP) {
  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, kBandHeight, kTitle, kBodyFont);

  // Every head and number of this band is centred on its x.
  g.TextJustify(report::kJustifyCentre);
  report::draw_text(g, kIterX, kHeadY, kIterHead);
  report::draw_text(g, kLikeHeadX, kHeadY, kLikeHead);
  for (int k = 1; k <= s.NPARM; ++k) report::draw_text(g, columns(k).head_x, kHeadY, PNAMES(k, s.MODOPT));

  for (int l = 1; l <= kRows; ++l) {
    const int snap = l - 1;
    const float y = kHeadY - kRowStep * float(l);
    g.DrawInteger(double(kIterX), double(y), s.SNAPITER(snap), kIterWidth);
    report::draw_real(g, kBestX, y, s.SNAPBEST(snap), kLikeFormat);
    report::draw_real(g, kWorstX, y, s.SNAPWORST(snap), kLikeFormat);
    for (int k = 1; k <= s.NPARM; ++k) {
      report::draw_real(g, columns(k).low_x, y, s.SNAPLO(snap, k), kRangeFormat);
      report::draw_real(g, columns(k).high_x, y, s.SNAPHI(snap, k), kRangeFormat);
    }
  }

  BTOP = report::next_band_top(BTOP, kBandHeight);
}

}  // namespace tess

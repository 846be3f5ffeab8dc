#include "report/optimisation_history.h"

#include <array>

#include "model/model_table.h"
#include "report/bands.h"

namespace tess {
namespace {

constexpr float BAND_HEIGHT = 1.9f;
constexpr float BODY_FONT = 0.16f;
constexpr std::string_view TITLE = "Parameter Optimization History";

constexpr float HEAD_Y = -0.45f;
constexpr float ROW_STEP = 0.25f;
constexpr int ROWS = 5;  // snapshots 0 to 4

constexpr std::string_view ITER_HEAD = "Iter";
constexpr float ITER_X = 0.2f;
constexpr int ITER_WIDTH = 3;

constexpr std::string_view LIKE_HEAD = "LogLike";
constexpr float LIKE_HEAD_X = 1.1f;
constexpr float BEST_X = 0.75f;
constexpr float WORST_X = 1.4f;
constexpr std::string_view LIKE_FORMAT = "(F10.3)";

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
constexpr std::string_view RANGE_FORMAT = "(F8.4)";

const ParameterColumns& columns(int k) { return kParameters[static_cast<std::size_t>(k - 1)]; }

}  // namespace

void PRINTOPTHISTORY(AnalysisState& s, Context& ctx, float& BTOP) {
  Graphics& g = ctx.graphics;
  report::open_text_band(g, BTOP, BAND_HEIGHT, TITLE, BODY_FONT);

  // Every head and number of this band is centred on its x.
  g.TextJustify(report::JUSTIFY_CENTRE);
  report::draw_text(g, ITER_X, HEAD_Y, ITER_HEAD);
  report::draw_text(g, LIKE_HEAD_X, HEAD_Y, LIKE_HEAD);
  for (int k = 1; k <= s.NPARM; ++k) report::draw_text(g, columns(k).head_x, HEAD_Y, PNAMES(k, s.MODOPT));

  for (int l = 1; l <= ROWS; ++l) {
    const int snap = l - 1;
    const float y = HEAD_Y - ROW_STEP * float(l);
    g.DrawInteger(double(ITER_X), double(y), s.SNAPITER(snap), ITER_WIDTH);
    report::draw_real(g, BEST_X, y, s.SNAPBEST(snap), LIKE_FORMAT);
    report::draw_real(g, WORST_X, y, s.SNAPWORST(snap), LIKE_FORMAT);
    for (int k = 1; k <= s.NPARM; ++k) {
      report::draw_real(g, columns(k).low_x, y, s.SNAPLO(snap, k), RANGE_FORMAT);
      report::draw_real(g, columns(k).high_x, y, s.SNAPHI(snap, k), RANGE_FORMAT);
    }
  }

  BTOP = report::next_band_top(BTOP, BAND_HEIGHT);
}

}  // namespace tess

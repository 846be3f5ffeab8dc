#include "report/graph_band.h"

#include "graph/plot_data.h"
#include "report/bands.h"

namespace tess {
namespace {
constexpr float kGraphBandHeight = 4.33f;
}  // namespace

void PRINTGRAPH(AnalysisState& s, Context& ctx, float& BTOP) {
  report::open_fraction_band(ctx.graphics, BTOP, kGraphBandHeight);
  // While the hardcopy runs the band's area stays in force through the
  // graph's own target selection, so the graph fills the band.
  PLOTDATA(s, ctx);
  // The line held in the state is printed whatever GRAPHSHOWN says.
  PLOTPREDLINE(s, ctx);
  BTOP = report::next_band_top(BTOP, kGraphBandHeight);
}

}  // namespace tess

#include "report/output_results.h"

#include "graph/plot_data.h"
#include "report/confidence_limits_band.h"
#include "report/data_summary.h"
#include "report/graph_band.h"
#include "report/history_band.h"
#include "report/page_header.h"
#include "report/parameter_summary.h"

namespace tess {
namespace {

constexpr char kHardcopyReset = 'H';
constexpr int kHardcopyDeviceItem = 1;
constexpr int kPrinterDriver = 10;  // the default printer

// Hardcopy options: the 6.5 x 9.5 in page picture in points, one inch in
// from the left and top edges, portrait.
struct HardcopySetting {
  int option;
  int value;
};
constexpr HardcopySetting kHardcopySettings[] = {
    {1, 468},  // width
    {2, 684},  // height
    {3, 72},   // x offset
    {4, 72},   // y offset
    {5, 0},    // portrait
};

constexpr std::string_view kHardcopyStart = "";
constexpr std::string_view kHardcopySubmit = "S";

}  // namespace

void OUTPUTRESULTS(AnalysisState& s, Context& ctx) {
  Graphics& g = ctx.graphics;
  s.PRINTING = 1;
  g.GraphicsReset(kHardcopyReset);
  g.HardcopyDeviceSelect(kHardcopyDeviceItem, kPrinterDriver);
  for (const HardcopySetting& o : kHardcopySettings) g.HardcopyOption(o.option, o.value);
  // No result is tested: a printer that cannot be opened records an error
  // and the drawing produces nothing, but the command still runs through.
  g.IGrHardcopy(kHardcopyStart);

  float BTOP = 0.0f;
  PRINTHEADER(s, ctx, BTOP);
  PRINTGRAPH(s, ctx, BTOP);
  PRINTPARMSUMMARY(s, ctx, BTOP);
  PRINTOPTHISTORY(s, ctx, BTOP);
  g.IGrEndPage();

  PRINTHEADER(s, ctx, BTOP);
  PRINTCLCALCS(s, ctx, BTOP);
  PRINTDATASUMMARY(s, ctx, BTOP);
  g.IGrHardcopy(kHardcopySubmit);

  s.PRINTING = 0;
  g.ScreenOutput(true);
  if (s.GRAPHSHOWN) {
    PLOTDATA(s, ctx);
    PLOTPREDLINE(s, ctx);
  }
}

}  // namespace tess

#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The graph: axis lines with ticks, numbers and titles, one red dot per point.
void PLOTDATA(AnalysisState& s, Context& ctx);
// The prediction line into the graph that PLOTDATA has just drawn.
void PLOTPREDLINE(AnalysisState& s, Context& ctx);

}  // namespace tess

#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Parameter Optimization History" band: five snapshots of the search,
// each with its iteration, best and worst value and every parameter's range.
void PRINTOPTHISTORY(AnalysisState& s, Context& ctx, float& BTOP);

}  // namespace tess

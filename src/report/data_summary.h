#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Data Summary" band: the data points in four column groups of 43
// rows, at most 172 points. The last band of the report: BTOP stays.
void PRINTDATASUMMARY(AnalysisState& s, Context& ctx, float& BTOP);

}  // namespace tess

#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Output Results" command: the two-page printed report.
void OUTPUTRESULTS(AnalysisState& s, Context& ctx);

}  // namespace tess

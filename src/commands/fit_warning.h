#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// After an estimation whose search never reached a finite likelihood: the
// numbers in ParmEst are where it stopped, not a fit, and the user is told so
// in the window (ctx.warn), not only by the Converge Flag field.
void warn_if_not_a_fit(const AnalysisState& s, Context& ctx);

}  // namespace tess

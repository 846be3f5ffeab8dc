#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The graph band: the screen's graph, prediction line included, drawn into a
// framed band 4.33 in high at BTOP; BTOP then drops below it.
void PRINTGRAPH(AnalysisState& s, Context& ctx, float& BTOP);

}  // namespace tess

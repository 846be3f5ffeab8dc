#pragma once
#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Parameter Summary" band: one row per parameter with its guess,
// spread, bounds, estimate and limits (coloured by their overall flags), and
// both Akaike criteria on the title line.
void PRINTPARMSUMMARY(AnalysisState& s, Context& ctx, float& BTOP);

namespace report {
// The colour of a limit from its overall flag: 1 "Blue", -1 "Red", else "Black".
std::string_view limit_colour(int flag);
}  // namespace report

}  // namespace tess

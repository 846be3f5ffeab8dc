#pragma once
#include <string>

#include "context/context.h"
#include "state/analysis_state.h"

namespace tess {

// The "Confidence Limits Calculations" band: the target of the limits, then
// for parameters 1 to 4 a lower- and an upper-limit row with the likelihood
// at the limit, the limit, the re-optimised other parameters and the flags.
// Writes the band-position line to the console first.
void PRINTCLCALCS(AnalysisState& s, Context& ctx, float& BTOP);

namespace report {
// The number of the m-th parameter other than i, in ascending order.
int other_parameter(int i, int m);
// CLLIKETARGET in (F8.3), eight asterisks when it does not fit.
std::string target_text(double target);
}  // namespace report

}  // namespace tess

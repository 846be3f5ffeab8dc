#pragma once
#include "context/context.h"
#include "model/analysis_state.h"

namespace tess {

// The 95% profile-likelihood limits of every parameter around the last
// estimation; sets GRAPHSHOWN.
void CLCALC(AnalysisState& s, Context& ctx);

// What CLCALC writes into the parameter grid: rows 1..NPARM, the limits in
// columns 7 and 13, their flags in columns 8..12 and 14..18.
void write_limits_to_grid(const AnalysisState& s, Dialog& dialog);

}  // namespace tess

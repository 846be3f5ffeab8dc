#pragma once
// What the analysis commands check before they start. Each returns the text
// of a refusal that names every cell or state at fault, or "" when the
// command can run. They read the dialog and the state and change neither.
#include <string>

#include "state/analysis_state.h"
#include "toolkit/dialog.h"

namespace tess {

// Estimate Parameters: Guess, InitSpread, ParmMin and ParmMax of rows
// 1..NPARM (numbers, ParmMin below ParmMax with a finite span, Guess within
// them, InitSpread above 0) and at least NPARM + 1 points in the data set.
std::string estimate_refusal(const AnalysisState& s, const Dialog& dialog);

// Confidence Limits: InitSpread, ParmMin and ParmMax of rows 1..NPARM, and an
// estimation of the current form on the data set the state holds.
std::string limits_refusal(const AnalysisState& s, const Dialog& dialog);

// QASimulation: an estimation of the current form on the data set the state
// holds, and what its closing estimation reads (as Estimate Parameters).
std::string simulation_refusal(const AnalysisState& s, const Dialog& dialog);

// Whether the state's estimates were fitted to its form and data set.
bool estimate_is_current(const AnalysisState& s);

}  // namespace tess

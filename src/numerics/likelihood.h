#pragma once
// The negative log-likelihood FUNC and the prediction PREDICT over the table
// of model forms (numerics/model_forms.h). Both work on the analysis state; FUNC leaves in PT the vector it
// evaluated last, PREDICT reads PT(1..3).
#include "numerics/search_trace.h"
#include "state/analysis_state.h"

namespace tess {

// P points at P(1). Whole-vector path: P(1..NPARM). While 1 <= KFIX <= NPARM
// (a limit search), the fixed-parameter path: P(1..NPARM-1) are the free
// parameters in ascending order and PT(KFIX) = CLVALUE. P may be PT itself.
// `trace` (may be nullptr) receives the fixed-parameter path's values while
// TRACE is set. Allocates nothing; keeps 10^XDATA(i) in s.x_pow10 between
// calls.
double FUNC(AnalysisState& s, const double* P, LikelihoodTrace* trace);

// The form MODOPT at x with the parameters in PT; no cap on x; 0 for a form
// outside 1..NMODELS.
double PREDICT(const AnalysisState& s, double x);

}  // namespace tess

#pragma once
// A search of the likelihood, as every estimation and every reduced
// optimisation of the limits makes it.
#include "model/analysis_state.h"
#include "model/optimisation_history.h"
#include "numerics/complex_optimiser.h"
#include "runtime/clock.h"
#include "runtime/console.h"

namespace tess {

// COMPLEXOPT on FUNC(s, .) over N coordinates, NVERT vertices from X0 with
// the spreads DELTA, within XMIN..XMAX (each points at element 1 of N
// values), writing `history`; while TRACE is set its trace lines, and the
// likelihood's, go to `console`.
OptimiserResult search_likelihood(AnalysisState& s, OptimiserWork& optimiser, Clock& clock, Console& console,
                                  int N, const double* X0, const double* DELTA, const double* XMIN,
                                  const double* XMAX, OptimisationHistory& history);

}  // namespace tess

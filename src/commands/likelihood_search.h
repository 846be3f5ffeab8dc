#pragma once
// A search of the likelihood, as every estimation and every reduced
// optimisation of the limits makes it.
#include "numerics/complex_optimiser.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "state/analysis_state.h"
#include "state/optimisation_history.h"

namespace tess {

// The likelihood has local minima besides the best one (ModelE's kinks,
// where its breakpoint crosses a data point), and one search from a coarse
// random complex can settle in one of them, or close on a kink before it
// has moved along it to the minimum. So the estimate is the best of this
// many independent searches from the guesses, the first reseeded from the
// clock, the others continuing its generator. On a ModelE data set with a
// second minimum, three searches still missed the best one in 1.6% of clock
// readings and five in 0.1%; on simulated ModelE data five leave 0.2% of
// fits more than 1e-4 above the best minimum found.
inline constexpr int kEstimationSearches = 5;

// A later search replaces the result so far only when its likelihood is
// lower by more than this: two searches that reach one minimum differ in
// the last digits, and the first of them stands.
inline constexpr double kLowerBy = 1e-7;
inline bool lower_by_margin(double later, double so_far) { return later < so_far - kLowerBy; }

// COMPLEXOPT on FUNC(s, .) over N coordinates, NVERT vertices from X0 with
// the spreads DELTA, within XMIN..XMAX (each points at element 1 of N
// values), started and ended as `control` says, writing `history`; while
// TRACE is set its trace lines, and the likelihood's, go to `console`.
OptimiserResult search_likelihood(AnalysisState& s, OptimiserWork& optimiser, Clock& clock, Console& console,
                                  int N, const double* X0, const double* DELTA, const double* XMIN,
                                  const double* XMAX, OptimisationHistory& history,
                                  const SearchControl& control = {});

}  // namespace tess

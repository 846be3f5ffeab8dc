#pragma once
// A search of the likelihood, as every estimation and every reduced
// optimisation of the limits makes it.
#include <cstddef>
#include <span>

#include "commands/search_services.h"
#include "numerics/complex_optimiser.h"
#include "runtime/check.h"
#include "state/analysis_state.h"
#include "state/farray.h"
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

// What one search of the likelihood works on: N coordinates from X0 with
// the spreads DELTA, within XMIN..XMAX (N values each, coordinate 1 first),
// the history table it writes, and how it starts and ends.
struct LikelihoodProblem {
  std::span<const double> X0, DELTA, XMIN, XMAX;
  OptimisationHistory& history;
  SearchControl control{};
};

// Values 1..n of a table indexed from 1, as a LikelihoodProblem reads them.
template <int Hi>
std::span<const double> first_values(const FArray<double, 1, Hi>& a, int n) {
  TESS_CHECK(n >= 0 && n <= Hi);
  return {a.at(1), static_cast<std::size_t>(n)};
}

// The problem of coordinates 1..n of four tables indexed from 1.
template <int Hi>
LikelihoodProblem first_coordinates(int n, const FArray<double, 1, Hi>& X0,
                                    const FArray<double, 1, Hi>& DELTA, const FArray<double, 1, Hi>& XMIN,
                                    const FArray<double, 1, Hi>& XMAX, OptimisationHistory& history,
                                    SearchControl control = {}) {
  return {.X0 = first_values(X0, n),
          .DELTA = first_values(DELTA, n),
          .XMIN = first_values(XMIN, n),
          .XMAX = first_values(XMAX, n),
          .history = history,
          .control = control};
}

// COMPLEXOPT on FUNC(s, .) over the problem's coordinates with NVERT
// vertices, on the services' storage and clock; while TRACE is set its
// trace lines, and the likelihood's, go to the services' trace.
OptimiserResult search_likelihood(AnalysisState& s, const LikelihoodProblem& problem,
                                  SearchServices& services);

}  // namespace tess

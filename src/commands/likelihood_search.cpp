/*
 * Runs one likelihood search by wrapping FUNC as the objective of COMPLEXOPT, with the problem's
 * coordinates and the services' storage, clock and trace.
 */
#include "commands/likelihood_search.h"

#include "numerics/likelihood.h"

namespace tess {

OptimiserResult search_likelihood(AnalysisState& s, const LikelihoodProblem& problem,
                                  SearchServices& services) {
  const int N = static_cast<int>(problem.X0.size());
  // The optimiser gets bare pointers and one count, taken from X0, so a shorter span could be read
  // past its end.
  TESS_CHECK(problem.DELTA.size() == problem.X0.size() && problem.XMIN.size() == problem.X0.size() &&
             problem.XMAX.size() == problem.X0.size());
  ConsoleTrace& trace = services.trace;
  // FUNC gets the trace whatever s.TRACE says; the optimiser gets null when it is off.
  auto objective = [&s, &trace](const double* p) { return FUNC(s, p, &trace); };
  const OptimiserProblem optimiser_problem{.objective = objective,
                                           .NV = s.NVERT,
                                           .N = N,
                                           .X0 = problem.X0.data(),
                                           .DELTA = problem.DELTA.data(),
                                           .XMIN = problem.XMIN.data(),
                                           .XMAX = problem.XMAX.data(),
                                           .clock = services.clock,
                                           .trace = s.TRACE ? &trace : nullptr,
                                           .control = problem.control};
  // The search fills the caller's history table in place.
  OptimiserResult found{.history = problem.history};
  COMPLEXOPT(services.optimiser, optimiser_problem, found);
  return found;
}

}  // namespace tess

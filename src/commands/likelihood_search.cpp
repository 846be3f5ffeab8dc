#include "commands/likelihood_search.h"

#include "commands/console_trace.h"
#include "numerics/likelihood.h"

namespace tess {

OptimiserResult search_likelihood(AnalysisState& s, OptimiserWork& optimiser, Clock& clock, Console& console,
                                  int N, const double* X0, const double* DELTA, const double* XMIN,
                                  const double* XMAX, OptimisationHistory& history,
                                  const SearchControl& control) {
  ConsoleTrace trace(console);
  auto objective = [&s, &trace](const double* p) { return FUNC(s, p, &trace); };
  const OptimiserProblem problem{.objective = objective,
                                 .NV = s.NVERT,
                                 .N = N,
                                 .X0 = X0,
                                 .DELTA = DELTA,
                                 .XMIN = XMIN,
                                 .XMAX = XMAX,
                                 .clock = clock,
                                 .trace = s.TRACE ? &trace : nullptr,
                                 .control = control};
  OptimiserResult found{.history = history};
  COMPLEXOPT(optimiser, problem, found);
  return found;
}

}  // namespace tess

#include "commands/likelihood_search.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/console_text.h"
#include "commands/estimate.h"
#include "commands/search_services.h"
#include "numerics/complex_optimiser.h"
#include "numerics/likelihood.h"
#include "resources/ids.h"
#include "runtime/console.h"
#include "state/analysis_state.h"
#include "support/environment.h"

namespace tess {
namespace {

// The ModelB sample, estimated once, so the state holds its data, inputs
// and estimates.
std::unique_ptr<test::Environment> estimated_sample() {
  auto env = std::make_unique<test::Environment>();
  env->start_form(2);
  env->dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  env->dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  env->state.MODE = 1;
  ESTIMATE(env->state, env->ctx);
  env->console.lines.clear();
  return env;
}

LikelihoodProblem whole_vector(const AnalysisState& s, OptimisationHistory& history) {
  return first_coordinates(s.NPARM, s.GUESS, s.DELTA, s.PMIN, s.PMAX, history);
}

// The reduced problem of the upper limit's search of parameter 2 near its
// estimate: parameter 2 held (KFIX and CLVALUE set in s), parameters 1, 3
// and 4 from their estimates.
struct ReducedProblem {
  explicit ReducedProblem(AnalysisState& s) {
    s.KFIX = 2;
    s.CLVALUE = s.PEST(2) + 0.05;
    const int other[] = {1, 3, 4};
    for (int m = 1; m <= NOTHER; ++m) {
      X0(m) = s.PEST(other[m - 1]);
      DELTA(m) = s.DELTA(other[m - 1]);
      XMIN(m) = s.PMIN(other[m - 1]);
      XMAX(m) = s.PMAX(other[m - 1]);
    }
  }
  LikelihoodProblem problem(OptimisationHistory& history) const {
    return first_coordinates(NOTHER, X0, DELTA, XMIN, XMAX, history);
  }
  FArray<double, 1, NOTHER> X0, DELTA, XMIN, XMAX;
};

// A search on copies of the estimated state and storage, with a console of
// its own.
struct OwnSearch {
  OwnSearch(test::Environment& env, bool trace)
      : state(env.state), work(env.optimiser), services(work, env.clock, console) {
    state.TRACE = trace;
  }
  AnalysisState state;
  OptimiserWork work;
  CaptureConsole console;
  SearchServices services;
  OptimisationHistory history;
};

// While TRACE is set the optimiser's lines go to the services' console: one
// per parameter, one per start vertex, one per iteration. Off, the search
// writes none and finds the same.
TEST(LikelihoodSearch, TracesOnTheServicesConsoleWhileTraceIsSet) {
  const auto env = estimated_sample();
  const auto traced = std::make_unique<OwnSearch>(*env, true);
  const OptimiserResult with_trace =
      search_likelihood(traced->state, whole_vector(traced->state, traced->history), traced->services);

  const std::vector<std::string>& L = traced->console.lines;
  ASSERT_EQ(L.size(), 4u + 10u + 308u);
  EXPECT_EQ(L[0], "    1   1.80000   0.20000   1.00000   3.00000");
  EXPECT_EQ(L[1], "    2   0.80000   0.20000   0.10000   3.00000");
  EXPECT_EQ(L[2], "    3  -0.30000   0.20000  -2.00000   1.00000");
  EXPECT_EQ(L[3], "    4   0.10000   0.20000   0.01000   0.50000");
  EXPECT_EQ(L[4], "       1   36.687578  1.800000  0.800000 -0.300000  0.100000");
  EXPECT_EQ(L[14], "    1    3   -20.97755390  2.12669513  1.17174154 -0.58141873  0.11389619");
  EXPECT_EQ(with_trace.NITER, 308);
  EXPECT_TRUE(env->console.lines.empty());

  const auto quiet = std::make_unique<OwnSearch>(*env, false);
  const OptimiserResult without =
      search_likelihood(quiet->state, whole_vector(quiet->state, quiet->history), quiet->services);
  EXPECT_TRUE(quiet->console.lines.empty());
  EXPECT_EQ(without.XBEST, with_trace.XBEST);
  EXPECT_EQ(without.FBEST, with_trace.FBEST);
  EXPECT_EQ(without.IERR, with_trace.IERR);
  EXPECT_EQ(without.NITER, with_trace.NITER);
  EXPECT_EQ(quiet->work.uniform.state(), traced->work.uniform.state());
}

// The likelihood's fixed-parameter lines go there too, each before the
// optimiser's line of the vertex it evaluated.
TEST(LikelihoodSearch, TracesTheLikelihoodOnTheSameConsole) {
  const auto env = estimated_sample();
  const auto traced = std::make_unique<OwnSearch>(*env, true);
  const ReducedProblem reduced(traced->state);
  const OptimiserResult found =
      search_likelihood(traced->state, reduced.problem(traced->history), traced->services);

  const std::vector<std::string>& L = traced->console.lines;
  ASSERT_GE(L.size(), 5u);
  EXPECT_EQ(L[0], "    1   2.00546   0.20000   1.00000   3.00000");
  EXPECT_EQ(L[3], "FUNC  36  -41.554456  2.005458  1.178130 -0.585238  0.072577  2.005458");
  EXPECT_EQ(L[4], "       1  -41.554456  2.005458 -0.585238  0.072577");
  EXPECT_EQ(found.NITER, 146);
  EXPECT_EQ(test::lines_starting(L, "FUNC").size(), L.size() - 3 - 10 - 146);
  EXPECT_TRUE(env->console.lines.empty());
}

// The problem reaches the optimiser as given: the same search made directly
// on FUNC finds the same, to the bit, and writes the same history.
TEST(LikelihoodSearch, IsTheOptimiserOnTheLikelihood) {
  const auto env = estimated_sample();
  const auto own = std::make_unique<OwnSearch>(*env, false);
  const ReducedProblem reduced(own->state);
  const OptimiserResult found = search_likelihood(own->state, reduced.problem(own->history), own->services);

  AnalysisState direct_state = env->state;
  const ReducedProblem direct_reduced(direct_state);
  auto direct_history = std::make_unique<OptimisationHistory>();
  OptimiserWork direct_work = env->optimiser;
  auto objective = [&direct_state](const double* p) { return FUNC(direct_state, p, nullptr); };
  const OptimiserProblem problem{.objective = objective,
                                 .NV = direct_state.NVERT,
                                 .N = NOTHER,
                                 .X0 = direct_reduced.X0.at(1),
                                 .DELTA = direct_reduced.DELTA.at(1),
                                 .XMIN = direct_reduced.XMIN.at(1),
                                 .XMAX = direct_reduced.XMAX.at(1),
                                 .clock = env->clock};
  OptimiserResult direct{.history = *direct_history};
  COMPLEXOPT(direct_work, problem, direct);

  EXPECT_EQ(found.XBEST, direct.XBEST);
  EXPECT_EQ(found.FBEST, direct.FBEST);
  EXPECT_EQ(found.IERR, direct.IERR);
  EXPECT_EQ(found.NITER, direct.NITER);
  EXPECT_EQ(own->history.NHIST, direct_history->NHIST);
  EXPECT_EQ(own->history.HIST, direct_history->HIST);
  EXPECT_EQ(own->history.HISTBEST, direct_history->HISTBEST);
  EXPECT_EQ(own->work.uniform.state(), direct_work.uniform.state());
}

}  // namespace
}  // namespace tess

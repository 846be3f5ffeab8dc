// The simulation's purpose: on a well-behaved data set the 95% limits cover
// the generating values in about 95% of 1000 simulated data sets.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "commands/estimate.h"
#include "commands/qa_simulation.h"
#include "resources/ids.h"
#include "runtime/clock.h"
#include "support/environment.h"

namespace tess {
namespace {

TEST(Coverage, ModelBSampleCoversNearNinetyFivePercent) {
  test::Environment env;
  // The wall clock, as in the program, seeds the optimiser's random start;
  // the data sets come from their own stream. Every core works (workers 0).
  SystemClock clock;
  Context ctx{env.console, env.uniform, clock, env.dialog, env.graphics, env.optimiser, {}};
  AnalysisState& s = env.state;
  env.start_form(2);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  s.MODE = 1;
  ESTIMATE(s, ctx);
  ASSERT_EQ(s.NSIM, 1000);

  // Each simulation's data set and estimates, taken when the state holds
  // them: at the keep_alive that follows its STATS FOR Z line.
  std::set<std::vector<double>> data_sets, estimates;
  std::size_t seen = 0;
  env.console.lines.clear();
  ctx.keep_alive = [&] {
    const auto& L = env.console.lines;
    for (; seen < L.size(); ++seen)
      if (L[seen].rfind("STATS FOR Z", 0) == 0) {
        data_sets.emplace(s.YDATA.at(1), s.YDATA.at(1) + s.NDATA);
        estimates.emplace(s.PEST.at(1), s.PEST.at(1) + 4);
      }
  };
  QASIM(s, ctx);
  EXPECT_EQ(data_sets.size(), 1000u);
  EXPECT_EQ(estimates.size(), 1000u);
  for (int k = 1; k <= 4; ++k) {
    const double pct = sim_percent(s.SIMCOUNT(k), s.NSIM);
    std::cout << "SimPct(" << k << ") = " << pct << "\n";
    RecordProperty("SimPct" + std::to_string(k), std::to_string(pct));
    EXPECT_GE(pct, 87.0) << k;
    EXPECT_LE(pct, 97.0) << k;
  }
}

}  // namespace
}  // namespace tess

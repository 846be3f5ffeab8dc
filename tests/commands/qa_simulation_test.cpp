#include "commands/qa_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/console_text.h"
#include "commands/estimate.h"
#include "numerics/likelihood.h"
#include "numerics/probit.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "runtime/uniform.h"
#include "support/environment.h"
#include "support/state_equality.h"

namespace tess {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFirstU = 0.05194643698632717;
constexpr double kFirstZ = -1.6262702941894531;

using test::lines_starting;
using test::starts_with;
using test::trim;

TEST(SimulationDraws, FirstDrawAfterTheSeed) {
  UniformGenerator g;
  g.next(538595);
  const double u = g.next(0);
  EXPECT_EQ(u, kFirstU);
  EXPECT_EQ(PROBIT(u), kFirstZ);
}

TEST(SimulationCoverage, BothEndsInclusiveAndNaNNeverCovers) {
  struct Case {
    double lcl, truth, ucl;
    bool covered;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {1, 2, 3, true},        {2, 2, 3, true},     {1, 3, 3, true},      {2, 2, 2, true},
      {2.5, 2, 3, false},     {1, 3.5, 3, false},  {kNaN, 2, 3, false},  {1, 2, kNaN, false},
      {kNaN, 2, kNaN, false}, {1, kNaN, 3, false}, {-inf, 2, inf, true}, {3, 2, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(covers(c.lcl, c.truth, c.ucl), c.covered) << c.lcl << " " << c.truth << " " << c.ucl;
}

TEST(SimulationLines, StatsForZ) {
  // The fifth value is (sumsq - mean^2) / count, not sumsq / count - mean^2.
  EXPECT_EQ(stats_for_z_line(4, 2, 6), "STATS FOR Z    4.     2.000     6.000   0.50000   1.43750");
  EXPECT_EQ(stats_for_z_line(99999, 12.5, 100123.25),
            "STATS FOR Z99999.    12.500100123.250   0.00013   1.00124");
  // From 100000 draws on the count no longer fits its six places.
  EXPECT_EQ(stats_for_z_line(100000, 12.5, 100123.25),
            "STATS FOR Z******    12.500100123.250   0.00013   1.00123");
}

TEST(SimulationGrid, SimPct) {
  EXPECT_EQ(sim_percent(953, 1000), 95.3);
  EXPECT_EQ(sim_percent(1000, 1000), 100.0);
  EXPECT_EQ(sim_percent(2, 3), 200.0 / 3);
  test::Environment env;
  struct Case {
    int count, nsim;
    const char* shown;
  };
  const Case cases[] = {{953, 1000, "95.30"}, {1000, 1000, "100.00"}, {0, 1000, "0.00"}, {2, 3, "66.67"}};
  for (const Case& c : cases) {
    env.dialog.WGridPutCellDouble(id::GRID_PARMS, 19, 1, sim_percent(c.count, c.nsim));
    EXPECT_EQ(trim(env.dialog.grid(id::GRID_PARMS).at(19, 1).text), c.shown) << c.count;
  }
  env.dialog.WGridPutCellDouble(id::GRID_PARMS, 20, 1, 1.23456789);
  EXPECT_EQ(trim(env.dialog.grid(id::GRID_PARMS).at(20, 1).text), "1.2346");
}

TEST(SimulationDraws, EveryDataSetOfARunIsItsOwn) {
  // The ModelB sample at its estimates, simulated 1000 times from the draws
  // of one run: every data set differs from every other, and a second run
  // draws the same ones.
  test::Environment env;
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('B'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('B'));
  AnalysisState& s = env.state;
  ESTIMATE(s, env.ctx);
  const int ndata = s.NDATA;
  ASSERT_EQ(ndata, 36);
  const double sd = s.PEST(4);

  auto data_sets = [&](UniformGenerator& g) {
    const std::vector<double> u = simulation_draws(g, 1000, ndata);
    EXPECT_EQ(u.size(), 36000u);
    std::vector<std::vector<double>> sets;
    AnalysisState probe = s;
    CaptureConsole console;
    double z[MAXDATA];
    for (int isim = 1; isim <= 1000; ++isim) {
      for (int k = 1; k <= 4; ++k) probe.PT(k) = s.PEST(k);
      simulate_data(probe, console, u.data() + (isim - 1) * ndata, z, sd);
      sets.emplace_back(probe.YDATA.at(1), probe.YDATA.at(1) + ndata);
      if (isim == 1) {
        EXPECT_EQ(u[0], kFirstU);
        EXPECT_EQ(z[0], kFirstZ);
        EXPECT_EQ(console.lines[0].substr(0, 51), "***QASIM*** SIMULATED DATA    1   0.05195  -1.62627");
      }
    }
    EXPECT_EQ(console.lines.size(), 36000u);
    return sets;
  };

  UniformGenerator g;
  g.next(12345);  // the seeding replaces whatever the generator held
  const auto first = data_sets(g);
  AnalysisState at_truth = s;
  for (int k = 1; k <= 4; ++k) at_truth.PT(k) = s.PEST(k);
  EXPECT_EQ(first[0][0], PREDICT(at_truth, s.XDATA(1)) + kFirstZ * sd);
  const std::set<std::vector<double>> distinct(first.begin(), first.end());
  EXPECT_EQ(distinct.size(), 1000u);

  // One stream, seeded once with 538595, drawn in simulation order.
  UniformGenerator stream;
  stream.next(538595);
  for (int i = 0; i < 36000; ++i) stream.next(0);
  EXPECT_EQ(g.state(), stream.state());

  UniformGenerator again;
  EXPECT_EQ(data_sets(again), first);
}

// A sample data set, estimated, then simulated a few times, on the number of
// workers the test's parameter gives.
class Simulation : public ::testing::TestWithParam<int> {
 protected:
  void load(char model, int modopt, int nsim) {
    env.start_form(modopt);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(model));
    s.MODE = 1;
    ESTIMATE(s, env.ctx);
    s.NSIM = nsim;
    env.ctx.simulation_workers = GetParam();
  }
  const std::vector<std::string>& lines() const { return env.console.lines; }
  std::string shown(int col, int row) { return trim(env.dialog.grid(id::GRID_PARMS).at(col, row).text); }

  // Runs f once after each simulation, when the state holds its results:
  // keep_alive follows every simulation's STATS FOR Z line. While the command
  // waits for its workers it calls keep_alive too, with no new line.
  void after_each_simulation(std::function<void()> f) {
    seen_ = env.console.lines.size();
    env.ctx.keep_alive = [this, f] {
      ++keep_alive_calls;
      int fresh = 0;
      for (const auto& L = env.console.lines; seen_ < L.size(); ++seen_)
        if (starts_with(L[seen_], "STATS FOR Z")) ++fresh;
      EXPECT_LE(fresh, 1) << "a simulation went by without keep_alive";
      if (fresh >= 1) {
        ++simulations_seen;
        f();
      }
    };
  }
  // Once after each simulation, and on one worker at no other time.
  void expect_kept_alive(int nsim) {
    EXPECT_EQ(simulations_seen, nsim);
    if (GetParam() == 1)
      EXPECT_EQ(keep_alive_calls, nsim);
    else
      EXPECT_GE(keep_alive_calls, nsim);
  }

  test::Environment env;
  AnalysisState& s = env.state;
  std::size_t seen_ = 0;
  int keep_alive_calls = 0;
  int simulations_seen = 0;
};

INSTANTIATE_TEST_SUITE_P(Workers, Simulation, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "OneWorker" : "ThreeWorkers"; });

TEST_P(Simulation, FirstDataSetIsTheSameInEveryRun) {
  load('B', 2, 2);
  const AnalysisState before = s;
  // What the first point must be: the prediction at the true values plus
  // the first deviate times the true standard deviation.
  AnalysisState probe = s;
  for (int k = 1; k <= 4; ++k) probe.PT(k) = s.PEST(k);
  const double first_y = PREDICT(probe, s.XDATA(1)) + kFirstZ * s.PEST(4);

  std::vector<std::vector<std::string>> runs;
  for (int second : {5, 41}) {
    s = before;
    env.console.lines.clear();
    env.clock.time.second = second;
    double y1 = 0;
    keep_alive_calls = simulations_seen = 0;
    after_each_simulation([&] {
      if (simulations_seen == 1) y1 = s.YDATA(1);
    });
    QASIM(s, env.ctx);
    expect_kept_alive(2);
    EXPECT_EQ(y1, first_y);
    // The first data set and the first statistics line.
    std::vector<std::string> first;
    for (const auto& l : lines()) {
      if (starts_with(l, "***QASIM*** SIMULATED DATA")) first.push_back(l);
      if (starts_with(l, "STATS FOR Z")) {
        first.push_back(l);
        break;
      }
    }
    ASSERT_EQ(first.size(), static_cast<std::size_t>(s.NDATA) + 1);
    EXPECT_EQ(first[0].substr(0, 51), "***QASIM*** SIMULATED DATA    1   0.05195  -1.62627");
    EXPECT_EQ(first[0], edit_line("('***QASIM*** SIMULATED DATA', I5, 4F10.5)",
                                  {1, kFirstU, kFirstZ, s.XDATA(1), first_y}));
    EXPECT_EQ(first.back().substr(0, 17), "STATS FOR Z   36.");
    runs.push_back(first);
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_P(Simulation, DataSetsFollowOneStreamWhateverTheClock) {
  // Every data set from the one stream seeded with 538595, in simulation
  // order: the clock reseeds only the optimiser's own generator, so with a
  // fixed clock the data sets still differ, and with another clock they are
  // the same. Neither the searches nor the closing estimation draw from it.
  load('B', 2, 4);
  const AnalysisState before = s;
  const int ndata = s.NDATA;
  const double sd = s.PEST(4);
  AnalysisState at_truth = s;
  for (int k = 1; k <= 4; ++k) at_truth.PT(k) = s.PEST(k);

  std::vector<std::vector<std::string>> data_lines_of_run;
  for (int second : {30, 7}) {
    s = before;
    env.clock.time.second = second;
    env.console.lines.clear();
    keep_alive_calls = simulations_seen = 0;
    UniformGenerator stream;
    stream.next(538595);
    std::vector<std::string> expected;
    std::set<std::vector<double>> data_sets;
    after_each_simulation([&] {
      // The state holds this simulation's data set.
      for (int k = 1; k <= ndata; ++k) {
        const double u = stream.next(0);
        const double z = PROBIT(u);
        const double y = PREDICT(at_truth, s.XDATA(k)) + z * sd;
        EXPECT_EQ(s.YDATA(k), y) << simulations_seen << " " << k;
        expected.push_back(edit_line("('***QASIM*** SIMULATED DATA', I5, 4F10.5)", {k, u, z, s.XDATA(k), y}));
      }
      data_sets.emplace(s.YDATA.at(1), s.YDATA.at(1) + ndata);
    });
    QASIM(s, env.ctx);
    expect_kept_alive(4);
    EXPECT_EQ(lines_starting(lines(), "***QASIM*** SIMULATED DATA"), expected);
    EXPECT_EQ(data_sets.size(), 4u);
    EXPECT_EQ(env.uniform.state(), stream.state());
    data_lines_of_run.push_back(expected);
  }
  EXPECT_EQ(data_lines_of_run[0], data_lines_of_run[1]);
}

TEST_P(Simulation, ConsoleLinesInOrder) {
  load('B', 2, 2);
  const int ndata = s.NDATA;
  const auto pest = s.PEST;
  env.console.lines.clear();
  QASIM(s, env.ctx);
  const auto& L = lines();
  std::size_t i = 0;
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(L[i++], "***QASIM*** PARMTRUE    " + std::to_string(k) + edit_F(pest(k), 10, 5));
  for (int isim = 1; isim <= 2; ++isim) {
    EXPECT_EQ(L[i++], "***QASIM*** ISIM    " + std::to_string(isim));
    for (int k = 1; k <= ndata; ++k) EXPECT_TRUE(starts_with(L[i++], "***QASIM*** SIMULATED DATA")) << k;
    EXPECT_TRUE(starts_with(L[i++], "***CLCALC*** START, CLLIKETARGET="));
    while (starts_with(L[i], "***CLCALC*** OFFRAMP PARMSOLUT AT M")) ++i;
    for (int k = 1; k <= 4; ++k)
      EXPECT_TRUE(starts_with(L[i++], "***QASIM*** PARMSOLUT AND CLs    " + std::to_string(k)));
    EXPECT_TRUE(starts_with(L[i], "***QASIM*** CONFLIM COUNTS")) << L[i];
    EXPECT_EQ(L[i++].size(), std::string("***QASIM*** CONFLIM COUNTS").size() + 4 * 5);
    EXPECT_TRUE(starts_with(L[i++], "STATS FOR Z"));
  }
  for (int row = 1; row <= 2; ++row) {
    EXPECT_TRUE(starts_with(L[i], "***QASIM*** ORDERED PARMSET    " + std::to_string(row)));
    EXPECT_EQ(L[i++].size(), std::string("***QASIM*** ORDERED PARMSET").size() + 5 + 4 * 10);
  }
  // Then the closing estimation (its data echo first) and limits in mode 4:
  // no step or bisection lines.
  ASSERT_LT(i, L.size());
  EXPECT_FALSE(starts_with(L[i], "***"));
  EXPECT_EQ(lines_starting(L, "***CLCALC CONFLIMIT BRACKET***").size(), 0u);
  EXPECT_EQ(lines_starting(L, "***CLCALC*** CONF LIMIT BISECT:").size(), 0u);
  EXPECT_EQ(lines_starting(L, "***CLCALC*** START, CLLIKETARGET=").size(), 3u);
  EXPECT_TRUE(starts_with(lines_starting(L, "***CLCALC*** START").back(), "***CLCALC*** START"));
}

TEST_P(Simulation, SortMakesEveryColumnAscending) {
  load('B', 2, 5);
  std::vector<std::vector<double>> estimates(5);
  env.console.lines.clear();
  after_each_simulation([&] {
    for (int k = 1; k <= 4; ++k) estimates[static_cast<std::size_t>(k)].push_back(s.PEST(k));
  });
  QASIM(s, env.ctx);
  expect_kept_alive(5);
  const auto ordered = lines_starting(lines(), "***QASIM*** ORDERED PARMSET");
  ASSERT_EQ(ordered.size(), 5u);
  for (int k = 1; k <= 4; ++k) {
    auto sorted = estimates[static_cast<std::size_t>(k)];
    ASSERT_EQ(sorted.size(), 5u);
    std::sort(sorted.begin(), sorted.end());
    double avg = 0;
    for (int row = 1; row <= 5; ++row) {
      EXPECT_EQ(s.PSIM(row, k), sorted[static_cast<std::size_t>(row - 1)]) << k << " " << row;
      avg = avg + s.PSIM(row, k) / 5.0;
    }
    EXPECT_EQ(s.SIMAVG(k), avg);
    EXPECT_EQ(shown(20, k), trim(edit_F(avg, 8, 4)));
  }
  for (int row = 1; row <= 5; ++row)
    EXPECT_EQ(ordered[static_cast<std::size_t>(row - 1)],
              edit_line("('***QASIM*** ORDERED PARMSET', I5, 6F10.5)",
                        {row, s.PSIM(row, 1), s.PSIM(row, 2), s.PSIM(row, 3), s.PSIM(row, 4)}));
}

TEST_P(Simulation, RealDataAndResultsAfterTheCommand) {
  load('B', 2, 3);
  after_each_simulation([] {});
  QASIM(s, env.ctx);
  expect_kept_alive(3);
  EXPECT_EQ(s.NSIM, 3);
  EXPECT_EQ(s.MODE, 4);
  EXPECT_EQ(s.KFIX, 0);
  EXPECT_TRUE(s.GRAPHSHOWN);
  // The in-memory data equal the grid again.
  ASSERT_EQ(s.NDATA, 36);
  for (int k = 1; k <= s.NDATA; ++k) {
    float x = 0, y = 0;
    env.dialog.WGridGetCellReal(id::GRID_DATA, 1, k, x);
    env.dialog.WGridGetCellReal(id::GRID_DATA, 2, k, y);
    EXPECT_EQ(s.XDATA(k), double(x)) << k;
    EXPECT_EQ(s.YDATA(k), double(y)) << k;
  }
  // The guesses are the grid's again, and the rows show the real data's
  // estimates, limits and flags.
  for (int k = 1; k <= 4; ++k) {
    double g = 0;
    env.dialog.WGridGetCellDouble(id::GRID_PARMS, 1, k, g);
    EXPECT_EQ(s.GUESS(k), g);
    EXPECT_EQ(shown(5, k), trim(edit_F(s.PEST(k), 12, 6)));
    EXPECT_EQ(shown(7, k), trim(edit_F(s.LCL(k), 12, 6)));
    EXPECT_EQ(shown(13, k), trim(edit_F(s.UCL(k), 12, 6)));
    EXPECT_EQ(shown(8, k), std::to_string(s.LCLFLAG(k, 0)));
    EXPECT_EQ(shown(14, k), std::to_string(s.UCLFLAG(k, 0)));
    EXPECT_LT(s.LCL(k), s.PEST(k));
    EXPECT_GT(s.UCL(k), s.PEST(k));
    EXPECT_EQ(shown(19, k), trim(edit_F(s.SIMCOUNT(k) * 100.0 / 3, 8, 2)));
    EXPECT_GE(s.SIMCOUNT(k), 0);
    EXPECT_LE(s.SIMCOUNT(k), 3);
  }
  // The limits are of the real data: the target is the real fit's.
  EXPECT_EQ(s.CLLIKETARGET, s.FBEST + double(1.92f));
}

TEST_P(Simulation, TrueValueOnALimitCovers) {
  // ModelA on points at x = 0: the slope plays no part, so with no spread
  // it stays at its start, which is also its lower bound. Every simulated
  // estimate then lies at that bound, its lower limit is the bound, and the
  // true value on it counts as covered.
  env.start_form(1);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, "0\t0.9\n0\t1.1\n0\t1.0\n0\t1.2\n0\t0.8\n0\t1.05\n");
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, "1\t0.2\t0\t2\n0.5\t0\t0.5\t1.5\n0.25\t0.2\t0.05\t1\n");
  s.MODE = 1;
  ESTIMATE(s, env.ctx);
  s.PEST(1) = 1, s.PEST(2) = 0.5, s.PEST(3) = 0.25;
  s.NSIM = 3;
  env.ctx.simulation_workers = GetParam();
  std::vector<double> lcl2;
  after_each_simulation([&] { lcl2.push_back(s.LCL(2)); });
  QASIM(s, env.ctx);
  expect_kept_alive(3);
  EXPECT_EQ(s.PARMTRUE(2), 0.5);
  EXPECT_EQ(lcl2, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(s.SIMCOUNT(2), 3);
}

TEST_P(Simulation, ThreeParameterFormUsesRowsOneToThree) {
  load('A', 1, 2);
  s.PEST(4) = 55.5;  // no parameter of this form
  const double sd = s.PEST(3);
  AnalysisState probe = s;
  for (int k = 1; k <= 3; ++k) probe.PT(k) = s.PEST(k);
  const double first_y = PREDICT(probe, s.XDATA(1)) + kFirstZ * sd;
  double y1 = 0;
  env.console.lines.clear();
  after_each_simulation([&] {
    if (simulations_seen == 1) y1 = s.YDATA(1);
  });
  QASIM(s, env.ctx);
  expect_kept_alive(2);
  // Simulated with the third parameter as the standard deviation.
  EXPECT_EQ(y1, first_y);
  EXPECT_EQ(lines_starting(lines(), "***QASIM*** PARMTRUE").size(), 3u);
  EXPECT_EQ(lines_starting(lines(), "***QASIM*** PARMSOLUT AND CLs").size(), 6u);
  EXPECT_TRUE(lines_starting(lines(), "***QASIM*** PARMSOLUT AND CLs    4").empty());
  for (const auto& l : lines_starting(lines(), "***QASIM*** CONFLIM COUNTS"))
    EXPECT_EQ(l.size(), std::string("***QASIM*** CONFLIM COUNTS").size() + 3 * 5);
  for (const auto& l : lines_starting(lines(), "***QASIM*** ORDERED PARMSET"))
    EXPECT_EQ(l.size(), std::string("***QASIM*** ORDERED PARMSET").size() + 5 + 3 * 10);
  const auto& grid = env.dialog.grid(id::GRID_PARMS);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(grid.at(19, k).state, Cell::State::Number) << k;
    EXPECT_EQ(grid.at(20, k).state, Cell::State::Number) << k;
  }
  EXPECT_EQ(grid.at(19, 4).state, Cell::State::Empty);
  EXPECT_EQ(grid.at(20, 4).state, Cell::State::Empty);
  EXPECT_EQ(s.SIMCOUNT(4), 0);
  EXPECT_EQ(s.SIMAVG(4), 0);
}

// The further searches of the estimates and the limits, and the early ends
// of the simulation's limit steps, change nothing for forms A to D: the
// coverage counts and averages of 20 simulations at a fixed clock are those
// of a single search each, digit for digit.
struct CoverageCase {
  char model;
  int modopt;
  int counts[4];
  double averages[4];
};

const CoverageCase kCoverageCases[] = {
    {'A', 1, {19, 18, 15, 0}, {1.4931506977427516, 0.41035842262597844, 0.098914930793071468, 0}},
    {'B',
     2,
     {19, 19, 20, 16},
     {2.004267280678278, 1.117284719012887, -0.57368639903274865, 0.07228367523958136}},
    {'C',
     3,
     {19, 19, 19, 16},
     {2.3304117801239168, -3.1276031125453287, -0.0035711504323720084, 0.071155816689524351}},
    {'D',
     4,
     {19, 17, 20, 16},
     {2.0254050242946522, 0.48061764542835361, -0.433877448778069, 0.075820238342183779}},
};

class SimulationCoverageOfOneSearch : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(SimulationCoverageOfOneSearch, IsUnchanged) {
  const CoverageCase& c = GetParam();
  auto env = std::make_unique<test::Environment>();
  env->start_form(c.modopt);
  env->dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(c.model));
  env->dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(c.model));
  env->state.MODE = 1;
  ESTIMATE(env->state, env->ctx);
  env->state.NSIM = 20;
  QASIM(env->state, env->ctx);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(env->state.SIMCOUNT(k), c.counts[k - 1]) << k;
    EXPECT_EQ(env->state.SIMAVG(k), c.averages[k - 1]) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, SimulationCoverageOfOneSearch, ::testing::ValuesIn(kCoverageCases),
                         [](const auto& info) { return std::string("Model") + info.param.model; });

// With a fixed clock, a run on several workers shows and leaves exactly what
// a run on one shows and leaves: every console line, every cell of the
// grids, every change the window is told of, the state after each
// simulation and at the end.
struct ParallelCase {
  const char* name;
  char model;
  int modopt, nsim, workers;
};

class SimulationOnWorkers : public ::testing::TestWithParam<ParallelCase> {};

struct ObservedRun {
  ObservedRun(const ParallelCase& c, int workers, int hundredths = -1) {
    if (hundredths >= 0) {
      env.clock.time.second = 0;
      env.clock.time.hundredths = hundredths;
    }
    env.start_form(c.modopt);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(c.model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(c.model));
    env.state.MODE = 1;
    ESTIMATE(env.state, env.ctx);
    env.state.NSIM = c.nsim;
    env.ctx.simulation_workers = workers;
    env.console.lines.clear();
    env.dialog.set_observer([this](const DialogChange& ch) { changes.push_back(ch); });
    env.ctx.keep_alive = [this] {
      // After each simulation, the state as the simulation left it.
      const auto& L = env.console.lines;
      for (; seen < L.size(); ++seen)
        if (starts_with(L[seen], "STATS FOR Z")) states.push_back(env.state);
    };
    QASIM(env.state, env.ctx);
  }
  test::Environment env;
  std::vector<DialogChange> changes;
  std::vector<AnalysisState> states;
  std::size_t seen = 0;
};

TEST_P(SimulationOnWorkers, ShowsWhatOneWorkerShows) {
  const ParallelCase& c = GetParam();
  const ObservedRun one(c, 1);
  const ObservedRun many(c, c.workers);
  EXPECT_EQ(many.env.console.lines, one.env.console.lines);
  for (int grid : {id::GRID_PARMS, id::GRID_HISTORY, id::GRID_PREDLINE, id::GRID_DATA})
    EXPECT_TRUE(test::same_grid(many.env.dialog.grid(grid), one.env.dialog.grid(grid)));
  EXPECT_EQ(many.changes, one.changes);
  EXPECT_EQ(many.env.dialog.last_error(), one.env.dialog.last_error());
  ASSERT_EQ(one.states.size(), static_cast<std::size_t>(c.nsim));
  ASSERT_EQ(many.states.size(), one.states.size());
  for (std::size_t i = 0; i < one.states.size(); ++i)
    EXPECT_TRUE(test::same_state(many.states[i], one.states[i])) << "after simulation " << i + 1;
  EXPECT_TRUE(test::same_state(many.env.state, one.env.state));
  EXPECT_EQ(many.env.uniform.state(), one.env.uniform.state());
  EXPECT_EQ(many.env.optimiser.uniform.state(), one.env.optimiser.uniform.state());
  // Every simulation's estimates differ from every other's.
  std::set<std::vector<double>> estimates;
  for (const AnalysisState& st : one.states) estimates.emplace(st.PEST.at(1), st.PEST.at(1) + st.NPARM);
  EXPECT_EQ(estimates.size(), static_cast<std::size_t>(c.nsim));
}

// At 0.00 every search continues the optimiser's generator and at 0.01
// restarts it from its last seed, instead of reseeding it: each simulated
// data set still starts it where the run found it, so no result hangs on
// which worker ran what before.
TEST_P(SimulationOnWorkers, ShowsWhatOneWorkerShowsAtTheSeedingArgumentsZeroAndOne) {
  const ParallelCase& c = GetParam();
  if (c.modopt == 2) GTEST_SKIP() << "ModelA and ModelE cover both parameter counts";
  for (int hundredths : {0, 1}) {
    const ObservedRun one(c, 1, hundredths);
    const ObservedRun many(c, c.workers, hundredths);
    EXPECT_EQ(many.env.console.lines, one.env.console.lines) << hundredths;
    EXPECT_TRUE(test::same_grid(many.env.dialog.grid(id::GRID_PARMS), one.env.dialog.grid(id::GRID_PARMS)));
    ASSERT_EQ(many.states.size(), one.states.size());
    for (std::size_t i = 0; i < one.states.size(); ++i)
      EXPECT_TRUE(test::same_state(many.states[i], one.states[i]))
          << hundredths << " after simulation " << i + 1;
    EXPECT_EQ(many.env.optimiser.uniform.state(), one.env.optimiser.uniform.state());
  }
}

const ParallelCase kParallelCases[] = {
    {"ModelB", 'B', 2, 24, 4},
    // More simulations than the two workers have slots: every slot is reused.
    {"ModelA", 'A', 1, 24, 2},
    {"ModelE", 'E', 5, 12, 5},
};

INSTANTIATE_TEST_SUITE_P(Samples, SimulationOnWorkers, ::testing::ValuesIn(kParallelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One simulation on a worker's copies, set up as the command sets the state
// before its run: the true values and the start at the estimates.
struct OneSimulationCase {
  const char* name;
  char model;
  int modopt;
};

class OneSimulation : public ::testing::TestWithParam<OneSimulationCase> {
 protected:
  void SetUp() override {
    const OneSimulationCase& c = GetParam();
    env.start_form(c.modopt);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(c.model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(c.model));
    s.MODE = 1;
    ESTIMATE(s, env.ctx);
    for (int k = 1; k <= s.NPARM; ++k) s.PARMTRUE(k) = s.GUESS(k) = s.PEST(k);
    draws = simulation_draws(env.uniform, 6, s.NDATA);
    grid = read_limit_grid(env.dialog);
  }
  SimulationInputs inputs() { return {draws.data(), s.NDATA, s.PEST(s.NPARM), grid, env.clock}; }

  test::Environment env;
  AnalysisState& s = env.state;
  std::vector<double> draws;
  LimitGrid grid;
};

TEST_P(OneSimulation, WritesOnlyTheListedMembers) {
  SimulationWork w(s, env.optimiser);
  const SimulationResult r = simulate(inputs(), w, 1);
  EXPECT_TRUE(test::same_unsimulated_members(s, w.state));
  // It did write: its data set, estimates and limits are its own.
  EXPECT_NE(w.state.YDATA(1), s.YDATA(1));
  EXPECT_NE(w.state.PEST(1), s.PEST(1));
  EXPECT_NE(w.state.LCL(1), s.LCL(1));
  // The result holds what the worker's state holds.
  AnalysisState applied = s;
  copy_simulated_members(r.written, applied, s.NDATA, s.NPARM);
  EXPECT_TRUE(test::same_state(applied, w.state));
  EXPECT_EQ(r.lines.front(), "***QASIM*** ISIM    1");
  EXPECT_TRUE(starts_with(r.lines.back(), "***QASIM*** PARMSOLUT AND CLs"));
  EXPECT_TRUE(w.console.lines.empty());
}

TEST_P(OneSimulation, GivesTheSameWhateverTheWorkerRanBefore) {
  const SimulationInputs in = inputs();
  SimulationWork fresh(s, env.optimiser);
  SimulationWork used(s, env.optimiser);
  simulate(in, used, 5);
  simulate(in, used, 2);
  const SimulationResult a = simulate(in, fresh, 4);
  const SimulationResult b = simulate(in, used, 4);
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.z, b.z);
  AnalysisState from_a = s, from_b = s;
  copy_simulated_members(a.written, from_a, s.NDATA, s.NPARM);
  copy_simulated_members(b.written, from_b, s.NDATA, s.NPARM);
  EXPECT_TRUE(test::same_state(from_a, from_b));
  // The deviates are those of its own draws.
  for (int k = 1; k <= s.NDATA; ++k)
    EXPECT_EQ(a.z(k), PROBIT(draws[static_cast<std::size_t>(3 * s.NDATA + k - 1)]));
}

const OneSimulationCase kOneSimulationCases[] = {{"ModelA", 'A', 1}, {"ModelB", 'B', 2}, {"ModelE", 'E', 5}};

INSTANTIATE_TEST_SUITE_P(Samples, OneSimulation, ::testing::ValuesIn(kOneSimulationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tess

#include "commands/confidence_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "commands/console_text.h"
#include "commands/estimate.h"
#include "commands/search_services.h"
#include "numerics/complex_optimiser.h"
#include "numerics/likelihood.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "sample_files/sample_files.h"
#include "support/environment.h"

namespace tess {
namespace {

const double kTarget = 798.08 + double(1.92f);

using test::lines_starting;
using test::starts_with;
using test::trim;

// Bisection lines, one group per side that bisected, in the order written.
constexpr std::string_view kBisect = "***CLCALC*** CONF LIMIT BISECT:";
int bisect_iteration(const std::string& l) { return std::stoi(l.substr(31, 3)); }
std::vector<std::vector<std::string>> bisections(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> out;
  for (const auto& l : lines_starting(lines, kBisect)) {
    if (bisect_iteration(l) == 0) out.emplace_back();
    out.back().push_back(l);
  }
  return out;
}

// A profile that the tests can work out by hand: ModelA, one point at the
// origin, and no spread in the reduced problems, so that every reduced
// optimisation returns its start point and the re-optimised likelihood is
// the likelihood along a line.
//   K = 1: the residual is the intercept itself; beyond about 37.6 the
//          density underflows and the likelihood jumps from about 708 to
//          infinity, across the target of 800 -- a bisection that cannot
//          end near its target, on both sides.
//   K = 2: the slope plays no part at x = 0: flat, no crossing.
//   K = 3: the standard deviation alone: no crossing either way.
// The slot of the standard deviation ends within 1e-5 of its upper grid
// bound, so its optimiser flag is +1.
class LineProfile : public ::testing::Test {
 protected:
  void SetUp() override {
    env.start_form(1);
    s.NDATA = 1;
    s.XDATA(1) = 0;
    s.YDATA(1) = 0;
    set_pest(0, 0, 1);
    s.PEST(4) = 123.25;  // left by an earlier four-parameter run
    s.PMIN(1) = -5, s.PMIN(2) = -5, s.PMIN(3) = 0.1;
    s.PMAX(1) = 5, s.PMAX(2) = 5, s.PMAX(3) = 10;
    s.FBEST = 798.08;
    s.MODE = 2;
    set_row(1, "0", "-50", "50");
    set_row(2, "0", "-5", "5");
    set_row(3, "0", "0.1", "1.000005");
  }

  void set_pest(double a, double b, double c) { s.PEST(1) = a, s.PEST(2) = b, s.PEST(3) = c; }
  void set_row(int row, const char* spread, const char* lo, const char* hi) {
    ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 2, row, spread));
    ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 3, row, lo));
    ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 4, row, hi));
  }
  std::string shown(int col, int row) { return trim(env.dialog.grid(id::GRID_PARMS).at(col, row).text); }
  std::vector<int> lflags(int K) {
    std::vector<int> f;
    for (int j = 0; j <= 4; ++j) f.push_back(s.LCLFLAG(K, j));
    return f;
  }
  std::vector<int> uflags(int K) {
    std::vector<int> f;
    for (int j = 0; j <= 4; ++j) f.push_back(s.UCLFLAG(K, j));
    return f;
  }
  const std::vector<std::string>& lines() const { return env.console.lines; }

  test::Environment env;
  AnalysisState& s = env.state;
};

using Flags = std::vector<int>;

TEST_F(LineProfile, StartLineAndTarget) {
  CLCALC(s, env.ctx);
  EXPECT_EQ(s.CLLIKETARGET, kTarget);
  EXPECT_EQ(double(1.92f), 1.9199999570846558);
  ASSERT_FALSE(lines().empty());
  EXPECT_EQ(lines().front(), "***CLCALC*** START, CLLIKETARGET=   800.000");
}

TEST_F(LineProfile, BisectionAwayFromTheTargetOnBothSides) {
  CLCALC(s, env.ctx);
  // The limits sit on the underflow edge, the same distance each side.
  EXPECT_NEAR(s.UCL(1), 37.6, 0.1);
  EXPECT_NEAR(s.LCL(1), -s.UCL(1), 1e-5);
  EXPECT_GT(std::fabs(s.CLLIKETARGET - s.LCLLIKE(1)), 0.01);
  EXPECT_GT(std::fabs(s.CLLIKETARGET - s.UCLLIKE(1)), 0.01);
  // Column 0: -1 lower, +1 upper; column K 0; the others the optimiser's flags.
  EXPECT_EQ(lflags(1), (Flags{-1, 0, 0, 1, 0}));
  EXPECT_EQ(uflags(1), (Flags{1, 0, 0, 1, 0}));
  EXPECT_EQ(s.LCLOTHER(1, 1), 0);
  EXPECT_EQ(s.LCLOTHER(1, 2), 1);
  EXPECT_EQ(s.UCLOTHER(1, 1), 0);
  EXPECT_EQ(s.UCLOTHER(1, 2), 1);
}

TEST_F(LineProfile, BisectionEndsAtTheLastMidpoint) {
  CLCALC(s, env.ctx);
  // Only K = 1 bisects: its lower side, then its upper side.
  const auto groups = bisections(lines());
  ASSERT_EQ(groups.size(), 2u);
  for (std::size_t g = 0; g < 2; ++g) {
    const auto& b = groups[g];
    ASSERT_GE(b.size(), 2u);
    ASSERT_LE(b.size(), 21u);
    for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(bisect_iteration(b[i]), static_cast<int>(i));
    // The limit is the midpoint of the last line.
    EXPECT_EQ(b.back().substr(44, 10), edit_F(g == 0 ? s.LCL(1) : s.UCL(1), 10, 5));
  }
  // The first midpoint lies between the last step below the target (35)
  // and the crossing step (40).
  EXPECT_EQ(groups[1].front().substr(34, 30), "  35.00000  37.50000  40.00000");
  EXPECT_EQ(s.CLVALUE, s.UCL(3));  // the last trial value of the search
}

TEST_F(LineProfile, NoCrossingHoldsTheLimitAtTheGridBound) {
  CLCALC(s, env.ctx);
  // The tenth trial value; the other parameters' flag columns stay 0 even
  // though the optimiser flags the standard deviation at its bound.
  EXPECT_EQ(s.LCL(2), 10.0 * ((-5.0 - 0.0) / 10) + 0.0);
  EXPECT_EQ(s.UCL(2), 5.0);
  EXPECT_EQ(lflags(2), (Flags{-1, 0, -1, 0, 0}));
  EXPECT_EQ(uflags(2), (Flags{-1, 0, 1, 0, 0}));
  EXPECT_EQ(s.LCL(3), 10.0 * ((0.1 - 1.0) / 10) + 1.0);
  EXPECT_EQ(s.UCL(3), 10.0 * ((1.000005 - 1.0) / 10) + 1.0);
  EXPECT_EQ(lflags(3), (Flags{-1, 0, 0, -1, 0}));
  EXPECT_EQ(uflags(3), (Flags{-1, 0, 0, 1, 0}));
  // Its likelihood is that of the tenth step: ln(sd * sqrt(2 pi)) at x = 0.
  EXPECT_EQ(s.UCLLIKE(2), -std::log(1.0 / 2.5066282731988805));
  EXPECT_EQ(s.LCLOTHER(2, 1), 0);
  EXPECT_EQ(s.LCLOTHER(2, 2), 1);
  // The bound off-ramp lines, in mode 2.
  auto lo = lines_starting(lines(), "***CLCALC*** LCL MIN OFFRAMP");
  auto up = lines_starting(lines(), "***CLCALC*** UCL MAX OFFRAMP");
  EXPECT_EQ(lo, (std::vector<std::string>{"***CLCALC*** LCL MIN OFFRAMP   -1    2",
                                          "***CLCALC*** LCL MIN OFFRAMP   -1    3"}));
  EXPECT_EQ(up, (std::vector<std::string>{"***CLCALC*** UCL MAX OFFRAMP    1    2",
                                          "***CLCALC*** UCL MAX OFFRAMP    1    3"}));
}

TEST_F(LineProfile, StepLineLayoutAndCounter) {
  CLCALC(s, env.ctx);
  auto steps = lines_starting(lines(), "***CLCALC CONFLIMIT BRACKET***");
  // K = 1: 8 steps each side; K = 2 and 3: 10 each side.
  ASSERT_EQ(steps.size(), 8u + 8u + 40u);
  // Before the first bisection line the counter is 7, after it 4.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)].substr(30, 3), "  7") << i;
  for (std::size_t i = 8; i < steps.size(); ++i) EXPECT_EQ(steps[i].substr(30, 3), "  4") << i;
  EXPECT_EQ(
      steps[0],
      "***CLCALC CONFLIMIT BRACKET***  7 -1  1    -5.00000     0.00000   1.00000 123.25000     0.00000   "
      "1.00000 123.25000      13.419    0  0  1  0");
  // K = 2, lower side, step 1: slot 1 is the intercept, slot 2 the
  // standard deviation, slot 3 the absent fourth parameter.
  EXPECT_EQ(
      steps[16],
      "***CLCALC CONFLIMIT BRACKET***  4 -1  1    -0.50000     0.00000   1.00000 123.25000     0.00000   "
      "1.00000 123.25000       0.919    0  0  1  0");
  // The crossing step of K = 1, upper side: infinite likelihood.
  EXPECT_EQ(steps[15].substr(30, 21), "  4  1  8    40.00000");
  EXPECT_EQ(steps[15].substr(115, 12), "         Inf");
}

TEST_F(LineProfile, FirstStepAlreadyAboveTheTarget) {
  set_row(1, "0", "-50", "1000");
  CLCALC(s, env.ctx);
  // Upper side of K = 1: the inner end is the estimate with FBEST. The
  // reduced optimisation at the midpoint finds no finite value: not
  // converged.
  const auto groups = bisections(lines());
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(
      groups[1].front(),
      "***CLCALC*** CONF LIMIT BISECT:  0   0.00000  50.00000 100.00000   798.080       Inf       Inf   "
      "0.00000   1.00000 123.25000     1   0   1   0");
  // A bracket of 100 is still wider than 1e-6 after 20 halvings: the
  // bisection stops at its limit, 21 reduced optimisations in all.
  EXPECT_EQ(groups[1].size(), 21u);
  EXPECT_EQ(bisect_iteration(groups[1].back()), 20);
  EXPECT_NEAR(s.UCL(1), -s.LCL(1), 100.0 / (1 << 20));
  EXPECT_EQ(uflags(1), (Flags{1, 0, 0, 1, 0}));
}

TEST_F(LineProfile, ZeroStepWithTheEstimateOnABoundOfZero) {
  // PMIN(2) = 0 never counts as met; the grid bound equals the estimate, so
  // all ten trial values are the estimate itself.
  s.PMIN(2) = 0;
  set_row(2, "0", "0", "5");
  CLCALC(s, env.ctx);
  EXPECT_TRUE(lines_starting(lines(), "***CLCALC*** OFFRAMP PARMSOLUT AT MIN").empty());
  int zero_steps = 0;
  for (const auto& l : lines_starting(lines(), "***CLCALC CONFLIMIT BRACKET***"))
    if (l.substr(33, 3) == " -1" && l.substr(39, 12) == "     0.00000") ++zero_steps;
  EXPECT_EQ(zero_steps, 10);
  EXPECT_EQ(lines_starting(lines(), "***CLCALC*** LCL MIN OFFRAMP   -1    2").size(), 1u);
  EXPECT_EQ(s.LCL(2), 0.0);
  EXPECT_EQ(lflags(2), (Flags{-1, 0, -1, 0, 0}));
}

TEST_F(LineProfile, ZeroStepAboveTheTargetBisectsOnce) {
  // The target below the likelihood at the estimate: the first trial value
  // (the estimate) crosses, the bracket has no width, and the bisection
  // stops after its first halving.
  s.FBEST = -10;
  s.PMIN(2) = 0;
  set_row(2, "0", "0", "5");
  CLCALC(s, env.ctx);
  // Every side crosses at its first step; K = 2's lower side is the third.
  const auto groups = bisections(lines());
  ASSERT_EQ(groups.size(), 6u);
  ASSERT_EQ(groups[2].size(), 2u);
  for (const auto& l : groups[2]) EXPECT_EQ(l.substr(34, 30), "   0.00000   0.00000   0.00000");
  EXPECT_EQ(s.LCL(2), 0.0);
  EXPECT_EQ(s.LCLLIKE(2), -std::log(1.0 / 2.5066282731988805));
  EXPECT_EQ(lflags(2), (Flags{-1, 0, 0, 1, 0}));
}

TEST_F(LineProfile, EstimateAtItsLowerBound) {
  s.PEST(1) = 0.5;
  s.PMIN(1) = 0.4998;  // 0.04% away
  s.NITER = -7;
  for (int mode : {2, 4}) {
    env.console.lines.clear();
    s.MODE = mode;
    CLCALC(s, env.ctx);
    EXPECT_EQ(s.LCL(1), 0.4998);
    EXPECT_EQ(s.LCLLIKE(1), s.FBEST);
    EXPECT_EQ(s.LCLOTHER(1, 1), 0);
    EXPECT_EQ(s.LCLOTHER(1, 2), 1);
    EXPECT_EQ(s.LCLOTHER(1, 3), 123.25);
    EXPECT_EQ(lflags(1), (Flags{-1, -1, 0, 0, 0}));
    ASSERT_GE(lines().size(), 2u);
    EXPECT_EQ(lines()[1], "***CLCALC*** OFFRAMP PARMSOLUT AT MIN    1   -1") << "mode " << mode;
  }
}

TEST_F(LineProfile, EstimateAtItsUpperBound) {
  s.PEST(1) = 0.5;
  s.PMAX(1) = 0.5002;
  s.MODE = 4;
  CLCALC(s, env.ctx);
  EXPECT_EQ(s.UCL(1), 0.5002);
  EXPECT_EQ(s.UCLLIKE(1), s.FBEST);
  EXPECT_EQ(uflags(1), (Flags{-1, 1, 0, 0, 0}));
  EXPECT_EQ(lines_starting(lines(), "***CLCALC*** OFFRAMP PARMSOLUT AT MAX"),
            (std::vector<std::string>{"***CLCALC*** OFFRAMP PARMSOLUT AT MAX    1    1"}));
}

TEST_F(LineProfile, EstimatesAtEveryBoundRunNoOptimisation) {
  set_pest(0.5, 0.25, 1);
  for (int k = 1; k <= 3; ++k) {
    s.PMIN(k) = s.PEST(k) * (1 - 0.0005);
    s.PMAX(k) = s.PEST(k) * (1 + 0.0005);
  }
  s.NITER = -7;
  s.CLVALUE = -3.5;
  // No optimisation: the optimiser's generator is neither reseeded nor drawn.
  env.optimiser.uniform.next(12345);
  const auto before = env.optimiser.uniform.state();
  CLCALC(s, env.ctx);
  EXPECT_EQ(s.NITER, -7);
  EXPECT_EQ(s.CLVALUE, -3.5);
  EXPECT_EQ(env.optimiser.uniform.state(), before);
  ASSERT_EQ(lines().size(), 7u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(lines()[static_cast<std::size_t>(2 * k - 1)],
              "***CLCALC*** OFFRAMP PARMSOLUT AT MIN    " + std::to_string(k) + "   -1");
    EXPECT_EQ(lines()[static_cast<std::size_t>(2 * k)],
              "***CLCALC*** OFFRAMP PARMSOLUT AT MAX    " + std::to_string(k) + "    1");
    EXPECT_EQ(s.LCL(k), s.PMIN(k));
    EXPECT_EQ(s.UCL(k), s.PMAX(k));
  }
  EXPECT_EQ(s.LCLOTHER(2, 1), 0.5);
  EXPECT_EQ(s.LCLOTHER(2, 2), 1);
  EXPECT_EQ(s.UCLOTHER(3, 1), 0.5);
  EXPECT_EQ(s.UCLOTHER(3, 2), 0.25);
  EXPECT_EQ(s.UCLOTHER(3, 3), 123.25);
}

TEST_F(LineProfile, AtBoundTestIsStrictAndRelative) {
  struct Case {
    double pest, pmax;
    bool at_bound;
  };
  const double tol = double(0.001f);
  const Case cases[] = {
      {1 + tol, 1, false},                      // exactly 0.001 away: not met
      {std::nextafter(1 + tol, 0.0), 1, true},  // just inside
      {1 - tol / 2, 1, true},
      {2 + 2 * tol, 2, false},  // relative, not absolute
      {2 + 1.5 * tol, 2, true},
      {-0.0005, 0.0, false},  // a bound of 0 is never met
      {0.0, 0.0, false},
  };
  for (const Case& c : cases) {
    env.console.lines.clear();
    set_pest(c.pest, 0, 1);
    s.PMAX(1) = c.pmax;
    s.MODE = 4;
    CLCALC(s, env.ctx);
    const bool off = !lines_starting(lines(), "***CLCALC*** OFFRAMP PARMSOLUT AT MAX    1").empty();
    EXPECT_EQ(off, c.at_bound) << c.pest << " " << c.pmax;
    if (c.at_bound) {
      EXPECT_EQ(s.UCL(1), c.pmax);
    }
  }
}

TEST_F(LineProfile, ModeFourWritesOnlyTheStartAndEstimateOffRampLines) {
  s.MODE = 4;
  CLCALC(s, env.ctx);
  EXPECT_EQ(lines(), (std::vector<std::string>{"***CLCALC*** START, CLLIKETARGET=   800.000"}));
  // The results are those of mode 2.
  const auto lcl = s.LCL, ucl = s.UCL;
  const auto lf = s.LCLFLAG, uf = s.UCLFLAG;
  s.MODE = 2;
  CLCALC(s, env.ctx);
  EXPECT_EQ(s.LCL, lcl);
  EXPECT_EQ(s.UCL, ucl);
  EXPECT_EQ(s.LCLFLAG, lf);
  EXPECT_EQ(s.UCLFLAG, uf);
  EXPECT_GT(lines().size(), 50u);
}

TEST_F(LineProfile, ThreeParameterFormReoptimisesTwo) {
  // Flags of a four-parameter row from an earlier run are cleared too.
  for (int j = 0; j <= 4; ++j) s.LCLFLAG(4, j) = s.UCLFLAG(4, j) = 9;
  s.LCL(4) = -77;
  CLCALC(s, env.ctx);
  for (int K = 1; K <= 3; ++K) {
    EXPECT_EQ(s.LCLOTHER(K, 3), 123.25) << K;
    EXPECT_EQ(s.UCLOTHER(K, 3), 123.25) << K;
    EXPECT_EQ(s.LCLFLAG(K, 4), 0);
    EXPECT_EQ(s.UCLFLAG(K, 4), 0);
  }
  for (int j = 0; j <= 4; ++j) {
    EXPECT_EQ(s.LCLFLAG(4, j), 0);
    EXPECT_EQ(s.UCLFLAG(4, j), 0);
  }
  EXPECT_EQ(s.LCL(4), -77);
  // Rows 1 to 3 of the grid only.
  for (int col = 7; col <= 18; ++col) {
    EXPECT_EQ(env.dialog.grid(id::GRID_PARMS).at(col, 4).state, Cell::State::Empty) << col;
    EXPECT_NE(env.dialog.grid(id::GRID_PARMS).at(col, 3).state, Cell::State::Empty) << col;
  }
}

TEST_F(LineProfile, GridRowsAndStateAfterTheSearch) {
  s.IERR(0) = 1;
  s.NHIST = 5;
  s.KFIX = 0;
  const auto pest = s.PEST;
  CLCALC(s, env.ctx);
  EXPECT_EQ(s.KFIX, 0);
  EXPECT_TRUE(s.GRAPHSHOWN);
  EXPECT_EQ(s.NVERT, 10);
  EXPECT_FALSE(s.TRACE);
  EXPECT_EQ(s.PEST, pest);
  EXPECT_EQ(s.FBEST, 798.08);
  EXPECT_EQ(s.IERR(0), 1);
  EXPECT_EQ(s.NHIST, 5);
  for (int K = 1; K <= 3; ++K) {
    EXPECT_EQ(shown(7, K), trim(edit_field("(F12.6)", s.LCL(K), nullptr))) << K;
    EXPECT_EQ(shown(13, K), trim(edit_field("(F12.6)", s.UCL(K), nullptr))) << K;
    for (int j = 0; j <= 4; ++j) {
      EXPECT_EQ(shown(8 + j, K), std::to_string(s.LCLFLAG(K, j))) << K << " " << j;
      EXPECT_EQ(shown(14 + j, K), std::to_string(s.UCLFLAG(K, j))) << K << " " << j;
    }
  }
  EXPECT_EQ(shown(7, 2), "-5.000000");
  EXPECT_EQ(shown(13, 2), "5.000000");
}

TEST_F(LineProfile, EmptyGridCellsTakePartAsNotSet) {
  // An empty InitSpread row reads -999; nothing is tested, the search runs.
  env.dialog.WGridClearCell(id::GRID_PARMS, 2, 2);
  env.dialog.WGridClearCell(id::GRID_PARMS, 4, 3);
  CLCALC(s, env.ctx);
  // The upper grid bound of K = 3 is -999: the steps go down from the estimate.
  EXPECT_EQ(s.UCL(3), 10.0 * ((-999.0 - 1.0) / 10) + 1.0);
  EXPECT_EQ(s.KFIX, 0);
}

// A real search on a sample data set after an estimation.
class SampleLimits : public ::testing::Test {
 protected:
  void load(char model, int modopt) {
    env.start_form(modopt);
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(model));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(model));
    env.state.MODE = 1;
    ESTIMATE(env.state, env.ctx);
  }
  test::Environment env;
};

TEST_F(SampleLimits, LimitsMeetTheTargetOnModelB) {
  load('B', 2);
  AnalysisState& s = env.state;
  s.MODE = 2;
  CLCALC(s, env.ctx);
  const double target = s.FBEST + double(1.92f);
  EXPECT_EQ(s.CLLIKETARGET, target);
  for (int K = 1; K <= 4; ++K) {
    EXPECT_LT(s.LCL(K), s.PEST(K)) << K;
    EXPECT_GT(s.UCL(K), s.PEST(K)) << K;
    for (int side = 0; side < 2; ++side) {
      const bool lower = side == 0;
      const double limit = lower ? s.LCL(K) : s.UCL(K);
      const double like = lower ? s.LCLLIKE(K) : s.UCLLIKE(K);
      const int flag0 = lower ? s.LCLFLAG(K, 0) : s.UCLFLAG(K, 0);
      EXPECT_EQ(flag0, 0) << K << " " << side;
      EXPECT_LE(std::fabs(like - target), double(0.01f)) << K << " " << side;
      // The likelihood at the limit with the other parameters found there.
      double other[3];
      for (int m = 0; m < 3; ++m) other[m] = lower ? s.LCLOTHER(K, m + 1) : s.UCLOTHER(K, m + 1);
      s.KFIX = K;
      s.CLVALUE = limit;
      EXPECT_EQ(FUNC(s, other, nullptr), like) << K << " " << side;
      // Re-optimised afresh from another start: still at the target.
      env.clock.time.second = 11 + K;
      auto h = std::make_unique<OptimisationHistory>();
      double delta[3], lo[3], up[3];
      static constexpr int kOther[5][3] = {{0, 0, 0}, {2, 3, 4}, {1, 3, 4}, {1, 2, 4}, {1, 2, 3}};
      for (int m = 0; m < 3; ++m) {
        double v = 0;
        env.dialog.WGridGetCellDouble(id::GRID_PARMS, 2, kOther[K][m], v);
        delta[m] = v;
        env.dialog.WGridGetCellDouble(id::GRID_PARMS, 3, kOther[K][m], v);
        lo[m] = v;
        env.dialog.WGridGetCellDouble(id::GRID_PARMS, 4, kOther[K][m], v);
        up[m] = v;
      }
      auto objective = [&](const double* p) { return FUNC(s, p, nullptr); };
      const OptimiserProblem problem{.objective = objective,
                                     .NV = 10,
                                     .N = 3,
                                     .X0 = other,
                                     .DELTA = delta,
                                     .XMIN = lo,
                                     .XMAX = up,
                                     .clock = env.clock};
      OptimiserResult found{.history = *h};
      COMPLEXOPT(env.optimiser, problem, found);
      const double fbest = found.FBEST;
      EXPECT_LE(std::fabs(fbest - target), double(0.01f)) << K << " " << side;
      s.KFIX = 0;
    }
  }
}

}  // namespace
}  // namespace tess

namespace tess {
namespace {

// A bisection optimisation that is not its side's last decides its step as
// soon as it is at or below the target; stopping it there changes no limit
// and no flag.
TEST(LimitSearchEarlyStops, SameLimitsAndFlags) {
  for (char model : {'A', 'B', 'C', 'D', 'E'}) {
    for (int hundredths : {0, 1, 37}) {
      test::Environment env;
      env.clock.time.hundredths = hundredths;
      env.start_form(model - 'A' + 1);
      env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(model));
      env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(model));
      env.state.MODE = 1;
      ESTIMATE(env.state, env.ctx);
      env.state.MODE = 4;
      const LimitGrid grid = read_limit_grid(env.dialog);
      AnalysisState full = env.state, early = env.state;
      OptimiserWork full_work = env.optimiser, early_work = env.optimiser;
      SearchServices full_services(full_work, env.clock, env.console);
      SearchServices early_services(early_work, env.clock, env.console);
      limit_search(full, grid, full_services, {.early_stops = false});
      limit_search(early, grid, early_services, {.early_stops = true});
      EXPECT_EQ(early.LCL, full.LCL) << model << " " << hundredths;
      EXPECT_EQ(early.UCL, full.UCL) << model << " " << hundredths;
      EXPECT_EQ(early.LCLFLAG, full.LCLFLAG) << model << " " << hundredths;
      EXPECT_EQ(early.UCLFLAG, full.UCLFLAG) << model << " " << hundredths;
    }
  }
}

// On a ModelE set with a second minimum one reduced optimisation of the
// lower limit of logLCInt could fall into the other basin, and the limit
// with it; a second search of one that ends above the target keeps every
// limit in place.
TEST(LimitSearchFurtherSearch, SameLimitsAtEveryClockReading) {
  test::Environment env;
  env.start_form(5);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, samples::test_data("modelE-second-minimum-data.tsv"));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('E'));
  env.state.MODE = 1;
  ESTIMATE(env.state, env.ctx);
  const AnalysisState fitted = env.state;
  const double lcl3 = 1.579944, ucl3 = 1.692276;
  for (int r = 0; r < 40; ++r) {
    env.state = fitted;
    env.clock.time.second = r / 100;
    env.clock.time.hundredths = r % 100;
    env.state.MODE = 2;
    CLCALC(env.state, env.ctx);
    EXPECT_NEAR(env.state.LCL(3), lcl3, 2e-6) << r;
    EXPECT_NEAR(env.state.UCL(3), ucl3, 2e-6) << r;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(env.state.LCLFLAG(k, 0), 0) << k << " " << r;
      EXPECT_EQ(env.state.UCLFLAG(k, 0), 0) << k << " " << r;
    }
  }
}

}  // namespace
}  // namespace tess

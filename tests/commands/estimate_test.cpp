#include "commands/estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commands/confidence_limits.h"
#include "numerics/likelihood.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "sample_files/sample_files.h"
#include "support/environment.h"

namespace tess {
namespace {

// Sample data sets: the form is in the file name (E is the fifth form).
int form_of(char sample) { return sample - 'A' + 1; }

std::vector<double> sample_y(char sample) { return samples::sample_points(sample).y; }

class EstimateTest : public ::testing::Test {
 protected:
  void load_sample(char sample) {
    env.start_form(form_of(sample));
    env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data(sample));
    env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters(sample));
  }
  void estimate() { ESTIMATE(env.state, env.ctx); }
  const std::vector<std::string>& lines() const { return env.console.lines; }
  const Cell& cell(int grid, int column, int row) const { return env.dialog.grid(grid).at(column, row); }
  const std::string& field_text(int field) const { return env.dialog.field(field).content.text; }
  double func_at(const double* p) {
    AnalysisState copy = env.state;
    return FUNC(copy, p, nullptr);
  }

  std::unique_ptr<test::Environment> owner = std::make_unique<test::Environment>();
  test::Environment& env = *owner;
  AnalysisState& s = env.state;
};

// ---- Snapshot rows and the prediction line's x ----

TEST(EstimateSnapshots, RowPicks) {
  struct Case {
    int nhist;
    int rows[5];
  };
  const Case cases[] = {
      {1, {1, 0, 0, 0, 1}},          {2, {1, 0, 1, 1, 2}}, {3, {1, 0, 1, 2, 3}},        {4, {1, 1, 2, 3, 4}},
      {201, {1, 50, 100, 150, 201}}, {7, {1, 1, 3, 5, 7}}, {101, {1, 25, 50, 75, 101}},
  };
  for (const Case& c : cases)
    for (int l = 0; l <= 4; ++l) EXPECT_EQ(snapshot_row(l, c.nhist), c.rows[l]) << c.nhist << " " << l;
}

TEST(EstimatePredictionLine, SinglePrecisionPoints) {
  EXPECT_EQ(prediction_x(1, 1.0), -2.0f);
  EXPECT_EQ(prediction_x(90, 1.0), 0.45000005f);
  EXPECT_EQ(prediction_x(100, 1.0), 0.49999979f);
  EXPECT_EQ(static_cast<double>(prediction_x(90, 1.0)), 0.45000004768371582);
  EXPECT_EQ(static_cast<double>(prediction_x(100, 1.0)), 0.4999997913837433);
  EXPECT_NE(prediction_x(90, 1.0), 0.45f);
  EXPECT_NE(prediction_x(100, 1.0), 0.5f);
  // Evenly spaced to point 90, then smaller steps.
  EXPECT_EQ(static_cast<double>(prediction_x(2, 1.0)), -1.9724719524383545);
  EXPECT_EQ(static_cast<double>(prediction_x(91, 1.0)), 0.45500001311302185);
  for (int i = 2; i <= 100; ++i) EXPECT_LT(prediction_x(i - 1, 1.8), prediction_x(i, 1.8)) << i;
}

// ---- The console ----

TEST_F(EstimateTest, ConsoleLinesOfAThreeParameterForm) {
  load_sample('A');
  estimate();
  ASSERT_EQ(s.NDATA, 36);
  ASSERT_EQ(lines().size(), 36u + 4u + 3u + 33u);
  // The data echo comes first.
  EXPECT_EQ(lines()[0], "  1  -1.79887   0.68806");
  std::size_t n = 36;
  EXPECT_EQ(lines()[n++], "MODOPT 1");
  EXPECT_EQ(lines()[n++], free_line("MEAN,STDV", {s.MEAN, s.STDV}));
  const std::string& initial = lines()[n++];
  EXPECT_EQ(initial.substr(0, 27), "OPTIMIZATION; INITIAL FUNC:");
  EXPECT_EQ(initial.substr(27), edit_F(func_at(s.GUESS.at(1)), 15, 8));
  EXPECT_EQ(lines()[n++], "Optimization Errors 0 0 0 0 0 0 0" + edit_F(s.FBEST, 15, 8));
  for (int i = 1; i <= 3; ++i) {
    const std::string expected = edit_I(i, 3) + edit_I(s.NITER, 5) + edit_F(s.PEST(i), 12, 8) +
                                 edit_F(s.GUESS(i), 12, 8) + edit_F(s.PMIN(i), 12, 8) +
                                 edit_F(s.PMAX(i), 12, 8);
    EXPECT_EQ(lines()[n++], expected);
  }
  // The fixed clock makes the search repeatable: this is its result.
  EXPECT_EQ(lines()[40], "  1  182  1.49579655  1.30000000  0.50000000  2.50000000");
  // The scan around the estimates: each parameter in turn moved by h / 20 of
  // its InitSpread times its range (InitSpread 0.2, ranges 2, 3 and 0.49),
  // the others at their estimates, and |FUNC| there.
  // clang-format off
  const char* const scan[33] = {
      "  1 -5   1.395797   0.411247   0.098134   13.79835064",
      "  1 -4   1.415797   0.411247   0.098134   20.52716500",
      "  1 -3   1.435797   0.411247   0.098134   25.76068698",
      "  1 -2   1.455797   0.411247   0.098134   29.49891657",
      "  1 -1   1.475797   0.411247   0.098134   31.74185378",
      "  1  0   1.495797   0.411247   0.098134   32.48949860",
      "  1  1   1.515797   0.411247   0.098134   31.74185104",
      "  1  2   1.535797   0.411247   0.098134   29.49891110",
      "  1  3   1.555797   0.411247   0.098134   25.76067877",
      "  1  4   1.575797   0.411247   0.098134   20.52715406",
      "  1  5   1.595797   0.411247   0.098134   13.79833696",
      "  2 -5   1.495797   0.261247   0.098134   11.04075967",
      "  2 -4   1.495797   0.291247   0.098134    4.63013324",
      "  2 -3   1.495797   0.321247   0.098134   16.81860552",
      "  2 -2   1.495797   0.351247   0.098134   25.52465717",
      "  2 -1   1.495797   0.381247   0.098134   30.74828820",
      "  2  0   1.495797   0.411247   0.098134   32.48949860",
      "  2  1   1.495797   0.441247   0.098134   30.74828838",
      "  2  2   1.495797   0.471247   0.098134   25.52465754",
      "  2  3   1.495797   0.501247   0.098134   16.81860607",
      "  2  4   1.495797   0.531247   0.098134    4.63013397",
      "  2  5   1.495797   0.561247   0.098134   11.04075875",
      "  3 -5   1.495797   0.411247   0.073634   28.85875861",
      "  3 -4   1.495797   0.411247   0.078534   30.40455997",
      "  3 -3   1.495797   0.411247   0.083434   31.43000903",
      "  3 -2   1.495797   0.411247   0.088334   32.06153376",
      "  3 -1   1.495797   0.411247   0.093234   32.39173826",
      "  3  0   1.495797   0.411247   0.098134   32.48949860",
      "  3  1   1.495797   0.411247   0.103034   32.40673847",
      "  3  2   1.495797   0.411247   0.107934   32.18307136",
      "  3  3   1.495797   0.411247   0.112834   31.84904040",
      "  3  4   1.495797   0.411247   0.117734   31.42841732",
      "  3  5   1.495797   0.411247   0.122634   30.93985858",
  };
  // clang-format on
  for (int k = 1; k <= 3; ++k) {
    for (int h = -5; h <= 5; ++h) {
      const std::string& line = lines()[n++];
      ASSERT_EQ(line.size(), 6u + 3 * 11 + 14) << line;
      EXPECT_EQ(line.substr(0, 6), edit_I(k, 3) + edit_I(h, 3));
      EXPECT_EQ(line, scan[(k - 1) * 11 + (h + 5)]) << k << " " << h;
    }
  }
}

TEST_F(EstimateTest, ConsoleLinesOfAFourParameterForm) {
  load_sample('B');
  estimate();
  ASSERT_EQ(lines().size(), 36u + 4u + 4u + 44u);
  EXPECT_EQ(lines()[36], "MODOPT 2");
  const std::string& summary = lines()[39];
  EXPECT_EQ(summary.size(), 19u + 14u + 15u);
  EXPECT_EQ(summary.substr(0, 19), "Optimization Errors");
  for (int i = 40; i < 44; ++i) EXPECT_EQ(lines()[static_cast<std::size_t>(i)].size(), 3u + 5u + 48u);
  for (std::size_t i = 44; i < lines().size(); ++i) {
    EXPECT_EQ(lines()[i].size(), 6u + 4 * 11 + 14) << lines()[i];
    const int k = static_cast<int>((i - 44) / 11) + 1;
    const int h = static_cast<int>((i - 44) % 11) - 5;
    EXPECT_EQ(lines()[i].substr(0, 6), edit_I(k, 3) + edit_I(h, 3));
  }
  // The h = 0 line of every parameter shows the estimates and |FBEST|:
  // FUNC at PEST gives exactly the optimiser's FBEST.
  EXPECT_EQ(func_at(s.PEST.at(1)), s.FBEST);
  for (int k = 1; k <= 4; ++k) {
    std::string expected = edit_I(k, 3) + edit_I(0, 3);
    for (int i = 1; i <= 4; ++i) expected += edit_F(s.PEST(i), 11, 6);
    expected += edit_F(std::fabs(s.FBEST), 14, 8);
    EXPECT_EQ(lines()[44 + static_cast<std::size_t>(k - 1) * 11 + 5], expected);
  }
}

TEST_F(EstimateTest, ParameterAtABoundIsFlaggedOnItsLine) {
  load_sample('A');
  // The intercept of the data is about 1.5; a lower bound of 1.6 holds it,
  // and a small spread keeps the start complex inside the bounds.
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, "1.7\t0.01\t1.6\t2.5\n");
  estimate();
  EXPECT_EQ(s.IERR(0), 0);
  EXPECT_EQ(s.IERR(1), -1);
  EXPECT_EQ(s.IERR(2), 0);
  EXPECT_EQ(s.IERR(3), 0);
  // At the margin inside the bound (a midpoint of clamped points, to a few ulps).
  EXPECT_GE(s.PEST(1), 1.6 + 1e-6);
  EXPECT_NEAR(s.PEST(1), 1.6 + 1e-6, 1e-12);
  const std::string suffix = " ***Convergence Error";
  const std::string& flagged = lines()[40];
  ASSERT_GT(flagged.size(), suffix.size());
  EXPECT_EQ(flagged.substr(flagged.size() - suffix.size()), suffix);
  EXPECT_EQ(flagged.substr(0, 56), edit_I(1, 3) + edit_I(s.NITER, 5) + edit_F(s.PEST(1), 12, 8) +
                                       "  1.70000000  1.60000000  2.50000000");
  EXPECT_EQ(flagged.size(), 56u + suffix.size());
  EXPECT_EQ(lines()[41].size(), 56u);
  EXPECT_EQ(lines()[42].size(), 56u);
  EXPECT_EQ(lines()[39], "Optimization Errors 0-1 0 0 0 0 0" + edit_F(s.FBEST, 15, 8));
  EXPECT_EQ(cell(id::GRID_PARMS, 6, 1).text, "-1");
  EXPECT_EQ(cell(id::GRID_PARMS, 6, 2).text, "0");
}

TEST_F(EstimateTest, IterationLimitAddsNoSuffix) {
  // Only a parameter at a bound is flagged; the iteration limit shows in the
  // summary line and the converge field alone.
  s.NITER = 2001;
  s.IERR(0) = 1;
  s.PEST(1) = 1.5;
  s.GUESS(1) = 1.3;
  s.PMIN(1) = 0.5;
  s.PMAX(1) = 2.5;
  EXPECT_EQ(parameter_line(s, 1), "  1 2001  1.50000000  1.30000000  0.50000000  2.50000000");
  s.IERR(1) = 1;
  EXPECT_EQ(parameter_line(s, 1),
            "  1 2001  1.50000000  1.30000000  0.50000000  2.50000000 ***Convergence Error");
  s.IERR(1) = -1;
  EXPECT_EQ(parameter_line(s, 1).size(), 56u + 21u);
}

TEST_F(EstimateTest, StartVerticesBeyondABoundAreHeldInside) {
  load_sample('A');
  // The data want a slope of about 0.4; with ParmMax 0.3 the spread of the
  // start complex reaches beyond the bound. The estimate stays inside it, at
  // the margin, and is flagged.
  env.dialog.user_set_cell(id::GRID_PARMS, 4, 2, "0.3");
  estimate();
  EXPECT_EQ(s.IERR(0), 0);
  EXPECT_LE(s.PEST(2), 0.3);
  EXPECT_NEAR(s.PEST(2), 0.3 - 1e-6, 1e-9);
  EXPECT_EQ(s.IERR(2), 1);
  EXPECT_EQ(cell(id::GRID_PARMS, 6, 2).text, "1");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_GE(s.PEST(i), s.PMIN(i)) << i;
    EXPECT_LE(s.PEST(i), s.PMAX(i)) << i;
  }
}

// Held at a small bound, the estimate is flagged at every clock reading: a
// contraction after the clamp leaves it a hair further inside than the
// margin, by an amount that changes with the random start.
TEST_F(EstimateTest, AnEstimateHeldAtASmallBoundIsFlaggedAtEveryClockReading) {
  struct Case {
    const char* name;
    int row;
    const char* inputs;  // Guess, InitSpread, ParmMin, ParmMax
    int flag;
  };
  const Case cases[] = {
      {"logCaBrk above its optimum", 3, "0.3\t0.2\t0\t1\n", -1},
      {"StdDev under 0.05", 4, "0.04\t0.2\t0.01\t0.05\n", 1},
      {"StdDev under 0.06", 4, "0.04\t0.2\t0.01\t0.06\n", 1},
  };
  for (const Case& c : cases) {
    load_sample('B');
    env.dialog.user_paste(id::GRID_PARMS, 1, c.row, c.inputs);
    int flagged = 0;
    for (int reading = 0; reading < 200; ++reading) {
      env.clock.time.second = 1 + reading / 100;
      env.clock.time.hundredths = reading % 100;
      estimate();
      ASSERT_NEAR(c.flag < 0 ? s.PEST(c.row) - s.PMIN(c.row) : s.PMAX(c.row) - s.PEST(c.row), 1e-6, 1e-9)
          << c.name << " at reading " << reading;
      if (s.IERR(c.row) == c.flag) ++flagged;
    }
    EXPECT_EQ(flagged, 200) << c.name;
  }
}

// A spread of 0 is how a user fixes a parameter: it stays at its Guess, bit
// for bit, through the estimate and every reduced optimisation of the
// limits, and the others are fitted around it.
TEST_F(EstimateTest, NoSpreadHoldsAParameterAtItsGuess) {
  load_sample('B');
  ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 2, 2, "0"));
  estimate();
  EXPECT_EQ(s.IERR(0), 0);
  // Held to rounding: the centroid of ten equal coordinates is that value
  // to an ulp or two.
  constexpr double kHeld = 1e-14;
  EXPECT_NEAR(s.PEST(2), 0.8, kHeld);
  EXPECT_EQ(cell(id::GRID_PARMS, 5, 2).text, "0.800000");
  // The best fit with logSlope held at 0.8, whatever the clock.
  EXPECT_EQ(field_text(id::FIELD_FBEST), "-37.88572264");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.IERR(i), 0) << i;
  for (int row = 1; row <= s.NHIST; ++row) {
    EXPECT_NEAR(s.HIST(row, 2, 1), 0.8, kHeld) << row;
    EXPECT_NEAR(s.HIST(row, 2, 2), 0.8, kHeld) << row;
  }

  s.MODE = 2;
  CLCALC(s, env.ctx);
  // logSlope is slot 1 of the others for logLCMax, slot 2 for the rest.
  for (const int K : {1, 3, 4}) {
    const int slot = K == 1 ? 1 : 2;
    EXPECT_NEAR(s.LCLOTHER(K, slot), 0.8, kHeld) << K;
    EXPECT_NEAR(s.UCLOTHER(K, slot), 0.8, kHeld) << K;
    EXPECT_LT(s.LCL(K), s.PEST(K)) << K;
    EXPECT_GT(s.UCL(K), s.PEST(K)) << K;
  }
  // Its own profile still steps it.
  EXPECT_LT(s.LCL(2), 0.8);
  EXPECT_GT(s.UCL(2), 0.8);
}

// ---- Null model ----

TEST_F(EstimateTest, NullModel) {
  load_sample('C');
  std::vector<int> order;
  env.dialog.set_observer([&](const DialogChange& c) { order.push_back(c.control); });
  estimate();
  const std::vector<double> y = sample_y('C');
  double s1 = 0, s2 = 0;
  for (double v : y) {
    s1 += v;
    s2 += v * v;
  }
  const double n = static_cast<double>(y.size());
  const double mean = s1 / n;
  const double sd = std::sqrt((s2 - s1 * s1 / n) / n);
  double nll = 0;
  for (double v : y)
    nll = nll - std::log(std::exp(-((v - mean) * (v - mean)) / (2 * sd * sd)) / (2.5066282731988805 * sd));
  EXPECT_EQ(s.MEAN, mean);
  EXPECT_EQ(s.STDV, sd);
  EXPECT_EQ(s.NLLNULL, nll);
  EXPECT_EQ(s.AICNULL, (2 + nll) + nll);
  EXPECT_EQ(field_text(id::FIELD_AICNULL),
            edit_field("(F10.4)", s.AICNULL, nullptr)
                .substr(edit_field("(F10.4)", s.AICNULL, nullptr).find_first_not_of(' ')));
  // Shown at once, before any result of the fit.
  std::size_t aicnull = 0, first_result = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == id::FIELD_AICNULL && aicnull == 0) aicnull = i + 1;
    if ((order[i] == id::GRID_PARMS || order[i] == id::FIELD_CONVERGE) && first_result == 0)
      first_result = i + 1;
  }
  ASSERT_GT(aicnull, 0u);
  EXPECT_LT(aicnull, first_result);

  // A second estimation on the same grid: the same null model.
  const double aic_null = s.AICNULL;
  const std::string shown = field_text(id::FIELD_AICNULL);
  env.clock.time.second = 11;
  estimate();
  EXPECT_EQ(s.AICNULL, aic_null);
  EXPECT_EQ(field_text(id::FIELD_AICNULL), shown);
}

TEST_F(EstimateTest, EmptyDataSet) {
  env.start_form(1);
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, test::sample_parameters('A'));
  estimate();
  EXPECT_EQ(s.NDATA, 0);
  EXPECT_TRUE(std::isnan(s.MEAN));
  EXPECT_TRUE(std::isnan(s.STDV));
  EXPECT_EQ(s.NLLNULL, 0);
  EXPECT_EQ(s.AICNULL, 2);
  EXPECT_EQ(field_text(id::FIELD_AICNULL), "2.0000");
  ASSERT_GE(lines().size(), 2u);
  EXPECT_EQ(lines()[0], "MODOPT 1");
  EXPECT_EQ(lines()[1], "MEAN,STDV NaN NaN");
  // The objective is 0 everywhere; the search still runs and converges.
  EXPECT_EQ(s.FBEST, 0);
  EXPECT_EQ(s.IERR(0), 0);
  EXPECT_EQ(lines().size(), 4u + 3u + 33u);
}

// ---- Grids, fields and snapshots ----

TEST_F(EstimateTest, ResultsIntoGridsAndFields) {
  load_sample('A');
  s.MODE = 4;
  s.KFIX = 0;
  s.GRAPHSHOWN = true;
  estimate();
  EXPECT_EQ(s.MODE, 4);
  EXPECT_EQ(s.KFIX, 0);
  EXPECT_TRUE(s.GRAPHSHOWN);
  EXPECT_EQ(s.NVERT, 10);
  EXPECT_FALSE(s.TRACE);
  EXPECT_EQ(s.IERR(0), 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(cell(id::GRID_PARMS, 5, i).value, s.PEST(i));
    EXPECT_EQ(cell(id::GRID_PARMS, 5, i).text,
              edit_F(s.PEST(i), 12, 6).substr(edit_F(s.PEST(i), 12, 6).find_first_not_of(' ')));
    EXPECT_EQ(cell(id::GRID_PARMS, 6, i).text, "0");
  }
  // Row 4 belongs to no parameter of ModelA.
  EXPECT_EQ(cell(id::GRID_PARMS, 5, 4).state, Cell::State::Empty);
  EXPECT_EQ(field_text(id::FIELD_CONVERGE), "0");
  EXPECT_EQ(env.dialog.field(id::FIELD_FBEST).content.value, s.FBEST);
  EXPECT_EQ(s.AIC, (2 * 3 + s.FBEST) + s.FBEST);
  EXPECT_EQ(env.dialog.field(id::FIELD_AIC).content.value, s.AIC);

  // History grid rows 1..NHIST; columns 8 and 9 stay empty for three parameters.
  ASSERT_GE(s.NHIST, 2);
  for (int j = 1; j <= s.NHIST; ++j) {
    EXPECT_EQ(cell(id::GRID_HISTORY, 1, j).text, std::to_string(s.HISTITER(j)));
    EXPECT_EQ(cell(id::GRID_HISTORY, 10, j).value, s.HISTBEST(j));
    EXPECT_EQ(cell(id::GRID_HISTORY, 11, j).value, s.HISTWORST(j));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(cell(id::GRID_HISTORY, 2 * k, j).value, s.HIST(j, k, 1));
      EXPECT_EQ(cell(id::GRID_HISTORY, 2 * k + 1, j).value, s.HIST(j, k, 2));
    }
    EXPECT_EQ(cell(id::GRID_HISTORY, 8, j).state, Cell::State::Empty);
    EXPECT_EQ(cell(id::GRID_HISTORY, 9, j).state, Cell::State::Empty);
  }
  EXPECT_EQ(cell(id::GRID_HISTORY, 1, s.NHIST + 1).state, Cell::State::Empty);

  // Snapshots copy rows 1, 25 %, 50 %, 75 % and NHIST.
  for (int l = 0; l <= 4; ++l) {
    const int row = snapshot_row(l, s.NHIST);
    EXPECT_EQ(s.SNAPITER(l), s.HISTITER(row));
    EXPECT_EQ(s.SNAPBEST(l), s.HISTBEST(row));
    EXPECT_EQ(s.SNAPWORST(l), s.HISTWORST(row));
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(s.SNAPLO(l, k), s.HIST(row, k, 1));
      EXPECT_EQ(s.SNAPHI(l, k), s.HIST(row, k, 2));
    }
  }
  EXPECT_EQ(s.SNAPITER(0), 1);
  EXPECT_EQ(s.SNAPITER(4), s.NITER);

  // The prediction line at the estimates, from PEST(1) = 1.4957965530953816:
  // 90 points evenly spaced from -2, then ten smaller steps (worked by hand).
  ASSERT_EQ(s.PEST(1), 1.4957965530953816);
  // clang-format off
  const double predx[100] = {
      -2, -1.9670125246047974, -1.9340251684188843, -1.9010376930236816, -1.8680503368377686,
      -1.8350628614425659, -1.8020755052566528, -1.7690880298614502, -1.7361005544662476, -1.7031131982803345,
      -1.6701257228851318, -1.6371383666992188, -1.6041508913040161, -1.571163535118103, -1.5381760597229004,
      -1.5051887035369873, -1.4722012281417847, -1.439213752746582, -1.4062263965606689, -1.3732389211654663,
      -1.3402515649795532, -1.3072640895843506, -1.2742767333984375, -1.2412892580032349, -1.2083017826080322,
      -1.1753144264221191, -1.1423269510269165, -1.1093395948410034, -1.0763521194458008, -1.0433647632598877,
      -1.0103772878646851, -0.9773898720741272, -0.94440245628356934, -0.91141504049301147, -0.87842762470245361,
      -0.84544020891189575, -0.81245273351669312, -0.77946531772613525, -0.74647790193557739, -0.71349048614501953,
      -0.68050307035446167, -0.64751565456390381, -0.61452823877334595, -0.58154082298278809, -0.54855334758758545,
      -0.51556593179702759, -0.48257851600646973, -0.44959110021591187, -0.416603684425354, -0.38361626863479614,
      -0.35062882304191589, -0.31764140725135803, -0.28465399146080017, -0.25166657567024231, -0.21867914497852325,
      -0.1856917142868042, -0.15270429849624634, -0.11971686780452728, -0.086729444563388824, -0.053742021322250366,
      -0.020754598081111908, 0.01223282516002655, 0.045220248401165009, 0.078207671642303467, 0.11119509488344193,
      0.14418251812458038, 0.17716994881629944, 0.2101573646068573, 0.24314479529857635, 0.27613222599029541,
      0.30911964178085327, 0.34210705757141113, 0.37509447336196899, 0.40808191895484924, 0.4410693347454071,
      0.47405675053596497, 0.50704419612884521, 0.54003161191940308, 0.57301902770996094, 0.6060064435005188,
      0.63899385929107666, 0.67198127508163452, 0.70496869087219238, 0.73795616626739502, 0.77094358205795288,
      0.80393099784851074, 0.8369184136390686, 0.86990582942962646, 0.90289324522018433, 0.93588066101074219,
      0.941872239112854, 0.94786381721496582, 0.95385539531707764, 0.95984691381454468, 0.96583849191665649,
      0.97183007001876831, 0.97782164812088013, 0.98381316661834717, 0.98980474472045898, 0.9957963228225708};
  // clang-format on
  for (int i = 1; i <= 100; ++i) {
    EXPECT_EQ(static_cast<double>(s.PREDX(i)), predx[i - 1]) << i;
    AnalysisState at = s;
    for (int k = 1; k <= 3; ++k) at.PT(k) = s.PEST(k);
    EXPECT_EQ(s.PREDY(i), static_cast<float>(PREDICT(at, static_cast<double>(s.PREDX(i)))));
    EXPECT_EQ(cell(id::GRID_PREDLINE, 1, i).value, static_cast<double>(s.PREDX(i)));
    EXPECT_EQ(cell(id::GRID_PREDLINE, 2, i).value, static_cast<double>(s.PREDY(i)));
  }
  // PT holds the last vector of the scan: StdDev moved by 5 / 20 of its
  // InitSpread times its range.
  EXPECT_EQ(s.PT(1), s.PEST(1));
  EXPECT_EQ(s.PT(2), s.PEST(2));
  EXPECT_EQ(s.PT(3), 0x1.f64ec1e3f50e6p-4);  // 0.12263370264492188
}

TEST_F(EstimateTest, NoSpreadGivesOneHistoryRowAndZeroSnapshots) {
  env.start_form(1);
  env.dialog.user_paste(id::GRID_DATA, 1, 1, test::sample_data('A'));
  env.dialog.user_paste(id::GRID_PARMS, 1, 1, "1\t0\t0\t2\n0\t0\t-1\t2\n1\t0\t0\t2\n");
  estimate();
  EXPECT_EQ(s.NITER, 1);
  ASSERT_EQ(s.NHIST, 1);
  EXPECT_EQ(s.PEST(1), 1);
  EXPECT_EQ(s.PEST(2), 0);
  EXPECT_EQ(s.PEST(3), 1);
  EXPECT_EQ(s.FBEST, func_at(s.GUESS.at(1)));
  const int iters[5] = {1, 0, 0, 0, 1};
  for (int l = 0; l <= 4; ++l) {
    EXPECT_EQ(s.SNAPITER(l), iters[l]);
    EXPECT_EQ(s.SNAPBEST(l), iters[l] ? s.FBEST : 0.0);
    EXPECT_EQ(s.SNAPWORST(l), iters[l] ? s.FBEST : 0.0);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(s.SNAPLO(l, k), iters[l] ? s.PEST(k) : 0.0);
      EXPECT_EQ(s.SNAPHI(l, k), iters[l] ? s.PEST(k) : 0.0);
    }
  }
  // PEST(1) = 1: the pinned points of the prediction line.
  EXPECT_EQ(s.PREDX(1), -2.0f);
  EXPECT_EQ(s.PREDX(90), 0.45000005f);
  EXPECT_EQ(s.PREDX(100), 0.49999979f);
  EXPECT_EQ(s.PREDY(90), 1.0f);  // 1 + x * 0
}

TEST_F(EstimateTest, EmptyParmMaxCellEntersAsNotSet) {
  load_sample('A');
  env.dialog.user_clear_cells(id::GRID_PARMS, 4, 3, 4, 3);
  estimate();
  EXPECT_EQ(s.PMAX(3), -999);
  EXPECT_EQ(s.PMAX(1), 2.5);
  EXPECT_GE(s.NITER, 1);
  EXPECT_EQ(lines().size(), 36u + 4u + 3u + 33u);
  // I3, I5 and three F12.8 fields, then PMAX; the inverted bounds hold the
  // estimate at a bound, which the line flags.
  EXPECT_EQ(lines()[42].substr(3 + 5 + 3 * 12, 12), edit_F(-999, 12, 8));
  EXPECT_EQ(lines()[42].substr(3 + 5 + 4 * 12), " ***Convergence Error");
}

// Guesses at which the likelihood is infinite, with spreads so small that
// every start vertex of every search is too, so none sees a finite value.
// That is no convergence, and the window and the console say so.
TEST_F(EstimateTest, ASearchWithNoFiniteValueIsNotConverged) {
  load_sample('B');
  const char* guesses[] = {"1.582636", "2.592177", "0.562130", "0.074365"};
  for (int r = 1; r <= 4; ++r) {
    ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 1, r, guesses[r - 1]));
    ASSERT_TRUE(env.dialog.user_set_cell(id::GRID_PARMS, 2, r, "1e-9"));
  }
  env.clock.time.second = 0;
  env.clock.time.hundredths = 24;
  estimate();
  EXPECT_FALSE(std::isfinite(s.FBEST));
  EXPECT_EQ(s.IERR(0), 1);
  EXPECT_EQ(s.NITER, 2001);
  EXPECT_EQ(field_text(id::FIELD_CONVERGE), "1");
  const std::string summary = lines()[36 + 3];
  EXPECT_EQ(summary.substr(0, 21), "Optimization Errors 1") << summary;
}

// ---- Real fits ----

class EstimateSample : public EstimateTest, public ::testing::WithParamInterface<char> {};

TEST_P(EstimateSample, ConvergesToALocalMinimum) {
  const char sample = GetParam();
  load_sample(sample);
  estimate();
  ASSERT_EQ(s.IERR(0), 0);
  const int n = s.NPARM;
  for (int i = 1; i <= n; ++i) EXPECT_EQ(s.IERR(i), 0) << i;
  EXPECT_EQ(func_at(s.PEST.at(1)), s.FBEST);
  // No small step of any one parameter improves the fit.
  for (int i = 1; i <= n; ++i) {
    for (double sign : {-1.0, 1.0}) {
      double p[6];
      for (int k = 1; k <= n; ++k) p[k - 1] = s.PEST(k);
      p[i - 1] += sign * 1e-4 * std::fabs(s.PEST(i));
      EXPECT_GE(func_at(p), s.FBEST) << "parameter " << i << " sign " << sign;
    }
  }
  // Another clock seed: another path to the same estimates.
  const auto first = s.PEST;
  const double fbest = s.FBEST;
  env.clock.time.second = 3;
  env.clock.time.hundredths = 71;
  estimate();
  ASSERT_EQ(s.IERR(0), 0);
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(s.PEST(i), first(i), 1e-5) << i;
  EXPECT_NEAR(s.FBEST, fbest, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Samples, EstimateSample, ::testing::Values('A', 'B', 'C', 'D', 'E'),
                         [](const auto& info) { return std::string("Model") + info.param; });

}  // namespace
}  // namespace tess

/*
 * Checks FUNC, the negative log-likelihood of the data under a model form, and PREDICT, the
 * prediction at one x, mostly against a plain second computation. A test sets the form and
 * parameter count, loads the points, then calls FUNC with a parameter vector. FUNC leaves the
 * completed vector in PT, where PREDICT reads it. With KFIX inside 1..NPARM, the argument holds
 * only the free parameters and CLVALUE fills the gap. Most comparisons are exact, so the
 * hand-written formulas must keep the grouping and order of their floating-point operations.
 */
#include "numerics/likelihood.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "commands/console_trace.h"
#include "numerics/model_forms.h"
#include "runtime/console.h"
#include "runtime/fp_mode.h"
#include "sample_files/sample_files.h"
#include "support/environment.h"

namespace tess {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- A straightforward reference, written from the formulas ----

double ref_prediction(int form, const double* pt, double x) {
  const double p1 = pt[0], p2 = pt[1], p3 = pt[2];
  switch (form) {
    case 1:
      return p1 + x * p2;
    case 2: {
      const double a = std::pow(10.0, p1);
      const double b = std::pow(10.0, x);
      const double c = std::pow(10.0, p3);
      // At x = p3 the ratio is 1 whatever p2 is, so q is 0.1 and the result is log10(0.9 * a).
      const double r = std::pow(b / c, p2);
      const double q = std::pow(10.0, -r);
      return std::log10(a * (1.0 - q));
    }
    case 3: {
      const double c = std::pow(10.0, p3);
      return p1 - c / (x - p2);
    }
    case 4: {
      const double b = std::pow(10.0, x);
      const double a = std::pow(10.0, p1);
      const double c = std::pow(10.0, p3);
      const double r = std::pow(b / (c + b), p2);
      return std::log10(r * a);
    }
    case 5: {
      const double v = x * p2 + p3;
      // The direction of this comparison matters for NaN: with p1 = NaN it is false and the line v
      // is returned, whereas std::min(p1, v) would return the NaN. With p1 = 1.5, p2 = 1, p3 =
      // 0.25 and x = 2, v is 2.25 and the result is 1.5.
      if (p1 < v) return p1;
      return v;
    }
    default:
      return 0;
  }
}

// Sums -log(density) point by point, starting from 0. The standard deviation is the last of the
// nparm parameters, so nparm must fit the form.
double ref_likelihood(int form, int nparm, const double* pt, const std::vector<double>& xs,
                      const std::vector<double>& ys) {
  // Eight decimals only: a fuller pi would change c1 and with it the bits of each sum.
  const double pi = 3.14159265;
  double sum = 0;
  if (xs.empty()) return sum;
  const double sd = pt[nparm - 1];
  const double c1 = sd * std::sqrt(pi + pi);
  // The minus sign sits in the divisor, so the squared residual below is divided by a negative
  // number and the exponent comes out at or below zero for a nonzero sd.
  const double c2 = -(2 * sd * sd);
  const double cap = 0.9999 * pt[0];
  for (std::size_t i = 0; i < xs.size(); ++i) {
    double x = xs[i];
    // Written so that a NaN cap compares false and x stays as it is. For pt[0] = 2 the cap is
    // 1.9998, and a point at 2.3 is evaluated at 1.9998.
    if (cap < xs[i]) x = cap;
    const double pred = ref_prediction(form, pt, x);
    const double density = std::exp((ys[i] - pred) * (ys[i] - pred) / c2) / c1;
    // The logarithm is taken of the finished density and not simplified to a square. That keeps
    // the edge cases: a density that underflows to 0 adds infinity, and a negative one gives NaN.
    sum = sum - std::log(density);
  }
  return sum;
}

// Stricter than == in one way, since 0.0 and -0.0 differ, and looser in another, since two NaNs
// match whatever their payload.
bool same_bits(double a, double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

using samples::Points;
using samples::sample_points;

// Copies zero-based vectors into the one-based data arrays; y must be at least as long as x.
// Entries past the new NDATA are not cleared, so after a shorter load the old points are still
// there and NDATA alone marks the end.
void load(AnalysisState& s, const Points& p) {
  s.NDATA = static_cast<int>(p.x.size());
  for (int i = 1; i <= s.NDATA; ++i) {
    s.XDATA(i) = p.x[static_cast<std::size_t>(i - 1)];
    s.YDATA(i) = p.y[static_cast<std::size_t>(i - 1)];
  }
}

// Form and parameter count are set together because the standard deviation is found at position
// NPARM.
void select_form(AnalysisState& s, int form) {
  s.MODOPT = form;
  s.NPARM = NPARMS(form);
}

// One point (0.5, 0.5) under ModelA.
AnalysisState worked_example() {
  AnalysisState s;
  select_form(s, 1);
  load(s, {{0.5}, {0.5}});
  return s;
}

// ---- Worked values ----

TEST(Likelihood, RunsUnderFlushToZero) { EXPECT_TRUE(fp_mode_is_set()); }

TEST(Likelihood, WorkedValueCapsXAtZero) {
  AnalysisState s = worked_example();
  CaptureConsole console;
  ConsoleTrace trace(console);
  const double P[] = {0, 1, 1};
  const double f = FUNC(s, P, &trace);
  // cap = 0, so the prediction is 0 and the residual 0.5.
  const double expected = 0 - std::log(std::exp(-0.125) / 2.5066282731988805);
  // By hand: 0.5 * 0.5 / 2 = 0.125, plus ln(2.506628) = 0.918939, makes 1.043939.
  EXPECT_NEAR(f, 1.043939, 1e-6);
  EXPECT_EQ(f, expected);
  // Ties the literal used in the hand computations of this test and later ones to the
  // eight-decimal pi.
  EXPECT_EQ(std::sqrt(3.14159265 + 3.14159265), 2.5066282731988805);
  EXPECT_EQ(s.PT(1), 0);
  EXPECT_EQ(s.PT(2), 1);
  EXPECT_EQ(s.PT(3), 1);
  EXPECT_TRUE(console.lines.empty());
}

TEST(Likelihood, PredictionIsNotCapped) {
  AnalysisState s = worked_example();
  s.PT(1) = 0;
  s.PT(2) = 1;
  s.PT(3) = 1;
  // The cap belongs to the likelihood only. Here it would be 0 and give a prediction of 0; PREDICT
  // uses x = 0.5 itself and returns 0 + 0.5 * 1.
  EXPECT_EQ(PREDICT(s, 0.5), 0.5);
}

// ---- Bit identity with the reference ----

struct FormCase {
  int form;
  char sample;
  // Indexed from zero by parameter. Form 1 has three parameters, so its fourth pair is a filler 0;
  // the last pair in use is the range of the standard deviation and is positive.
  double lo[4], hi[4];  // range of the random parameters
};

const FormCase kForms[] = {
    {1, 'A', {0.5, -1, 0.01, 0}, {2.5, 2, 0.5, 0}}, {2, 'B', {1, 0.1, -2, 0.01}, {3, 3, 1, 0.5}},
    {3, 'C', {1, -4, -2, 0.01}, {3, -1.9, 1, 0.5}}, {4, 'D', {1, 0.05, -2.5, 0.01}, {3, 2, 1, 0.5}},
    {5, 'E', {1, 0, 0.5, 0.01}, {3, 2, 2.5, 0.5}},
};

// GoogleTest finds this by argument-dependent lookup and prints the form number for a parameter
// instead of its raw bytes.
void PrintTo(const FormCase& c, std::ostream* os) { *os << "form " << c.form; }

class LikelihoodForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(LikelihoodForm, MatchesReferenceBitForBit) {
  const FormCase& fc = GetParam();
  AnalysisState s;
  select_form(s, fc.form);
  const Points pts = sample_points(fc.sample);
  // The number 36 is relied on below, where trial % 36 indexes the points.
  ASSERT_EQ(pts.x.size(), 36u);
  load(s, pts);
  CaptureConsole console;
  ConsoleTrace trace(console);
  // A fixed seed per form lets a failing trial number be reproduced, while the forms draw from
  // different sequences.
  std::mt19937_64 rng(20240305u + static_cast<unsigned>(fc.form));
  for (int trial = 0; trial < 2000; ++trial) {
    double P[6] = {};
    for (int i = 0; i < s.NPARM; ++i) {
      // Mostly inside the usual bounds, sometimes well outside them.
      const double span = fc.hi[i] - fc.lo[i];
      // Every tenth trial stretches the range by twice its width on both sides. A standard
      // deviation from 0.01 to 0.5 is then drawn from -0.97 to 1.48, so negative values and NaN
      // results occur, which same_bits accepts when both sides agree.
      const double widen = trial % 10 == 0 ? 2.0 : 0.0;
      std::uniform_real_distribution<double> u(fc.lo[i] - widen * span, fc.hi[i] + widen * span);
      P[i] = u(rng);
    }
    const double f = FUNC(s, P, &trace);
    const double r = ref_likelihood(fc.form, s.NPARM, P, pts.x, pts.y);
    ASSERT_TRUE(same_bits(f, r)) << "trial " << trial << ": " << f << " vs " << r;
    for (int i = 1; i <= s.NPARM; ++i) ASSERT_EQ(s.PT(i), P[i - 1]);
    const double x = pts.x[static_cast<std::size_t>(trial % 36)] + 0.25;
    // PREDICT takes its parameters from PT as the FUNC call above left them, so it must come after
    // that call. The shift by 0.25 may carry x past the cap, which neither side applies here.
    ASSERT_TRUE(same_bits(PREDICT(s, x), ref_prediction(fc.form, P, x)));
  }
}

// The parameters stay fixed while the data change in one and the same state, so a result or
// intermediate value kept from an earlier round would show as a mismatch.
TEST_P(LikelihoodForm, FollowsChangesOfTheData) {
  const FormCase& fc = GetParam();
  AnalysisState s;
  select_form(s, fc.form);
  Points pts = sample_points(fc.sample);
  load(s, pts);
  CaptureConsole console;
  ConsoleTrace trace(console);
  double P[6] = {};
  for (int i = 0; i < s.NPARM; ++i) P[i] = 0.5 * (fc.lo[i] + fc.hi[i]);
  std::mt19937_64 rng(7u + static_cast<unsigned>(fc.form));
  std::uniform_real_distribution<double> u(-2, 1.2);
  for (int round = 0; round < 50; ++round) {
    // Change some x values, sometimes shorten or lengthen the set.
    for (int k = 0; k < 5; ++k) pts.x[rng() % pts.x.size()] = static_cast<double>(static_cast<float>(u(rng)));
    // Rounds 3, 10, 17 and so on cut the set to 20 points. The round right after each restores
    // points 20 to 35 from the sample, so the insertion starts from 20 entries and ends at 36.
    if (round % 7 == 3) {
      pts.x.resize(20);
      pts.y.resize(20);
    } else if (round % 7 == 4) {
      const Points full = sample_points(fc.sample);
      pts.x.insert(pts.x.end(), full.x.begin() + 20, full.x.end());
      pts.y.insert(pts.y.end(), full.y.begin() + 20, full.y.end());
    }
    load(s, pts);
    const double f = FUNC(s, P, &trace);
    ASSERT_TRUE(same_bits(f, ref_likelihood(fc.form, s.NPARM, P, pts.x, pts.y))) << "round " << round;
  }
}

// A point beyond 0.9999 * PT(1) counts as lying at the cap.
TEST_P(LikelihoodForm, PointsBeyondTheCapCountAtTheCap) {
  const FormCase& fc = GetParam();
  AnalysisState s;
  select_form(s, fc.form);
  CaptureConsole console;
  ConsoleTrace trace(console);
  double P[6] = {};
  for (int i = 0; i < s.NPARM; ++i) P[i] = 0.5 * (fc.lo[i] + fc.hi[i]);
  // P[0] is the middle of its range: 1.5 for form 1, giving 1.49985, and 2 for the others, giving
  // 1.9998. The points at cap + 0.5 and 7.0 therefore lie beyond it.
  const double cap = 0.9999 * P[0];
  load(s, {{cap, cap + 0.5, 7.0}, {1.5, 1.5, 1.5}});
  const double beyond = FUNC(s, P, &trace);
  load(s, {{cap, cap, cap}, {1.5, 1.5, 1.5}});
  EXPECT_TRUE(same_bits(beyond, FUNC(s, P, &trace)));
  // Below the cap the point keeps its own x.
  const double x = cap - 0.5;
  load(s, {{x}, {1.5}});
  const double pred = ref_prediction(fc.form, P, x);
  const double sd = P[s.NPARM - 1];
  // Grouped as in the reference, including the leading 0 minus: a plain negation would turn a
  // logarithm of 0 into -0.0, which same_bits tells apart from 0.0.
  const double by_hand =
      0 - std::log(std::exp((1.5 - pred) * (1.5 - pred) / -(2 * sd * sd)) / (sd * 2.5066282731988805));
  EXPECT_TRUE(same_bits(FUNC(s, P, &trace), by_hand));
}

// The fixed-parameter path gives exactly what the whole-vector path gives at
// the completed vector, for every parameter held fixed.
TEST_P(LikelihoodForm, FixedParameterPathEqualsWholeVector) {
  const FormCase& fc = GetParam();
  AnalysisState s;
  select_form(s, fc.form);
  load(s, sample_points(fc.sample));
  CaptureConsole console;
  ConsoleTrace trace(console);
  std::mt19937_64 rng(99u + static_cast<unsigned>(fc.form));
  for (int kfix = 1; kfix <= s.NPARM; ++kfix) {
    for (int trial = 0; trial < 200; ++trial) {
      double full[6] = {};
      for (int i = 0; i < s.NPARM; ++i)
        full[i] = std::uniform_real_distribution<double>(fc.lo[i], fc.hi[i])(rng);
      double free[6] = {};
      // Closes the gap left by the fixed parameter: with kfix = 2, {a, b, c, d} becomes {a, c, d}.
      for (int i = 0, m = 0; i < s.NPARM; ++i)
        if (i != kfix - 1) free[m++] = full[i];
      // Needed on each trial, because the previous one left KFIX set and FUNC would then read the
      // full vector as free values.
      s.KFIX = 0;
      const double whole = FUNC(s, full, &trace);
      s.KFIX = kfix;
      s.CLVALUE = full[kfix - 1];
      const double fixed = FUNC(s, free, &trace);
      ASSERT_TRUE(same_bits(whole, fixed)) << "KFIX " << kfix << " trial " << trial;
      for (int i = 1; i <= s.NPARM; ++i) ASSERT_EQ(s.PT(i), full[i - 1]);
    }
  }
  EXPECT_TRUE(console.lines.empty());
}

// The suffix comes from the form number, so two entries of kForms with the same form would give
// duplicate test names.
INSTANTIATE_TEST_SUITE_P(AllForms, LikelihoodForm, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

// ---- The two paths ----

TEST(Likelihood, FixedParameterTakesClvalueInItsPlace) {
  AnalysisState s;
  select_form(s, 2);
  load(s, sample_points('B'));
  CaptureConsole console;
  ConsoleTrace trace(console);
  s.KFIX = 2;
  s.CLVALUE = 0.75;
  const double P[] = {1.9, -0.4, 0.12, 99.0};  // entry 4 must not be read
  FUNC(s, P, &trace);
  EXPECT_EQ(s.PT(1), 1.9);
  // Values after the fixed position move up by one: P[1] lands in PT(3) and P[2] in PT(4).
  EXPECT_EQ(s.PT(2), 0.75);
  EXPECT_EQ(s.PT(3), -0.4);
  EXPECT_EQ(s.PT(4), 0.12);
}

// The path depends on KFIX alone: outside 1..NPARM the whole vector is read,
// whatever MODE says.
TEST(Likelihood, KfixOutsideTheParametersReadsTheWholeVector) {
  for (int kfix : {0, 5, -1}) {
    for (int mode : {0, 2, 4}) {
      AnalysisState s;
      select_form(s, 2);
      load(s, sample_points('B'));
      CaptureConsole console;
      ConsoleTrace trace(console);
      s.KFIX = kfix;
      s.MODE = mode;
      // Differs from P[1] = 0.8, so taking CLVALUE by mistake would show in PT(2).
      s.CLVALUE = 0.75;
      s.TRACE = true;
      const double P[] = {1.9, 0.8, -0.4, 0.12};
      FUNC(s, P, &trace);
      for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.PT(i), P[i - 1]) << kfix;
      EXPECT_TRUE(console.lines.empty());
    }
  }
}

TEST(Likelihood, ArgumentMayBeTheTrialVector) {
  AnalysisState s;
  select_form(s, 4);
  load(s, sample_points('D'));
  CaptureConsole console;
  ConsoleTrace trace(console);
  const double P[] = {2.0, 0.6, -0.5, 0.08};
  const double expected = FUNC(s, P, &trace);
  for (int i = 1; i <= 4; ++i) s.PT(i) = P[i - 1];
  // The argument points at the very storage FUNC fills, so reading and writing overlap.
  EXPECT_TRUE(same_bits(FUNC(s, s.PT.at(1), &trace), expected));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.PT(i), P[i - 1]);
  // On the fixed-parameter path too: the free values are read before PT is written.
  s.KFIX = 1;
  s.CLVALUE = 2.0;
  // The free values 0.6, -0.5, 0.08 must each move up one place. Storing CLVALUE in PT(1) first
  // would destroy 0.6 before it reached PT(2).
  s.PT(1) = 0.6;
  s.PT(2) = -0.5;
  s.PT(3) = 0.08;
  EXPECT_TRUE(same_bits(FUNC(s, s.PT.at(1), &trace), expected));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.PT(i), P[i - 1]);
}

TEST(Likelihood, NoDataGivesZeroAndKeepsTheVector) {
  for (int kfix : {0, 3}) {
    AnalysisState s;
    select_form(s, 3);
    CaptureConsole console;
    ConsoleTrace trace(console);
    s.KFIX = kfix;
    s.CLVALUE = -0.7;
    const double P[] = {2.1, -2.2, 0.2, 0.1};
    // The vector must be completed before the point count matters: the sum is 0, yet PT is
    // expected to hold all four values on both paths.
    EXPECT_EQ(FUNC(s, P, &trace), 0);
    EXPECT_EQ(s.PT(1), 2.1);
    EXPECT_EQ(s.PT(2), -2.2);
    EXPECT_EQ(s.PT(3), kfix == 3 ? -0.7 : 0.2);
    EXPECT_EQ(s.PT(4), kfix == 3 ? 0.2 : 0.1);
  }
}

// ---- Forms and edge values ----

TEST(Likelihood, FormOutsideTheTablePredictsZero) {
  for (int form : {0, 6, -3}) {
    AnalysisState s;
    s.MODOPT = form;
    // Set by hand because the form is not in the table; FUNC still needs it to find the standard
    // deviation in the fourth place.
    s.NPARM = 4;
    s.PT(1) = 1.8;
    s.PT(2) = 0.5;
    s.PT(3) = 1.4;
    s.PT(4) = 0.1;
    EXPECT_EQ(PREDICT(s, 0.3), 0);
    load(s, {{0.3, -1.0}, {0.2, 0.05}});
    CaptureConsole console;
    ConsoleTrace trace(console);
    const double P[] = {1.8, 0.5, 1.4, 0.1};
    EXPECT_TRUE(same_bits(FUNC(s, P, &trace), ref_likelihood(form, 4, P, {0.3, -1.0}, {0.2, 0.05})));
    const double c1 = 0.1 * 2.5066282731988805;
    const double c2 = -(2 * 0.1 * 0.1);
    // With a prediction of 0 the residuals are the y values themselves, so the exponents are -0.04
    // / 0.02 = -2 and -0.0025 / 0.02 = -0.125. The cap has no effect, as x is not used.
    const double by_hand =
        (0 - std::log(std::exp(0.2 * 0.2 / c2) / c1)) - std::log(std::exp(0.05 * 0.05 / c2) / c1);
    EXPECT_EQ(FUNC(s, P, &trace), by_hand);
  }
}

TEST(Likelihood, PredictionsOfEachForm) {
  struct Case {
    int form;
    double p1, p2, p3, x, expected;
  };
  const Case cases[] = {
      {1, 1.5, 0.5, 0.1, 2.0, 2.5},   {3, 2.0, -2.0, 0.0, -1.0, 1.0},  // 2 - 10^0 / (-1 + 2)
      {5, 1.5, 1.0, 0.25, 2.0, 1.5},                                   // the plateau is the smaller
      {5, 1.5, 1.0, 0.25, 0.5, 0.75},                                  // the line is the smaller
      {5, 1.5, 1.0, 0.5, 1.0, 1.5},  // equal: the line's value, the same number
  };
  for (const Case& c : cases) {
    AnalysisState s;
    s.MODOPT = c.form;
    s.PT(1) = c.p1;
    s.PT(2) = c.p2;
    s.PT(3) = c.p3;
    EXPECT_EQ(PREDICT(s, c.x), c.expected) << c.form;
  }
  // ModelB and ModelD approach 10^P1 (log P1) far above the break.
  for (int form : {2, 4}) {
    AnalysisState s;
    s.MODOPT = form;
    s.PT(1) = 2.0;
    s.PT(2) = 1.0;
    s.PT(3) = -1.0;
    // At x = 3 the ratio to the break is 10^4. Form 2 subtracts 10^-10000, which is 0, and gives
    // 2; form 4 gives log10(100 * 1000 / 1000.1), about 1.99996.
    EXPECT_NEAR(PREDICT(s, 3.0), 2.0, 1e-3) << form;
  }
}

TEST(Likelihood, ZeroOrNegativeStandardDeviationIsNaN) {
  for (double sd : {0.0, -0.1}) {
    AnalysisState s = worked_example();
    CaptureConsole console;
    ConsoleTrace trace(console);
    const double P[] = {1, 1, sd};
    // The residual is -1. For sd = 0 the exponential is 0 and is divided by 0; for sd = -0.1 the
    // density is negative and its logarithm is NaN.
    EXPECT_TRUE(std::isnan(FUNC(s, P, &trace))) << sd;
  }
  // Also when the residual is exactly zero.
  AnalysisState s = worked_example();
  CaptureConsole console;
  ConsoleTrace trace(console);
  const double P[] = {1, 5, 0};  // x = 0 lies below the cap: prediction 1
  load(s, {{0.0}, {1.0}});
  // Here the NaN arises earlier, in the exponent, which is 0 divided by a zero variance term.
  EXPECT_TRUE(std::isnan(FUNC(s, P, &trace)));
}

TEST(Likelihood, FarResidualGivesInfinity) {
  AnalysisState s = worked_example();
  CaptureConsole console;
  ConsoleTrace trace(console);
  // Prediction 0 (capped at 0); residual 40 sd: exp(-800) underflows.
  load(s, {{0.5}, {4.0}});
  const double P[] = {0, 1, 0.1};
  EXPECT_EQ(FUNC(s, P, &trace), kInf);
  // 38 sd: exp(-722) would be subnormal, and flushes to zero.
  load(s, {{0.5}, {3.8}});
  // Depends on the flush-to-zero mode: with subnormals kept, the sum would be finite, about 720.6.
  EXPECT_EQ(FUNC(s, P, &trace), kInf);
  // One such point spoils the whole sum.
  load(s, {{0.5, 0.5}, {0.05, 4.0}});
  EXPECT_EQ(FUNC(s, P, &trace), kInf);
}

TEST(Likelihood, InfinitePredictionGivesInfinity) {
  // ModelC at x = P2.
  AnalysisState s;
  select_form(s, 3);
  load(s, {{-2.0}, {1.0}});
  CaptureConsole console;
  ConsoleTrace trace(console);
  const double P[] = {2.0, -2.0, 0.0, 0.1};
  // The divisor x - P2 is 0, so the prediction is 2 - inf. The squared residual is infinite, the
  // density 0, and its negative logarithm infinity.
  EXPECT_EQ(FUNC(s, P, &trace), kInf);
}

TEST(Likelihood, NaNCapLeavesTheDataAlone) {
  // ModelF with P1 = NaN: the cap is NaN, P1 < v is false, the line decides.
  AnalysisState s;
  select_form(s, 5);
  const Points pts{{-1.0, 0.5, 1.1}, {0.3, 1.4, 2.1}};
  load(s, pts);
  CaptureConsole console;
  ConsoleTrace trace(console);
  const double P[] = {kNaN, 1.0, 1.0, 0.2};
  const double f = FUNC(s, P, &trace);
  EXPECT_FALSE(std::isnan(f));
  double by_hand = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Uses each x unchanged, giving predictions 0, 1.5 and 2.1.
    const double pred = pts.x[i] * 1.0 + 1.0;
    by_hand = by_hand - std::log(std::exp((pts.y[i] - pred) * (pts.y[i] - pred) / -(2 * 0.2 * 0.2)) /
                                 (0.2 * 2.5066282731988805));
  }
  EXPECT_EQ(f, by_hand);
}

// ---- Trace ----

TEST(Likelihood, TraceLineOnTheFixedPathOnly) {
  AnalysisState s = worked_example();
  CaptureConsole console;
  ConsoleTrace trace(console);
  s.TRACE = true;
  const double whole[] = {0, 1, 1};
  FUNC(s, whole, &trace);
  EXPECT_TRUE(console.lines.empty());

  s.KFIX = 2;
  s.CLVALUE = 1;
  const double free[] = {0, 1};
  FUNC(s, free, &trace);
  ASSERT_EQ(console.lines.size(), 1u);
  // Fields: the number of points in 4 columns, the sum in 12, then PT(1) to PT(4) and the last
  // prediction in 10 each. PT(4) is printed although this form has three parameters.
  EXPECT_EQ(console.lines[0], "FUNC   1    1.043939  0.000000  1.000000  1.000000  0.000000  0.000000");

  s.TRACE = false;
  FUNC(s, free, &trace);
  EXPECT_EQ(console.lines.size(), 1u);

  // No data: sum 0 and a last prediction of 0.
  s.TRACE = true;
  s.NDATA = 0;
  // FUNC fills only PT(1) to PT(3) for this form, so the 0.5 survives the call and appears in the
  // line.
  s.PT(4) = 0.5;
  const double free2[] = {2, 3};
  FUNC(s, free2, &trace);
  ASSERT_EQ(console.lines.size(), 2u);
  EXPECT_EQ(console.lines[1], "FUNC   0    0.000000  2.000000  1.000000  3.000000  0.500000  0.000000");
}

TEST(Likelihood, TraceShowsTheLastPrediction) {
  AnalysisState s;
  select_form(s, 1);
  load(s, {{0.1, 0.2}, {1.0, 1.5}});
  CaptureConsole console;
  ConsoleTrace trace(console);
  s.TRACE = true;
  s.KFIX = 3;
  s.CLVALUE = 0.5;
  const double free[] = {1.0, 2.0};  // last point: 1 + 0.2 * 2 = 1.4
  const double f = FUNC(s, free, &trace);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].substr(0, 8), "FUNC   2");
  // The last ten characters are the prediction field, which must show the second point's 1.4 and
  // not the first point's 1.2.
  EXPECT_EQ(console.lines[0].substr(console.lines[0].size() - 10), "  1.400000");
  EXPECT_EQ(console.lines[0].size(), 4u + 4 + 12 + 5 * 10);
  EXPECT_NE(f, 0);
}

}  // namespace
}  // namespace tess

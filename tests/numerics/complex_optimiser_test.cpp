#include "numerics/complex_optimiser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "commands/console_trace.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"

namespace tess {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Point = std::vector<double>;

// One optimiser (with its own generator), clock, console and history, which
// records every point the objective is asked for.
struct Search : OptimisationHistory {
  Search() { NHIST = -1; }

  OptimiserWork work;
  FixedClock clock;  // second 30, hundredths 25: seed 3025
  CaptureConsole console;

  double XBEST[6] = {};
  double FBEST = -1;
  FArray<int, 0, 7> IERR;
  int NITER = -1;
  std::vector<Point> evaluated;

  template <class F>
  void run(F f, int NV, const Point& X0, const Point& DELTA, const Point& XMIN, const Point& XMAX,
           bool trace = false, const SearchControl& control = {}) {
    const int N = static_cast<int>(X0.size());
    auto objective = [&](const double* x) {
      evaluated.emplace_back(x, x + N);
      return f(x);
    };
    ConsoleTrace lines(console);
    const OptimiserProblem problem{.objective = objective,
                                   .NV = NV,
                                   .N = N,
                                   .X0 = X0.data(),
                                   .DELTA = DELTA.data(),
                                   .XMIN = XMIN.data(),
                                   .XMAX = XMAX.data(),
                                   .clock = clock,
                                   .trace = trace ? &lines : nullptr,
                                   .control = control};
    // What the search must overwrite goes in as it stands.
    OptimiserResult result{.FBEST = FBEST, .IERR = IERR, .NITER = NITER, .history = *this};
    for (int i = 1; i <= 6; ++i) result.XBEST(i) = XBEST[i - 1];
    COMPLEXOPT(work, problem, result);
    for (int i = 1; i <= 6; ++i) XBEST[i - 1] = result.XBEST(i);
    FBEST = result.FBEST;
    IERR = result.IERR;
    NITER = result.NITER;
  }
};

std::unique_ptr<Search> make_search() { return std::make_unique<Search>(); }

double sum_of_squares(const double* x, int n) {
  double s = 0;
  for (int i = 0; i < n; ++i) s += x[i] * x[i];
  return s;
}

// ---- No spread: the complex sits on X0 ----

TEST(ComplexOptimiser, NoSpreadConvergesInTheFirstIteration) {
  auto s = make_search();
  s->IERR.fill(7);
  s->HISTITER(2) = 77;
  s->HIST(1, 4, 1) = 77;
  s->HIST(0, 6, 2) = 77;
  const Point X0{1, 2, -3};
  s->run([](const double* x) { return sum_of_squares(x, 3); }, 10, X0, {0, 0, 0}, {-10, -10, -10},
         {10, 10, 10});
  EXPECT_EQ(s->evaluated.size(), 21u);
  for (const Point& p : s->evaluated) EXPECT_EQ(p, X0);
  EXPECT_EQ(s->NITER, 1);
  EXPECT_EQ(s->FBEST, 14.0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(s->XBEST[i], X0[static_cast<std::size_t>(i)]);
  for (int i = 0; i <= 7; ++i) EXPECT_EQ(s->IERR(i), 0) << i;
  ASSERT_EQ(s->NHIST, 1);
  EXPECT_EQ(s->HISTITER(1), 1);
  EXPECT_EQ(s->HISTBEST(1), 14.0);
  EXPECT_EQ(s->HISTWORST(1), 14.0);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(s->HIST(1, k, 1), X0[static_cast<std::size_t>(k - 1)]);
    EXPECT_EQ(s->HIST(1, k, 2), X0[static_cast<std::size_t>(k - 1)]);
  }
  // Row 0 is cleared; rows above NHIST and parameters above N are left alone.
  EXPECT_EQ(s->HISTITER(0), 0);
  EXPECT_EQ(s->HIST(0, 6, 2), 0);
  EXPECT_EQ(s->HISTITER(2), 77);
  EXPECT_EQ(s->HIST(1, 4, 1), 77);
  EXPECT_TRUE(s->console.lines.empty());
}

TEST(ComplexOptimiser, TraceLinesWhileTraceIsOn) {
  auto s = make_search();
  s->run([](const double* x) { return sum_of_squares(x, 3); }, 10, {1, 2, -3}, {0, 0, 0}, {-10, -10, -10},
         {10, 10, 10}, true);
  // N start lines, NV evaluation lines, one line per iteration.
  ASSERT_EQ(s->console.lines.size(), 3u + 10u + 1u);
  EXPECT_EQ(s->console.lines[0], "    1   1.00000   0.00000 -10.00000  10.00000");
  EXPECT_EQ(s->console.lines[2], "    3  -3.00000   0.00000 -10.00000  10.00000");
  EXPECT_EQ(s->console.lines[3], "       1   14.000000  1.000000  2.000000 -3.000000");
  EXPECT_EQ(s->console.lines[12], "      10   14.000000  1.000000  2.000000 -3.000000");
  EXPECT_EQ(s->console.lines[13], "    1    1    14.00000000  1.00000000  2.00000000 -3.00000000");
}

// What the observer is handed: the values themselves, not their printed
// digits, and calls in the order of the trace lines.
struct RecordingTrace final : OptimiserTrace {
  struct Call {
    char kind;  // 's'tart, 'v'ertex, 'i'teration
    int index, best;
    double value;
    Point x;
  };
  void start(int i, double x0, double delta, double xmin, double xmax) override {
    calls.push_back({'s', i, 0, x0, {delta, xmin, xmax}});
  }
  void vertex(int j, double value, std::span<const double> x) override {
    calls.push_back({'v', j, 0, value, Point(x.begin(), x.end())});
  }
  void iteration(int iter, int best, double value, std::span<const double> x) override {
    calls.push_back({'i', iter, best, value, Point(x.begin(), x.end())});
  }
  std::vector<Call> calls;
};

TEST(ComplexOptimiser, ObserverSeesTheRawValues) {
  auto work = std::make_unique<OptimiserWork>();
  auto history = std::make_unique<OptimisationHistory>();
  FixedClock clock;
  RecordingTrace trace;
  const double third = 1.0 / 3.0;
  const double X0[] = {third, -0.7}, DELTA[] = {0.1, 0.1}, XMIN[] = {-2, -2}, XMAX[] = {2, 2};
  auto f = [](const double* x) { return (x[0] - 0.25) * (x[0] - 0.25) + (x[1] + 0.5) * (x[1] + 0.5); };
  std::vector<Point> evaluated;
  auto objective = [&](const double* x) {
    evaluated.emplace_back(x, x + 2);
    return f(x);
  };
  const OptimiserProblem problem{.objective = objective,
                                 .NV = 5,
                                 .N = 2,
                                 .X0 = X0,
                                 .DELTA = DELTA,
                                 .XMIN = XMIN,
                                 .XMAX = XMAX,
                                 .clock = clock,
                                 .trace = &trace};
  OptimiserResult result{.history = *history};
  COMPLEXOPT(*work, problem, result);

  ASSERT_EQ(result.IERR(0), 0);
  ASSERT_EQ(trace.calls.size(), 2u + 5u + static_cast<std::size_t>(result.NITER));
  for (int i = 0; i < 2; ++i) {
    const RecordingTrace::Call& c = trace.calls[static_cast<std::size_t>(i)];
    EXPECT_EQ(c.kind, 's');
    EXPECT_EQ(c.index, i + 1);
    EXPECT_EQ(c.value, X0[i]);
    EXPECT_EQ(c.x, (Point{DELTA[i], XMIN[i], XMAX[i]}));
  }
  for (int j = 1; j <= 5; ++j) {
    const RecordingTrace::Call& c = trace.calls[static_cast<std::size_t>(1 + j)];
    EXPECT_EQ(c.kind, 'v');
    EXPECT_EQ(c.index, j);
    EXPECT_EQ(c.x, evaluated[static_cast<std::size_t>(j - 1)]);
    EXPECT_EQ(c.value, f(c.x.data()));
  }
  EXPECT_EQ(trace.calls[2].x[0], third);  // vertex 1 is X0, not 0.333333
  for (int k = 1; k <= result.NITER; ++k) {
    const RecordingTrace::Call& c = trace.calls[static_cast<std::size_t>(6 + k)];
    EXPECT_EQ(c.kind, 'i');
    EXPECT_EQ(c.index, k);
    EXPECT_GE(c.best, 1);
    EXPECT_LE(c.best, 5);
    EXPECT_EQ(c.value, f(c.x.data()));
  }
}

// ---- The iteration limit ----

TEST(ComplexOptimiser, IterationLimit) {
  auto s = make_search();
  // Every new value is the largest so far: reflection and contraction always
  // stay worst, every iteration shrinks, and the values never agree.
  double calls = 0;
  s->run([&](const double*) { return calls += 1; }, 10, {1, 2}, {0.2, 0.2}, {-10, -10}, {10, 10}, true);
  EXPECT_EQ(s->NITER, 2001);
  EXPECT_EQ(s->IERR(0), 1);
  // The most a call can evaluate: NV + 2000 * (NV + 1).
  EXPECT_EQ(s->evaluated.size(), 22010u);
  ASSERT_EQ(s->NHIST, 201);
  for (int j = 1; j <= 200; ++j) EXPECT_EQ(s->HISTITER(j), 10 * (j - 1) + 1) << j;
  EXPECT_EQ(s->HISTITER(201), 2001);
  for (int j = 1; j <= 201; ++j) EXPECT_LT(s->HISTBEST(j), s->HISTWORST(j));
  EXPECT_EQ(s->console.lines.size(), 2u + 10u + 2000u);
}

// ---- Reflection and its clamps ----

// Two vertices: X0 and one drawn point, placed where the test wants it.
struct TwoVertexCase {
  const char* name;
  double sign;  // objective sign * x
  double x0, second;
  double xmin, xmax;
  double reflected;         // the third point evaluated
  double evaluated_second;  // where vertex 2 is evaluated (held inside the bounds)
};

class Reflection : public ::testing::TestWithParam<TwoVertexCase> {};

TEST_P(Reflection, ClampsInsideTheBounds) {
  const TwoVertexCase& c = GetParam();
  auto s = make_search();
  // The first draw after seeding 3025 places vertex 2; choose DELTA so that
  // it lands at c.second.
  UniformGenerator g;
  g.next(3025);
  const double r = static_cast<double>(static_cast<float>(g.next(0)));
  const double range = c.xmax - c.xmin;
  const double delta = (c.x0 - c.second) / (range * 2.0 * (r - 0.5));
  const double sign = c.sign;
  s->run([sign](const double* x) { return sign * x[0]; }, 2, {c.x0}, {delta}, {c.xmin}, {c.xmax});
  ASSERT_GE(s->evaluated.size(), 3u);
  EXPECT_NEAR(s->evaluated[1][0], c.evaluated_second, 1e-12);
  EXPECT_EQ(s->evaluated[2][0], c.reflected);
}

const TwoVertexCase kReflections[] = {
    // 0.9 + 1.3 * (0.9 - 0.6) lies beyond 1.
    {"BeyondUpper", -1, 0.9, 0.6, 0, 1, 1 - 1e-6, 0.6},
    // 0.1 + 1.3 * (0.1 - 0.4) lies below 0.
    {"BelowLower", 1, 0.1, 0.4, 0, 1, 0 + 1e-6, 0.4},
    {"BelowLowerOne", 1, 1.1, 1.4, 1, 2, 1 + 1e-6, 1.4},
    // Inverted bounds: every start and reflected coordinate becomes XMIN + 1e-6.
    {"Inverted", 1, 0.5, 0.7, 1, 0, 1 + 1e-6, 1 + 1e-6},
    // Bounds closer than 2e-6.
    {"Narrow", -1, 0.9, 0.6, 0.9999995, 1.0000005, 0.9999995 + 1e-6, 0.9999995 + 1e-6},
};

INSTANTIATE_TEST_SUITE_P(Cases, Reflection, ::testing::ValuesIn(kReflections),
                         [](const auto& info) { return std::string(info.param.name); });

// Pushed against a bound, the search ends at the margin inside it and is
// flagged, whatever the bound's magnitude.
TEST(ComplexOptimiser, EndsAtTheMarginInsideABound) {
  struct Case {
    double sign, x0, xmin, xmax, best;
    int flag;
  };
  const Case cases[] = {
      {-1, 0.5, 0, 1, 1 - 1e-6, 1},
      {1, 0.5, 0, 1, 1e-6, -1},  // a bound of 0: at the margin
      {1, 1.5, 1, 2, 1 + 1e-6, -1},
      {1, 0.07, 0.05, 0.1, 0.05 + 1e-6, -1},    // 1e-6 is 2e-5 of 0.05: at the margin
      {-1, 0.03, 0, 0.0625, 0.0625 - 1e-6, 1},  // a small upper bound
      {-1, -0.5, -1, -0.2, -0.2 - 1e-6, 1},     // 5e-6 of 0.2: flagged
  };
  for (const Case& c : cases) {
    auto s = make_search();
    const double sign = c.sign;
    s->run([sign](const double* x) { return sign * x[0]; }, 10, {c.x0}, {0.3}, {c.xmin}, {c.xmax});
    EXPECT_EQ(s->IERR(0), 0);
    EXPECT_EQ(s->XBEST[0], c.best) << c.x0;
    EXPECT_EQ(s->IERR(1), c.flag) << c.x0;
  }
}

// ---- Bound flags ----

TEST(ComplexOptimiser, BoundFlags) {
  // No spread and whole-number start points: XBEST is X0 exactly.
  const Point X0{100, 100, 100, 100, 1, -1};
  const Point XMIN{50, 99.9995, 99.9995, 99.98, 0, -1.000005};
  const Point XMAX{100.0005, 150, 100.0005, 100.02, 1.000005, 0};
  auto s = make_search();
  s->IERR.fill(9);
  s->run([](const double* x) { return sum_of_squares(x, 6); }, 10, X0, Point(6, 0.0), XMIN, XMAX);
  ASSERT_EQ(s->NITER, 1);
  EXPECT_EQ(s->IERR(0), 0);
  EXPECT_EQ(s->IERR(1), 1);   // within 5e-6 of the upper bound
  EXPECT_EQ(s->IERR(2), -1);  // within 5e-6 of the lower bound
  EXPECT_EQ(s->IERR(3), -1);  // both: the lower test wins
  EXPECT_EQ(s->IERR(4), 0);   // 2e-4 from each
  EXPECT_EQ(s->IERR(5), 1);   // the upper bound flags, the lower bound 0 cannot
  EXPECT_EQ(s->IERR(6), -1);  // the lower bound flags, the upper bound 0 cannot
  EXPECT_EQ(s->IERR(7), 0);
}

// A best vertex a hair further inside than the margin (a contraction after
// the clamp) is still held at the bound; one clearly inside is not.
TEST(ComplexOptimiser, BoundFlagsNearTheMargin) {
  struct Case {
    double x0, xmin, xmax;
    int flag;
  };
  const Case cases[] = {
      {1.00004e-6, 0, 1, -1},          {1.9e-6, 0, 1, -1},           {2.1e-6, 0, 1, 0},
      {1 - 1.00004e-6, 0, 1, 1},       {0.05 + 1.5e-6, 0.05, 1, -1}, {0.0625 - 1.9e-6, 0, 0.0625, 1},
      {0.0625 - 2.5e-6, 0, 0.0625, 0}, {-0.2 - 1.5e-6, -1, -0.2, 1},
  };
  for (const Case& c : cases) {
    auto s = make_search();
    s->run([](const double* x) { return x[0] * x[0]; }, 10, {c.x0}, {0.0}, {c.xmin}, {c.xmax});
    ASSERT_NEAR(s->XBEST[0], c.x0, 1e-12);
    EXPECT_EQ(s->IERR(1), c.flag) << c.x0;
  }
}

// ---- Ties and NaN ----

// Values handed out in the order of evaluation, then a constant.
struct Script {
  std::vector<double> values;
  std::size_t next = 0;
  double operator()(const double*) { return next < values.size() ? values[next++] : 1.0; }
};

Point midpoint(const Point& a, const Point& b) {
  Point m(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) m[i] = (a[i] + b[i]) * 0.5;
  return m;
}

Point centroid(const std::vector<Point>& v, std::size_t worst) {
  Point cent(v[0].size(), 0.0);
  for (std::size_t i = 0; i < cent.size(); ++i) {
    double sum = 0;
    for (std::size_t j = 0; j < v.size(); ++j)
      if (j != worst) sum += v[j][i];
    cent[i] = sum / static_cast<double>(v.size() - 1);
  }
  return cent;
}

const Point kX0{0.3, -0.2};
const Point kDelta{0.2, 0.2};
const Point kMin{-100, -100};
const Point kMax{100, 100};

// The start complex of three vertices at the seed 3025, around kX0 with
// kDelta inside kMin..kMax, and the reflections the tests below reach from
// it: pinned numbers, worked by hand from the draws of the generator.
const std::vector<Point> kStart3 = {{0.29999999999999999, -0.20000000000000001},
                                    {22.447307395935059, 29.870948004722596},
                                    {32.969513225555417, 34.520123410224912}};
const Point kStart3Reflect1 = {63.339342407779192, 74.309730582450115};    // vertex 1 through 2 and 3
const Point kStart3Reflect3 = {-16.700962658125896, -10.754569289224172};  // vertex 3 through 1 and 2

TEST(ComplexOptimiser, StartComplexParameterByParameter) {
  auto s = make_search();
  // A wide spread draws some start coordinates beyond the bounds; they are
  // held 1e-6 inside, as reflected ones are, and the others stay as drawn.
  const Point delta{3, 0.4};
  const Point xmin{0, -1}, xmax{1, 1};
  s->run([](const double* x) { return sum_of_squares(x, 2); }, 10, kX0, delta, xmin, xmax);
  // The complex as drawn, before the bounds hold it: parameter 1 of vertices
  // 1 to 10, then parameter 2.
  const Point st[2] = {
      {0.29999999999999999, 1.9610480546951294, 2.7502134919166563, 2.5553211003541945, 2.9040092557668684,
       -1.5693587779998779, -1.5112084865570068, -2.5522456884384157, 1.5530971169471741, 2.5490047216415403},
      {-0.20000000000000001, -0.81120519638061528, 0.31274695396423341, 0.20828027725219728,
       -0.90260171890258789, -0.28692359924316407, -0.88875532150268555, -0.70808582305908208,
       0.39078814983367921, -0.66479253768920898}};
  int above = 0, below = 0;
  for (std::size_t j = 0; j < 10; ++j) {
    double x = st[0][j];
    if (x > 1) {
      x = 1 - 1e-6;
      ++above;
    } else if (x < 0) {
      x = 0 + 1e-6;
      ++below;
    }
    EXPECT_EQ(s->evaluated[j], (Point{x, st[1][j]})) << j;
  }
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
}

TEST(ComplexOptimiser, StartPointBeyondItsBoundsIsHeldInside) {
  auto s = make_search();
  const Point x0{1.5, -3}, delta{0, 0};
  const Point xmin{0, -1}, xmax{1, 2};
  s->run([](const double* x) { return sum_of_squares(x, 2); }, 4, x0, delta, xmin, xmax);
  ASSERT_FALSE(s->evaluated.empty());
  EXPECT_EQ(s->evaluated[0], (Point{1 - 1e-6, -1 + 1e-6}));
  // Inverted bounds hold every start coordinate at XMIN + 1e-6.
  auto t = make_search();
  t->run([](const double* x) { return sum_of_squares(x, 1); }, 3, {0.5}, {0.2}, {1}, {0});
  for (const Point& v : t->evaluated) EXPECT_EQ(v[0], 1 + 1e-6);
}

TEST(ComplexOptimiser, FullScanTiesGoToTheLowestVertex) {
  const std::vector<Point>& v = kStart3;
  auto s = make_search();
  // Vertices 1 and 3 tie for worst, 1 is taken; the reflection and the
  // contraction stay worst, so the complex shrinks toward vertex 2.
  Script script{{5, 1, 5, 9, 9}};
  s->run(std::ref(script), 3, kX0, kDelta, kMin, kMax);
  ASSERT_GE(s->evaluated.size(), 7u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(s->evaluated[j], v[j]) << j;
  const Point t = kStart3Reflect1;
  EXPECT_EQ(s->evaluated[3], t);
  const Point c = midpoint(centroid(v, 0), t);
  EXPECT_EQ(s->evaluated[4], c);
  EXPECT_EQ(s->evaluated[5], midpoint(c, v[1]));     // vertex 1 toward vertex 2
  EXPECT_EQ(s->evaluated[6], midpoint(v[2], v[1]));  // vertex 3 toward vertex 2

  // Tie for best: vertices 1 and 2 both hold 1; vertex 1 is the best, so the
  // shrink leaves it where it is and moves vertices 2 and 3.
  auto s2 = make_search();
  Script script2{{1, 1, 5, 9, 9}};
  s2->run(std::ref(script2), 3, kX0, kDelta, kMin, kMax);
  const Point t2 = kStart3Reflect3;
  EXPECT_EQ(s2->evaluated[3], t2);
  const Point c2 = midpoint(centroid(v, 2), t2);
  EXPECT_EQ(s2->evaluated[4], c2);
  EXPECT_EQ(s2->evaluated[5], midpoint(v[1], v[0]));
  EXPECT_EQ(s2->evaluated[6], midpoint(c2, v[0]));
}

TEST(ComplexOptimiser, ReflectionTyingWithTheWorstIsContracted) {
  const std::vector<Point>& v = kStart3;
  auto s = make_search();
  // Worst vertex 1 (5) reflects to 3, tying with vertex 3: it stays worst and
  // is contracted; the contraction gives 2, so vertex 3 is now the worst and
  // the next iteration reflects it: no shrink.
  Script script{{5, 1, 3, 3, 2}};
  s->run(std::ref(script), 3, kX0, kDelta, kMin, kMax);
  const Point t = kStart3Reflect1;
  const Point c = midpoint(centroid(v, 0), t);
  EXPECT_EQ(s->evaluated[3], t);
  EXPECT_EQ(s->evaluated[4], c);
  // Vertex 3 reflected through the contracted vertex 1 and vertex 2.
  EXPECT_EQ(s->evaluated[5], (Point{35.30649407680442, 50.715957553071959}));
}

TEST(ComplexOptimiser, AcceptedReflectionEvaluatesOnce) {
  auto s = make_search();
  // The reflection gives 2, below vertex 3's 4: accepted, vertex 3 is next.
  Script script{{5, 1, 4, 2}};
  s->run(std::ref(script), 3, kX0, kDelta, kMin, kMax);
  const Point t = kStart3Reflect1;
  EXPECT_EQ(s->evaluated[3], t);
  // Vertex 3 reflected through the accepted vertex 1 and vertex 2.
  EXPECT_EQ(s->evaluated[4], (Point{55.794279607845134, 74.931619104143039}));
}

TEST(ComplexOptimiser, NaNIsNeverChosen) {
  const std::vector<Point>& v = kStart3;
  {
    // Vertex 2 is NaN: vertex 3 is the worst, vertex 1 the best.
    auto s = make_search();
    Script script{{1, kNaN, 2, 9, 9}};
    s->run(std::ref(script), 3, kX0, kDelta, kMin, kMax);
    const Point t = kStart3Reflect3;
    EXPECT_EQ(s->evaluated[3], t);
    const Point c = midpoint(centroid(v, 2), t);
    EXPECT_EQ(s->evaluated[4], c);
    EXPECT_EQ(s->evaluated[5], midpoint(v[1], v[0]));  // shrink toward vertex 1
    EXPECT_EQ(s->evaluated[6], midpoint(c, v[0]));
  }
  {
    // A NaN reflection stays the worst (nothing compares greater) and is contracted.
    auto s = make_search();
    Script script{{5, 1, 3, kNaN, 2}};
    s->run(std::ref(script), 3, kX0, kDelta, kMin, kMax);
    const Point t = kStart3Reflect1;
    EXPECT_EQ(s->evaluated[4], midpoint(centroid(v, 0), t));
  }
  {
    // An objective undefined on half the plane: the search ends on a number.
    auto s = make_search();
    s->run([](const double* x) { return x[0] > 0.35 ? kNaN : (x[0] - 0.1) * (x[0] - 0.1) + x[1] * x[1]; }, 10,
           kX0, kDelta, {-1, -1}, {1, 1});
    EXPECT_FALSE(std::isnan(s->FBEST));
    EXPECT_LE(s->XBEST[0], 0.35);
    for (int j = 1; j <= s->NHIST; ++j) EXPECT_FALSE(std::isnan(s->HISTBEST(j))) << j;
  }
}

// A search whose best value never becomes a finite number has found
// nothing: it is not converged, whatever its complex looks like.
TEST(ComplexOptimiser, NoFiniteValueIsNotConverged) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    std::function<double(const double*)> f;
  };
  const Case cases[] = {
      {"PlusInfinityEverywhere", [](const double*) { return kInf; }},
      {"NaNEverywhere", [](const double*) { return kNaN; }},
      {"MinusInfinityEverywhere", [](const double*) { return -kInf; }},
  };
  for (const Case& c : cases) {
    auto s = make_search();
    s->run(c.f, 10, {0.5, 0.5}, {0.2, 0.2}, {0, 0}, {1, 1});
    EXPECT_EQ(s->IERR(0), 1) << c.name;
    EXPECT_EQ(s->NITER, 2001) << c.name;
    EXPECT_EQ(s->NHIST, 201) << c.name;
    EXPECT_FALSE(std::isfinite(s->FBEST)) << c.name;
  }
}

// ---- Seeding ----

TEST(ComplexOptimiser, SeedingArgumentsZeroAndOne) {
  // The start complex of each seeding argument, parameter 1 then parameter 2
  // of vertices 1 to 5. Argument 0 continues the sequence after the two draws
  // below; 1 restarts it from 4711, so its last vertex repeats the first drawn
  // coordinate of argument 0; others reseed.
  struct Case {
    int second, hundredths;
    Point start[2];
  };
  const Case cases[] = {
      {0,
       0,
       {{0.29999999999999999, 55.582562524080274, -15.121807765960693, 54.167081701755521,
         58.197990345954892},
        {-0.20000000000000001, -6.3134552955627443, -22.659101676940917, -43.345148754119876,
         -59.83427543640137}}},
      {0,
       1,
       {{0.29999999999999999, -10.244149875640868, -56.354834747314456, 14.612843084335328,
         55.582562524080274},
        {-0.20000000000000001, -15.621807765960693, 53.667081701755521, 57.697990345954892,
         -6.3134552955627443}}},
      {12,
       34,
       {{0.29999999999999999, -51.305072021484378, 52.006204712390897, 30.50209014415741, 5.4196539402008055},
        {-0.20000000000000001, 50.538587975502011, 2.1799562454223631, 42.717878031730649,
         8.6550198078155525}}},
  };
  std::vector<std::vector<Point>> evaluated;
  for (const Case& c : cases) {
    auto s = make_search();
    s->clock.time.second = c.second;
    s->clock.time.hundredths = c.hundredths;
    s->work.uniform.next(4711);  // the last seed given
    s->work.uniform.next(0);
    s->work.uniform.next(0);
    const Point delta{0.3, 0.3};
    s->run([](const double* x) { return sum_of_squares(x, 2); }, 5, kX0, delta, kMin, kMax);
    const int arg = c.second * 100 + c.hundredths;
    ASSERT_GE(s->evaluated.size(), 5u) << arg;
    for (std::size_t j = 0; j < 5; ++j)
      EXPECT_EQ(s->evaluated[j], (Point{c.start[0][j], c.start[1][j]})) << arg << " " << j;
    evaluated.emplace_back(s->evaluated.begin(), s->evaluated.begin() + 5);
  }
  // 0 and 1 give different complexes from the same generator.
  EXPECT_NE(evaluated[0], evaluated[1]);
}

TEST(ComplexOptimiser, DrawsOnlyTheStartComplexFromItsOwnGenerator) {
  // A call leaves its generator where the seeding and the N * (NV - 1)
  // start draws leave it, whatever the search does afterwards.
  struct Case {
    int NV;
    Point x0, delta, xmin, xmax;
  };
  const Case cases[] = {{10, {0.3, -0.2}, {0.2, 0.2}, {-1, -1}, {1, 1}},
                        {4, {0.5, 0.1, 0.2}, {0.3, 0.1, 0.2}, {0, -1, -1}, {1, 1, 1}},
                        {10, {1, 2, -3}, {0, 0, 0}, {-10, -10, -10}, {10, 10, 10}}};
  for (const Case& c : cases) {
    auto s = make_search();
    s->run([](const double* x) { return sum_of_squares(x, 2); }, c.NV, c.x0, c.delta, c.xmin, c.xmax);
    UniformGenerator g;
    g.next(3025);
    for (std::size_t i = 0; i < c.x0.size() * static_cast<std::size_t>(c.NV - 1); ++i) g.next(0);
    EXPECT_EQ(s->work.uniform.state(), g.state()) << c.NV << " " << c.x0.size();
  }
}

TEST(ComplexOptimiser, FixedClockGivesTheSameSearch) {
  auto a = make_search();
  auto b = make_search();
  b->work.uniform.next(999);  // the seeding at the start of the call replaces this
  b->work.uniform.next(0);
  auto f = [](const double* x) {
    return (x[0] - 0.7) * (x[0] - 0.7) + 3 * (x[1] + 0.25) * (x[1] + 0.25) + 1;
  };
  a->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  b->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  EXPECT_EQ(a->evaluated, b->evaluated);
  EXPECT_EQ(a->FBEST, b->FBEST);
  EXPECT_EQ(a->NITER, b->NITER);
  EXPECT_EQ(a->NHIST, b->NHIST);
  EXPECT_EQ(a->HIST, b->HIST);
  EXPECT_EQ(a->XBEST[0], b->XBEST[0]);
  EXPECT_EQ(a->XBEST[1], b->XBEST[1]);

  // A different clock gives a different path to the same minimum.
  auto c = make_search();
  c->clock.time.second = 7;
  c->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  EXPECT_NE(c->evaluated[1], a->evaluated[1]);
  EXPECT_NEAR(c->XBEST[0], 0.7, 1e-5);
  EXPECT_NEAR(c->XBEST[1], -0.25, 1e-5);
}

TEST(ComplexOptimiser, FurtherSearchContinuesTheGenerator) {
  auto s = make_search();
  auto f = [](const double* x) { return sum_of_squares(x, 2); };
  s->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  const std::vector<Point> first(s->evaluated.begin(), s->evaluated.begin() + 10);
  s->evaluated.clear();
  s->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1}, false, {.seed_from_clock = false, .stop_at = {}});
  // No clock reading: the start draws follow the first search's, so the
  // complex is another one, around the same start point.
  EXPECT_EQ(s->evaluated[0], first[0]);
  for (std::size_t j = 1; j < 10; ++j) EXPECT_NE(s->evaluated[j], first[j]) << j;
  UniformGenerator g;
  g.next(3025);
  for (int i = 0; i < 2 * 2 * 9; ++i) g.next(0);
  EXPECT_EQ(s->work.uniform.state(), g.state());
  // A reseeded search, within the same clock tick, repeats the first.
  s->evaluated.clear();
  s->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  EXPECT_EQ(std::vector<Point>(s->evaluated.begin(), s->evaluated.begin() + 10), first);
}

TEST(ComplexOptimiser, StopsOnceItsBestIsAtTheTarget) {
  auto f = [](const double* x) {
    return (x[0] - 0.7) * (x[0] - 0.7) + 3 * (x[1] + 0.25) * (x[1] + 0.25) + 1;
  };
  auto full = make_search();
  full->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  ASSERT_EQ(full->IERR(0), 0);

  // The same path, cut short in the first iteration whose best value is at
  // or below the target; the best value never rises, so the full search
  // ends there too.
  auto early = make_search();
  early->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1}, false, {.seed_from_clock = true, .stop_at = 1.01});
  EXPECT_EQ(early->IERR(0), 0);
  EXPECT_LE(early->FBEST, 1.01);
  EXPECT_GT(early->FBEST, full->FBEST);
  EXPECT_LT(early->NITER, full->NITER);
  ASSERT_LT(early->evaluated.size(), full->evaluated.size());
  EXPECT_TRUE(std::equal(early->evaluated.begin(), early->evaluated.end(), full->evaluated.begin()));
  EXPECT_EQ(early->HISTITER(early->NHIST), early->NITER);
  EXPECT_EQ(early->HISTBEST(early->NHIST), early->FBEST);
  for (int j = 1; j < early->NHIST; ++j) EXPECT_GT(early->HISTBEST(j), 1.01) << j;

  // A target below the minimum is never met: the search is the full one.
  auto unmet = make_search();
  unmet->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1}, false, {.seed_from_clock = true, .stop_at = 0.99});
  EXPECT_EQ(unmet->evaluated, full->evaluated);
  EXPECT_EQ(unmet->FBEST, full->FBEST);
  EXPECT_EQ(unmet->NITER, full->NITER);
  EXPECT_EQ(unmet->IERR, full->IERR);
}

// A start vertex at or below the target answers at once: the start draws
// are all made, so the generator moves on as after any search.
TEST(ComplexOptimiser, AStartVertexAtTheTargetAnswersAtOnce) {
  auto f = [](const double* x) { return sum_of_squares(x, 2); };
  auto s = make_search();
  s->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1}, false, {.seed_from_clock = true, .stop_at = 10.0});
  ASSERT_EQ(s->evaluated.size(), 1u);
  EXPECT_EQ(s->evaluated[0], kX0);
  EXPECT_EQ(s->NITER, 0);
  EXPECT_EQ(s->IERR(0), 0);
  EXPECT_EQ(s->XBEST[0], kX0[0]);
  EXPECT_EQ(s->XBEST[1], kX0[1]);
  EXPECT_EQ(s->FBEST, f(kX0.data()));
  ASSERT_EQ(s->NHIST, 1);
  EXPECT_EQ(s->HISTITER(1), 0);
  EXPECT_EQ(s->HIST(1, 1, 1), kX0[0]);
  EXPECT_EQ(s->HIST(1, 2, 2), kX0[1]);
  UniformGenerator g;
  g.next(3025);
  for (int i = 0; i < 2 * 9; ++i) g.next(0);
  EXPECT_EQ(s->work.uniform.state(), g.state());
}

// Asked only whether it gets below a target under its minimum, a search may
// end once its complex has settled above it; the path up to there is the
// full search's.
TEST(ComplexOptimiser, EndsOnceSettledAboveTheTarget) {
  auto f = [](const double* x) {
    return (x[0] - 0.7) * (x[0] - 0.7) + 3 * (x[1] + 0.25) * (x[1] + 0.25) + 1;
  };
  auto full = make_search();
  full->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1});
  auto settled = make_search();
  settled->run(f, 10, kX0, kDelta, {-1, -1}, {1, 1}, false,
               {.seed_from_clock = true, .stop_at = 0.5, .settled_above = 0.01});
  ASSERT_LT(settled->evaluated.size(), full->evaluated.size());
  EXPECT_TRUE(std::equal(settled->evaluated.begin(), settled->evaluated.end(), full->evaluated.begin()));
  EXPECT_GT(settled->FBEST, 0.5);
  EXPECT_LT(settled->FBEST - 1, 0.01 * 0.5);
  const int last = settled->NHIST;
  EXPECT_LT(settled->HISTWORST(last) - settled->HISTBEST(last), 0.01 * (settled->HISTBEST(last) - 0.5));
}

// ---- A smooth minimum ----

TEST(ComplexOptimiser, FindsAQuadraticMinimum) {
  auto s = make_search();
  auto f = [](const double* x) {
    return (x[0] - 0.7) * (x[0] - 0.7) + 3 * (x[1] + 0.25) * (x[1] + 0.25) + (x[2] - 2) * (x[2] - 2) + 1;
  };
  s->run(f, 10, {0.3, -0.2, 1.5}, {0.2, 0.2, 0.2}, {-1, -1, 0}, {1, 1, 3});
  EXPECT_EQ(s->IERR(0), 0);
  EXPECT_LT(s->NITER, 2001);
  EXPECT_NEAR(s->XBEST[0], 0.7, 1e-5);
  EXPECT_NEAR(s->XBEST[1], -0.25, 1e-5);
  EXPECT_NEAR(s->XBEST[2], 2.0, 1e-5);
  EXPECT_NEAR(s->FBEST, 1.0, 1e-9);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(s->IERR(i), 0);
  // FBEST is the objective at XBEST.
  EXPECT_EQ(f(s->XBEST), s->FBEST);
  // History: a row every ten iterations and the final one; the converging
  // iteration writes only the final row.
  ASSERT_EQ(s->NHIST, (s->NITER - 2) / 10 + 2);
  for (int j = 1; j < s->NHIST; ++j) EXPECT_EQ(s->HISTITER(j), 10 * (j - 1) + 1);
  EXPECT_EQ(s->HISTITER(s->NHIST), s->NITER);
  EXPECT_EQ(s->HISTBEST(s->NHIST), s->FBEST);
  for (int j = 1; j <= s->NHIST; ++j)
    for (int k = 1; k <= 3; ++k) EXPECT_LE(s->HIST(j, k, 1), s->HIST(j, k, 2));
  // Evaluations: NV, then 1, 2 or NV + 1 per iteration.
  EXPECT_GE(s->evaluated.size(), 10u + static_cast<unsigned>(s->NITER));
  EXPECT_LE(s->evaluated.size(), 10u + 11u * static_cast<unsigned>(s->NITER));
}

TEST(ComplexOptimiser, ConstantObjectiveClosesOnTheFirstVertex) {
  auto a = make_search();
  auto b = make_search();
  a->run([](const double*) { return 3.5; }, 10, kX0, kDelta, kMin, kMax);
  b->run([](const double*) { return 0.0; }, 10, kX0, kDelta, kMin, kMax);
  for (auto* s : {a.get(), b.get()}) {
    EXPECT_EQ(s->IERR(0), 0);
    EXPECT_LT(s->NITER, 2001);
    // Every iteration reflects, contracts and shrinks.
    EXPECT_EQ(s->evaluated.size(), 10u + 11u * static_cast<unsigned>(s->NITER));
    // The shrink never moves vertex 1: it is the best of every full scan.
    const Point& last = s->evaluated[s->evaluated.size() - 10];  // vertex 1 after its contraction
    EXPECT_EQ(s->XBEST[0], last[0]);
    EXPECT_EQ(s->XBEST[1], last[1]);
  }
  // Both constants take the same path: the objective test does not fail on 0/0.
  EXPECT_EQ(a->evaluated, b->evaluated);
  EXPECT_EQ(a->FBEST, 3.5);
  EXPECT_EQ(b->FBEST, 0.0);
}

}  // namespace
}  // namespace tess

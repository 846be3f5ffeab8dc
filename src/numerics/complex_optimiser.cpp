#include "numerics/complex_optimiser.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace tess {
namespace {

// The reflection factor is the single-precision 1.3: 1.2999999523162842.
constexpr double kReflect = double(1.3f);
constexpr double kMargin = kBoundMargin;
constexpr double kObjectiveTol = 1e-10;
constexpr double kSmallParameter = 0.001;
constexpr double kAbsoluteTol = 1e-9;
constexpr double kRelativeTol = 1e-6;
constexpr int kHistoryEvery = 10;
constexpr int kMaxIter = 2000;
static_assert(kMaxIter / kHistoryEvery + 1 == MAXHISTROWS);
constexpr double kBoundFlagTol = 1e-5;
// An estimate held at the margin ends a hair further inside it when a
// contraction or shrink moved the best vertex after the clamp (up to the
// spread that convergence allows, far below 1e-6); anything within twice the
// margin is held at the bound.
constexpr double kHeldAtBound = 2 * kMargin;

// A start coordinate beyond a bound moves to the reflection's margin; one
// inside the bounds stays exactly as drawn. Inverted bounds give XMIN + 1e-6,
// as they do for a reflection.
double hold_start_inside(double t, double xmin, double xmax) {
  if (t > xmax) t = xmax - kMargin;
  if (t < xmin) t = xmin + kMargin;
  return t;
}

// Worst and best vertex and each parameter's extreme vertices. Strict
// comparisons: among equal values the lowest vertex number stays, and a NaN
// never replaces the current choice.
void full_scan(OptimiserWork& w, int NV, int N) {
  w.IWORST = 1;
  w.IBEST = 1;
  for (int j = 2; j <= NV; ++j) {
    if (w.FV(j) > w.FV(w.IWORST)) w.IWORST = j;
    if (w.FV(j) < w.FV(w.IBEST)) w.IBEST = j;
  }
  for (int i = 1; i <= N; ++i) {
    w.IMINP(i) = 1;
    w.IMAXP(i) = 1;
    for (int j = 2; j <= NV; ++j) {
      if (w.XC(i, j) < w.XC(i, w.IMINP(i))) w.IMINP(i) = j;
      if (w.XC(i, j) > w.XC(i, w.IMAXP(i))) w.IMAXP(i) = j;
    }
  }
}

// Starts from W, so W stays the worst unless some vertex is strictly worse.
void worst_rescan(OptimiserWork& w, int NV, int W) {
  w.IWORST = W;
  for (int j = 1; j <= NV; ++j)
    if (w.FV(j) > w.FV(w.IWORST)) w.IWORST = j;
}

bool converged(const OptimiserWork& w, int N, double fb, double fw) {
  // A complex whose values are not all finite has found nothing: its
  // quotient below would be NaN, which fails no test.
  if (!std::isfinite(fb) || !std::isfinite(fw)) return false;
  // With fb = fw = 0 the quotient is NaN and the parameter tests decide.
  if (std::fabs((fb - fw) / fb) > kObjectiveTol) return false;
  for (int i = 1; i <= N; ++i) {
    const double x = w.XC(i, w.IBEST);
    const double s = w.XC(i, w.IMAXP(i)) - w.XC(i, w.IMINP(i));
    if (std::fabs(x) < kSmallParameter) {
      if (std::fabs(s) > kAbsoluteTol) return false;
    } else if (std::fabs(s / x) > kRelativeTol) {
      return false;
    }
  }
  return true;
}

// Whether a complex with these best and worst values tells a caller that
// asks only for the side of its target where the minimum lies: at or below
// (the best value never rises), or settled above it.
bool side_known(const SearchControl& c, double fb, double fw) {
  if (!c.stop_at) return false;
  const double target = *c.stop_at;
  if (fb <= target) return true;
  return fb > target && fw - fb < c.settled_above * (fb - target);
}

void history_row(const OptimiserWork& w, int N, double fb, double fw, OptimisationHistory& h) {
  const int row = ++h.NHIST;
  h.HISTITER(row) = w.ITER;
  h.HISTBEST(row) = fb;
  h.HISTWORST(row) = fw;
  for (int k = 1; k <= N; ++k) {
    h.HIST(row, k, 1) = w.XC(k, w.IMINP(k));
    h.HIST(row, k, 2) = w.XC(k, w.IMAXP(k));
  }
}

}  // namespace

void COMPLEXOPT(OptimiserWork& w, const OptimiserProblem& problem, OptimiserResult& result) {
  const int NV = problem.NV;
  const int N = problem.N;
  const Vec1<const double> x0{problem.X0}, delta{problem.DELTA}, xmin{problem.XMIN}, xmax{problem.XMAX};
  const Objective objective = problem.objective;
  OptimiserTrace* const trace = problem.trace;
  FArray<double, 1, MAXCOORD>& xbest = result.XBEST;
  FArray<int, 0, MAXIERR>& IERR = result.IERR;
  OptimisationHistory& history = result.history;
  const std::size_t n = static_cast<std::size_t>(N);
  auto evaluate = [&](int j) { w.FV(j) = objective(w.XC.at(1, j)); };
  auto coordinates = [&](int j) { return std::span<const double>(w.XC.at(1, j), n); };

  // Reset: flags and history row 0.
  IERR.fill(0);
  history.NHIST = 0;
  history.HISTITER(0) = 0;
  history.HISTBEST(0) = 0;
  history.HISTWORST(0) = 0;
  for (int k = 1; k <= MAXCOORD; ++k) {
    history.HIST(0, k, 1) = 0;
    history.HIST(0, k, 2) = 0;
  }

  // Seed from the clock, unless the caller continues the generator; the
  // value drawn is discarded.
  if (problem.control.seed_from_clock) {
    const LocalTime now = problem.clock.now();
    w.uniform.next(now.second * 100 + now.hundredths);
  }

  // Start complex, parameter by parameter; draws are used in single precision.
  // A start coordinate outside its bounds is held 1e-6 inside them, as a
  // reflected one is: left where it lies, a start vertex better than every
  // vertex inside would draw the whole complex, and the estimate, outside the
  // bounds the user set, with no bound flag to show it.
  for (int i = 1; i <= N; ++i) {
    w.XC(i, 1) = hold_start_inside(x0(i), xmin(i), xmax(i));
    for (int j = 2; j <= NV; ++j) {
      const float r = static_cast<float>(w.uniform.next(0));
      w.XC(i, j) =
          hold_start_inside(x0(i) - ((delta(i) * 2.0) * (xmax(i) - xmin(i))) * (static_cast<double>(r) - 0.5),
                            xmin(i), xmax(i));
    }
    if (trace) trace->start(i, x0(i), delta(i), xmin(i), xmax(i));
  }

  // A caller that asks only whether the minimum lies at or below a value
  // has its answer from the first start vertex there (the draws are all
  // made by now, so the generator moves on as in a full search).
  const std::optional<double>& stop_at = problem.control.stop_at;
  int answered_by = 0;
  for (int j = 1; j <= NV && answered_by == 0; ++j) {
    evaluate(j);
    if (trace) trace->vertex(j, w.FV(j), coordinates(j));
    if (stop_at && w.FV(j) <= *stop_at) answered_by = j;
  }

  double fb = 0, fw = 0;
  w.converged = false;
  w.ITER = answered_by != 0 ? 0 : 1;
  if (answered_by != 0) {
    // That vertex alone stands for the complex.
    w.IBEST = w.IWORST = answered_by;
    for (int i = 1; i <= N; ++i) w.IMINP(i) = w.IMAXP(i) = answered_by;
    fb = fw = w.FV(answered_by);
    w.converged = true;
  } else {
    full_scan(w, NV, N);
  }
  while (answered_by == 0) {
    if (trace) trace->iteration(w.ITER, w.IBEST, w.FV(w.IBEST), coordinates(w.IBEST));

    // Centroid of all vertices but the worst, summed in ascending order.
    for (int i = 1; i <= N; ++i) {
      double sum = 0;
      for (int j = 1; j <= NV; ++j)
        if (j != w.IWORST) sum += w.XC(i, j);
      w.CENT(i) = sum / (NV - 1);
    }

    // Reflection, held inside the bounds; the lower clamp comes second, so
    // bounds closer than 2e-6 (or inverted) give XMIN + 1e-6.
    const int W = w.IWORST;
    for (int i = 1; i <= N; ++i) {
      double t = w.CENT(i) + kReflect * (w.CENT(i) - w.XC(i, W));
      if (!(t < xmax(i) - kMargin)) t = xmax(i) - kMargin;
      if (!(t > xmin(i) + kMargin)) t = xmin(i) + kMargin;
      w.XC(i, W) = t;
    }
    evaluate(W);
    worst_rescan(w, NV, W);

    if (w.IWORST == W) {
      // Contraction halfway toward the centroid, no clamp.
      for (int i = 1; i <= N; ++i) w.XC(i, W) = (w.CENT(i) + w.XC(i, W)) * 0.5;
      evaluate(W);
      worst_rescan(w, NV, W);

      if (w.IWORST == W) {
        // Shrink toward the best of the last full scan, evaluating each
        // vertex as soon as it has moved.
        const int B = w.IBEST;
        for (int j = 1; j <= NV; ++j) {
          if (j == B) continue;
          for (int i = 1; i <= N; ++i) w.XC(i, j) = (w.XC(i, j) + w.XC(i, B)) * 0.5;
          evaluate(j);
        }
      }
    }

    full_scan(w, NV, N);
    fb = w.FV(w.IBEST);
    fw = w.FV(w.IWORST);
    if (converged(w, N, fb, fw) || side_known(problem.control, fb, fw)) {
      w.converged = true;
      break;
    }
    if (w.ITER % kHistoryEvery == 1) history_row(w, N, fb, fw, history);
    ++w.ITER;
    if (w.ITER > kMaxIter) break;  // ITER is 2001 here
  }

  for (int i = 1; i <= N; ++i) xbest(i) = w.XC(i, w.IBEST);
  result.FBEST = fb;
  history_row(w, N, fb, fw, history);
  result.NITER = w.ITER;
  IERR(0) = w.converged ? 0 : 1;
  // Within 1e-5 of the bound, relative to it, or held at the reflection's
  // margin inside it: the relative test alone misses every bound of
  // magnitude 0.1 or less, 0 included. The lower test comes second and wins.
  for (int i = 1; i <= N; ++i) {
    IERR(i) = 0;
    if (std::fabs((xbest(i) - xmax(i)) / xmax(i)) < kBoundFlagTol || xbest(i) >= xmax(i) - kHeldAtBound)
      IERR(i) = 1;
    if (std::fabs((xbest(i) - xmin(i)) / xmin(i)) < kBoundFlagTol || xbest(i) <= xmin(i) + kHeldAtBound)
      IERR(i) = -1;
  }
}

}  // namespace tess

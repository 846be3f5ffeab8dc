#include "commands/confidence_limits.h"

#include <cmath>

#include "commands/command_constants.h"
#include "commands/likelihood_search.h"
#include "numerics/complex_optimiser.h"
#include "numerics/likelihood.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "state/farray.h"
#include "state/optimisation_history.h"

namespace tess {
namespace {

// Console lines of the search.
constexpr EditFormat kStartLine = "('***CLCALC*** START, CLLIKETARGET=', F10.3)";
constexpr EditFormat kEstimateAtMinLine = "('***CLCALC*** OFFRAMP PARMSOLUT AT MIN', 2I5)";
constexpr EditFormat kEstimateAtMaxLine = "('***CLCALC*** OFFRAMP PARMSOLUT AT MAX', 2I5)";
constexpr EditFormat kStepLine =
    "('***CLCALC CONFLIMIT BRACKET***', 3I3, F12.5, 2X, 3F10.5, 2X, 3F10.5, 2X, F10.3, 2X, 4I3)";
constexpr EditFormat kLimitAtMinLine = "('***CLCALC*** LCL MIN OFFRAMP', 2I5)";
constexpr EditFormat kLimitAtMaxLine = "('***CLCALC*** UCL MAX OFFRAMP', 2I5)";
constexpr EditFormat kBisectLine = "('***CLCALC*** CONF LIMIT BISECT:', I3, 3F10.5, 3F10.3, 3F10.5, 2X, 4I4)";

// Single-precision constants, widened.
const double kHalfChiSquare = double(1.92f);  // half the 95% point of chi-square(1)
const double kAtBound = double(0.001f);       // relative distance of an estimate from its bound
const double kNearTarget = double(0.01f);     // a bisection this close to the target is clean
constexpr double kBracketWidth = 1e-6;
constexpr int kSteps = 10;
// Where only the side of the target matters, the further search of an
// optimisation that ended above it asks only whether it can get below: once
// its complex has settled above the target, its values spread by under 1%
// of their distance above it, the answer is no. That halves its cost and
// changed no simulated limit on the samples or on data with a second
// minimum.
constexpr double kSettledAbove = 0.01;
constexpr int kHalvings = 20;

// The first integer of the step line: 7 until the search has written a
// bisection line, 4 after.
constexpr int kCounterBeforeBisection = 7;
constexpr int kCounterAfterBisection = 4;

// IOTHER(m) for parameter K: the other parameters in ascending order, the
// order in which the likelihood's fixed-parameter path reads them.
constexpr int kOther[MAXPARM + 1][MAXPARM] = {
    {0, 0, 0, 0}, {0, 2, 3, 4}, {0, 1, 3, 4}, {0, 1, 2, 4}, {0, 1, 2, 3}};

// The search's own members; one instance per limit search, so nothing is
// allocated per reduced optimisation.
struct LimitSearch {
  int NFREE = 0;
  FArray<int, 1, NOTHER> IOTHER;
  FArray<double, 1, MAXPARM> CLDELTA, CLMIN, CLMAX;
  FArray<double, 1, NOTHER> OTHSTART, OTHDELTA, OTHMIN, OTHMAX, OTHBEST;
  double OTHLIKE = 0;
  FArray<int, 0, MAXIERR> CLIERR;
  double CLSTEP = 0, CLPREV = 0, CLPREVLIKE = 0;
  FArray<double, 1, NOTHER> BRACKET, BRKLIKE;
  OptimisationHistory history;  // the reduced searches' own, never read
  int counter = kCounterBeforeBisection;
};

// What one side of one parameter leaves behind.
struct SideResult {
  double limit = 0;
  double like = 0;
  FArray<double, 1, NOTHER> other;
  FArray<int, 0, MAXPARM> flags;
};

enum class Side { Lower = -1, Upper = 1 };

class Search {
 public:
  Search(AnalysisState& s, const LimitGrid& grid, SearchServices& services, LimitOptions options)
      : s_(s), grid_(grid), services_(services), options_(options) {}

  void run();

 private:
  SideResult side(int K, Side side);
  void optimise(bool sides_last = true);
  void write(EditFormat format, std::initializer_list<EditValue> values) {
    services_.console.line(edit_line(format, values));
  }
  bool step_lines() const { return s_.MODE == 2; }

  AnalysisState& s_;
  const LimitGrid& grid_;
  SearchServices& services_;
  const LimitOptions options_;
  LimitSearch w_;
};

// One reduced optimisation from OTHSTART. One that ends above the target
// may have fallen into another basin than the profile's minimum, and every
// later step would start from there: a further search from the same start,
// continuing the generator, replaces it when it is lower by the margin.
void Search::optimise(bool sides_last) {
  SearchControl control;
  if (options_.early_stops && !sides_last) control.stop_at = s_.CLLIKETARGET;
  auto search = [&] {
    return search_likelihood(
        s_, first_coordinates(w_.NFREE, w_.OTHSTART, w_.OTHDELTA, w_.OTHMIN, w_.OTHMAX, w_.history, control),
        services_);
  };
  auto take = [&](const OptimiserResult& found) {
    for (int m = 1; m <= w_.NFREE; ++m) w_.OTHBEST(m) = found.XBEST(m);
    w_.OTHLIKE = found.FBEST;
    w_.CLIERR = found.IERR;
    s_.NITER = found.NITER;
  };
  take(search());
  if (!(w_.OTHLIKE > s_.CLLIKETARGET)) return;
  // Its draws are borrowed, as the estimation's later searches' are.
  OptimiserWork& optimiser = services_.optimiser;
  const UniformGenerator after_first = optimiser.uniform;
  control.seed_from_clock = false;
  if (control.stop_at) control.settled_above = kSettledAbove;
  const OptimiserResult again = search();
  optimiser.uniform = after_first;
  if (lower_by_margin(again.FBEST, w_.OTHLIKE)) take(again);
}

SideResult Search::side(int K, Side side) {
  const int dir = static_cast<int>(side);
  const bool lower = side == Side::Lower;
  const double B = lower ? s_.PMIN(K) : s_.PMAX(K);
  const double G = lower ? w_.CLMIN(K) : w_.CLMAX(K);
  SideResult r;

  // Estimate at its estimation bound: no search. A bound of 0 gives an
  // infinite or undefined quotient and is never met.
  if (std::fabs((s_.PEST(K) - B) / B) < kAtBound) {
    r.limit = B;
    r.like = s_.FBEST;
    for (int m = 1; m <= NOTHER; ++m) r.other(m) = s_.PEST(w_.IOTHER(m));
    r.flags(0) = -1;
    r.flags(K) = dir;
    write(lower ? kEstimateAtMinLine : kEstimateAtMaxLine, {K, dir});
    return r;
  }

  // Step outward toward the grid bound, each side afresh from the estimates.
  w_.CLSTEP = (G - s_.PEST(K)) / 10;
  w_.CLPREV = s_.PEST(K);
  w_.CLPREVLIKE = s_.FBEST;
  for (int m = 1; m <= NOTHER; ++m) {
    const int i = w_.IOTHER(m);
    w_.OTHBEST(m) = s_.PEST(i);
    w_.OTHDELTA(m) = w_.CLDELTA(i);
    w_.OTHMIN(m) = w_.CLMIN(i);
    w_.OTHMAX(m) = w_.CLMAX(i);
  }
  bool crossed = false;
  for (int j = 1; j <= kSteps; ++j) {
    s_.CLVALUE = static_cast<double>(j) * w_.CLSTEP + s_.PEST(K);
    w_.OTHSTART = w_.OTHBEST;
    // A step decides only whether it crosses the target; the tenth is the
    // side's last when none does.
    optimise(j == kSteps);
    if (step_lines())
      write(kStepLine, {w_.counter, dir, j, s_.CLVALUE, w_.OTHSTART(1), w_.OTHSTART(2), w_.OTHSTART(3),
                        w_.OTHBEST(1), w_.OTHBEST(2), w_.OTHBEST(3), w_.OTHLIKE, w_.CLIERR(0), w_.CLIERR(1),
                        w_.CLIERR(2), w_.CLIERR(3)});
    if (w_.OTHLIKE > s_.CLLIKETARGET) {
      crossed = true;
      break;
    }
    w_.CLPREV = s_.CLVALUE;
    w_.CLPREVLIKE = w_.OTHLIKE;
  }

  if (!crossed) {
    // Held at the grid bound: the tenth trial value.
    r.limit = s_.CLVALUE;
    r.like = w_.OTHLIKE;
    r.other = w_.OTHBEST;
    r.flags(0) = -1;
    r.flags(K) = dir;
    if (step_lines()) write(lower ? kLimitAtMinLine : kLimitAtMaxLine, {dir, K});
    return r;
  }

  // Bisection between the last trial value not above the target and the
  // first one above it.
  auto midpoint = [&](int i, bool sides_last) {
    w_.BRACKET(2) = (w_.BRACKET(1) + w_.BRACKET(3)) * 0.5;
    s_.CLVALUE = w_.BRACKET(2);
    w_.OTHSTART = w_.OTHBEST;
    optimise(sides_last);
    w_.BRKLIKE(2) = w_.OTHLIKE;
    if (step_lines()) {
      write(kBisectLine, {i, w_.BRACKET(1), w_.BRACKET(2), w_.BRACKET(3), w_.BRKLIKE(1), w_.BRKLIKE(2),
                          w_.BRKLIKE(3), w_.OTHBEST(1), w_.OTHBEST(2), w_.OTHBEST(3), w_.CLIERR(0),
                          w_.CLIERR(1), w_.CLIERR(2), w_.CLIERR(3)});
      w_.counter = kCounterAfterBisection;
    }
  };
  w_.BRACKET(1) = w_.CLPREV;
  w_.BRKLIKE(1) = w_.CLPREVLIKE;
  w_.BRACKET(3) = s_.CLVALUE;
  w_.BRKLIKE(3) = w_.OTHLIKE;
  midpoint(0, false);
  for (int i = 1; i <= kHalvings; ++i) {
    const int end = w_.BRKLIKE(2) > s_.CLLIKETARGET ? 3 : 1;
    w_.BRACKET(end) = w_.BRACKET(2);
    w_.BRKLIKE(end) = w_.BRKLIKE(2);
    // Tested only after a halving, so the first midpoint is always refined;
    // the midpoint leaves the ends alone, so the width is known before it.
    const bool last = i == kHalvings || std::fabs(w_.BRACKET(3) - w_.BRACKET(1)) < kBracketWidth;
    midpoint(i, last);
    if (last) break;
  }

  // The limit is the last midpoint, not an end of the bracket.
  r.limit = w_.BRACKET(2);
  r.like = w_.BRKLIKE(2);
  r.other = w_.OTHBEST;
  s_.TRACE = false;
  // Away from the target: -1 on the lower side, +1 on the upper.
  r.flags(0) = std::fabs(s_.CLLIKETARGET - w_.BRKLIKE(2)) > kNearTarget ? dir : w_.CLIERR(0);
  for (int m = 1; m <= NOTHER; ++m) r.flags(w_.IOTHER(m)) = w_.CLIERR(m);
  return r;
}

void Search::run() {
  w_.CLDELTA = grid_.CLDELTA;
  w_.CLMIN = grid_.CLMIN;
  w_.CLMAX = grid_.CLMAX;
  w_.NFREE = s_.MODOPT == 1 ? 2 : 3;
  s_.NVERT = kVertices;
  s_.LCLFLAG.fill(0);
  s_.UCLFLAG.fill(0);

  s_.CLLIKETARGET = s_.FBEST + kHalfChiSquare;
  write(kStartLine, {s_.CLLIKETARGET});

  const int nparm = s_.NPARM;
  for (int K = 1; K <= nparm; ++K) {
    s_.KFIX = K;
    for (int m = 1; m <= NOTHER; ++m) w_.IOTHER(m) = kOther[K][m];

    const SideResult lo = side(K, Side::Lower);
    s_.LCL(K) = lo.limit;
    s_.LCLLIKE(K) = lo.like;
    for (int m = 1; m <= NOTHER; ++m) s_.LCLOTHER(K, m) = lo.other(m);
    for (int j = 0; j <= MAXPARM; ++j) s_.LCLFLAG(K, j) = lo.flags(j);

    const SideResult up = side(K, Side::Upper);
    s_.UCL(K) = up.limit;
    s_.UCLLIKE(K) = up.like;
    for (int m = 1; m <= NOTHER; ++m) s_.UCLOTHER(K, m) = up.other(m);
    for (int j = 0; j <= MAXPARM; ++j) s_.UCLFLAG(K, j) = up.flags(j);
  }

  s_.KFIX = 0;
  s_.GRAPHSHOWN = true;
}

}  // namespace

LimitGrid read_limit_grid(Dialog& dialog) {
  LimitGrid g;
  // Always MAXPARM rows: for a three-parameter form row 4 only fills the third
  // slot of the reduced problem, which is never optimised.
  for (int r = 1; r <= MAXPARM; ++r) {
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::INITSPREAD, r, g.CLDELTA(r));
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::PARMMIN, r, g.CLMIN(r));
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::PARMMAX, r, g.CLMAX(r));
  }
  return g;
}

void limit_search(AnalysisState& s, const LimitGrid& grid, SearchServices& services, LimitOptions options) {
  Search(s, grid, services, options).run();
}

void write_limits_to_grid(const AnalysisState& s, Dialog& dialog) {
  const int nparm = s.NPARM;
  for (int K = 1; K <= nparm; ++K) {
    dialog.WGridPutCellDouble(id::GRID_PARMS, id::parms::LCL, K, s.LCL(K));
    for (int j = 0; j <= MAXPARM; ++j)
      dialog.WGridPutCellInteger(id::GRID_PARMS, id::parms::LCL_FLAGS + j, K, s.LCLFLAG(K, j));
    dialog.WGridPutCellDouble(id::GRID_PARMS, id::parms::UCL, K, s.UCL(K));
    for (int j = 0; j <= MAXPARM; ++j)
      dialog.WGridPutCellInteger(id::GRID_PARMS, id::parms::UCL_FLAGS + j, K, s.UCLFLAG(K, j));
  }
}

void CLCALC(AnalysisState& s, Context& ctx) {
  const LimitGrid grid = read_limit_grid(ctx.dialog);
  SearchServices services(ctx);
  limit_search(s, grid, services);
  write_limits_to_grid(s, ctx.dialog);
}

}  // namespace tess

#include "commands/estimate.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_constants.h"
#include "commands/fit_warning.h"
#include "commands/likelihood_search.h"
#include "dataset/read_data.h"
#include "graph/plot_data.h"
#include "numerics/complex_optimiser.h"
#include "numerics/likelihood.h"
#include "numerics/normal_density.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "toolkit/error_codes.h"

namespace tess {
namespace {

// Held in single precision: 0.98 is 0.9800000190734863 and the step factor
// is 0.0199999 (0.019999900832772255), not 0.02.
constexpr double kLineSpan = double(0.98f);
constexpr double kLineStep = double(0.0199999f);

constexpr EditFormat kInitialFormat = "('OPTIMIZATION; INITIAL FUNC:', F15.8)";
constexpr EditFormat kLaterSearchFormat =
    "('OPTIMIZATION; SEARCH 1 FUNC:', F15.8, '; LOWER IN SEARCH', I2, ' OF', I2, ':', F15.8)";
constexpr EditFormat kSummaryFormat = "('Optimization Errors', 7I2, F15.8)";
constexpr EditFormat kParameterFormat = "(I3, I5, 4F12.8)";
constexpr EditFormat kParameterAtBoundFormat = "(I3, I5, 4F12.8, ' ***Convergence Error')";

void null_model(AnalysisState& s, Context& ctx) {
  const int n = s.NDATA;
  double s1 = 0, s2 = 0;
  for (int i = 1; i <= n; ++i) {
    const double y = s.YDATA(i);
    s1 += y;
    s2 += y * y;
  }
  // Population form; no data gives 0/0 (NaN) and an empty sum below.
  s.MEAN = s1 / n;
  s.STDV = std::sqrt((s2 - s1 * s1 / n) / n);
  ctx.console.line(free_line("MEAN,STDV", {s.MEAN, s.STDV}));

  const NormalDensity density(s.STDV);
  double nll = 0;
  for (int i = 1; i <= n; ++i) nll -= std::log(density(s.YDATA(i) - s.MEAN));
  s.NLLNULL = nll;
  s.AICNULL = (2 + s.NLLNULL) + s.NLLNULL;
  ctx.dialog.WDialogPutDouble(id::FIELD_AICNULL, s.AICNULL);
}

void copy_history_row(AnalysisState& s, int l, int row, int nparm) {
  s.SNAPITER(l) = s.HISTITER(row);
  s.SNAPBEST(l) = s.HISTBEST(row);
  s.SNAPWORST(l) = s.HISTWORST(row);
  for (int k = 1; k <= nparm; ++k) {
    s.SNAPLO(l, k) = s.HIST(row, k, 1);
    s.SNAPHI(l, k) = s.HIST(row, k, 2);
  }
}

std::string scan_line(const AnalysisState& s, int k, int h, int nparm, double f) {
  EditValue v[9] = {k, h, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 1; i <= nparm; ++i) v[1 + i] = s.PT(i);
  v[2 + nparm] = std::fabs(f);
  // (2I3, F11.6 once per parameter, F14.8), by the number of parameters.
  constexpr EditFormat kScanFormats[MAXPARM] = {"(2I3, 1F11.6, F14.8)", "(2I3, 2F11.6, F14.8)",
                                                "(2I3, 3F11.6, F14.8)", "(2I3, 4F11.6, F14.8)"};
  return edit_line(kScanFormats[nparm - 1],
                   std::span<const EditValue>(v, static_cast<std::size_t>(3 + nparm)));
}

}  // namespace

int snapshot_row(int l, int nhist) {
  switch (l) {
    case 0:
      return 1;
    case 1:
      return static_cast<int>(static_cast<float>(nhist) * 0.25f);
    case 2:
      return static_cast<int>(static_cast<float>(nhist) * 0.5f);
    case 3:
      return static_cast<int>(static_cast<float>(nhist) * 0.75f);
    default:
      return nhist;
  }
}

float prediction_x(int i, double pest1) {
  const double r = pest1 + 1.5;
  double x;
  if (i <= 90)
    x = ((r * kLineSpan) * (i - 1)) / 89 - 2;
  else
    x = (kLineSpan * r - 2) + (((i - 90) * kLineStep) * r) / 10;
  return static_cast<float>(x);
}

namespace {

void take_result(AnalysisState& s, const OptimiserResult& found) {
  for (int i = 1; i <= s.NPARM; ++i) s.PEST(i) = found.XBEST(i);
  s.FBEST = found.FBEST;
  s.IERR = found.IERR;
  s.NITER = found.NITER;
}

// Rows 0..NHIST of `from`, parameters 1..nparm: what the search would have
// left in `to` had it written there; rows above keep what they hold.
void take_history(AnalysisState& to, const OptimisationHistory& from, int nparm) {
  to.NHIST = from.NHIST;
  for (int row = 0; row <= from.NHIST; ++row) {
    to.HISTITER(row) = from.HISTITER(row);
    to.HISTBEST(row) = from.HISTBEST(row);
    to.HISTWORST(row) = from.HISTWORST(row);
  }
  copy_written_table(from.HIST, to.HIST, from.NHIST, nparm);
}

}  // namespace

void fit_whole_vector(AnalysisState& s, SearchServices& services) {
  const int nparm = s.NPARM;
  auto search = [&](OptimisationHistory& history, const SearchControl& control) {
    return search_likelihood(s, first_coordinates(nparm, s.GUESS, s.DELTA, s.PMIN, s.PMAX, history, control),
                             services);
  };
  // The first search writes its history in place; a later one that wins
  // brings its own, so the history shown is always the estimate's search.
  take_result(s, search(s, {}));
  const double first = s.FBEST;
  // The later searches' draws are borrowed: the generator goes back to where
  // the first search left it, so what follows (the clock reading 0.00
  // continues the generator) sees what it would see after one search.
  OptimiserWork& optimiser = services.optimiser;
  const UniformGenerator after_first = optimiser.uniform;
  int winner = 1;
  OptimisationHistory further;
  for (int k = 2; k <= kEstimationSearches; ++k) {
    const OptimiserResult found = search(further, {.seed_from_clock = false, .stop_at = {}});
    if (!lower_by_margin(found.FBEST, s.FBEST)) continue;
    take_result(s, found);
    take_history(s, further, nparm);
    winner = k;
  }
  optimiser.uniform = after_first;
  if (winner > 1)
    services.console.line(edit_line(kLaterSearchFormat, {first, winner, kEstimationSearches, s.FBEST}));
}

std::string parameter_line(const AnalysisState& s, int i) {
  // A parameter that ended at a bound is flagged; the iteration limit is not.
  return edit_line(s.IERR(i) != 0 ? kParameterAtBoundFormat : kParameterFormat,
                   {i, s.NITER, s.PEST(i), s.GUESS(i), s.PMIN(i), s.PMAX(i)});
}

namespace {

// ---- The steps of ESTIMATE, in the order it takes them ----

// The data set, drawn, and the parameter inputs.
void read_inputs(AnalysisState& s, Context& ctx) {
  Dialog& dialog = ctx.dialog;
  READDATA(s, ctx, DataUse::Estimation);
  PLOTDATA(s, ctx);
  ctx.console.line(free_line("MODOPT", {s.MODOPT}));

  // Parameter inputs. Reads are not tested: an empty cell enters as -999.
  const int nparm = s.NPARM;
  for (int i = 1; i <= nparm; ++i) {
    dialog.InfoError(LAST_ERROR);
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::GUESS, i, s.GUESS(i));
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::INITSPREAD, i, s.DELTA(i));
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::PARMMIN, i, s.PMIN(i));
    dialog.WGridGetCellDouble(id::GRID_PARMS, id::parms::PARMMAX, i, s.PMAX(i));
  }
}

// The likelihood at the guesses, the fit, and its error summary.
void fit(AnalysisState& s, Context& ctx) {
  Console& console = ctx.console;
  s.NVERT = kVertices;
  s.TRACE = false;
  console.line(edit_line(kInitialFormat, {FUNC(s, s.GUESS.at(1), nullptr)}));

  SearchServices services(ctx);
  fit_whole_vector(s, services);

  console.line(edit_line(kSummaryFormat, {s.IERR(0), s.IERR(1), s.IERR(2), s.IERR(3), s.IERR(4), s.IERR(5),
                                          s.IERR(6), s.FBEST}));
}

// The estimates and their flags on the console, in the grid and the fields.
void publish_estimates(AnalysisState& s, Context& ctx) {
  Dialog& dialog = ctx.dialog;
  const int nparm = s.NPARM;
  for (int i = 1; i <= nparm; ++i) {
    ctx.console.line(parameter_line(s, i));
    dialog.WGridPutCellDouble(id::GRID_PARMS, id::parms::PARMEST, i, s.PEST(i));
    dialog.WGridPutCellInteger(id::GRID_PARMS, id::parms::CVG, i, s.IERR(i));
  }

  dialog.WDialogPutInteger(id::FIELD_CONVERGE, s.IERR(0));
  dialog.WDialogPutDouble(id::FIELD_FBEST, s.FBEST);
  s.AIC = (2 * nparm + s.FBEST) + s.FBEST;
  dialog.WDialogPutDouble(id::FIELD_AIC, s.AIC);
}

// Rows 1..NHIST of the optimisation history; rows past NHIST keep what they
// showed.
void fill_history_grid(const AnalysisState& s, Dialog& dialog) {
  const int nparm = s.NPARM;
  const int nhist = s.NHIST;
  for (int j = 1; j <= nhist; ++j) {
    dialog.WGridPutCellInteger(id::GRID_HISTORY, id::history::ITER, j, s.HISTITER(j));
    dialog.WGridPutCellDouble(id::GRID_HISTORY, id::history::LIKEBEST, j, s.HISTBEST(j));
    dialog.WGridPutCellDouble(id::GRID_HISTORY, id::history::LIKEWORST, j, s.HISTWORST(j));
    for (int k = 1; k <= nparm; ++k) {
      dialog.WGridPutCellDouble(id::GRID_HISTORY, id::history::lo(k), j, s.HIST(j, k, 1));
      dialog.WGridPutCellDouble(id::GRID_HISTORY, id::history::hi(k), j, s.HIST(j, k, 2));
    }
  }
}

// The five history rows the printed report shows.
void take_snapshots(AnalysisState& s) {
  for (int l = 0; l <= LASTSNAP; ++l) copy_history_row(s, l, snapshot_row(l, s.NHIST), s.NPARM);
}

// Prediction line at the estimates, in its grid and on the graph; x is not
// capped.
void prediction_line(AnalysisState& s, Context& ctx) {
  Dialog& dialog = ctx.dialog;
  const int nparm = s.NPARM;
  for (int i = 1; i <= nparm; ++i) s.PT(i) = s.PEST(i);
  for (int i = 1; i <= NPRED; ++i) {
    s.PREDX(i) = prediction_x(i, s.PEST(1));
    s.PREDY(i) = static_cast<float>(PREDICT(s, static_cast<double>(s.PREDX(i))));
    dialog.WGridPutCellReal(id::GRID_PREDLINE, id::predline::LOGCA, i, s.PREDX(i));
    dialog.WGridPutCellReal(id::GRID_PREDLINE, id::predline::LOGTOTION, i, s.PREDY(i));
  }
  PLOTPREDLINE(s, ctx);
}

// One parameter at a time, a quarter of its spread range each side of the
// estimate, not held within the bounds. TRACE is off, as the fit left it.
void sensitivity_scan(AnalysisState& s, Console& console) {
  const int nparm = s.NPARM;
  for (int k = 1; k <= nparm; ++k) {
    for (int i = 1; i <= nparm; ++i) s.PT(i) = s.PEST(i);
    for (int h = -5; h <= 5; ++h) {
      s.PT(k) = ((h / 20.0) * s.DELTA(k)) * (s.PMAX(k) - s.PMIN(k)) + s.PEST(k);
      const double f = FUNC(s, s.PT.at(1), nullptr);
      console.line(scan_line(s, k, h, nparm, f));
    }
  }
}

// What the limits and the simulation will work around.
void record_fit(AnalysisState& s) {
  s.fitted.form = s.MODOPT;
  s.fitted.ndata = s.NDATA;
  s.fitted.x = s.XDATA;
  s.fitted.y = s.YDATA;
}

}  // namespace

void ESTIMATE(AnalysisState& s, Context& ctx) {
  read_inputs(s, ctx);
  null_model(s, ctx);
  fit(s, ctx);
  publish_estimates(s, ctx);
  fill_history_grid(s, ctx.dialog);
  take_snapshots(s);
  prediction_line(s, ctx);
  sensitivity_scan(s, ctx.console);
  record_fit(s);
  warn_if_not_a_fit(s, ctx);
}

}  // namespace tess

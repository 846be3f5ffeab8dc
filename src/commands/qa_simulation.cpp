#include "commands/qa_simulation.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "commands/command_constants.h"
#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "commands/search_services.h"
#include "commands/simulation_runner.h"
#include "numerics/likelihood.h"
#include "numerics/probit.h"
#include "resources/ids.h"
#include "runtime/edit_format.h"
#include "runtime/ordered_parallel_map.h"

namespace tess {
namespace {

// Console lines of the command. Three formats hold room for more values than
// they are given; the line ends after its last value.
constexpr EditFormat kTrueLine = "('***QASIM*** PARMTRUE', I5, 3F10.5)";
constexpr EditFormat kSimLine = "('***QASIM*** ISIM', I5)";
constexpr EditFormat kDataLine = "('***QASIM*** SIMULATED DATA', I5, 4F10.5)";
constexpr EditFormat kSolutionLine = "('***QASIM*** PARMSOLUT AND CLs', I5, 3F10.5)";
constexpr EditFormat kCountsLine = "('***QASIM*** CONFLIM COUNTS', 6I5)";
constexpr EditFormat kStatsLine = "('STATS FOR Z', F6.0, 2F10.3, 2F10.5)";
constexpr EditFormat kOrderedLine = "('***QASIM*** ORDERED PARMSET', I5, 6F10.5)";

constexpr int kSeed = 538595;

// A line of one integer and the values of parameters 1..n (n is 3 or 4).
template <class T>
std::string line_of(EditFormat format, int lead, const T& v, int n) {
  if (n == 3) return edit_line(format, {lead, v(1), v(2), v(3)});
  return edit_line(format, {lead, v(1), v(2), v(3), v(4)});
}

std::string counts_line(const FArray<int, 1, MAXPARM>& c, int n) {
  if (n == 3) return edit_line(kCountsLine, {c(1), c(2), c(3)});
  return edit_line(kCountsLine, {c(1), c(2), c(3), c(4)});
}

}  // namespace

std::string stats_for_z_line(double count, double sum, double sumsq) {
  const double mean = sum / count;
  // The fifth value is (sumsq - mean^2) / count, not the variance
  // sumsq / count - mean^2: the line's readers compare it digit for digit.
  return edit_line(kStatsLine, {count, sum, sumsq, mean, (sumsq - mean * mean) / count});
}

bool covers(double lcl, double truth, double ucl) { return lcl <= truth && truth <= ucl; }

double sim_percent(int count, int nsim) { return count * 100.0 / nsim; }

std::vector<double> simulation_draws(UniformGenerator& uniform, int nsim, int ndata) {
  // One stream for the whole run, seeded once: the optimiser draws from a
  // generator of its own, so no data set hangs on a clock reading.
  uniform.next(kSeed);
  std::vector<double> u(static_cast<std::size_t>(std::max(0, nsim)) *
                        static_cast<std::size_t>(std::max(0, ndata)));
  for (double& v : u) v = uniform.next(0);
  return u;
}

void simulate_data(AnalysisState& s, Console& console, const double* u, double* z, double true_sd) {
  const int ndata = s.NDATA;
  for (int k = 1; k <= ndata; ++k) {
    const double uk = u[k - 1];
    const double zk = PROBIT(uk);
    z[k - 1] = zk;
    s.YDATA(k) = PREDICT(s, s.XDATA(k)) + zk * true_sd;
    console.line(edit_line(kDataLine, {k, uk, zk, s.XDATA(k), s.YDATA(k)}));
  }
}

SimulationResult simulate(const SimulationInputs& in, SimulationWork& w, int isim) {
  AnalysisState& s = w.state;
  Console& console = w.console;
  SimulationResult r;
  w.begin();
  const int np = s.NPARM;
  console.line(edit_line(kSimLine, {isim}));
  for (int k = 1; k <= np; ++k) s.PT(k) = s.PARMTRUE(k);
  simulate_data(s, console, in.draws + static_cast<std::ptrdiff_t>(isim - 1) * in.ndata, r.z.at(1),
                in.true_sd);

  SearchServices services(w.optimiser, in.clock, console);
  s.MODE = 3;
  s.NVERT = kVertices;
  s.TRACE = false;
  fit_whole_vector(s, services);

  s.MODE = 4;
  limit_search(s, in.grid, services, {.early_stops = true});

  for (int k = 1; k <= np; ++k) console.line(edit_line(kSolutionLine, {k, s.PEST(k), s.LCL(k), s.UCL(k)}));
  w.finish(r);
  return r;
}

namespace {

// The z statistics over every deviate of the run so far, in drawing order.
struct ZStats {
  double count = 0, sum = 0, sumsq = 0;
};

}  // namespace

// The command works on parameters 1..NPARM, the last being the residual
// standard deviation. For the three-parameter form that leaves row 4 of the
// coverage and average columns empty and writes no line for a fourth
// parameter; the line formats stay as they are.
void QASIM(AnalysisState& s, Context& ctx) {
  // PSIM holds MAXSIM simulations.
  const int nsim = std::clamp(s.NSIM, 0, MAXSIM);
  const int np = s.NPARM;

  for (int k = 1; k <= MAXPARM; ++k) {
    s.PARMTRUE(k) = 0;
    s.SIMAVG(k) = 0;
    s.SIMCOUNT(k) = 0;
  }
  for (int k = 1; k <= np; ++k) {
    s.PARMTRUE(k) = s.PEST(k);
    s.GUESS(k) = s.PEST(k);
    ctx.console.line(edit_line(kTrueLine, {k, s.PARMTRUE(k)}));
  }
  const double true_sd = s.PEST(np);

  // Every draw of the run, made here in simulation order, so the data sets
  // are the same however the simulations are spread over threads; the
  // limit search's spreads and bounds, which no simulation changes.
  const int ndata = s.NDATA;
  const std::vector<double> u = simulation_draws(ctx.uniform, nsim, ndata);
  const LimitGrid grid = read_limit_grid(ctx.dialog);
  const SimulationInputs in{u.data(), ndata, true_sd, grid, ctx.clock};
  ZStats zs;

  auto step = [&in](SimulationWork& w, int isim) { return simulate(in, w, isim); };
  // In simulation order, on this thread, with the simulation's results in s.
  auto done = [&](int isim, const SimulationResult& r) {
    write_limits_to_grid(s, ctx.dialog);
    for (int k = 1; k <= ndata; ++k) {
      zs.count = zs.count + 1;
      zs.sum = zs.sum + r.z(k);
      zs.sumsq = zs.sumsq + r.z(k) * r.z(k);
    }
    for (int k = 1; k <= np; ++k) s.PSIM(isim, k) = s.PEST(k);
    for (int k = 1; k <= np; ++k)
      if (covers(s.LCL(k), s.PARMTRUE(k), s.UCL(k))) s.SIMCOUNT(k) = s.SIMCOUNT(k) + 1;
    ctx.console.line(counts_line(s.SIMCOUNT, np));
    ctx.console.line(stats_for_z_line(zs.count, zs.sum, zs.sumsq));
  };
  run_simulations(s, ctx, nsim, parallel_worker_count(ctx.simulation_workers, nsim), step, done);

  // Each column sorted on its own: row s then holds the s-th smallest
  // estimate of every parameter, not one simulation's estimates.
  for (int i = 1; i <= nsim - 1; ++i)
    for (int m = i + 1; m <= nsim; ++m)
      for (int k = 1; k <= np; ++k)
        if (s.PSIM(i, k) > s.PSIM(m, k)) std::swap(s.PSIM(i, k), s.PSIM(m, k));

  for (int row = 1; row <= nsim; ++row) {
    ctx.console.line(line_of(
        kOrderedLine, row, [&](int k) { return s.PSIM(row, k); }, np));
    for (int k = 1; k <= np; ++k) s.SIMAVG(k) = s.SIMAVG(k) + s.PSIM(row, k) / static_cast<double>(nsim);
  }

  for (int k = 1; k <= np; ++k) {
    ctx.dialog.WGridPutCellDouble(id::GRID_PARMS, id::parms::SIMPCT, k, sim_percent(s.SIMCOUNT(k), nsim));
    ctx.dialog.WGridPutCellDouble(id::GRID_PARMS, id::parms::SIMAVG, k, s.SIMAVG(k));
  }

  // The real data again: the grid's data set and inputs, MODE left at 4.
  ESTIMATE(s, ctx);
  CLCALC(s, ctx);
}

}  // namespace tess

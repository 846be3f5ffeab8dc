#pragma once
#include <string>
#include <vector>

#include "commands/confidence_limits.h"
#include "commands/simulation_runner.h"
#include "context/context.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/uniform.h"
#include "state/analysis_state.h"

namespace tess {

// The "QASimulation" command: NSIM data sets simulated from the estimates,
// each estimated with its limits recomputed; coverage and averages into the
// parameter grid; then the real data estimated again. The data sets are
// worked side by side on ctx.simulation_workers threads; what the command
// shows and leaves does not depend on how many.
void QASIM(AnalysisState& s, Context& ctx);

// The uniform draws of a whole run: the generator seeded with 538595, then
// ndata draws for each of nsim simulations, simulation after simulation.
// Simulation isim uses entries (isim - 1) * ndata onward.
std::vector<double> simulation_draws(UniformGenerator& uniform, int nsim, int ndata);

// What every simulation of a run reads besides its worker's copy of the
// state (which holds the data's x values, the form, the inputs and the true
// values as the command set them before the run): the run's draws, ndata
// per simulation, the true standard deviation, the limit search's grid
// values, read once as the command starts, and the clock.
struct SimulationInputs {
  const double* draws;
  int ndata;
  double true_sd;
  const LimitGrid& grid;
  Clock& clock;
};

// Simulation isim on a worker's copies: its data set from its draws, its
// estimation from the true values exactly as Estimate Parameters does it,
// its limits, and its lines from ISIM to PARMSOLUT. It writes only the
// simulated members of w.state, so it gives the same result on any worker,
// whatever that worker ran before.
SimulationResult simulate(const SimulationInputs& in, SimulationWork& w, int isim);

// One simulated data set from its ndata = NDATA draws u: z(k) = PROBIT(u(k))
// and YDATA(k) = PREDICT(XDATA(k)) + z(k) * true_sd, with PT holding the true
// values; one "SIMULATED DATA" console line per point.
void simulate_data(AnalysisState& s, Console& console, const double* u, double* z, double true_sd);

// The "STATS FOR Z" console line over every z drawn so far: count, sum, sum
// of squares, mean and (sum of squares - mean^2) / count.
std::string stats_for_z_line(double count, double sum, double sumsq);

// Whether limits cover a true value: both ends inclusive; a value that is not
// a number covers nothing.
bool covers(double lcl, double truth, double ucl);

// The coverage in percent shown in the "SimPct" column.
double sim_percent(int count, int nsim);

}  // namespace tess

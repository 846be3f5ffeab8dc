#pragma once
// Where the data sets of the quality-assurance simulation are worked: one
// after another on the calling thread, or side by side on worker threads.
// A worker has its own copy of everything a simulation reads and writes (the
// analysis state, the optimiser's storage and generator, a console, the
// dialog model); the clock is shared, read only. Finished simulations are
// handed back strictly in simulation order, so the console, the grid and the
// state go through exactly what a run on one thread shows.
#include "context/context.h"
#include "model/analysis_state.h"
#include "model/function_ref.h"

namespace tess {

// One simulation worked on the state and context given: its data set, its
// estimation, its limits and its console lines. z receives its NDATA
// deviates. Called from several threads at once, each with its own s and ctx.
using SimulationStep = FunctionRef<void(AnalysisState& s, Context& ctx, int isim, double* z)>;

// What follows simulation isim on the calling thread, once it and every
// simulation before it are in the main state; z holds its deviates.
using SimulationDone = FunctionRef<void(int isim, const double* z)>;

// Threads for a run of nsim simulations: `requested`, or one per core for 0;
// never more than the simulations, at least 1.
int simulation_worker_count(int requested, int nsim);

// Simulations 1..nsim on `workers` threads; with 1 they run inline on `s`
// and `ctx` and no thread starts. After each simulation, in order: `s` holds
// what the simulation wrote, ctx.console has its lines, the parameter grid
// its limits and flags; then `done` runs and then ctx.keep_alive. While it
// waits for the next simulation the calling thread calls ctx.keep_alive
// every 50 ms. At the end ctx.optimiser is the storage of the last
// simulation's search. An exception in a worker stops the run and is
// rethrown here.
void run_simulations(AnalysisState& s, Context& ctx, int nsim, int workers, SimulationStep step,
                     SimulationDone done);

}  // namespace tess

#pragma once
// Where the data sets of the quality-assurance simulation are worked: one
// simulation a piece of the ordered parallel map, on one thread or side by
// side. A worker holds only what a simulation needs: its own copy of the
// analysis state and of the optimiser's storage, and a console that keeps
// the lines of the simulation it runs; the clock is shared, read only. Each
// simulation returns what it wrote, and the results are applied to the main
// state in simulation order, so the console and the state go through
// exactly what a run on one thread shows.
#include <string>
#include <vector>

#include "commands/simulated_members.h"
#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "runtime/console.h"
#include "runtime/function_ref.h"
#include "state/analysis_state.h"
#include "state/farray.h"

namespace tess {

// What one simulation leaves: the members of the state it wrote, its NDATA
// deviates, its console lines.
struct SimulationResult {
  SimulatedMembers written;
  FArray<double, 1, MAXDATA> z;
  std::vector<std::string> lines;
};

// What a worker keeps from one simulation to the next: copies of the main
// state and optimiser storage as they are when the run starts, and the
// lines of the simulation under way.
struct SimulationWork {
  SimulationWork(const AnalysisState& s, const OptimiserWork& o)
      : state(s), optimiser(o), start_generator(o.uniform) {}
  AnalysisState state;
  OptimiserWork optimiser;
  CaptureConsole console;
  // The optimiser's generator as the run found it. The clock readings 0.00
  // and 0.01 continue or restart it instead of reseeding it, so a
  // simulation that began from where the worker's last one left it would
  // hang on which worker ran what.
  UniformGenerator start_generator;

  // Before a simulation: no lines yet, the generator as the run found it.
  void begin() {
    console.lines.clear();
    optimiser.uniform = start_generator;
  }
  // After it: what it wrote of the state, its lines moved out, into r.
  void finish(SimulationResult& r);
};

// One simulation on a worker's copies. Called from several threads at once,
// each with its own SimulationWork.
using SimulationStep = FunctionRef<SimulationResult(SimulationWork& w, int isim)>;

// What follows simulation isim on the calling thread, once s holds what it
// wrote and ctx.console its lines.
using SimulationDone = FunctionRef<void(int isim, const SimulationResult& r)>;

// Simulations 1..nsim on `workers` workers (1: inline, no thread starts),
// each with a SimulationWork of its own made from `s` and ctx.optimiser.
// After each simulation, in order: `s` holds what it wrote, ctx.console has
// its lines; then `done` runs and then ctx.keep_alive. While it waits for
// the next simulation the calling thread calls ctx.keep_alive every 50 ms.
// At the end ctx.optimiser is the storage of the last simulation's search.
// An exception in a simulation stops the run and is rethrown here, once the
// simulations before it are applied.
void run_simulations(AnalysisState& s, Context& ctx, int nsim, int workers, SimulationStep step,
                     SimulationDone done);

}  // namespace tess

#include "commands/simulation_runner.h"

#include <utility>

#include "runtime/ordered_parallel_map.h"

namespace tess {

void SimulationWork::finish(SimulationResult& r) {
  copy_simulated_members(state, r.written, state.NDATA, state.NPARM);
  r.lines = std::move(console.lines);
  console.lines.clear();
}

void run_simulations(AnalysisState& s, Context& ctx, int nsim, int workers, SimulationStep step,
                     SimulationDone done) {
  const int ndata = s.NDATA;
  const int nparm = s.NPARM;
  OrderedParallelMap<SimulationWork> map(workers, [&](int) { return SimulationWork(s, ctx.optimiser); });
  auto keep_alive = [&ctx] {
    if (ctx.keep_alive) ctx.keep_alive();
  };
  auto apply = [&](int isim, SimulationResult& r) {
    copy_simulated_members(r.written, s, ndata, nparm);
    for (const std::string& line : r.lines) ctx.console.line(line);
    done(isim, r);
    keep_alive();
  };
  map.run(nsim, step, apply, keep_alive);
  if (map.worker_of_last() >= 0) ctx.optimiser = map.storage(map.worker_of_last()).optimiser;
}

}  // namespace tess

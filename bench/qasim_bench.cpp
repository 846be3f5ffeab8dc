// The QASimulation command on the sample data sets, after one estimation,
// on one worker and on every core ("workers:all").
//
// By default only short runs of 10 simulated data sets of ModelB are
// measured. The long runs (1000 simulations, up to minutes per form on one
// worker) run only when asked for by name:
//   qasim_bench --benchmark_filter=Full                 every form, both ways
//   qasim_bench --benchmark_filter=Full/ModelB          one form
//   qasim_bench --benchmark_filter=Full/.*/workers:all  every form, every core
//   qasim_bench --benchmark_filter=QASIM_50             50 simulations per form
// The counter "per_simulation" is the time of one simulated data set.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "commands/estimate.h"
#include "commands/qa_simulation.h"
#include "context/context.h"
#include "runtime/fp_mode.h"
#include "runtime/ordered_parallel_map.h"
#include "sample_program.h"
#include "state/analysis_state.h"

namespace tess {
namespace {

// The wall clock, as in the program: the optimiser seeds its random start
// complex from it.
using Program = bench::SampleProgram<SystemClock>;

void BM_QASIM(benchmark::State& st, char model, int nsim, int workers) {
  set_fp_mode();
  Program p(model);
  p.ctx.simulation_workers = workers;
  const AnalysisState fitted = p.s;
  for (auto _ : st) {
    p.s.NSIM = nsim;
    QASIM(p.s, p.ctx);
    benchmark::DoNotOptimize(p.s.SIMCOUNT);
    st.PauseTiming();
    for (int k = 1; k <= 4; ++k)
      st.counters["SimPct" + std::to_string(k)] = sim_percent(p.s.SIMCOUNT(k), nsim);
    p.s = fitted;
    st.ResumeTiming();
  }
  st.counters["workers"] = parallel_worker_count(workers, nsim);
  st.counters["per_simulation"] =
      benchmark::Counter(nsim, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void add(const std::string& runs, char model, int nsim, int workers) {
  const std::string name =
      "QASIM_" + runs + "/Model" + model + (workers == 1 ? "/workers:1" : "/workers:all");
  benchmark::RegisterBenchmark(name.c_str(), BM_QASIM, model, nsim, workers)
      ->Unit(benchmark::kSecond)
      ->Iterations(1)
      ->UseRealTime();
}

bool long_requested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a.rfind("--benchmark_filter=", 0) == 0 &&
        (a.find("Full") != std::string_view::npos || a.find("QASIM_50") != std::string_view::npos))
      return true;
  }
  return false;
}

}  // namespace
}  // namespace tess

int main(int argc, char** argv) {
  using tess::add;
  // 0: one worker per core.
  add("10", 'B', 10, 1);
  add("10", 'B', 10, 0);
  if (tess::long_requested(argc, argv)) {
    for (char m : {'A', 'B', 'C', 'D', 'E'}) {
      add("50", m, 50, 1);
      add("Full", m, 1000, 0);
      add("Full", m, 1000, 1);
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

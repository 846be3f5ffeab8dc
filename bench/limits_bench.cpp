// The Confidence Limits command on each sample data set, after one
// estimation: 8 reduced optimisations per parameter and side at least.
#include <benchmark/benchmark.h>

#include <string>

#include "commands/confidence_limits.h"
#include "commands/estimate.h"
#include "context/context.h"
#include "runtime/fp_mode.h"
#include "sample_program.h"
#include "state/analysis_state.h"

namespace tess {
namespace {

using Program = bench::SampleProgram<FixedClock>;

void BM_CLCALC(benchmark::State& st, char model) {
  set_fp_mode();
  Program p(model);
  const AnalysisState fitted = p.s;
  for (auto _ : st) {
    p.s.MODE = 2;
    CLCALC(p.s, p.ctx);
    benchmark::DoNotOptimize(p.s.LCL);
    st.PauseTiming();
    p.s = fitted;
    st.ResumeTiming();
  }
}

BENCHMARK_CAPTURE(BM_CLCALC, ModelA, 'A')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CLCALC, ModelB, 'B')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CLCALC, ModelC, 'C')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CLCALC, ModelD, 'D')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CLCALC, ModelE, 'E')->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tess

BENCHMARK_MAIN();

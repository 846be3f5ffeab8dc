// One estimation per form on the samples: the optimiser on the likelihood
// alone, and the whole Estimate Parameters command (grids, console, graph
// calls). The clock moves between runs, so the figures average over start
// complexes; the counters give evaluations and iterations per estimation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "commands/estimate.h"
#include "context/context.h"
#include "numerics/complex_optimiser.h"
#include "numerics/likelihood.h"
#include "numerics/model_forms.h"
#include "resources/dialog_resources.h"
#include "resources/ids.h"
#include "runtime/clock.h"
#include "runtime/console.h"
#include "runtime/fp_mode.h"
#include "runtime/uniform.h"
#include "sample_files/sample_files.h"
#include "state/analysis_state.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace {

using tess::AnalysisState;

using tess::samples::sample_of;

void load_state(AnalysisState& st, int form) {
  st.MODOPT = form;
  st.NPARM = tess::NPARMS(form);
  const tess::samples::Points points = tess::samples::sample_points(sample_of(form));
  st.NDATA = static_cast<int>(points.x.size());
  for (int i = 1; i <= st.NDATA; ++i) {
    st.XDATA(i) = points.x[static_cast<std::size_t>(i - 1)];
    st.YDATA(i) = points.y[static_cast<std::size_t>(i - 1)];
  }
  const std::vector<tess::samples::ParameterRow> rows = tess::samples::sample_parameter_rows(sample_of(form));
  for (int i = 1; i <= st.NPARM && i <= static_cast<int>(rows.size()); ++i) {
    const tess::samples::ParameterRow& r = rows[static_cast<std::size_t>(i - 1)];
    st.GUESS(i) = r.guess;
    st.DELTA(i) = r.spread;
    st.PMIN(i) = r.min;
    st.PMAX(i) = r.max;
  }
  st.NVERT = 10;
}

// A different start complex for every run.
void next_seed(tess::FixedClock& clock, long run) {
  clock.time.hundredths = static_cast<int>(run % 100);
  clock.time.second = static_cast<int>((run / 100) % 60);
}

void BM_COMPLEXOPT(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  auto st = std::make_unique<AnalysisState>();
  load_state(*st, form);
  auto work = std::make_unique<tess::OptimiserWork>();
  tess::FixedClock clock;
  long evaluations = 0, iterations = 0, runs = 0;
  auto objective = [&](const double* p) {
    ++evaluations;
    return tess::FUNC(*st, p, nullptr);
  };
  const tess::OptimiserProblem problem{.objective = objective,
                                       .NV = st->NVERT,
                                       .N = st->NPARM,
                                       .X0 = st->GUESS.at(1),
                                       .DELTA = st->DELTA.at(1),
                                       .XMIN = st->PMIN.at(1),
                                       .XMAX = st->PMAX.at(1),
                                       .clock = clock};
  tess::OptimiserResult result{.history = *st};
  for (auto _ : state) {
    next_seed(clock, runs++);
    tess::COMPLEXOPT(*work, problem, result);
    iterations += result.NITER;
  }
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
  state.counters["iterations"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kAvgIterations);
  state.counters["per_evaluation"] = benchmark::Counter(
      static_cast<double>(evaluations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(tess::MODELNAMES(form).data());
}

void BM_ESTIMATE(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  auto st = std::make_unique<AnalysisState>();
  st->MODOPT = form;
  st->NPARM = tess::NPARMS(form);
  auto work = std::make_unique<tess::OptimiserWork>();
  tess::UniformGenerator uniform;
  tess::FixedClock clock;
  tess::CaptureConsole console;
  tess::Dialog dialog{tess::res::main_dialog()};
  tess::Graphics graphics;  // no screen: the graph calls draw nothing
  graphics.set_dialog(&dialog);
  dialog.user_paste(tess::id::GRID_DATA, 1, 1, tess::samples::sample_data(sample_of(form)));
  dialog.user_paste(tess::id::GRID_PARMS, 1, 1, tess::samples::sample_parameters(sample_of(form)));
  tess::Context ctx{console, uniform, clock, dialog, graphics, *work, {}};
  long runs = 0, iterations = 0;
  for (auto _ : state) {
    next_seed(clock, runs++);
    console.lines.clear();
    tess::ESTIMATE(*st, ctx);
    iterations += st->NITER;
  }
  state.counters["iterations"] =
      benchmark::Counter(static_cast<double>(iterations), benchmark::Counter::kAvgIterations);
  state.SetLabel(tess::MODELNAMES(form).data());
}

BENCHMARK(BM_COMPLEXOPT)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ESTIMATE)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

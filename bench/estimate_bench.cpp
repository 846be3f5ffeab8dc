// One estimation per form on the samples: the optimiser on the likelihood
// alone, and the whole Estimate Parameters command (grids, console, graph
// calls). The clock moves between runs, so the figures average over start
// complexes; the counters give evaluations and iterations per estimation.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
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
#include "state/analysis_state.h"
#include "toolkit/dialog.h"
#include "toolkit/graphics.h"

namespace {

using tess::AnalysisState;

char sample_of(int form) { return static_cast<char>('A' + form - 1); }

std::string read_without_header(char model, const char* kind) {
  std::ifstream in(std::string(TESS_SAMPLES) + "/model" + model + "-" + kind + ".tsv");
  std::string header;
  std::getline(in, header);
  std::ostringstream rest;
  rest << in.rdbuf();
  return rest.str();
}

void load_state(AnalysisState& st, int form) {
  st.MODOPT = form;
  st.NPARM = tess::NPARMS(form);
  std::istringstream data(read_without_header(sample_of(form), "data"));
  float x = 0, y = 0;
  st.NDATA = 0;
  while (data >> x >> y) {
    ++st.NDATA;
    st.XDATA(st.NDATA) = static_cast<double>(x);
    st.YDATA(st.NDATA) = static_cast<double>(y);
  }
  std::istringstream parms(read_without_header(sample_of(form), "parameters"));
  for (int i = 1; i <= st.NPARM; ++i) parms >> st.GUESS(i) >> st.DELTA(i) >> st.PMIN(i) >> st.PMAX(i);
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
  dialog.user_paste(tess::id::GRID_DATA, 1, 1, read_without_header(sample_of(form), "data"));
  dialog.user_paste(tess::id::GRID_PARMS, 1, 1, read_without_header(sample_of(form), "parameters"));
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

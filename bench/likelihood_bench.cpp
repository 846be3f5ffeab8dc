// The likelihood per data point for each form on the 36 sample points, and
// beside it the floor: the bare mathematical calls that one point of the
// form needs (pows, log10, exp, log, as in the formula), on the same
// arguments. FUNC's cost per point divided by the floor's is its overhead.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "numerics/likelihood.h"
#include "numerics/model_forms.h"
#include "runtime/fp_mode.h"
#include "sample_files/sample_files.h"
#include "state/analysis_state.h"

namespace {

using tess::AnalysisState;

using tess::samples::sample_of;

struct Sample {
  std::vector<double> x, y;
  double guess[4] = {};
};

Sample read_sample(char model) {
  Sample s;
  tess::samples::Points points = tess::samples::sample_points(model);
  s.x = std::move(points.x);
  s.y = std::move(points.y);
  const std::vector<tess::samples::ParameterRow> rows = tess::samples::sample_parameter_rows(model);
  for (std::size_t i = 0; i < 4 && i < rows.size(); ++i) s.guess[i] = rows[i].guess;
  return s;
}

void load(AnalysisState& st, const Sample& s, int form) {
  st.MODOPT = form;
  st.NPARM = tess::NPARMS(form);
  st.NDATA = static_cast<int>(s.x.size());
  for (int i = 1; i <= st.NDATA; ++i) {
    st.XDATA(i) = s.x[static_cast<std::size_t>(i - 1)];
    st.YDATA(i) = s.y[static_cast<std::size_t>(i - 1)];
  }
}

void per_point(benchmark::State& state, std::size_t points) {
  state.counters["per_point"] =
      benchmark::Counter(static_cast<double>(points),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FUNC(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  const Sample s = read_sample(sample_of(form));
  auto st = std::make_unique<AnalysisState>();
  load(*st, s, form);
  double P[6] = {s.guess[0], s.guess[1], s.guess[2], s.guess[3]};
  for (auto _ : state) {
    benchmark::DoNotOptimize(P);
    benchmark::DoNotOptimize(tess::FUNC(*st, P, nullptr));
  }
  per_point(state, s.x.size());
  state.SetLabel(tess::MODELNAMES(form).data());
}

// The arguments of every call of every point, prepared beforehand, so the
// timed loop holds the calls alone.
struct CallArguments {
  std::vector<double> pow10_x, pow_base, pow_exp, pow10_neg, log10_arg, exp_arg, log_arg;
};

CallArguments call_arguments(const Sample& s, int form, const double* P, int nparm) {
  CallArguments a;
  const double pi = 3.14159265;
  const double sd = P[nparm - 1];
  const double c1 = sd * std::sqrt(pi + pi), c2 = -(2 * sd * sd);
  const double cap = 0.9999 * P[0];
  const double pa = std::pow(10.0, P[0]), pc = std::pow(10.0, P[2]);
  for (std::size_t i = 0; i < s.x.size(); ++i) {
    const double x = cap < s.x[i] ? cap : s.x[i];
    double pred = 0;
    switch (form) {
      case 1:
        pred = P[0] + x * P[1];
        break;
      case 2: {
        const double b = std::pow(10.0, x);
        const double r = std::pow(b / pc, P[1]);
        const double q = std::pow(10.0, -r);
        a.pow10_x.push_back(x);
        a.pow_base.push_back(b / pc);
        a.pow_exp.push_back(P[1]);
        a.pow10_neg.push_back(-r);
        a.log10_arg.push_back(pa * (1.0 - q));
        pred = std::log10(pa * (1.0 - q));
        break;
      }
      case 3:
        pred = P[0] - pc / (x - P[1]);
        break;
      case 4: {
        const double b = std::pow(10.0, x);
        const double r = std::pow(b / (pc + b), P[1]);
        a.pow10_x.push_back(x);
        a.pow_base.push_back(b / (pc + b));
        a.pow_exp.push_back(P[1]);
        a.log10_arg.push_back(r * pa);
        pred = std::log10(r * pa);
        break;
      }
      default: {
        const double v = x * P[1] + P[2];
        pred = P[0] < v ? P[0] : v;
      }
    }
    const double d = s.y[i] - pred;
    a.exp_arg.push_back(d * d / c2);
    a.log_arg.push_back(std::exp(d * d / c2) / c1);
  }
  return a;
}

void BM_Floor(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  const Sample s = read_sample(sample_of(form));
  const double P[4] = {s.guess[0], s.guess[1], s.guess[2], s.guess[3]};
  const CallArguments a = call_arguments(s, form, P, tess::NPARMS(form));
  const std::size_t n = s.x.size();
  for (auto _ : state) {
    double acc = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!a.pow10_x.empty()) acc += std::pow(10.0, a.pow10_x[i]);
      if (!a.pow_base.empty()) acc += std::pow(a.pow_base[i], a.pow_exp[i]);
      if (!a.pow10_neg.empty()) acc += std::pow(10.0, a.pow10_neg[i]);
      if (!a.log10_arg.empty()) acc += std::log10(a.log10_arg[i]);
      acc += std::exp(a.exp_arg[i]);
      acc += std::log(a.log_arg[i]);
    }
    benchmark::DoNotOptimize(acc);
  }
  per_point(state, n);
  state.SetLabel(tess::MODELNAMES(form).data());
}

void BM_PREDICT(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  const Sample s = read_sample(sample_of(form));
  auto st = std::make_unique<AnalysisState>();
  load(*st, s, form);
  for (int i = 1; i <= 4; ++i) st->PT(i) = s.guess[i - 1];
  for (auto _ : state) {
    double acc = 0;
    for (double x : s.x) acc += tess::PREDICT(*st, x);
    benchmark::DoNotOptimize(acc);
  }
  per_point(state, s.x.size());
  state.SetLabel(tess::MODELNAMES(form).data());
}

// The formula written out with nothing hoisted: every power of ten taken at
// every point. Shows what hoisting and the per-point cache save.
double straight_prediction(int form, const double* p, double x) {
  switch (form) {
    case 1:
      return p[0] + x * p[1];
    case 2: {
      const double a = std::pow(10.0, p[0]), b = std::pow(10.0, x), c = std::pow(10.0, p[2]);
      const double r = std::pow(b / c, p[1]);
      return std::log10(a * (1.0 - std::pow(10.0, -r)));
    }
    case 3:
      return p[0] - std::pow(10.0, p[2]) / (x - p[1]);
    case 4: {
      const double b = std::pow(10.0, x), a = std::pow(10.0, p[0]), c = std::pow(10.0, p[2]);
      return std::log10(std::pow(b / (c + b), p[1]) * a);
    }
    default: {
      const double v = x * p[1] + p[2];
      return p[0] < v ? p[0] : v;
    }
  }
}

void BM_Straight(benchmark::State& state) {
  tess::set_fp_mode();
  const int form = static_cast<int>(state.range(0));
  const Sample s = read_sample(sample_of(form));
  const int nparm = tess::NPARMS(form);
  double P[4] = {s.guess[0], s.guess[1], s.guess[2], s.guess[3]};
  for (auto _ : state) {
    benchmark::DoNotOptimize(P);
    const double pi = 3.14159265;
    double sum = 0;
    for (std::size_t i = 0; i < s.x.size(); ++i) {
      const double sd = P[nparm - 1];
      const double cap = 0.9999 * P[0];
      const double x = cap < s.x[i] ? cap : s.x[i];
      const double pred = straight_prediction(form, P, x);
      const double d = s.y[i] - pred;
      sum -= std::log(std::exp(d * d / -(2 * sd * sd)) / (sd * std::sqrt(pi + pi)));
    }
    benchmark::DoNotOptimize(sum);
  }
  per_point(state, s.x.size());
  state.SetLabel(tess::MODELNAMES(form).data());
}

BENCHMARK(BM_FUNC)->DenseRange(1, 5);
BENCHMARK(BM_Straight)->DenseRange(1, 5);
BENCHMARK(BM_Floor)->DenseRange(1, 5);
BENCHMARK(BM_PREDICT)->DenseRange(1, 5);

}  // namespace

BENCHMARK_MAIN();

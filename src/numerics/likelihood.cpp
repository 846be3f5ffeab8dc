#include "numerics/likelihood.h"

#include <cmath>
#include <span>
#include <type_traits>

#include "numerics/model_forms.h"
#include "numerics/normal_density.h"

namespace tess {
namespace {

constexpr double kCapFactor = 0.9999;

// The powers of ten of the points' x: 10^cap, taken once, for capped points;
// otherwise 10^XDATA(i) from the cache, which is refreshed wherever its key
// is not XDATA(i) (equal keys give the same power: +0 and -0 both give 1).
void pow10_of_x(AnalysisState& s, double cap, double* w) {
  XPow10Cache& cache = s.x_pow10;
  double cap_pow = 0;
  bool have_cap_pow = false;
  for (int i = 1; i <= s.NDATA; ++i) {
    const double xi = s.XDATA(i);
    double b;
    if (cap < xi) {
      if (!have_cap_pow) {
        cap_pow = std::pow(kTen, cap);
        have_cap_pow = true;
      }
      b = cap_pow;
    } else if (cache.key(i) == xi) {
      b = cache.pow(i);
    } else {
      b = std::pow(kTen, xi);
      cache.key(i) = xi;
      cache.pow(i) = b;
    }
    w[i - 1] = b;
  }
}

// -sum of ln(density) over the data set, the prediction of the last point in
// last_pred. The density, like each stage of the form, runs over all points
// before the next step; it is formed first and its logarithm taken
// afterwards (a density that underflows gives +infinity), and the sum runs
// in point order.
template <class Form>
double sum_terms(AnalysisState& s, const NormalDensity& density, double cap, double& last_pred) {
  const FormParameters k = form_parameters<Form>(s.PT(1), s.PT(2), s.PT(3));
  const int n = s.NDATA;
  double w[MAXDATA];  // what each point has reached so far
  if constexpr (Form::pow10_x) {
    pow10_of_x(s, cap, w);
  } else {
    // A NaN cap compares false: the point keeps its own x.
    for (int i = 0; i < n; ++i) w[i] = cap < s.XDATA(i + 1) ? cap : s.XDATA(i + 1);
  }
  form_values<Form>(k, w, n);
  last_pred = n >= 1 ? w[n - 1] : 0;

  for (int i = 0; i < n; ++i) {
    w[i] = density(s.YDATA(i + 1) - w[i]);
  }
  double sum = 0;
  for (int i = 0; i < n; ++i) sum -= std::log(w[i]);
  return sum;
}

}  // namespace

double FUNC(AnalysisState& s, const double* P, LikelihoodTrace* trace) {
  const int nparm = s.NPARM;
  const int kfix = s.KFIX;
  const bool fixed = kfix >= 1 && kfix <= nparm;

  // P may be PT itself: read it whole before PT is written.
  double p[MAXCOORD];
  const int nread = fixed ? nparm - 1 : nparm;
  for (int i = 0; i < nread; ++i) p[i] = P[i];
  if (fixed) {
    for (int i = 1; i < kfix; ++i) s.PT(i) = p[i - 1];
    s.PT(kfix) = s.CLVALUE;
    for (int i = kfix + 1; i <= nparm; ++i) s.PT(i) = p[i - 2];
  } else {
    for (int i = 1; i <= nparm; ++i) s.PT(i) = p[i - 1];
  }

  double sum = 0;
  double last_pred = 0;
  if (s.NDATA >= 1) {
    const double sd = s.PT(nparm);
    const NormalDensity density(sd);
    const double cap = kCapFactor * s.PT(1);
    sum = visit_form(s.MODOPT, [&]<class Form>(std::type_identity<Form>) {
      return sum_terms<Form>(s, density, cap, last_pred);
    });
  }

  if (fixed && s.TRACE && trace)
    trace->fixed_parameter(s.NDATA, sum, std::span<const double, 4>(s.PT.at(1), 4), last_pred);
  return sum;
}

double PREDICT(const AnalysisState& s, double x) {
  return visit_form(s.MODOPT, [&]<class Form>(std::type_identity<Form>) {
    const FormParameters k = form_parameters<Form>(s.PT(1), s.PT(2), s.PT(3));
    return form_value<Form>(k, Form::pow10_x ? std::pow(kTen, x) : x);
  });
}

}  // namespace tess

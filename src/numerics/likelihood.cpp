#include "numerics/likelihood.h"

#include <cmath>
#include <span>

#include "numerics/normal_density.h"

namespace tess {
namespace {

constexpr double kCapFactor = 0.9999;
constexpr double kTen = 10.0;

// What a form needs of the trial vector, powers of ten of P1 and P3 taken once.
struct FormParameters {
  double p1, p2, p3;
  double a;  // 10^P1
  double c;  // 10^P3
};

FormParameters form_parameters(const AnalysisState& s, int form) {
  FormParameters k{s.PT(1), s.PT(2), s.PT(3), 0, 0};
  if (form == 2 || form == 4) k.a = std::pow(kTen, k.p1);
  if (form >= 2 && form <= 4) k.c = std::pow(kTen, k.p3);
  return k;
}

// The forms, each grouped in the one order that gives the published digits
// (floating-point sums depend on their grouping); b is 10^x for the two
// forms that need it. None is rewritten algebraically: form 2 is not P1 plus
// a logarithm, form 4 not a difference of logarithms.
template <int Form>
inline double form_value(const FormParameters& k, double x, double b) {
  if constexpr (Form == 1) {
    return k.p1 + x * k.p2;
  } else if constexpr (Form == 2) {
    const double r = std::pow(b / k.c, k.p2);
    const double q = std::pow(kTen, -r);
    return std::log10(k.a * (1.0 - q));
  } else if constexpr (Form == 3) {
    return k.p1 - k.c / (x - k.p2);
  } else if constexpr (Form == 4) {
    const double r = std::pow(b / (k.c + b), k.p2);
    return std::log10(r * k.a);
  } else if constexpr (Form == 5) {
    const double v = x * k.p2 + k.p3;
    return k.p1 < v ? k.p1 : v;
  } else {
    return 0;
  }
}

constexpr bool needs_pow10_x(int form) { return form == 2 || form == 4; }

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
// last_pred. Each point goes through exactly the operations of form_value
// and of the density, but stage by stage over all points: the calls of
// different points are independent, so the processor overlaps them. The
// density is formed first and its logarithm taken afterwards (a density that
// underflows gives +infinity), and the sum runs in point order.
template <int Form>
double sum_terms(AnalysisState& s, const FormParameters& k, const NormalDensity& density, double cap,
                 double& last_pred) {
  const int n = s.NDATA;
  double w[MAXDATA];  // what each point has reached so far
  if constexpr (needs_pow10_x(Form)) {
    pow10_of_x(s, cap, w);
  } else {
    // A NaN cap compares false: the point keeps its own x.
    for (int i = 0; i < n; ++i) w[i] = cap < s.XDATA(i + 1) ? cap : s.XDATA(i + 1);
  }

  if constexpr (Form == 1) {
    for (int i = 0; i < n; ++i) w[i] = k.p1 + w[i] * k.p2;
  } else if constexpr (Form == 2) {
    for (int i = 0; i < n; ++i) w[i] = std::pow(w[i] / k.c, k.p2);
    for (int i = 0; i < n; ++i) w[i] = std::pow(kTen, -w[i]);
    for (int i = 0; i < n; ++i) w[i] = std::log10(k.a * (1.0 - w[i]));
  } else if constexpr (Form == 3) {
    for (int i = 0; i < n; ++i) w[i] = k.p1 - k.c / (w[i] - k.p2);
  } else if constexpr (Form == 4) {
    for (int i = 0; i < n; ++i) w[i] = std::pow(w[i] / (k.c + w[i]), k.p2);
    for (int i = 0; i < n; ++i) w[i] = std::log10(w[i] * k.a);
  } else if constexpr (Form == 5) {
    for (int i = 0; i < n; ++i) {
      const double v = w[i] * k.p2 + k.p3;
      w[i] = k.p1 < v ? k.p1 : v;
    }
  } else {
    for (int i = 0; i < n; ++i) w[i] = 0;
  }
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
    const FormParameters k = form_parameters(s, s.MODOPT);
    switch (s.MODOPT) {
      case 1:
        sum = sum_terms<1>(s, k, density, cap, last_pred);
        break;
      case 2:
        sum = sum_terms<2>(s, k, density, cap, last_pred);
        break;
      case 3:
        sum = sum_terms<3>(s, k, density, cap, last_pred);
        break;
      case 4:
        sum = sum_terms<4>(s, k, density, cap, last_pred);
        break;
      case 5:
        sum = sum_terms<5>(s, k, density, cap, last_pred);
        break;
      default:
        sum = sum_terms<0>(s, k, density, cap, last_pred);
        break;
    }
  }

  if (fixed && s.TRACE && trace)
    trace->fixed_parameter(s.NDATA, sum, std::span<const double, 4>(s.PT.at(1), 4), last_pred);
  return sum;
}

double PREDICT(const AnalysisState& s, double x) {
  const int form = s.MODOPT;
  if (form < 1 || form > 5) return 0;
  const FormParameters k = form_parameters(s, form);
  const double b = needs_pow10_x(form) ? std::pow(kTen, x) : 0;
  switch (form) {
    case 1:
      return form_value<1>(k, x, b);
    case 2:
      return form_value<2>(k, x, b);
    case 3:
      return form_value<3>(k, x, b);
    case 4:
      return form_value<4>(k, x, b);
    default:
      return form_value<5>(k, x, b);
  }
}

}  // namespace tess

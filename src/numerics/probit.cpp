#include "numerics/probit.h"

#include <cmath>

namespace tess {
namespace {

constexpr double kP = 0.2316419;
constexpr double kB1 = 0.31938153;
// Ten decimals, not the full double value: the deviates depend on it.
constexpr double kInvSqrt2Pi = 0.3989422804;
constexpr double kB2 = -0.356563782;
constexpr double kB3 = 1.781477937;
constexpr double kB4 = -1.821255978;
constexpr double kB5 = 1.330274429;

// Single-precision thresholds, widened; they are not symmetric about 0.5.
const double kLowCut = double(3.0e-7f);
const double kHighCut = double(0.9999997f);

constexpr int kHalvings = 20;

}  // namespace

double probit_phi(double t) {
  const double s = 1.0 / (kP * t + 1.0);
  return 1.0 -
         (std::exp(-(0.5 * t * t)) * kInvSqrt2Pi * s) * (kB1 + s * (kB2 + s * (kB3 + s * (kB4 + s * kB5))));
}

double PROBIT(const double& u) {
  if (u < kLowCut) return -5.0;
  if (u > kHighCut) return 5.0;
  const double d = u > 0.5 ? u : 1.0 - u;
  double lo = 1.0;
  double hi = 5.0;
  if (probit_phi(1.0) > d) {
    lo = 0.0;
    hi = 1.0;
  }
  // Fixed count, no tolerance: the result is always the last midpoint.
  double mid = 0.0;
  for (int i = 1; i <= kHalvings; ++i) {
    mid = (lo + hi) * 0.5;
    if (probit_phi(mid) > d)
      hi = mid;
    else
      lo = mid;
  }
  return u > 0.5 ? mid : -mid;
}

}  // namespace tess

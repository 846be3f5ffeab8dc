#pragma once
// The normal density, for the likelihood of a fit and of the null model.
#include <cmath>

namespace tess {

// Eight decimals, not the double nearest pi: the density's factor is
// sqrt(pi + pi) = 2.5066282731988805, and every printed likelihood shows it.
inline constexpr double kPi = 3.14159265;

// The density of a deviation d for the standard deviation sd, its two
// constants taken once: exp(d * d / -(2 sd sd)) / (sd sqrt(pi + pi)). The
// density is formed whole and its logarithm left to the caller, so one that
// underflows gives an infinite negative log-likelihood.
class NormalDensity {
 public:
  explicit NormalDensity(double sd) : c1_(sd * std::sqrt(kPi + kPi)), c2_(-(2 * sd * sd)) {}
  double operator()(double d) const { return std::exp(d * d / c2_) / c1_; }

 private:
  double c1_;
  double c2_;
};

}  // namespace tess

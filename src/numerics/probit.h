#pragma once

namespace tess {

// The standard normal deviate z with Phi(z) = u, by bisection on the
// Abramowitz and Stegun 26.2.17 approximation; tails cut at +-5.
double PROBIT(const double& u);

// The 26.2.17 approximation of the standard normal distribution function,
// for t >= 0, as PROBIT inverts it.
double probit_phi(double t);

}  // namespace tess

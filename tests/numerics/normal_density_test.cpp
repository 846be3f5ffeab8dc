#include "numerics/normal_density.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tess {
namespace {

// Pinned values: the null model computes its density as
// exp(-(d * d) / (2 sd sd)) / (sqrt(pi + pi) sd), the likelihood as
// exp(d * d / -(2 sd sd)) / (sd sqrt(pi + pi)); both orders give these bits.
struct DensityCase {
  double sd, d, density;
};

constexpr DensityCase kCases[] = {
    {1.0, 0.0, 0.39894228062936166},   {1.0, 1.0, 0.24197072465738925},
    {0.2, 0.5, 0.08764150251791522},   {0.05, -0.3, 1.2151765706589322e-07},
    {2.5, 3.75, 0.051807038295955773}, {0.01, 1.0, 0.0},  // underflows: the log-likelihood is infinite
};

TEST(NormalDensity, PinnedValues) {
  for (const DensityCase& c : kCases) {
    EXPECT_EQ(NormalDensity(c.sd)(c.d), c.density) << c.sd << " " << c.d;
    EXPECT_EQ(NormalDensity(c.sd)(-c.d), c.density) << c.sd << " " << -c.d;
  }
}

TEST(NormalDensity, FactorIsFromPiToEightDecimals) {
  EXPECT_EQ(kPi, 3.14159265);
  EXPECT_EQ(1.0 / NormalDensity(1.0)(0.0), 2.5066282731988805);
}

TEST(NormalDensity, NoSpreadGivesNoNumber) {
  // 0 / 0 at the mean; elsewhere exp(-inf) / 0.
  EXPECT_TRUE(std::isnan(NormalDensity(0.0)(0.0)));
  EXPECT_TRUE(std::isnan(NormalDensity(0.0)(0.5)));
}

}  // namespace
}  // namespace tess

#include "numerics/probit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace tess {
namespace {

constexpr double kTwoM20 = 9.5367431640625e-07;    // 2^-20
constexpr double kTwoM18 = 3.814697265625e-06;     // 2^-18
constexpr double kTwoM31 = 4.656612873077393e-10;  // 2^-31

struct Pinned {
  double u;
  double z;
};

TEST(Probit, PinnedValues) {
  const Pinned cases[] = {
      {0.5, -kTwoM20},
      {0.5 + kTwoM31, kTwoM20},
      {0.975, 1.9599647521972656},
      {0.025, -1.9599647521972656},
      {0.9, 1.2815513610839844},
      {0.999, 3.090251922607422},
      {0.05194643698632717, -1.6262702941894531},
      // The thresholds themselves still bisect.
      {3.000000106112566e-07, -4.991519927978516},
      {0.9999997019767761, 4.992794036865234},
      // Beyond them the tails are cut.
      {std::nextafter(3.000000106112566e-07, 0.0), -5.0},
      {std::nextafter(0.9999997019767761, 1.0), 5.0},
      {0.0, -5.0},
      {0.99999988079071044921875, 5.0},
  };
  for (const Pinned& c : cases) {
    const double u = c.u;
    EXPECT_EQ(PROBIT(u), c.z) << "u = " << c.u;
    EXPECT_EQ(u, c.u);  // passed by reference, left alone
  }
}

TEST(Probit, ThresholdsAreTheWidenedSingles) {
  EXPECT_EQ(double(3.0e-7f), 3.000000106112566e-07);
  EXPECT_EQ(double(0.9999997f), 0.9999997019767761);
  EXPECT_EQ(double(0.9999997f), 1.0 - 5.0 * std::ldexp(1.0, -24));
}

TEST(Probit, PhiOfOneChoosesTheBracket) {
  EXPECT_EQ(probit_phi(1.0), 0.8413447404374382);
  // At Phi(1) the search works on [1, 5], just below it on [0, 1].
  const double at = 0.8413447404374382;
  const double below = std::nextafter(at, 0.0);
  const double z_at = PROBIT(at);
  const double z_below = PROBIT(below);
  EXPECT_GT(z_at, 1.0);
  EXPECT_LT(z_below, 1.0);
  EXPECT_EQ(std::fmod((z_at - 1.0) / kTwoM18, 2.0), 1.0);
  EXPECT_EQ(std::fmod(z_below / kTwoM20, 2.0), 1.0);
}

TEST(Probit, ResultIsTheTwentiethMidpoint) {
  // [0, 1] gives an odd multiple of 2^-20; [1, 5] one plus an odd multiple of 2^-18.
  const double us[] = {0.5, 0.6, 0.7, 0.8, 0.84, 0.85, 0.9, 0.95, 0.99, 0.9999, 0.1, 0.3};
  for (double u : us) {
    const double a = std::fabs(PROBIT(u));
    if (a < 1.0)
      EXPECT_EQ(std::fmod(a / kTwoM20, 2.0), 1.0) << u;
    else
      EXPECT_EQ(std::fmod((a - 1.0) / kTwoM18, 2.0), 1.0) << u;
    EXPECT_LT(a, 5.0) << u;
  }
}

TEST(Probit, SymmetricForDrawsOfTheGenerator) {
  // Every draw is a multiple of 2^-31, so 1 - u is exact.
  int checked = 0;
  for (std::int64_t k = 1; k < (std::int64_t{1} << 31); k += 104729 * 7) {
    const double u = static_cast<double>(k) * kTwoM31;
    const double v = 1.0 - u;
    if (u == 0.5 || (u >= 2.980232238769531e-07 && u < 3.000000106112566e-07)) continue;
    ASSERT_EQ(PROBIT(u), -PROBIT(v)) << "k = " << k;
    ++checked;
  }
  EXPECT_GT(checked, 2000);
  // Near the tails, where the thresholds differ.
  for (std::int64_t k : {1, 2, 639, 645, 646, 647, 648, 700, 100000}) {
    const double u = static_cast<double>(k) * kTwoM31;
    const double v = 1.0 - u;
    if (u >= 2.980232238769531e-07 && u < 3.000000106112566e-07) continue;
    EXPECT_EQ(PROBIT(u), -PROBIT(v)) << "k = " << k;
  }
}

TEST(Probit, AsymmetricJustBelowTheLowerThreshold) {
  // 640 * 2^-31: clamped below, while 1 - u still bisects.
  const double u = 2.980232238769531e-07;
  EXPECT_EQ(u, 640.0 * kTwoM31);
  EXPECT_EQ(PROBIT(u), -5.0);
  const double v = 1.0 - u;
  EXPECT_LT(PROBIT(v), 5.0);
  EXPECT_GT(PROBIT(v), 4.9);
}

}  // namespace
}  // namespace tess

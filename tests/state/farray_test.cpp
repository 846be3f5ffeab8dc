#include "state/farray.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "runtime/check.h"

namespace tess {
namespace {

// Shaped like the analysis' tables: IERR(0..7), XC(1..6, 1..200),
// HIST(0..500, 1..6, 1..2).
using Ierr = FArray<int, 0, 7>;
using Xc = FArray2<double, 1, 6, 1, 200>;
using Hist = FArray3<double, 0, 500, 1, 6, 1, 2>;

TEST(FArrayTest, TheBoundsThemselvesAreInside) {
  static Ierr ierr;
  static Xc xc;
  static Hist hist;
  ierr(0) = 1;
  ierr(7) = 2;
  xc(1, 1) = 3;
  xc(6, 200) = 4;
  hist(0, 1, 1) = 5;
  hist(500, 6, 2) = 6;
  const Ierr& ci = ierr;
  const Xc& cx = xc;
  const Hist& ch = hist;
  EXPECT_EQ(ci(0) + ci(7), 3);
  EXPECT_EQ(cx(1, 1) + cx(6, 200), 7);
  EXPECT_EQ(ch(0, 1, 1) + ch(500, 6, 2), 11);
  // First index fastest: one vertex XC(1..6, j) is contiguous.
  EXPECT_EQ(xc.at(1, 2) - xc.at(6, 1), 1);
}

struct OutOfBounds {
  const char* name;
  std::function<double()> touch;
  friend void PrintTo(const OutOfBounds& c, std::ostream* os) { *os << c.name; }
};

class FArrayBoundsTest : public ::testing::TestWithParam<OutOfBounds> {};

TEST_P(FArrayBoundsTest, AnIndexOutsideItsBoundsFailsTheCheck) {
  if (!kChecksOn) GTEST_SKIP() << "invariant checks are off in this build";
  EXPECT_DEATH(GetParam().touch(), "check failed: .*<= Hi");
}

Ierr& ierr() {
  static Ierr a;
  return a;
}
Xc& xc() {
  static Xc a;
  return a;
}
Hist& hist() {
  static Hist a;
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FArrayBoundsTest,
    ::testing::Values(OutOfBounds{"BelowTheFirst", [] { return double(ierr()(-1)); }},
                      OutOfBounds{"PastTheLast", [] { return double(ierr()(8)); }},
                      OutOfBounds{"PastTheLastRead", [] { return double(std::as_const(ierr())(8)); }},
                      OutOfBounds{"FirstIndexBelow", [] { return xc()(0, 1); }},
                      OutOfBounds{"FirstIndexPast", [] { return xc()(7, 1); }},
                      OutOfBounds{"SecondIndexBelow", [] { return xc()(1, 0); }},
                      OutOfBounds{"SecondIndexPastRead", [] { return std::as_const(xc())(1, 201); }},
                      OutOfBounds{"RowPastTheTable", [] { return hist()(501, 1, 1); }},
                      OutOfBounds{"RowBelowTheTable", [] { return hist()(-1, 1, 1); }},
                      OutOfBounds{"ParameterPast", [] { return hist()(0, 7, 1); }},
                      OutOfBounds{"ColumnBelow", [] { return hist()(0, 1, 0); }},
                      OutOfBounds{"ColumnPastRead", [] { return std::as_const(hist())(0, 1, 3); }},
                      OutOfBounds{"PointerPastTheLast", [] { return *xc().at(7, 200); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tess

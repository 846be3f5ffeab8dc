/*
 * Runs TESS_CHECK once with a true condition and, in a death test, with a false one whose message
 * must carry file, line and condition text.
 */
#include "runtime/check.h"

#include <gtest/gtest.h>

namespace tess {
namespace {

TEST(CheckTest, APassingCheckGoesOn) {
  int reached = 0;
  TESS_CHECK(reached == 0);
  reached = 1;
  EXPECT_EQ(reached, 1);
}

TEST(CheckTest, AFailedCheckNamesItsConditionAndPlaceAndAborts) {
  if (!kChecksOn) GTEST_SKIP() << "invariant checks are off in this build";
  const int three = 3;
  EXPECT_DEATH(TESS_CHECK(1 + 1 == three), "check_test\\.cpp:[0-9]+: check failed: 1 \\+ 1 == three");
}

}  // namespace
}  // namespace tess

#include "runtime/member_count.h"

#include <gtest/gtest.h>

#include <string>

#include "state/farray.h"
#include "state/fixed_text.h"

namespace tess {
namespace {

struct Empty {};
struct Scalars {
  int a = 1;
  double b = 2;
  bool c = false;
};
// Members of the kinds the analysis state holds: arrays with bounds, texts,
// records of their own, a class with a constructor.
struct Nested {
  Scalars inner;
  int n;
};
struct WithConstructor {
  WithConstructor() : v(3) {}
  int v;
};
struct Mixed {
  FArray<double, 1, 4> x;
  FArray2<int, 1, 4, 0, 4> flags;
  FArray3<double, 0, 5, 1, 6, 1, 2> hist;
  FText<30> text;
  Nested nested;
  WithConstructor made;
  std::string s;
};

static_assert(member_count<Empty>() == 0);
static_assert(member_count<Scalars>() == 3);
static_assert(member_count<Nested>() == 2);
static_assert(member_count<Mixed>() == 7);

TEST(MemberCount, CountsTheMembersOfAnAggregate) {
  EXPECT_EQ(member_count<Scalars>(), 3u);
  EXPECT_EQ(member_count<Mixed>(), 7u);
}

}  // namespace
}  // namespace tess

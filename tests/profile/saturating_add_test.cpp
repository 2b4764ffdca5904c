/*
 * Runs a table of int pairs through saturatingAdd, expecting sums beyond either limit to stop at
 * that limit and others to be exact.
 */
#include "profile/saturating_add.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
struct AddCase {
  int a, b, sum;
};

TEST(SaturatingAdd, StopsAtTheEdgesOfTheTypeAndIsExactInside) {
  const AddCase cases[] = {
      {2147000000, 1000000, INT_MAX},  // a coin pack on a nearly full purse
      {INT_MAX, 1, INT_MAX},
      {INT_MAX - 1, 1, INT_MAX},
      {INT_MAX - 2, 1, INT_MAX - 1},
      {INT_MIN, -1, INT_MIN},
      {INT_MIN + 5, -10, INT_MIN},
      {INT_MAX, INT_MIN, -1},
      {-5, 3, -2},
      {0, 0, 0},
  };
  for (const AddCase& c : cases) EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
  // Checked at compile time, so the function must stay constexpr and accept long long.
  static_assert(saturatingAdd(LLONG_MAX, 1LL) == LLONG_MAX);
}
}  // namespace

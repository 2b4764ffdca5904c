// Scenery footprints: a rectangle is taken only where no earlier one lies, wherever on the map
// (negative coordinates and chunk edges included).
#include <gtest/gtest.h>

#include "content/world/roadside.h"

namespace {

struct Placement {
  Vector3 centre;
  float yawDegrees;
  Vector2 halfExtents;
};

struct Case {
  const char* what;
  Placement first, second;
  bool secondTaken;
};

const Case kCases[] = {
    {"apart", {{0, 0, 0}, 0, {2, 2}}, {{10, 0, 0}, 0, {2, 2}}, true},
    {"overlapping", {{0, 0, 0}, 0, {2, 2}}, {{3, 0, 0}, 0, {2, 2}}, false},
    {"inside", {{0, 0, 0}, 0, {8, 8}}, {{1, 0, 1}, 0, {1, 1}}, false},
    {"overlapping at negative coordinates", {{-100, 0, -37}, 0, {2, 2}}, {{-97, 0, -37}, 0, {2, 2}}, false},
    {"apart at negative coordinates", {{-100, 0, -37}, 0, {2, 2}}, {{-90, 0, -37}, 0, {2, 2}}, true},
    {"overlapping across a chunk edge", {{62, 0, 62}, 0, {3, 3}}, {{66, 0, 66}, 0, {3, 3}}, false},
    {"overlapping across the origin's chunk edge", {{-2, 0, -2}, 0, {3, 3}}, {{2, 0, 2}, 0, {3, 3}}, false},
    {"turned into an earlier one", {{0, 0, 0}, 0, {1, 10}}, {{6, 0, 0}, 90, {1, 10}}, false},
    {"turned clear of an earlier one", {{0, 0, 0}, 0, {1, 10}}, {{0, 0, 14}, 90, {1, 3}}, true},
    {"far out", {{5000, 0, -5000}, 30, {4, 4}}, {{5000, 0, -5000}, 0, {1, 1}}, false},
};

TEST(Footprints, TakesARectangleOnlyWhereTheGroundIsFree) {
  for (const Case& c : kCases) {
    Footprints footprints;
    EXPECT_TRUE(footprints.take(c.first.centre, c.first.yawDegrees, c.first.halfExtents)) << c.what;
    EXPECT_EQ(footprints.take(c.second.centre, c.second.yawDegrees, c.second.halfExtents), c.secondTaken) << c.what;
  }
}

TEST(Footprints, RefusedRectangleTakesNothing) {
  Footprints footprints;
  ASSERT_TRUE(footprints.take({0, 0, 0}, 0, {2, 2}));
  // Reaches into the first one, so it is refused and leaves its free part free.
  EXPECT_FALSE(footprints.take({5, 0, 0}, 0, {4, 1}));
  EXPECT_TRUE(footprints.take({7, 0, 0}, 0, {1, 1}));
}

}  // namespace

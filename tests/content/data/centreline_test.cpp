/*
 * Checks how control points become an evenly sampled road centreline, and the queries made on it.
 * Simple shapes are used, mainly circles and straights, because their true length, direction and
 * offsets are known. Tests build a line with sampleCentreline and then look at its samples
 * directly or ask for positions, projections and edges by distance along it. Closed roads wrap
 * those distances and open ones clamp them. Unusable input must give an empty line that the
 * queries still accept.
 */
#include "content/data/centreline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The last point stops one step short of the first instead of repeating it, so the closing segment
// is as long as the others.
std::vector<ControlPoint> circlePoints(float radius, int count, float cx = 500, float cz = 500) {
  std::vector<ControlPoint> points;
  for (int i = 0; i < count; ++i) {  // counter-clockwise seen from above: left turns
    float a = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(count);
    points.push_back({cx + radius * std::cos(a), cz + radius * std::sin(a)});
  }
  return points;
}

TEST(Centreline, CircleIsSmoothEvenlySpacedAndFacesAlongTheRoad) {
  Centreline line = sampleCentreline(circlePoints(100, 24), true);
  ASSERT_GT(line.samples.size(), 100u);
  EXPECT_NEAR(line.length, 2 * Mathf::PI * 100, 2 * Mathf::PI * 100 * 0.005);
  // On a closed road the gap from the last sample back to the first counts too, so there are as
  // many steps as samples. An open road would have one fewer.
  float step = line.length / static_cast<float>(line.samples.size());
  EXPECT_NEAR(step, CENTRELINE_SAMPLE_SPACING, 0.1);
  for (std::size_t i = 0; i < line.samples.size(); ++i) {
    const RoadSample& s = line.samples[i];
    Vector3 outward = Vector3{s.position.x - 500, 0, s.position.z - 500};
    EXPECT_NEAR(outward.magnitude(), 100, 0.5) << "sample " << i;
    EXPECT_NEAR(Vector3::dot(s.tangent, outward.normalized()), 0, 0.02);
    // Turning left all the way round, so the driver's right points out of the circle.
    EXPECT_GT(Vector3::dot(s.right, outward.normalized()), 0.99);
    const RoadSample& next = line.samples[(i + 1) % line.samples.size()];
    EXPECT_NEAR(Vector3::distance(s.position, next.position), step, 0.05);
  }
}

TEST(Centreline, UnevenlySpacedCornerDoesNotOvershoot) {
  // A long straight into a sharp corner with a point close to it: a uniform spline swings
  // almost 7 units wide of the corner here; the road must stay within a unit or so of it.
  std::vector<ControlPoint> points = {{0, 0}, {100, 0}, {101, 1}, {101, 100}};
  Centreline line = sampleCentreline(points, false);
  ASSERT_FALSE(line.samples.empty());
  for (const RoadSample& s : line.samples) {
    // The control points reach x = 101 and z = 0 at the corner, so the road may swing 1.5 units
    // beyond them.
    EXPECT_LE(s.position.x, 102.5f);
    EXPECT_GE(s.position.z, -1.5f);
  }
  EXPECT_NEAR(line.samples.front().position.x, 0, 1e-3);
  EXPECT_NEAR(line.samples.back().position.z, 100, 1e-3);
}

TEST(Centreline, OpenStraightRunsEndToEndAndClampsDistances) {
  // The third number of a control point is its height, which comes back as y; the second is z.
  Centreline line = sampleCentreline({{0, 0, 2}, {0, 50, 2}, {0, 100, 2}}, false);
  EXPECT_NEAR(line.length, 100, 0.01);
  EXPECT_NEAR(sampleAt(line, -20).position.z, 0, 1e-3);
  EXPECT_NEAR(sampleAt(line, 500).position.z, 100, 1e-3);
  EXPECT_NEAR(sampleAt(line, 37).position.z, 37, 0.01);
  EXPECT_NEAR(sampleAt(line, 37).position.y, 2, 1e-4);
}

TEST(Centreline, ClosedRoadWrapsDistances) {
  Centreline line = sampleCentreline(circlePoints(100, 24), true);
  Vector3 behind = sampleAt(line, -10).position;
  Vector3 sameSpot = sampleAt(line, line.length - 10).position;
  EXPECT_LT(Vector3::distance(behind, sameSpot), 1e-2);
  // Distance is measured in the driving direction only: 10 units to the join plus 5 after it make
  // 15. The reverse trip goes round the rest of the lap, length - 15.
  EXPECT_NEAR(forwardDistance(line, line.length - 10, 5), 15, 1e-2);
  EXPECT_NEAR(forwardDistance(line, 5, line.length - 10), line.length - 15, 1e-2);
}

TEST(Centreline, ProjectionGivesDistanceAlongAndSignedOffset) {
  // Driving along +z, the driver's right is +x.
  Centreline line = sampleCentreline({{0, 0}, {0, 50}, {0, 100}}, false);
  // The point floats 10 above the road, yet the distance is still 3: only the horizontal gap
  // counts.
  RoadProjection right = projectOntoRoad(line, {3, 10, 40});
  EXPECT_NEAR(right.s, 40, 0.01);
  EXPECT_NEAR(right.offset, 3, 0.01);
  EXPECT_NEAR(right.distance, 3, 0.01);
  EXPECT_FALSE(right.beyondEnd);
  EXPECT_NEAR(projectOntoRoad(line, {-2, 0, 60}).offset, -2, 0.01);
  EXPECT_TRUE(projectOntoRoad(line, {0, 0, 130}).beyondEnd);
  // Before the start counts as beyond the end as well, so the flag covers both ends of an open
  // road.
  EXPECT_TRUE(projectOntoRoad(line, {1, 0, -5}).beyondEnd);
}

TEST(Centreline, BankLowersTheRightEdgeAndProjectionFollowsTheSurface) {
  Centreline line = sampleCentreline({{0, 0, 0, 10}, {0, 50, 0, 10}, {0, 100, 0, 10}}, false);
  RoadSample mid = sampleAt(line, 50);
  CrossSection edges = crossSection(mid, 5);
  // The half width is measured horizontally, so banking leaves x at 5 and moves only the height: 5
  // * tan(10 degrees) is about 0.88, down on the right and up on the left.
  EXPECT_NEAR(edges.right.x, 5, 1e-3);
  EXPECT_NEAR(edges.left.x, -5, 1e-3);
  EXPECT_NEAR(edges.right.y, -5 * std::tan(10 * Mathf::Deg2Rad), 1e-3);
  EXPECT_NEAR(edges.left.y, 5 * std::tan(10 * Mathf::Deg2Rad), 1e-3);
  EXPECT_NEAR(projectOntoRoad(line, edges.right).surfaceHeight, edges.right.y, 1e-3);
}

TEST(Centreline, HeadingYawTurnsForwardOntoTheTangent) {
  Centreline line = sampleCentreline(circlePoints(80, 16), true);
  // Spread around a lap of about 503 units, so the yaw is tried in several directions. A dot
  // product of 0.999 allows about 2.5 degrees of error.
  for (float s : {0.0f, 60.0f, 200.0f, 333.0f}) {
    RoadSample sample = sampleAt(line, s);
    Vector3 forward = Quaternion::euler(0, headingYawDegrees(sample), 0) * Vector3::forward();
    EXPECT_GT(Vector3::dot(forward, sample.tangent), 0.999f) << "s " << s;
  }
}

TEST(Centreline, TooFewPointsGiveAnEmptyLineThatQueriesSafely) {
  // Two points cannot enclose a loop, and a single point has no direction.
  EXPECT_TRUE(sampleCentreline({{0, 0}, {10, 0}}, true).samples.empty());
  EXPECT_TRUE(sampleCentreline({{0, 0}}, false).samples.empty());
  EXPECT_TRUE(sampleCentreline({{0, 0}, {1e9f, 0}, {1e9f, 1e9f}}, true).samples.empty());
  // At this spacing 1000 units would take a billion samples, so the request is refused rather than
  // filling memory.
  EXPECT_TRUE(sampleCentreline({{0, 0}, {1000, 0}}, false, 1e-6f).samples.empty());
  Centreline empty;
  RoadProjection p = projectOntoRoad(empty, {1, 2, 3});
  // With no samples to look up, the queries answer with zeros instead of reading an empty list.
  EXPECT_EQ(p.distance, 0);
  EXPECT_EQ(sampleAt(empty, 10).position, Vector3::zero());
  EXPECT_EQ(wrapDistance(empty, 10), 0);
}

}  // namespace

TEST(Centreline, BankingEasesInRatherThanSteppingBetweenNearPoints) {
  // A straight with a 4 degree bank that starts between two points 10 units apart: a car at
  // speed would leave the ground on the step.
  std::vector<ControlPoint> points;
  // The fourth number is the bank, which jumps from 0 at z = 90 to 4 at z = 100.
  for (int i = 0; i <= 20; ++i) points.push_back({0.0f, static_cast<float>(i) * 10.0f, 0.0f, i >= 10 ? 4.0f : 0.0f});
  Centreline line = sampleCentreline(points, false, 2.0f);
  ASSERT_GT(line.samples.size(), 10u);
  float steepest = 0;
  for (size_t i = 1; i < line.samples.size(); ++i)
    steepest = std::max(steepest, std::fabs(line.samples[i].bankDegrees - line.samples[i - 1].bankDegrees));
  // The limit spreads the 4 degrees over at least 30 units, about 0.27 per sample. Blending only
  // between the two neighbouring points would take 10 units and give 0.8.
  EXPECT_LE(steepest, 4.0f * 2.0f / 30.0f) << "degrees per 2-unit sample";
  EXPECT_NEAR(line.samples.front().bankDegrees, 0.0f, 1e-3f);
  EXPECT_NEAR(line.samples.back().bankDegrees, 4.0f, 1e-3f);
}

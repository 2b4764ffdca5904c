#pragma once
// The smoothed centreline of a road. Every user of a road (its mesh, the barriers, the navmesh
// input, placement of items and the map checks) reads this one curve, so they all agree.
//
// Control points are smoothed with a centripetal Catmull-Rom spline (no cusps or overshoot at
// tight street corners) and resampled at an even spacing along the curve. Distances along
// the road are "s", in world units from the first control point; a closed road wraps.
#include <vector>

#include "platform/core/math.h"

struct ControlPoint {
  float x = 0, z = 0;
  float y = 0;            // road surface height
  float bankDegrees = 0;  // roll of the road surface; positive lowers the right edge
};

struct RoadSample {
  Vector3 position;   // on the centreline, at the road surface
  Vector3 tangent;    // unit, driving direction, follows the slope
  Vector3 right;      // unit, horizontal, to the driver's right
  float s = 0;        // distance along the centreline
  float bankDegrees = 0;
};

struct Centreline {
  bool closed = false;
  float length = 0;  // world units; a closed road's length includes the closing stretch
  std::vector<RoadSample> samples;  // evenly spaced; a closed road does not repeat sample 0
};

// Left and right road edge at a sample, on the (banked) surface.
struct CrossSection {
  Vector3 left;
  Vector3 right;
};

// Where a point lies relative to a road, measured in the horizontal plane (world y ignored).
struct RoadProjection {
  float s = 0;              // distance along the road of the nearest centreline point
  float offset = 0;         // signed sideways distance, positive to the right
  float distance = 0;       // unsigned horizontal distance to the centreline
  float surfaceHeight = 0;  // road surface height under the point
  bool beyondEnd = false;   // open road only: the point lies past its first or last point
};

inline constexpr float CENTRELINE_SAMPLE_SPACING = 2.0f;
inline constexpr double MAX_CENTRELINE_LENGTH = 1e5;
inline constexpr double MAX_CENTRELINE_SAMPLES = 1e6;

// An empty centreline when there are fewer than two points (three for a closed road), or
// when the points run longer than MAX_CENTRELINE_LENGTH or would need more samples than
// MAX_CENTRELINE_SAMPLES.
Centreline sampleCentreline(const std::vector<ControlPoint>& points, bool closed,
                            float spacing = CENTRELINE_SAMPLE_SPACING);

// Interpolated sample at distance s: wrapped on a closed road, clamped on an open one.
RoadSample sampleAt(const Centreline& line, float s);
// s brought into [0, length) on a closed road, into [0, length] on an open one.
float wrapDistance(const Centreline& line, float s);
// Forward distance from sFrom to sTo: on a closed road in [0, length), wrapping past s = 0.
float forwardDistance(const Centreline& line, float sFrom, float sTo);

CrossSection crossSection(const RoadSample& sample, float halfWidth);
// A point on the road surface, offset sideways from the centreline (positive to the right),
// raised by height along world y.
Vector3 surfacePoint(const RoadSample& sample, float offset, float height = 0);
// Heading of a sample as a yaw in degrees: Quaternion::euler(0, yaw, 0) looks along it.
float headingYawDegrees(const RoadSample& sample);

RoadProjection projectOntoRoad(const Centreline& line, const Vector3& point);

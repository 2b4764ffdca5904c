#pragma once
// The line the autopilot drives round a closed loop of waypoints: the loop resampled every few
// units, then moved sideways within the free road so that its curvature changes evenly along
// it (in from the outside, through the apex, out again), with the speed each point allows and
// the braking that leads up to every bend. Horizontal geometry; heights follow the loop.
#include <functional>
#include <vector>

#include "platform/core/math.h"

class RacingLine {
 public:
  // Free road beside a point of the loop, in units toward its right and its left.
  struct FreeRoad {
    float left = 0, right = 0;
  };
  using FreeRoadProbe = std::function<FreeRoad(const Vector3& point, const Vector3& right)>;

  struct Settings {
    float spacing = 3;         // units between points
    float wallMargin = 1.7f;   // the car's centre stays this far from a wall
    float maxShift = 15;       // never further than this from the loop, units
    int smoothingWindow = 5;   // a side's free road is the least of this many points either side
    int passes = 60;           // adjustment passes per level, coarse to fine
    float lateralAcceleration = 20;  // units/s², the first speed plan (see planSpeeds)
    float brakingDeceleration = 8;   // units/s²
  };

  struct Point {
    Vector3 position;
    Vector3 tangent;         // unit, horizontal, driving direction
    float s = 0;             // units from point 0 along the line
    float curvature = 0;     // 1/units, positive when the line turns right
    float rise = 0;          // second derivative of the height along the line, 1/units:
                             // negative over a crest, where the car gets light
    float cornerSpeed = 0;   // units/s the bend here allows
    float speed = 0;         // units/s to be at here, braking for the bends ahead included
    float roomLeft = 0;      // units the car may move off the line to its left...
    float roomRight = 0;     // ...and to its right, walls' margins kept
  };

  RacingLine() = default;
  // Empty for fewer than three waypoints or a loop shorter than four spacings.
  static RacingLine build(const std::vector<Vector3>& loop, const FreeRoadProbe& probe, const Settings& settings);

  // cornerSpeed = sqrt(lateral / |curvature|) (units/s² in), less over a crest, where the
  // car's weight and so its grip falls with speed, and never so fast that a crest would keep
  // less than a third of the weight on the wheels; speed = that, lowered so the car can brake
  // at brakingDeceleration into every slower point ahead.
  void planSpeeds(float lateralAcceleration, float brakingDeceleration);
  static constexpr float GRAVITY = 9.81f;  // units/s²

  bool empty() const { return points_.empty(); }
  int size() const { return static_cast<int>(points_.size()); }
  float length() const { return length_; }
  // Any index, wrapped round the loop.
  const Point& at(int index) const;
  int wrap(int index) const;

  // The point nearest to position (horizontally): searched from a little behind hint to well
  // ahead of it, or over the whole line when hint < 0 or nothing near was found there.
  int nearest(const Vector3& position, int hint) const;
  // The point distance units along the line past point index.
  Vector3 pointAhead(int index, float distance) const;
  // Units along the line from point index to the first point whose planned speed is below
  // speed; horizon when there is none that near.
  float runAhead(int index, float speed, float horizon) const;
  // Forward distance along the line from point a to point b (0..length).
  float distanceAlong(int a, int b) const;
  // Signed sideways distance of position from point index, positive to the line's right.
  float offsetFrom(int index, const Vector3& position) const;

 private:
  std::vector<Point> points_;
  float length_ = 0;
};

#pragma once
// Drives the player's car through the same input path as a player (--autopilot): each frame it
// writes the input overlay: the "Horizontal" axis (left stick) toward a point on the path a
// little ahead, the brake key (DownArrow) when a bend ahead needs a lower speed, the nitro key
// (Space) at the start of a long straight. A car that makes no progress is put back on the
// road as the respawn button would. Put it on any object of a race scene; it finds the race
// controller by name.
#include "platform/core/component.h"
#include "platform/core/math.h"

class Game;
class Path;

class Autopilot : public Component {
 public:
  // Tuning, in world units, seconds and degrees.
  float steeringGain = 1.0f / 20.0f;  // axis per degree of heading error
  float cornerSpeed90 = 26;           // units/s through a 90 degree bend
  float brakingDeceleration = 20;     // units/s² the brake is counted on for (it gives ~9:
                                      // braking late and scraping through was faster)
  float minimumBrakeSpeed = 15;       // never brake below this (the brake turns into reverse)
  float nitroStraight = 180;          // units of straight road ahead that are worth nitro
  float nitroMinimumBar = 25;         // and the bar holds at least this much
  float stuckSeconds = 2.5f;          // no progress this long: back out, then respawn

  void start() override;
  void update() override;
  void onDisable() override;

  // The commands of the last frame, for tests.
  float axis() const { return axis_; }
  bool braking() const { return brake_; }
  bool nitro() const { return nitro_; }

  // Steering toward target, from a car at position facing forward: -1..1, positive right.
  static float steerToward(const Vector3& position, const Vector3& forward, const Vector3& target, float gain);
  // Signed turn in degrees about world up from direction a to direction b (positive right).
  static float turnDegrees(const Vector3& a, const Vector3& b);
  // Highest speed at which a bend of turnDegrees can be taken.
  float bendSpeed(float turnDegrees) const;
  // Highest speed now that still allows every bend within reach, measured along path from
  // position heading for waypoint next; also how far the road ahead runs straight.
  struct RoadAhead { float speedLimit; float straight; };
  RoadAhead roadAhead(const Path& path, int next, const Vector3& position, float speed) const;
  // The point lookAhead units along path from position (heading for waypoint next).
  static Vector3 pointAlong(const Path& path, int next, const Vector3& position, float lookAhead);

 private:
  void release();
  void write();
  Game* game_ = nullptr;
  float axis_ = 0;
  bool brake_ = false;
  bool nitro_ = false;
  Vector3 lastPosition_;
  bool hasLastPosition_ = false;
  float speed_ = 0;              // units per second, smoothed
  float bestRemaining_ = 0;      // the record's least remaining distance so far
  float noProgressSeconds_ = 0;  // time since the record last came 5 units closer
  float wrongWaySeconds_ = 0;
  float reverseSecondsLeft_ = 0;
  bool backedOut_ = false;  // tried backing out since the last progress
};

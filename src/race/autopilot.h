#pragma once
// Drives the player's car through the same input path as a player (--autopilot): each frame it
// writes the input overlay: the "Horizontal" axis (left stick), the brake key (DownArrow) and
// the nitro key (Space). Put it on any object of a race scene; it finds the race controller by
// name.
//
// Before the start it lays a racing line round the main path (RacingLine: the free road on
// either side is found by casting rays at the walls) and plans the speed of every point of it
// from the grip of the car's tyres (less over crests). It then steers toward a point a little
// ahead on the line (pure pursuit), moved aside to pass a car in the way, lets the game's
// steering assist act only where it turns the car the way the line does, brakes whenever the
// car is faster than the plan and fires nitro onto a long fast stretch. A car that makes no
// progress first backs out, then is put back on the road with the respawn button's call, as a
// player would; so is a car that keeps driving the wrong way. On a side path it simply follows
// the path's waypoints at a modest speed. Whether a race takes the side paths it passes is
// drawn once from the seeded generator, so some seeds race them and the others do not.
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "race/racing_line.h"

class CarInfo;
class CarManager;
class GameObject;
class Game;
class Path;

class Autopilot : public Component {
 public:
  // Tuning, in world units, seconds and degrees.
  float lateralGripShare = 0.85f;  // share of the tyres' sideways grip the bends are planned on
  float brakingGripShare = 0.7f;   // share of the braked wheels' grip the braking is planned on
  float lookAheadSeconds = 0.4f;   // steering aims this far ahead along the line...
  float minimumLookAhead = 7;      // ...but never nearer than this
  float maximumLookAhead = 28;     // nor further
  float brakeMargin = 1;           // units/s over the plan before the brake goes on...
  float cornerBrakeMargin = 5;     // ...and while turning hard
  float minimumBrakeSpeed = 15;    // never brake below this (the brake turns into reverse)
  float nitroRun = 150;            // units of road ahead, planned nitroGain faster than the car
  float nitroGain = 15;            // goes now, are worth nitro
  float nitroMinimumBar = 30;      // and the bar holds at least this much
  float stuckSeconds = 3;          // less progress than stuckProgress in this long: stuck
  float stuckProgress = 15;        // units
  float reverseSeconds = 1.2f;     // how long a stuck car backs out before trying forward
  float wrongWaySeconds = 5;       // driving the wrong way this long: respawn
  float assistRate = 2;            // 1/s: the assist turns the nose by this share of its angle to
                                   // the road each second (its handling share per 0.02 s step)
  float assistOverTurn = 3;        // the assist may turn the nose this much faster than the line
  float maximumSlip = 6;           // ...and only while the nose points less than this into the
                                   // turn past the way the car travels
  float assistIgnorable = 3;       // degrees off the road's direction the assist barely acts on
  float trafficRange = 20;         // cars this far ahead along the line (plus trafficSeconds of
  float trafficSeconds = 0.6f;     // the car's speed) are passed or followed
  float passingGap = 3.6f;         // units between the centres of two cars side by side
  float followDistance = 12;       // with no room to pass, keep to the speed of a car this near
  float shiftRate = 6;             // units/s the car moves off its line to pass
  float sidePathSpeed = 30;        // units/s on a side path
  float sidePathJoinRange = 40;    // a side path's mouth this near, its branch next on the main
                                   // path: the car turns into it (when the race takes side paths)
  float steeringGain = 1.0f / 20;  // side paths: axis per degree of heading error
  // Used when the car's tyres cannot be read (no physics).
  float defaultLateralAcceleration = 20;  // units/s²
  float defaultBrakingDeceleration = 8;   // units/s²
  float defaultWheelbase = 2.7f;          // units

  void update() override;
  void onDisable() override;

  // The commands of the last frame, for tests.
  float axis() const { return axis_; }
  bool braking() const { return brake_; }
  bool nitro() const { return nitro_; }
  // The line round the main path, once laid (empty before).
  const RacingLine& line() const { return line_; }
  int respawns() const { return respawns_; }
  // This race takes the side paths it passes (drawn at its first running frame).

  // Steering toward target, from a car at position facing forward: -1..1, positive right.
  static float steerToward(const Vector3& position, const Vector3& forward, const Vector3& target, float gain);
  // Signed turn in degrees about world up from direction a to direction b (positive right).
  static float turnDegrees(const Vector3& a, const Vector3& b);
  // Steering angle in degrees that takes a car with this wheelbase from position (facing
  // forward) on a circle through target: pure pursuit.
  static float pursuitDegrees(const Vector3& position, const Vector3& forward, const Vector3& target, float wheelbase);
  // Degrees per second the car turns at speed on that circle.
  static float turnRate(const Vector3& position, const Vector3& forward, const Vector3& target, float speed);
  // The point lookAhead units along path from position (heading for waypoint next).
  static Vector3 pointAlong(const Path& path, int next, const Vector3& position, float lookAhead);

 private:
  struct Command {
    float axis = 0;
    bool brake = false;
    bool nitro = false;
  };
  struct Traffic {
    float shift = 0;  // units off the line, positive to the right
    float speedCap = std::numeric_limits<float>::infinity();
  };
  void prepare(GameObject& car, const Path& main);
  Command followLine(const CarManager& manager, GameObject& car, float speed, const Vector3& velocity,
                     const Vector3& roadDirection);
  // Where to drive past the nearest car ahead that is in the way.
  Traffic trafficAhead(const CarManager& manager, float speed);
  Command followSidePath(GameObject& car, const Path& path, int next, float speed) const;
  // Starts, follows or gives up turning into a side path before its trigger switches the record.
  // Against a barrier it gives up, as a player who missed the turn would.
  void updateJoining(const CarInfo& info, const Vector3& position, bool againstWall);
  // Degrees of front-wheel steering one unit of axis gives at this speed.
  float steeringPerAxis(GameObject& car, float speed);
  void release();
  void write();

  Game* game_ = nullptr;
  RacingLine line_;
  bool linePrepared_ = false;
  float wheelbase_ = 2.7f;
  float lateralAcceleration_ = 20;  // units/s² the line's bends are planned on
  int index_ = -1;               // nearest point of the line last frame
  float shift_ = 0;              // units off the line, passing a car
  std::vector<std::optional<Vector3>> otherPositions_;  // the other cars', last frame
  Vector3 lastPosition_;         // the car's, last frame
  bool hasLastPosition_ = false;
  float axis_ = 0;
  bool brake_ = false;
  bool nitro_ = false;
  float steerPerAxis_ = 0;       // learnt from the front wheels; 0 until then
  bool progressKnown_ = false;   // the record has measured the car in this race
  float lastRemaining_ = 0;      // the record's remaining distance when progress was last seen
  float sinceProgress_ = 0;      // seconds since then
  bool running_ = false;         // the last frame drove
  float wrongWayTime_ = 0;
  float reverseLeft_ = 0;
  bool backedOut_ = false;       // backed out since the last progress
  int respawns_ = 0;
  bool choiceDrawn_ = false;
  bool takesSidePaths_ = false;
  const Path* joining_ = nullptr;  // the side path being turned into
  int joinNext_ = 0;               // its waypoint the car heads for meanwhile
};

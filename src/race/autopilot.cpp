#include "race/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/path.h"
#include "race/path_changing_controller.h"
#include "race/race_links.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;
// Bends gentler than this need no slowing down.
constexpr float kFreeBendDegrees = 12;
// Progress that counts: the remaining distance must shrink by this much.
constexpr float kProgressUnits = 5;
// How long a stuck car backs out before trying forward again.
constexpr float kReverseSeconds = 1.2f;

Vector3 flat(const Vector3& v) { return {v.x, 0, v.z}; }

// The path the player's record counts on: the side path while it follows one.
const Path* followedPath(const CarManager& manager) {
  const CarInfo* info = manager.playerInfo();
  if (!info || info->pathList.empty()) return nullptr;
  if (const PathChangingController* pcc = manager.playerPathChanger()) {
    const int sub = pcc->subPathID;
    if (sub > 0 && sub < static_cast<int>(info->pathList.size()) && info->pathList[static_cast<size_t>(sub)] &&
        info->pathList[static_cast<size_t>(sub)]->count() >= 2)
      return info->pathList[static_cast<size_t>(sub)];
  }
  return info->pathList[0];
}
}  // namespace

float Autopilot::turnDegrees(const Vector3& a, const Vector3& b) {
  const Vector3 fa = flat(a), fb = flat(b);
  if (fa.sqrMagnitude() == 0 || fb.sqrMagnitude() == 0) return 0;
  // Left-handed, y up: a positive y of a x b is a turn to the right.
  const float crossY = fa.z * fb.x - fa.x * fb.z;
  return std::atan2(crossY, Vector3::dot(fa, fb)) * kRadToDeg;
}

float Autopilot::steerToward(const Vector3& position, const Vector3& forward, const Vector3& target, float gain) {
  return std::clamp(turnDegrees(forward, target - position) * gain, -1.0f, 1.0f);
}

float Autopilot::bendSpeed(float turn) const {
  turn = std::fabs(turn);
  if (turn <= kFreeBendDegrees) return std::numeric_limits<float>::infinity();
  return cornerSpeed90 * std::sqrt(90.0f / turn);
}

Autopilot::RoadAhead Autopilot::roadAhead(const Path& path, int next, const Vector3& position, float speed) const {
  const Vector3 heading = path.waypointPosition(next) - path.waypointPosition(path.getPreviousWaypoint(next));
  const float reach = speed * speed / (2 * brakingDeceleration) + 40;
  RoadAhead ahead{std::numeric_limits<float>::infinity(), -1};
  float along = Vector3::distance(flat(position), flat(path.waypointPosition(next)));
  const float horizon = std::max(reach, nitroStraight);
  for (int k = 0, i = next; k < path.count() && along < horizon; ++k) {
    const int j = path.getNextWaypoint(i);
    const Vector3 segment = path.waypointPosition(j) - path.waypointPosition(i);
    const float turn = std::fabs(turnDegrees(heading, segment));
    if (ahead.straight < 0 && turn > kFreeBendDegrees) ahead.straight = along;
    if (along < reach) {
      const float bend = bendSpeed(turn);
      if (std::isfinite(bend))
        ahead.speedLimit = std::min(ahead.speedLimit, std::sqrt(bend * bend + 2 * brakingDeceleration * along));
    }
    along += flat(segment).magnitude();
    i = j;
  }
  if (ahead.straight < 0) ahead.straight = along;
  return ahead;
}

Vector3 Autopilot::pointAlong(const Path& path, int next, const Vector3& position, float lookAhead) {
  Vector3 from = position;
  int i = next;
  for (int k = 0; k < path.count(); ++k) {
    const Vector3 to = path.waypointPosition(i);
    const float length = flat(to - from).magnitude();
    if (length >= lookAhead) return from + (to - from) * (lookAhead / length);
    lookAhead -= length;
    from = to;
    i = path.getNextWaypoint(i);
  }
  return from;
}

void Autopilot::start() { game_ = Game::find(); }

void Autopilot::update() {
  if (!game_) game_ = Game::find();
  CarManager* manager = game_ ? game_->carManager.get() : nullptr;
  GameObject* car = manager ? manager->playerCar() : nullptr;
  const CarInfo* info = manager ? manager->playerInfo() : nullptr;
  const Path* path = manager ? followedPath(*manager) : nullptr;
  const float dt = Time::deltaTime();
  if (Game::GameState() != GAME_STATE::RUNNING || !car || !info || !path || path->count() < 2 || dt <= 0) {
    release();
    hasLastPosition_ = false;
    return;
  }

  const Vector3 position = car->transform().position();
  const Vector3 forward = car->transform().forward();
  const float measured = hasLastPosition_ ? Vector3::distance(flat(position), flat(lastPosition_)) / dt : 0;
  if (!hasLastPosition_) {
    bestRemaining_ = info->RemainingDistance();
    noProgressSeconds_ = 0;
  }
  lastPosition_ = position;
  hasLastPosition_ = true;
  speed_ += (measured - speed_) * std::min(1.0f, dt * 8);
  const float wheelSpeed = RaceLinks::currentSpeedOf(car);
  const float speed = wheelSpeed > 0 ? wheelSpeed : speed_;

  const int next = path->isValidWaypointIndex(info->NextWaypoint()) ? info->NextWaypoint() : 0;
  const float lookAhead = std::clamp(speed * 0.45f, 10.0f, 30.0f);
  float axis = steerToward(position, forward, pointAlong(*path, next, position, lookAhead), steeringGain);

  const RoadAhead ahead = roadAhead(*path, next, position, speed);
  bool brake = speed > minimumBrakeSpeed && speed > ahead.speedLimit;
  const bool nitro = !brake && !nitro_ && reverseSecondsLeft_ <= 0 && ahead.straight >= nitroStraight && !RaceLinks::isNitroUsingOf(car) &&
                     RaceLinks::nitroBarOf(car) >= nitroMinimumBar;

  // A car against a wall first backs out (the held brake reverses it) with the wheels turned
  // the other way; if that does not help, or it faces back, it gets what a player would give
  // it: the respawn button.
  if (info->RemainingDistance() < bestRemaining_ - kProgressUnits) {
    bestRemaining_ = info->RemainingDistance();
    noProgressSeconds_ = 0;
    backedOut_ = false;
  } else {
    noProgressSeconds_ += dt;
  }
  wrongWaySeconds_ = info->isWrongWay() ? wrongWaySeconds_ + dt : 0;
  if (reverseSecondsLeft_ > 0) {
    reverseSecondsLeft_ -= dt;
    brake = true;
    axis = -axis;
  } else if (noProgressSeconds_ > stuckSeconds && !backedOut_) {
    backedOut_ = true;
    noProgressSeconds_ = 0;
    reverseSecondsLeft_ = kReverseSeconds;
  } else if (noProgressSeconds_ > stuckSeconds || wrongWaySeconds_ > 2 * stuckSeconds) {
    manager->respawnPlayerCar();
    noProgressSeconds_ = 0;
    wrongWaySeconds_ = 0;
    backedOut_ = false;
    hasLastPosition_ = false;
    axis = 0;
  }

  axis_ = axis;
  brake_ = brake;
  nitro_ = nitro;
  write();
}

void Autopilot::write() {
  InputFrame& overlay = Input::overlay();
  overlay.leftStickX = axis_;
  overlay.key(KeyCode::DownArrow) = brake_;
  overlay.key(KeyCode::Space) = nitro_;
}

void Autopilot::release() {
  axis_ = 0;
  brake_ = false;
  nitro_ = false;
  write();
}

void Autopilot::onDisable() { release(); }

#include "race/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/path.h"
#include "race/path_changing_controller.h"
#include "vehicles/car_data.h"
#include "vehicles/control_bindings.h"

namespace {
constexpr float kRadToDeg = 57.2957795f;
constexpr float kGravity = 9.81f;  // units/s², the physics world's
// The walls the line keeps off: the layer of surfaces a car scrapes along.
constexpr int kWallLayer = 8;
// Rays for the free road reach this far; where none hits (a side road's mouth) the road is
// taken to be openRoad wide on that side.
constexpr float kProbeReach = 30;
constexpr float kOpenRoad = 4;
// Default steering: 10 degrees at a standstill down to 3 at about this speed.
constexpr float kLowSteer = 10, kHighSteer = 3, kTypicalTopSpeed = 61;
// The steering axis beyond which the game's steering assist turns the car (exclusive).
constexpr float kAssistThreshold = 0.2f;
// Below this speed (units/s) the assist only helps a slow or stopped car round.
constexpr float kAssistGateSpeed = 10;

Vector3 flat(const Vector3& v) { return {v.x, 0, v.z}; }

float spacing(const RacingLine& line) { return line.empty() ? 1.0f : line.length() / static_cast<float>(line.size()); }

// The side path the player's record follows, or nullptr on the main path.
const Path* sidePathOf(const CarManager& manager) {
  const CarInfo* info = manager.playerInfo();
  const PathChangingController* pcc = manager.playerPathChanger();
  if (!info || !pcc) return nullptr;
  const int sub = pcc->subPathID;
  if (sub <= 0 || sub >= static_cast<int>(info->pathList.size())) return nullptr;
  const Path* side = info->pathList[static_cast<size_t>(sub)];
  return side && side->count() >= 2 ? side : nullptr;
}

// What the car's tyres allow: sideways and braking acceleration (units/s²) and the wheelbase.
struct CarGrip {
  bool known = false;
  float lateral = 0, braking = 0, wheelbase = 0;
};

CarGrip readGrip(GameObject& car) {
  CarGrip grip;
  std::vector<WheelCollider*> wheels = car.getComponentsInChildren<WheelCollider>();
  if (wheels.size() < 4) return grip;
  struct Reading {
    float z, load, side, forward;
  };
  std::vector<Reading> r;
  for (WheelCollider* w : wheels) {
    WheelHit hit;
    if (!w->getGroundHit(hit)) return grip;  // not standing on all its wheels yet
    r.push_back({car.transform().inverseTransformPoint(w->transform().position()).z, hit.force, w->sidewaysGrip(), w->forwardGrip()});
  }
  std::sort(r.begin(), r.end(), [](const Reading& a, const Reading& b) { return a.z < b.z; });
  float load = 0, side = 0, rearBrake = 0;
  for (const Reading& x : r) {
    load += x.load;
    side += x.side * x.load;
  }
  if (load <= 0) return grip;
  // Only the two rear wheels brake.
  for (size_t i = 0; i < 2; ++i) rearBrake += r[i].forward * r[i].load;
  grip.known = true;
  grip.lateral = side / load * kGravity;
  grip.braking = rearBrake / load * kGravity;
  grip.wheelbase = (r[r.size() - 1].z + r[r.size() - 2].z - r[0].z - r[1].z) * 0.5f;
  return grip;
}

RacingLine::FreeRoad probeWalls(const Vector3& point, const Vector3& right) {
  RacingLine::FreeRoad free{kOpenRoad, kOpenRoad};
  // The waypoints ride a unit above the road; the rays go half way down, under a wall's top.
  const Vector3 origin = point - Vector3::up() * 0.5f;
  RaycastHit hit;
  if (Physics::raycast(origin, right, kProbeReach, hit, 1 << kWallLayer)) free.right = hit.distance;
  if (Physics::raycast(origin, -right, kProbeReach, hit, 1 << kWallLayer)) free.left = hit.distance;
  return free;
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

float Autopilot::pursuitDegrees(const Vector3& position, const Vector3& forward, const Vector3& target, float wheelbase) {
  const float distance = flat(target - position).magnitude();
  if (distance < 1e-3f) return 0;
  const float alpha = turnDegrees(forward, target - position) / kRadToDeg;
  // Behind the car: the tightest turn toward it.
  if (std::fabs(alpha) > 1.5707963f) return std::copysign(90.0f, alpha);
  const float curvature = 2 * std::sin(alpha) / distance;
  return std::atan(curvature * wheelbase) * kRadToDeg;
}

float Autopilot::turnRate(const Vector3& position, const Vector3& forward, const Vector3& target, float speed) {
  const float distance = flat(target - position).magnitude();
  if (distance < 1e-3f) return 0;
  const float alpha = turnDegrees(forward, target - position) / kRadToDeg;
  return speed * 2 * std::sin(alpha) / distance * kRadToDeg;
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

void Autopilot::prepare(GameObject& car, const Path& main) {
  if (linePrepared_) return;
  // The tyres are read standing on the grid, with the car's weight on all four wheels.
  const CarGrip grip = readGrip(car);
  if (!grip.known && Game::GameState() != GAME_STATE::RUNNING) return;
  linePrepared_ = true;
  std::vector<Vector3> loop;
  for (const Waypoint& w : main.waypointList) loop.push_back(w.waypointPos);
  line_ = RacingLine::build(loop, probeWalls, RacingLine::Settings{});
  wheelbase_ = grip.known && grip.wheelbase > 0.5f ? grip.wheelbase : defaultWheelbase;
  lateralAcceleration_ = grip.known ? grip.lateral * lateralGripShare : defaultLateralAcceleration;
  line_.planSpeeds(lateralAcceleration_, grip.known ? grip.braking * brakingGripShare : defaultBrakingDeceleration);
  index_ = -1;
}

float Autopilot::steeringPerAxis(GameObject& car, float speed) {
  // The front wheels show what the last axis gave: the car's steering falls with its speed.
  if (std::fabs(axis_) > 0.25f) {
    WheelCollider* front = nullptr;
    float frontZ = -1e9f;
    for (WheelCollider* w : car.getComponentsInChildren<WheelCollider>()) {
      const float z = car.transform().inverseTransformPoint(w->transform().position()).z;
      if (z > frontZ) {
        frontZ = z;
        front = w;
      }
    }
    if (front && std::fabs(front->steerAngle()) > 0.1f) steerPerAxis_ = std::fabs(front->steerAngle() / axis_);
  }
  if (steerPerAxis_ > 0) return steerPerAxis_;
  return Mathf::lerp(kLowSteer, kHighSteer, speed / kTypicalTopSpeed);
}

Autopilot::Command Autopilot::followLine(const CarManager& manager, GameObject& car, float speed, const Vector3& velocity,
                                         const Vector3& roadDirection) {
  Command c;
  const Vector3 position = car.transform().position();
  index_ = line_.nearest(position, index_);
  const float lookAhead = std::clamp(speed * lookAheadSeconds, minimumLookAhead, maximumLookAhead);
  const Traffic traffic = trafficAhead(manager, speed);
  shift_ = Mathf::moveTowards(shift_, traffic.shift, shiftRate * Time::deltaTime());
  const int targetIndex = index_ + static_cast<int>(lookAhead / spacing(line_));
  const Vector3 ahead = line_.pointAhead(index_, lookAhead);
  const Vector3 right{line_.at(targetIndex).tangent.z, 0, -line_.at(targetIndex).tangent.x};
  const Vector3 target = ahead + right * shift_;
  const Vector3 forward = car.transform().forward();
  const float steer = pursuitDegrees(position, forward, target, wheelbase_);
  const float wanted = steer / std::max(steeringPerAxis(car, speed), 0.5f);
  c.axis = std::clamp(wanted, -1.0f, 1.0f);
  // Beyond the assist's threshold the game also turns the nose toward the road's direction,
  // by a share of the angle each physics step. Let it when that turns the way the line does,
  // not much faster, or when the nose is nearly along the road anyway; else steer at the
  // threshold, where it stays off.
  if (std::fabs(c.axis) > kAssistThreshold && speed > kAssistGateSpeed && roadDirection.sqrMagnitude() > 0) {
    const float toRoad = turnDegrees(forward, roadDirection);
    // Degrees per second the line asks for, but no more than the tyres can turn the car's way.
    const float gripRate = lateralAcceleration_ / std::max(speed, 1.0f) * kRadToDeg;
    const float rate = std::min(std::fabs(turnRate(position, forward, target, speed)), gripRate);
    // How far the nose already points into the turn past the way the car travels.
    const float slip = velocity.sqrMagnitude() > 1 ? turnDegrees(velocity, forward) * Mathf::sign(c.axis) : 0.0f;
    // Past full lock the wheels alone cannot hold the line: then any help the right way counts.
    const bool gentle = std::fabs(wanted) > 1 || std::fabs(toRoad) * assistRate <= rate * assistOverTurn;
    const bool helps = toRoad * c.axis > 0 && gentle && slip < maximumSlip;
    if (!helps && std::fabs(toRoad) > assistIgnorable) c.axis = std::copysign(kAssistThreshold, c.axis);
  }

  // The plan a moment ahead, for the time the brake takes to bite; behind a car there is no
  // way past, no faster than it.
  const float plan = std::min(line_.at(index_ + static_cast<int>(speed * 0.1f / spacing(line_))).speed, traffic.speedCap);
  // Locked rear wheels in a hard turn spin the car: there only a big excess is braked off.
  const float margin = std::fabs(c.axis) > kAssistThreshold ? cornerBrakeMargin : brakeMargin;
  c.brake = speed > minimumBrakeSpeed && (speed > plan + margin || (brake_ && speed > plan));
  // Nitro (more torque, a higher top speed) pays out of a bend onto a stretch where the plan
  // lets the car run much faster than now; in the bend itself the tyres have no grip to spare.
  c.nitro = !c.brake && std::fabs(c.axis) <= kAssistThreshold && line_.runAhead(index_, speed + nitroGain, nitroRun) >= nitroRun;
  return c;
}

Autopilot::Traffic Autopilot::trafficAhead(const CarManager& manager, float speed) {
  Traffic t;
  const float dt = Time::deltaTime();
  otherPositions_.resize(manager.carList.size());
  const float range = trafficRange + speed * trafficSeconds;
  float nearest = range;
  for (size_t i = 1; i < manager.carList.size(); ++i) {
    GameObject* other = manager.carList[i];
    if (!other) continue;
    const Vector3 q = other->transform().position();
    const Vector3 was = otherPositions_[i].value_or(q);
    otherPositions_[i] = q;
    if (flat(q - line_.at(index_).position).magnitude() > range + passingGap) continue;
    const int j = line_.nearest(q, index_);
    const float ahead = line_.distanceAlong(index_, j);
    if (ahead > range || ahead >= nearest) continue;
    const float theirs = line_.offsetFrom(j, q);
    if (std::fabs(theirs - shift_) >= passingGap) continue;  // not in the way
    nearest = ahead;
    // Past on the side with room, the one nearer the line first; else stay behind.
    const RacingLine::Point& there = line_.at(j);
    const float right = theirs + passingGap, left = theirs - passingGap;
    const bool canRight = right <= there.roomRight, canLeft = -left <= there.roomLeft;
    if (canRight && (!canLeft || std::fabs(right) <= std::fabs(left)))
      t.shift = right;
    else if (canLeft)
      t.shift = left;
    else {
      t.shift = 0;
      if (dt > 0 && ahead < followDistance) t.speedCap = flat(q - was).magnitude() / dt;
    }
  }
  return t;
}

Autopilot::Command Autopilot::followSidePath(GameObject& car, const Path& path, int next, float speed) const {
  Command c;
  const Vector3 position = car.transform().position();
  if (!path.isValidWaypointIndex(next)) next = 0;
  const float lookAhead = std::clamp(speed * lookAheadSeconds, minimumLookAhead, maximumLookAhead);
  c.axis = steerToward(position, car.transform().forward(), pointAlong(path, next, position, lookAhead), steeringGain);
  c.brake = speed > minimumBrakeSpeed && speed > sidePathSpeed;
  return c;
}

void Autopilot::updateJoining(const CarInfo& info, const Vector3& position, bool againstWall) {
  // Turning in too late puts the car into the wall past the mouth: the line takes over.
  if (joining_ && againstWall) joining_ = nullptr;
  if (joining_) {
    if (joining_->isReachWaypoint(position, joinNext_)) ++joinNext_;
    // Past the side path's first waypoints with no switch, or driven off elsewhere: the
    // trigger was missed, and the line takes over again.
    const bool missed = joinNext_ >= std::min(3, joining_->count()) ||
                        flat(position - joining_->waypointPosition(joinNext_)).magnitude() > 2 * sidePathJoinRange;
    if (missed) joining_ = nullptr;
    return;
  }
  const Path* main = info.pathList.empty() ? nullptr : info.pathList[0];
  if (!main || main->count() == 0) return;
  for (const PathChangingController* pcc : gameObject().scene().findComponents<PathChangingController>()) {
    if (!pcc->isStartOfSidePath() || pcc->subPathID <= 0 || pcc->subPathID >= static_cast<int>(info.pathList.size()))
      continue;
    const Path* path = info.pathList[static_cast<size_t>(pcc->subPathID)];
    if (!path || path->count() < 2) continue;
    const int toBranch = ((pcc->inWaypointID - info.NextWaypoint()) % main->count() + main->count()) % main->count();
    if (toBranch > 2 || flat(position - path->waypointPosition(0)).magnitude() > sidePathJoinRange) continue;
    joining_ = path;
    joinNext_ = 0;
    return;
  }
}

void Autopilot::update() {
  if (!game_) game_ = Game::find();
  CarManager* manager = game_ ? game_->carManager.get() : nullptr;
  GameObject* car = manager ? manager->playerCar() : nullptr;
  const CarInfo* info = manager ? manager->playerInfo() : nullptr;
  const Path* main = info && !info->pathList.empty() ? info->pathList[0] : nullptr;
  if (car && main && main->count() >= 2) prepare(*car, *main);
  const float dt = Time::deltaTime();
  if (Game::GameState() != GAME_STATE::RUNNING || !car || !main || main->count() < 2 || dt <= 0) {
    release();
    running_ = false;
    hasLastPosition_ = false;
    return;
  }
  if (!running_) {
    progressKnown_ = false;
    sinceProgress_ = 0;
    running_ = true;
  }

  const CarData* data = car->getComponent<CarData>();
  const float speed = data ? data->CurrentSpeed() : 0;
  const Vector3 position = car->transform().position();
  const Vector3 velocity = hasLastPosition_ ? flat(position - lastPosition_) / dt : Vector3::zero();
  lastPosition_ = position;
  hasLastPosition_ = true;
  const Path* side = sidePathOf(*manager);
  if (!choiceDrawn_) {
    takesSidePaths_ = Random::range(0, 2) == 1;
    choiceDrawn_ = true;
  }
  if (side)
    joining_ = nullptr;
  else if (takesSidePaths_)
    updateJoining(*info, position, data && data->TouchingBarrier());
  Command c;
  if (side)
    c = followSidePath(*car, *side, info->NextWaypoint(), speed);
  else if (joining_)
    c = followSidePath(*car, *joining_, joinNext_, speed);
  else if (!line_.empty())
    c = followLine(*manager, *car, speed, velocity, info->Direction());
  else
    c = followSidePath(*car, *main, info->NextWaypoint(), speed);
  // Nitro is fired by the key going down, with enough in the bar.
  c.nitro = c.nitro && !nitro_ && data && !data->IsNitroUsing() && data->NitroBar() >= nitroMinimumBar;

  // Progress is the record's remaining distance shrinking. A car that makes none first backs
  // out (the held brake reverses it) with the wheels turned the other way; if that does not
  // help it gets what a player would give it: the respawn button.
  // (The record has no distance before its first update of the race.)
  const float remaining = info->RemainingDistance();
  if (!progressKnown_ || remaining < lastRemaining_ - stuckProgress) {
    progressKnown_ = progressKnown_ || remaining != 0;
    lastRemaining_ = remaining;
    sinceProgress_ = 0;
    backedOut_ = false;
  } else {
    sinceProgress_ += dt;
  }
  wrongWayTime_ = info->isWrongWay() ? wrongWayTime_ + dt : 0;
  if (reverseLeft_ > 0) {
    reverseLeft_ -= dt;
    c = {-c.axis, true, false};
  } else if (sinceProgress_ > stuckSeconds && !backedOut_) {
    backedOut_ = true;
    sinceProgress_ = 0;
    reverseLeft_ = reverseSeconds;
  } else if (sinceProgress_ > stuckSeconds || wrongWayTime_ > wrongWaySeconds) {
    manager->respawnPlayerCar();
    ++respawns_;
    sinceProgress_ = 0;
    wrongWayTime_ = 0;
    backedOut_ = false;
    index_ = -1;
    hasLastPosition_ = false;
    c = {};
  }

  axis_ = c.axis;
  brake_ = c.brake;
  nitro_ = c.nitro;
  write();
}

void Autopilot::write() {
  InputFrame& overlay = Input::overlay();
  overlay.leftStickX = axis_;
  // The player's own brake and nitro keys: the same path a player's presses take.
  const ControlBindings& keys = ControlBindings::current();
  overlay.key(keys.key(DriveAction::Brake, BindingColumn::Keyboard)) = brake_;
  overlay.key(keys.key(DriveAction::Nitro, BindingColumn::Keyboard)) = nitro_;
}

void Autopilot::release() {
  axis_ = 0;
  brake_ = false;
  nitro_ = false;
  write();
}

void Autopilot::onDisable() { release(); }

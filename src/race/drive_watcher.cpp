/*
 * Measures how the player's car gets through a race, frame by frame, and adds the figures to the
 * manager's DriveRecord. lateUpdate picks the work by race state: a camera check in the countdown,
 * the full watch while the race runs and game time moves, one log line after the result. watch
 * takes height, tilt, road distance and overlaps itself and leaves barrier contact to
 * watchBarrier, which remembers recent speeds between frames. A win's slow-motion view still has
 * the state RUNNING, so it is measured too.
 */
#include "race/drive_watcher.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/road_check.h"
#include "vehicles/car_box.h"
#include "vehicles/car_data.h"
#include "vehicles/vehicle_layers.h"

namespace {
// The ground a wheel stands on: roads, terrain, bridges (layer 0) and the barriers' tops.
constexpr int kGroundMask = (1 << VehicleLayers::DEFAULT) | (1 << VehicleLayers::SCRAPE);
// A wheel with no ground this far below it counts as this high.
constexpr float kGroundReach = 60;
// Up axis below this share of world up: on the roof or on a side.
constexpr float kUprightShare = 0.3f;

Vector3 flat(const Vector3& v) { return {v.x, 0, v.z}; }

// Height of a wheel's bottom above the ground below it; 0 on the ground.
float wheelHeight(const WheelCollider* wheel) {
  // Infinity drops a missing wheel out of the minimum taken in watch; with no wheel at all the
  // result stays infinite and the height check is skipped.
  if (!wheel) return std::numeric_limits<float>::infinity();
  if (wheel->isGrounded()) return 0;
  Vector3 centre;
  Quaternion rotation;
  wheel->getWorldPose(centre, rotation);
  RaycastHit hit;
  if (!Physics::raycast(centre, Vector3::down(), kGroundReach, hit, kGroundMask)) return kGroundReach;
  // The ray starts at the wheel's centre, so the radius comes off: a hit at 1.0 with radius 0.4
  // gives 0.6. A centre nearer the ground than the radius gives 0, not a negative height.
  return std::max(0.0f, hit.distance - wheel->radius());
}

// The camera's point is under a building's or landmark's roof: inside it.
bool insideScenery(const Vector3& p) {
  constexpr float kAbove = 400;
  RaycastHit hit;
  // The ray ends at the point itself, so a hit means that scenery lies somewhere in the 400 units
  // above it.
  return Physics::raycast(p + Vector3::up() * kAbove, Vector3::down(), kAbove, hit, 1 << VehicleLayers::SCENERY);
}
}  // namespace

void DriveWatcher::lateUpdate() {
  Game* game = Game::find();
  CarManager* manager = game ? game->carManager.get() : nullptr;
  if (!manager) return;
  const GAME_STATE state = Game::GameState();
  if (state == GAME_STATE::WIN || state == GAME_STATE::LOSE) {
    report(manager->driveRecord);
    return;
  }
  if (state == GAME_STATE::START) {
    // The countdown's fly-through.
    if (const Camera* camera = Camera::main(); camera && insideScenery(camera->transform().position()))
      manager->driveRecord.cameraInside++;
    return;
  }
  if (state != GAME_STATE::RUNNING || Time::timeScale() == 0.0f) return;
  GameObject* car = manager->playerCar();
  const float dt = Time::deltaTime();
  if (car && dt > 0) watch(*manager, *car, dt);
}

void DriveWatcher::watch(CarManager& manager, GameObject& car, float dt) {
  DriveRecord& record = manager.driveRecord;
  watched_ = true;
  // Advances in watched frames only, so a pause does not age the remembered speeds.
  clock_ += dt;
  CarData* data = car.getComponent<CarData>();

  float lowest = std::numeric_limits<float>::infinity();
  if (data)
    for (const WheelCollider* wheel : {data->wheelFL, data->wheelFR, data->wheelRL, data->wheelRR})
      lowest = std::min(lowest, wheelHeight(wheel));
  if (std::isfinite(lowest)) {
    record.airborneMax = std::max(record.airborneMax, lowest);
    const bool up = lowest > DriveRecord::AIRBORNE_BAR;
    // Counts the rise over the bar, not the frames spent above it: one jump is one episode,
    // however long it lasts.
    if (up && !airborne_) {
      record.airborneEpisodes++;
      const Vector3 p = car.transform().position();
      char line[160];
      std::snprintf(line, sizeof line, "drive watcher: airborne at (%.0f, %.1f, %.0f), %.0f units/s", p.x, p.y, p.z,
                    data ? data->CurrentSpeed() : 0.0f);
      Debug::log(line);
    }
    airborne_ = up;
  }

  const float speed = data ? data->CurrentSpeed() : 0.0f;
  watchBarrier(record, data && data->TouchingBarrier(), speed, dt, car.transform().position());

  // The dot product of the two up axes is the cosine of the tilt, so 0.3 means leaning more than
  // about 72 degrees.
  if (Vector3::dot(car.transform().up(), Vector3::up()) < kUprightShare) {
    upsideDown_ += dt;
    record.upsideDownMax = std::max(record.upsideDownMax, upsideDown_);
  } else {
    upsideDown_ = 0;
  }

  if (const CarInfo* info = manager.playerInfo()) {
    const Vector3 p = car.transform().position();
    // Only the horizontal part of the offset is measured, so height above the path adds nothing by
    // itself.
    record.offRoadMax = std::max(record.offRoadMax, flat(p - nearestPathPoint(p, info->pathList)).magnitude());
  }

  const std::optional<CarBox> own = CarBox::of(car);
  bool overlapping = false;
  bool cameraInCar = false;
  const Camera* camera = Camera::main();
  const Vector3 eye = camera ? camera->transform().position() : Vector3::zero();
  for (size_t i = 1; i < manager.carList.size(); ++i) {
    GameObject* other = manager.carList[i];
    if (!other) continue;
    const std::optional<CarBox> box = CarBox::of(*other);
    if (!box) continue;
    if (own && overlapOf(*own, *box).depth > OVERLAP_DEPTH) overlapping = true;
    if (camera && box->contains(eye)) cameraInCar = true;
  }
  // The player's own car too: a camera pulled in too far sits inside it.
  if (camera && own && own->contains(eye)) cameraInCar = true;
  if (overlapping) record.overlaps++;
  if (camera && (cameraInCar || insideScenery(eye))) record.cameraInside++;
}

void DriveWatcher::watchBarrier(DriveRecord& record, bool touching, float speed, float dt, const Vector3& at) {
  if (touching) {
    if (!inContact_) {
      // The speed it hit with: the contact's own step may already have cut it.
      contactSpeed_ = speed;
      // These are earlier frames' speeds, since this frame's is stored at the end. A car that did
      // 30 and is already down to 10 is measured against 30, so it counts as held below 12.
      for (const auto& [at, s] : recentSpeeds_) contactSpeed_ = std::max(contactSpeed_, s);
      heldFor_ = 0;
      heldCounted_ = false;
    }
    inContact_ = true;
    sinceContact_ = 0;
  } else if (inContact_) {
    // A short break keeps the contact, its hit speed and its hold; until the gap is exceeded,
    // these frames still count as barrier time.
    sinceContact_ += dt;
    if (sinceContact_ > CONTACT_GAP) inContact_ = false;
  }
  if (inContact_) {
    record.barrierSeconds += dt;
    if (speed < STUCK_SPEED_SHARE * contactSpeed_) {
      heldFor_ += dt;
      record.stuckSeconds += dt;
      record.longestStuck = std::max(record.longestStuck, heldFor_);
      // stuckSeconds has grown since the first slow frame, while an episode needs one unbroken
      // hold of over 1 second. heldCounted_ is cleared by a new contact and not by picking up
      // speed, so one contact gives at most one episode.
      if (heldFor_ > DriveRecord::STUCK_BAR && !heldCounted_) {
        heldCounted_ = true;
        record.stuckEpisodes++;
        char line[160];
        std::snprintf(line, sizeof line, "drive watcher: held by a barrier at (%.0f, %.1f, %.0f), hit at %.0f units/s", at.x,
                      at.y, at.z, contactSpeed_);
        Debug::log(line);
      }
    } else {
      heldFor_ = 0;
    }
  }
  recentSpeeds_.emplace_back(clock_, speed);
  while (!recentSpeeds_.empty() && recentSpeeds_.front().first < clock_ - SPEED_MEMORY) recentSpeeds_.pop_front();
}

std::string DriveWatcher::describe(const DriveRecord& r) {
  char line[400];
  std::snprintf(line, sizeof line,
                "drive watcher: resets %d airborne_max %.2f airborne_episodes %d stuck_seconds %.2f stuck_episodes %d "
                "longest_stuck %.2f barrier_seconds %.1f overlaps %d camera_inside %d upside_down_max %.2f off_road_max %.1f",
                r.resets, r.airborneMax, r.airborneEpisodes, r.stuckSeconds, r.stuckEpisodes, r.longestStuck,
                r.barrierSeconds, r.overlaps, r.cameraInside, r.upsideDownMax, r.offRoadMax);
  return line;
}

void DriveWatcher::report(const DriveRecord& record) {
  // lateUpdate comes here on each frame after the result, so the flag keeps the output to one
  // line; a race without a watched frame logs nothing.
  if (reported_ || !watched_) return;
  reported_ = true;
  Debug::log(describe(record));
}

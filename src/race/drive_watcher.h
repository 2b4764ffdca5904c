#pragma once
// Watches the player's car once per frame of a running race and writes what it sees into the
// car manager's DriveRecord: respawns are counted there by the manager; this adds the height of
// the lowest wheel above the ground, holds against barriers, time upside down, distance from
// the race's paths, interpenetration with other cars and a camera inside scenery or a car.
// When the race is decided it writes one log line with all of it (the end-to-end tests read
// it). Put it on an object created after the main camera's, so it sees the camera where the
// frame draws it.
#include <deque>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

class CarManager;
class GameObject;
struct DriveRecord;

class DriveWatcher : public Component {
 public:
  // Below this share of the speed it hit the barrier with, a car touching one is held.
  static constexpr float STUCK_SPEED_SHARE = 0.4f;
  // A contact that lapses for less than this still counts as the same one, seconds.
  static constexpr float CONTACT_GAP = 0.3f;
  // The speed a contact is measured against is the best of this long before it, seconds.
  static constexpr float SPEED_MEMORY = 0.5f;
  // Cars closer than this inside each other count as interpenetrating, units.
  static constexpr float OVERLAP_DEPTH = 0.1f;

  void lateUpdate() override;

  // The record's figures as one line of text.
  static std::string describe(const DriveRecord& record);

 private:
  void watch(CarManager& manager, GameObject& car, float dt);
  void watchBarrier(DriveRecord& record, bool touching, float speed, float dt, const Vector3& at);
  void report(const DriveRecord& record);

  std::deque<std::pair<float, float>> recentSpeeds_;  // (time, speed), SPEED_MEMORY long
  float clock_ = 0;
  bool inContact_ = false;
  float sinceContact_ = 0;
  float contactSpeed_ = 0;
  float heldFor_ = 0;
  bool heldCounted_ = false;
  bool airborne_ = false;
  float upsideDown_ = 0;
  bool watched_ = false;
  bool reported_ = false;
};

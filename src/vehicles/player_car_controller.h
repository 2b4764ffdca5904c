#pragma once
// The player's driver: steering input from the keys, stick or tilt (DriveInput), nitro refill
// and burn, the per-step driving of CarData, the pull toward the track direction while
// steering, items and checkpoints, crash vibration, and the stuck test. The touch controls
// command the brake and nitro through UpdateTorque and CarData::activateNitro.
#include "vehicles/base_car_controller.h"
#include "vehicles/drive_input.h"

class Collider;
class RaceView;
class PathChangingController;
class SoundManager;
struct Collision;

class PlayerCarController : public BaseCarController {
 public:
  // Tilt dead zone in g: 0.5 - Sensitivity / 200. Recomputed by every constructor.
  static inline float SENTIVITY = 0.5f;
  // Nearly still: every velocity component below this (units per second) for STUCK_SECONDS.
  static constexpr float STUCK_SPEED = 10.0f;
  static constexpr float STUCK_SECONDS = 2.0f;
  // Off the road, on its roof or on its side (up tilted past this share of world up) this
  // long, the car is put back on the road.
  static constexpr float AUTO_RESPAWN_SECONDS = 1.5f;
  static constexpr float TIPPED_UP = 0.5f;
  // Steering by key ramps to full lock over this long and back to the centre over this long,
  // seconds, as a stick would: a tap is a small correction.
  static constexpr float KEY_STEER_SECONDS = 0.25f;
  static constexpr float KEY_CENTRE_SECONDS = 0.15f;
  // Steering input beyond this turns the car toward the track direction.
  static constexpr float ASSIST_AXIS = 0.2f;
  // Nose into a barrier (its heading this share or more into the wall), steering that turns
  // it away swings the heading at up to this rate, degrees per second at full lock: the
  // wheels alone cannot turn a car pressed square against a wall.
  static constexpr float NOSE_IN_SHARE = 0.25f;
  static constexpr float WALL_TURN_DEGREES_PER_SECOND = 150.0f;
  // Shown speed (3 x units per second) that earns the top-speed achievement.
  static constexpr float TOP_SPEED_SHOWN = 300.0f;

  explicit PlayerCarController(::CarData& car);

  RaceView* game = nullptr;  // "GameManager"'s Game; may be absent
  PathChangingController* pathChanger = nullptr; // side path the car is on; set by the car manager
  int dollar = 0;            // coins picked up in this race
  int numberCheckPoint = 0;  // checkpoints collected in this race
  bool isNitroUsed = false;  // nitro fired at least once in this race
  float stuckTime = 0;       // seconds nearly still
  bool isStuck = false;      // cleared by the respawn
  float lostTime = 0;        // seconds off the road or tipped over

  // Off the road or tipped over: the respawn button would help.
  bool isLost() const { return lostTime > 0; }

  void physicsStep() override;
  void frameStep() override;
  bool isPlayer() const override { return true; }

  // Brake pressed (true) or released (false); the touch controls' and the keys' brake.
  void UpdateTorque(bool isBrake);
  void processItem(Collider& item) override;
  void reachCheckPoint(Collider& checkPoint) override;
  void collisionOther(const Collision& collision) override;
  void changeCarDirection() override;
  void idleStep() override { partFromOtherCars(); }
  void onNitroFired() override { isNitroUsed = true; }
  void onBrakeReleased() override;
  GameObject* leftTrail() const override;
  GameObject* rightTrail() const override;

  // The keys' and controller's commands of one frame; frameStep feeds it DriveInput::read().
  // Brake and nitro act on their press and release, as the touch buttons do.
  void applyDriveInput(const DriveInput& input);

  // The race's SoundManager (the race controller's, else the scene's); nullptr when none.
  SoundManager* soundManager() const;

 private:
  void steer(float h, bool byKey, float dt);
  void updateNitro(float dt);
  void updateStuck(float dt);
  void partFromOtherCars();
  void turnOffTheWall();
  void updateLost(float dt);

  DriveInput command;  // this frame's steering after the dead zone, for the physics steps
  float keySteer = 0;  // the keys' steering as it ramps, -1..1
  bool brakeKeyHeld = false;
  bool nitroKeyHeld = false;
};

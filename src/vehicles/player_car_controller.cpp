#include "vehicles/player_car_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "profile/profile_manager.h"
#include "vehicles/car_data.h"
#include "vehicles/car_separation.h"
#include "vehicles/race_boosts.h"
#include "vehicles/race_view.h"
#include "vehicles/sound_manager.h"

namespace {
constexpr float BLUE_NITRO_CHARGE = 10.0f;
constexpr float RED_NITRO_CHARGE = 30.0f;
constexpr int DOLLAR_COINS = 100;
// With the double-reward boost a coin pick-up pays half: the boost doubles the race reward.
constexpr int DOLLAR_COINS_WITH_DOUBLE_REWARD = 50;
// Shown speed is three times the speed in units per second.
constexpr float SHOWN_SPEED_FACTOR = 3.0f;
}  // namespace

PlayerCarController::PlayerCarController(::CarData& car) : BaseCarController(car) {
  dollar = 0;
  numberCheckPoint = 0;
  game = RaceView::find();
  float sensitivity = ProfileManager::setttings ? ProfileManager::setttings->Sensitivity() : 100.0f;
  SENTIVITY = sensitivity * 0.5f / -100.0f + 0.5f;
}

SoundManager* PlayerCarController::soundManager() const {
  if (game && game->soundManager) return game->soundManager;
  return carData.gameObject().scene().findComponent<SoundManager>();
}

void PlayerCarController::onBrakeReleased() {
  if (SoundManager* sounds = soundManager()) sounds->stopBrake();
}

GameObject* PlayerCarController::leftTrail() const { return game ? game->leftTrail : nullptr; }
GameObject* PlayerCarController::rightTrail() const { return game ? game->rightTrail : nullptr; }

void PlayerCarController::frameStep() {
  float dt = Time::deltaTime();
  applyDriveInput(DriveInput::read());
  updateNitro(dt);
  if (carData.CurrentSpeed() * SHOWN_SPEED_FACTOR >= TOP_SPEED_SHOWN)
    if (AchievementProfile* achievements = ProfileManager::achievementProfile.get())
      achievements->setIsReachTopSpeed(true);
  updateStuck(dt);
  updateLost(dt);
  if (SoundManager* sounds = soundManager()) sounds->setEngineSpeed(carData.SpeedRate());
  // The opponents' agents moved after the last physics step: part the cars before the frame draws.
  partFromOtherCars();
}

void PlayerCarController::applyDriveInput(const DriveInput& input) {
  steer(input.steer, input.steerByKey, Time::deltaTime());
  if (input.brake && !brakeKeyHeld) {
    UpdateTorque(true);
    if (game) game->setBrakeHeld(true);
    carData.activateNitro(false);
  } else if (!input.brake && brakeKeyHeld) {
    carData.runningForward();
    if (game) game->setBrakeHeld(false);
  }
  brakeKeyHeld = input.brake;
  if (input.nitro && !nitroKeyHeld) carData.activateNitro(true);
  // Letting go of the nitro key is lifting a finger off the nitro button: the raised torque
  // reaches the wheels. A held brake key stays held.
  if (!input.nitro && nitroKeyHeld && !input.brake) carData.runningForward();
  nitroKeyHeld = input.nitro;
}

void PlayerCarController::steer(float h, bool byKey, float dt) {
  h = (h >= SENTIVITY || h <= -SENTIVITY) ? h : 0.0f;
  if (byKey) {
    // Out from the centre at the steering rate; back toward it (or across it) faster.
    const bool outward = h * keySteer >= 0 && std::fabs(h) > std::fabs(keySteer);
    keySteer = Mathf::moveTowards(keySteer, h, dt / (outward ? KEY_STEER_SECONDS : KEY_CENTRE_SECONDS));
    command.steer = keySteer;
  } else if (h == 0 && keySteer != 0) {
    // A key let go comes back to the centre.
    keySteer = Mathf::moveTowards(keySteer, 0, dt / KEY_CENTRE_SECONDS);
    command.steer = keySteer;
  } else {
    // The stick and the tilt steer as they are.
    keySteer = 0;
    command.steer = h;
  }
  carData.setAxis(command.steer);
}

void PlayerCarController::updateNitro(float dt) {
  // The bar refills one unit a second, burning or not.
  carData.setNitroBar(carData.NitroBar() + dt);
  if (!carData.IsNitroUsing()) return;
  carData.setNitroBar(carData.NitroBar() - dt * carData.NitroRate());
  if (carData.NitroBar() <= 0) carData.activateNitro(false);
}

void PlayerCarController::updateStuck(float dt) {
  Rigidbody* body = carData.rigidbody();
  if (!body) return;
  Vector3 v = body->velocity();
  if (std::fabs(v.x) < STUCK_SPEED && std::fabs(v.y) < STUCK_SPEED && std::fabs(v.z) < STUCK_SPEED) {
    stuckTime += dt;
    if (stuckTime > STUCK_SECONDS) isStuck = true;
  } else {
    stuckTime = 0;
    isStuck = false;
  }
}

void PlayerCarController::updateLost(float dt) {
  const bool tipped = Vector3::dot(carData.transform().up(), Vector3::up()) < TIPPED_UP;
  const bool lost = tipped || (game && game->isPlayerOffRoad());
  lostTime = lost ? lostTime + dt : 0;
  if (lostTime > AUTO_RESPAWN_SECONDS && game) {
    game->respawnPlayer();
    lostTime = 0;
  }
}

void PlayerCarController::physicsStep() {
  // The visible front wheels take the wheels' steering; subtracting z keeps the angle right
  // when the Euler angles of a spun wheel flip to (180 - x, y + 180, 180).
  auto steerVisible = [](Transform* visible, const WheelCollider* wheel) {
    if (!visible || !wheel) return;
    Vector3 e = visible->localEulerAngles();
    visible->setLocalEulerAngles({e.x, wheel->steerAngle() - e.z, e.z});
  };
  steerVisible(carData.wheelFLtrans, carData.wheelFL);
  steerVisible(carData.wheelFRtrans, carData.wheelFR);
  carData.controlCar(command);
  turnOffTheWall();
  partFromOtherCars();
}

void PlayerCarController::turnOffTheWall() {
  const float axis = carData.Axis();
  if (!carData.TouchingBarrier() || std::fabs(axis) <= ASSIST_AXIS) return;
  Transform& car = carData.transform();
  Vector3 forward = car.forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < Mathf::Epsilon) return;
  forward = forward.normalized();
  const Vector3 out = carData.BarrierNormal();
  if (Vector3::dot(forward, out) > -NOSE_IN_SHARE) return;
  // A turn to the right swings the nose along the car's right; only a turn away from the wall.
  const Vector3 right{forward.z, 0, -forward.x};
  if (axis * Vector3::dot(right, out) <= 0) return;
  const float degrees = std::clamp(axis, -1.0f, 1.0f) * WALL_TURN_DEGREES_PER_SECOND * Time::fixedDeltaTime();
  car.setRotation(Quaternion::angleAxis(degrees, Vector3::up()) * car.rotation());
}

void PlayerCarController::partFromOtherCars() {
  if (game) CarSeparation::apply(carData, game->raceCars());
}

void PlayerCarController::UpdateTorque(bool isBrake) {
  if (isBrake) {
    if (SoundManager* sounds = soundManager()) sounds->playBrake();
    carData.runningBackward();
  } else {
    carData.runningForward();
  }
}

void PlayerCarController::changeCarDirection() {
  if (!game) return;
  Vector3 d = game->playerRoadDirection();
  d.y = 0;
  // No segment yet (before the first progress update): no direction to pull toward.
  if (d.sqrMagnitude() < Mathf::Epsilon) return;
  Transform& car = carData.transform();
  Vector3 forward = car.forward();
  forward.y = 0;
  if (forward.sqrMagnitude() < Mathf::Epsilon) return;
  // Only the heading turns, and only the way the player steers: a pull toward the road
  // against the steering undid every attempt to steer away from a wall. Pitch and roll stay
  // the physics' own.
  // Degrees about world up from the nose to the road, positive to the right.
  const float turn = std::atan2(forward.z * d.x - forward.x * d.z, Vector3::dot(forward, d)) * Mathf::Rad2Deg;
  if (turn * carData.Axis() <= 0) return;
  car.setRotation(Quaternion::angleAxis(turn * carData.handling, Vector3::up()) * car.rotation());
}

void PlayerCarController::processItem(Collider& item) {
  GameObject& object = item.gameObject();
  // A second report of the same pick-up within this frame pays nothing more.
  if (object.isDestroyed() || !object.activeInHierarchy()) return;
  const std::string& name = object.name();
  SoundManager* sounds = soundManager();
  if (name == "BlueNitro") {
    carData.setNitroBar(carData.NitroBar() + BLUE_NITRO_CHARGE);
  } else if (name == "RedNitro") {
    carData.setNitroBar(carData.NitroBar() + RED_NITRO_CHARGE);
  } else if (name == "Dollar") {
    dollar += RaceBoosts::isDoubleReward ? DOLLAR_COINS_WITH_DOUBLE_REWARD : DOLLAR_COINS;
  } else {
    return;
  }
  if (sounds) sounds->playItem();
  // Taken items stay gone for the race; hidden at once so no later contact sees them.
  object.setActive(false);
  destroy(object);
}

void PlayerCarController::reachCheckPoint(Collider& checkPoint) {
  GameObject& object = checkPoint.gameObject();
  if (!object.activeInHierarchy()) return;
  if (SoundManager* sounds = soundManager()) sounds->playItem();
  object.setActive(false);
  numberCheckPoint += 1;
}

void PlayerCarController::collisionOther(const Collision& /*collision*/) {
  bool vibrate = ProfileManager::setttings ? ProfileManager::setttings->IsVibrate() : true;
  if (vibrate) Device::vibrate();
}

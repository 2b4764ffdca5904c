/*
 * Turns steering, brake and nitro state into wheel torques, steering angles, velocity and visible
 * effects for one car. initCar picks the controller and the starting values; from then on
 * fixedUpdate and update hand each running step to that controller, and controlCar applies the
 * player's driving. runningForward, runningBackward and activateNitro mostly change flags and
 * limits, which controlCar reads on its next call. speedRate links the two clocks: controlCar
 * writes it and update reads it to spin the visible wheels.
 */
#include "vehicles/car_data.h"

#include <algorithm>
#include <variant>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/text_label.h"
#include "profile/profile_manager.h"
#include "vehicles/car_layout.h"
#include "vehicles/car_stats.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicles/ground_hold.h"
#include "vehicles/light_blast_controller.h"
#include "vehicles/player_car_controller.h"
#include "vehicles/race_boosts.h"
#include "vehicles/race_view.h"
#include "vehicles/sound_manager.h"

namespace {
constexpr float NITRO_MAX = 100.0f;
// Share of the way from the current speed to the top speed taken per step over the cap.
constexpr float SPEED_CAP_PULL = 0.05f;
// Share of the way to the nitro (or normal) field of view taken at each nitro switch.
constexpr float FOV_STEP = 0.5f;
// Opponents decide about their decorative nitro flame this often (seconds); 70 % show it.
constexpr float ENEMY_NITRO_PERIOD = 10.0f;
constexpr int ENEMY_NITRO_SHOW_FROM = 30;
// Skid trails sit this far ahead of the rear wheels' contacts (world units).
constexpr float TRAIL_AHEAD = 2.0f;

template <class T>
T* componentOnChild(Transform& root, const char* name) {
  Transform* t = root.findDeep(name);
  return t ? t->gameObject().getComponent<T>() : nullptr;
}
GameObject* childObject(Transform& root, const char* name) {
  Transform* t = root.findDeep(name);
  return t ? &t->gameObject() : nullptr;
}
// Accepts null, so optional parts need no check at the call. Calling setActive only on a change
// lets per-step callers repeat the same state without switching the object again.
void setShown(GameObject* object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}
}  // namespace

void CarData::awake() {
  findParts();
  // A message that carries no bool sets the car up as an opponent.
  handle("initCar", [this](const MessageArg& arg) {
    const bool* isPlayer = std::get_if<bool>(&arg);
    initCar(isPlayer && *isPlayer);
  });
}

// Fills only fields that are still null, so it can run from both awake and initCar without
// replacing a part already set.
void CarData::findParts() {
  Transform& root = transform();
  if (!wheelFL) wheelFL = componentOnChild<WheelCollider>(root, CarLayout::WHEEL_FL);
  if (!wheelFR) wheelFR = componentOnChild<WheelCollider>(root, CarLayout::WHEEL_FR);
  if (!wheelRL) wheelRL = componentOnChild<WheelCollider>(root, CarLayout::WHEEL_RL);
  if (!wheelRR) wheelRR = componentOnChild<WheelCollider>(root, CarLayout::WHEEL_RR);
  if (!wheelFLtrans) wheelFLtrans = root.findDeep(CarLayout::WHEEL_FL_TRANS);
  if (!wheelFRtrans) wheelFRtrans = root.findDeep(CarLayout::WHEEL_FR_TRANS);
  if (!wheelRLtrans) wheelRLtrans = root.findDeep(CarLayout::WHEEL_RL_TRANS);
  if (!wheelRRtrans) wheelRRtrans = root.findDeep(CarLayout::WHEEL_RR_TRANS);
  if (!nitro) nitro = childObject(root, CarLayout::NITRO);
  if (!sparkLeft) sparkLeft = childObject(root, CarLayout::SPARK_LEFT);
  if (!sparkRight) sparkRight = childObject(root, CarLayout::SPARK_RIGHT);
  if (!carInfo) carInfo = componentOnChild<TextLabel3D>(root, CarLayout::CAR_INFO);
  if (!lightBlast) lightBlast = componentOnChild<LightBlastController>(root, CarLayout::LIGHT_BLAST);
  // Falls back to a search by type when the named child gave no controller.
  if (!lightBlast) lightBlast = gameObject().getComponentInChildren<LightBlastController>(true);
}

void CarData::onEnable() {
  if (!cam) cam = Camera::main();
}

// The wheel that reaches lowest decides: with suspension 0.2, radius 0.35 and a mount at y 0.1 it
// needs 0.2 + 0.35 - 0.1 = 0.45. The result is 0 without wheels and never negative.
float CarData::standingHeight() const {
  float height = 0;
  for (const WheelCollider* wheel : {wheelFL, wheelFR, wheelRL, wheelRR}) {
    if (!wheel) continue;
    // The centre is in the wheel's own space and the wheel may sit at any depth, so it goes
    // through world space into the root's space.
    const Vector3 mount = transform().inverseTransformPoint(wheel->transform().transformPoint(wheel->center()));
    height = std::max(height, wheel->suspensionDistance() + wheel->radius() - mount.y);
  }
  return height;
}

Rigidbody* CarData::rigidbody() const { return gameObject().getComponent<Rigidbody>(); }

void CarData::initCar(bool isPlayer) {
  // Parts added after this component (a builder that adds it first) are found now.
  findParts();
  // A car made between frames (a test, a tool) sees no frame time; take one physics step's.
  float frameTime = Time::deltaTime() > 0 ? Time::deltaTime() : Time::fixedDeltaTime();
  // Static, so the latest car set up decides the spin for all cars: a frame time of 0.02 gives 20
  // degrees per frame.
  ROTATION_SPEED = frameTime * 1000.0f;
  if (Rigidbody* body = rigidbody()) body->setCenterOfMass(centerOfMass);
  if (isPlayer) {
    carController = std::make_unique<PlayerCarController>(*this);
    initPlayerCarData();
  } else {
    carController = std::make_unique<EnemyCarController>(*this);
    // Different starting times keep opponents from all deciding about their flame together: one
    // starting at 7 decides after just over 3 seconds.
    nitroTime = static_cast<float>(Random::range(0, 9));
  }
  if (RaceBoosts::isNitroFull) nitroBar = NITRO_MAX;
  // Must follow initPlayerCarData, which writes the initial values copied here. activateNitro
  // later returns to these same values.
  topSpeed = initialTopSpeed;
  maxTorque = initialMaxTorque;
}

void CarData::initPlayerCarData() {
  // The profile's selected car; without loaded profiles the fixed stats of a car with none.
  int selected = -1;
  // Upgrades stay at 0 when the selected index has no entry in the profile, but the index still
  // picks the base stats: car 3 without an entry gets top speed 69 and torque 650.
  CarUpgrades upgrades;
  if (const UserProfile* user = ProfileManager::userProfile.get()) {
    selected = user->SelectedCar();
    if (selected >= 0 && selected < static_cast<int>(user->CarProfile().size())) {
      const ::CarProfile& car = user->CarProfile()[static_cast<size_t>(selected)];
      upgrades = {car.Speed(), car.Acceleration(), car.Nitro(), car.Handling()};
    }
  }
  CarStats stats = carStatsFor(selected, upgrades);
  initialTopSpeed = stats.initialTopSpeed;
  initialMaxTorque = stats.initialMaxTorque;
  nitroRate = stats.nitroRate;
  handling = stats.handling;
}

void CarData::setNitroBar(float value) { nitroBar = Mathf::clamp(value, 0.0f, NITRO_MAX); }

void CarData::setRearMotorTorque(float value) {
  if (wheelRL) wheelRL->setMotorTorque(value);
  if (wheelRR) wheelRR->setMotorTorque(value);
}

void CarData::setRearBrakeTorque(float value) {
  if (wheelRL) wheelRL->setBrakeTorque(value);
  if (wheelRR) wheelRR->setBrakeTorque(value);
}

void CarData::fixedUpdate() {
  if (RaceView::GameState() != GAME_STATE::RUNNING) {
    // A wheel keeps its last motor torque until given another, so it must be zeroed or the car
    // would drive on outside the race.
    setRearMotorTorque(0);
    if (carController) carController->idleStep();
    return;
  }
  if (carController) carController->physicsStep();
  // Runs after the controller's step, so it works on the state that step has left.
  if (isPlayerCar()) GroundHold::apply(*this, Time::fixedDeltaTime());
}

void CarData::update() {
  if (RaceView::GameState() != GAME_STATE::RUNNING) {
    setRearMotorTorque(0);
    return;
  }
  if (!carController) return;
  carController->frameStep();
  if (carController->isPlayer()) {
    // Scales with the speed share from the latest controlCar: at half the top speed, 20 degrees
    // per frame become 10.
    float spin = ROTATION_SPEED * speedRate;
    spinWheels(isRunningBackward ? -spin : spin);
  } else {
    updateEnemyNitroFlame();
    // Opponents' wheels turn at the full rate whatever their speed.
    spinWheels(ROTATION_SPEED);
  }
}

void CarData::updateEnemyNitroFlame() {
  nitroTime += Time::deltaTime();
  if (nitroTime <= ENEMY_NITRO_PERIOD) return;
  nitroTime = 0;
  setShown(nitro, Random::range(0, 100) >= ENEMY_NITRO_SHOW_FROM);
}

void CarData::spinWheels(float degrees) {
  for (Transform* wheel : {wheelFLtrans, wheelFRtrans, wheelRLtrans, wheelRRtrans})
    if (wheel) wheel->rotate(Vector3::right(), degrees, Transform::Space::Self);
}

// Works in a fixed order: steering and speed figures first, then either the brake branch, which
// returns early, or forward drive. The speed figures must come first because the reverse threshold
// and the speed cap both use currentSpeed.
void CarData::controlCar(const DriveInput& input) {
  axis = input.steer;
  Rigidbody* body = rigidbody();
  if (!body) return;
  Vector3 v = body->velocity();
  float speed = v.magnitude();
  // Before initCar the top speed is 0: the car counts as at its top speed.
  float speedFraction = topSpeed > 0 ? speed / topSpeed : 1.0f;
  speedRate = topSpeed > 0 ? speedFraction : 0.0f;
  // The lock narrows with speed: halfway to top speed it is 6.5 degrees, between 10 and 3, so an
  // axis of -1 steers -6.5.
  currentSteerAngle = Mathf::lerp(lowSteer, highSteer, speedFraction);
  currentSpeed = speed;
  if (wheelFL) wheelFL->setSteerAngle(currentSteerAngle * axis);
  if (wheelFR) wheelFR->setSteerAngle(currentSteerAngle * axis);

  if (carController && (axis < -PlayerCarController::ASSIST_AXIS || axis > PlayerCarController::ASSIST_AXIS))
    carController->changeCarDirection();

  // A held brake passes through two stages. Above REVERSE_SPEED the rear wheels brake; the first
  // step at or below it sets the reversing flag and frees the brake, and the following steps drive
  // with negative torque.
  if (isBrake) {
    if (isRunningBackward) {
      setRearMotorTorque(-maxTorque);
      return;
    }
    makeTrail();
    if (currentSpeed > REVERSE_SPEED) {
      setRearBrakeTorque(2 * maxTorque);
    } else {
      isRunningBackward = true;
      setRearBrakeTorque(0);
    }
    return;
  }

  if (carController) {
    setShown(carController->leftTrail(), false);
    setShown(carController->rightTrail(), false);
  }

  if (topSpeed > currentSpeed) {
    setRearMotorTorque(torque);
  } else {
    setRearMotorTorque(0);
    // Shortens the velocity without turning it: at 90 with a top speed of 60, one step takes 5 %
    // of the excess 30 and leaves 88.5. This eases the car down once nitro ends and topSpeed
    // drops.
    body->setVelocity(Vector3::lerp(v, v.normalized() * topSpeed, SPEED_CAP_PULL));
  }
}

void CarData::makeTrail() {
  if (!carController) return;
  // The rear-left wheel carries the right trail and the rear-right wheel the left one. A wheel
  // off the ground has no contact to mark: its trail is hidden rather than put at the origin.
  auto place = [this](WheelCollider* wheel, GameObject* trail) {
    if (!trail) return;
    Vector3 point, normal;
    // The contact point is used only after a reported hit; until then point holds no ground
    // position.
    if (!wheel || !wheel->getGroundHit(point, normal)) {
      setShown(trail, false);
      return;
    }
    trail->transform().setPosition(point + transform().forward() * TRAIL_AHEAD);
    setShown(trail, true);
  };
  place(wheelRL, carController->rightTrail());
  place(wheelRR, carController->leftTrail());
}

// Copies maxTorque into torque, the value forward drive uses, so a later change of maxTorque
// reaches forward drive only through another call.
void CarData::runningForward() {
  isBrake = false;
  isRunningBackward = false;
  setRearBrakeTorque(0);
  torque = maxTorque;
  // The tyre sound lasts only while the brake is held.
  if (carController) carController->onBrakeReleased();
}

// Only raises the flag; the next controlCar chooses between braking and reversing from the speed.
void CarData::runningBackward() { isBrake = true; }

void CarData::setNitroEffects(bool on) {
  if (!cam) cam = Camera::main();  // a car made before the scene's camera
  if (!cam) return;
  // Each call moves halfway to its target: from 60, switching on gives 70, and switching off then
  // gives 65.
  cam->fieldOfView = Mathf::lerp(cam->fieldOfView, on ? NITRO_FOV : NORMAL_FOV, FOV_STEP);
  if (auto* blur = cam->gameObject().getComponent<MotionBlurEffect>()) blur->setEnabled(on);
}

void CarData::activateNitro(bool on) {
  if (on) {
    // The charge is tested only when switching on, and a refusal changes nothing. Nothing here
    // drains the bar.
    if (nitroBar < NITRO_MIN_TO_START) return;
    // Boosts start from the initial values, so repeated calls do not compound: an initial top
    // speed of 61 becomes 91.5 each time.
    maxTorque = initialMaxTorque * NITRO_BOOST;
    topSpeed = initialTopSpeed * NITRO_BOOST;
    setShown(nitro, true);
    isNitroUsing = true;
    setNitroEffects(true);
    if (carController) carController->onNitroFired();
    return;
  }
  setNitroEffects(false);
  setShown(nitro, false);
  isNitroUsing = false;
  maxTorque = initialMaxTorque;
  topSpeed = initialTopSpeed;
}

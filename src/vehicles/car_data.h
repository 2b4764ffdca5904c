#pragma once
// The vehicle model of one car, player's or opponent's: driving state (steering, torque, top
// speed, nitro), applied to the four wheels once per physics step; visible wheels spun once
// per frame; skid trails while braking; reactions to contacts. initCar decides the driver
// (PlayerCarController or EnemyCarController) and the per-step work is delegated to it.
// Per-step and per-frame work runs only while the race is RUNNING; contacts in any state.
// See car_layout.h for the children a car object must have.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "vehicles/base_car_controller.h"
#include "vehicles/drive_input.h"

class Camera;
class Collider;
class GameObject;
class LightBlastController;
class Rigidbody;
class TextLabel3D;
class Transform;
class WheelCollider;
struct Collision;

class CarData : public Component {
 public:
  // Degrees per frame of visible wheel spin; 1000 x the frame time of the latest initCar.
  static inline float ROTATION_SPEED = 1000.0f;
  // Steering angle at standstill and at top speed, degrees.
  static constexpr float LOW_STEER = 10.0f;
  static constexpr float HIGH_STEER = 3.0f;
  // Below this speed (units per second) a held brake turns into reversing.
  static constexpr float REVERSE_SPEED = 10.0f;
  // Nitro needs this much charge to start; it multiplies top speed and torque.
  static constexpr float NITRO_MIN_TO_START = 10.0f;
  static constexpr float NITRO_BOOST = 1.5f;
  static constexpr float NITRO_FOV = 80.0f;
  static constexpr float NORMAL_FOV = 60.0f;

  // Parts, set by the scene builder or found by name in awake (car_layout.h).
  WheelCollider* wheelFL = nullptr;
  WheelCollider* wheelFR = nullptr;
  WheelCollider* wheelRL = nullptr;
  WheelCollider* wheelRR = nullptr;
  Transform* wheelFLtrans = nullptr;
  Transform* wheelFRtrans = nullptr;
  Transform* wheelRLtrans = nullptr;
  Transform* wheelRRtrans = nullptr;
  GameObject* nitro = nullptr;
  TextLabel3D* carInfo = nullptr;
  Vector3 centerOfMass;  // local, given to the rigid body by initCar
  LightBlastController* lightBlast = nullptr;
  GameObject* sparkLeft = nullptr;
  GameObject* sparkRight = nullptr;
  float handling = 0;  // steering-assist fraction; computed for the player's car
  std::unique_ptr<BaseCarController> carController;

  // Once per car, right after it is created (also the "initCar" message with a bool).
  void initCar(bool isPlayer);
  // The player's stats from the selected car and its upgrades.
  void initPlayerCarData();
  // The player's driving step with this step's steering; once per physics step from
  // PlayerCarController. The brake and nitro act when pressed (UpdateTorque, activateNitro).
  void controlCar(const DriveInput& input);
  // Shows the race's skid trails at the rear wheels' ground contacts.
  void makeTrail();
  // Releases the brake (and reversing); the drive torque becomes maxTorque.
  void runningForward();
  void runningBackward();
  void setAxis(float value) { axis = value; }
  // Nitro on (needs at least 10 charge) or off (always acts). Player's car only.
  void activateNitro(bool on);

  bool IsNitroUsing() const { return isNitroUsing; }
  float NitroBar() const { return nitroBar; }
  void setNitroBar(float value);  // clamped to 0..100
  float NitroRate() const { return nitroRate; }
  float CurrentSpeed() const { return currentSpeed; }

  // Read-only views of the driving state, for the display, the race and tests.
  bool IsBrake() const { return isBrake; }
  bool IsRunningBackward() const { return isRunningBackward; }
  float Axis() const { return axis; }
  float Torque() const { return torque; }
  float TopSpeed() const { return topSpeed; }
  float MaxTorque() const { return maxTorque; }
  float InitialTopSpeed() const { return initialTopSpeed; }
  float InitialMaxTorque() const { return initialMaxTorque; }
  float CurrentSteerAngle() const { return currentSteerAngle; }
  float SpeedRate() const { return speedRate; }
  float NitroTime() const { return nitroTime; }
  // The player's car scrapes along a barrier (layer 8) at the latest physics step.
  bool TouchingBarrier() const { return touchingBarrier; }
  // Level unit direction out of that barrier toward the car, from its latest contact.
  Vector3 BarrierNormal() const { return barrierNormal; }
  bool isPlayerCar() const { return carController && carController->isPlayer(); }
  // Height of the root above level ground that the wheels, hanging free, just reach.
  float standingHeight() const;
  // The car's rigid body, looked up each time (the car manager removes it from opponents).
  Rigidbody* rigidbody() const;

  void awake() override;
  void onEnable() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(const Collision& collision) override;
  void onCollisionStay(const Collision& collision) override;
  void onCollisionExit(const Collision& collision) override;

 private:
  void findParts();
  void setRearMotorTorque(float value);
  void setRearBrakeTorque(float value);
  void spinWheels(float degrees);
  void setNitroEffects(bool on);
  void updateEnemyNitroFlame();

  Camera* cam = nullptr;
  float lowSteer = LOW_STEER;
  float highSteer = HIGH_STEER;
  float torque = 0;
  float axis = 0;
  bool isNitroUsing = false;
  float nitroBar = 0;
  float nitroRate = 0;
  float currentSteerAngle = 0;
  float currentSpeed = 0;
  float initialTopSpeed = 0;
  float initialMaxTorque = 0;
  float topSpeed = 0;
  float maxTorque = 0;
  bool isBrake = false;
  bool isRunningBackward = false;
  float nitroTime = 0;
  float speedRate = 0;
  bool touchingBarrier = false;
  Vector3 barrierNormal;
};

#pragma once
// What a car object must carry for the vehicle components, so the scene builder can make car
// templates to fit. CarData::awake, and initCar again, fill every part field still empty by
// these child names (at any depth below the car's root); fields the builder set are kept.
//
//   car root              CarData; Rigidbody (mass, from the template's data); the body's
//                         solid colliders ON THE ROOT ITSELF: contacts test the layer of the
//                         other collider's own object, and the car manager sets the layer of
//                         the root only (11 player, 10 opponents). It removes the Rigidbody
//                         and disables the wheels of opponents.
//   "wheelFL" "wheelFR"   WheelCollider each (radius, suspension from the template); the
//                         object's position is the top of the suspension travel. Front: steer
//   "wheelRL" "wheelRR"   WheelCollider each: rear wheels, motor and brake torque
//   "wheelFLtrans" ...    the visible wheel meshes ("wheelFRtrans", "wheelRLtrans",
//                         "wheelRRtrans"), not under the wheel collider objects: spun about
//                         their own x axis, the front ones steered about y
//   "nitro"               the nitro flame (particles or meshes), inactive at first; shown
//                         while nitro burns (opponents: at random, for show)
//   "sparkLeft" "sparkRight"  spark effects on the body's sides, inactive at first
//   "carInfo"             TextLabel3D above the car (opponents show their place; empty text)
//   "lightBlast"          LightBlastController, with five one-shot (loop off) ParticleSystem
//                         children "holyBlast", "glow", "ray", "sparkles", "ring"
//   centerOfMass          CarData::centerOfMass, from the template's data (local, units)
//
// The race scene supplies the rest: the main camera (Camera marked isMain, with a disabled
// MotionBlurEffect that nitro switches on), Game's leftTrail/rightTrail objects and the
// SoundManager with its four sources.
// The paint material is the race's business (Game::colorMaterial), not the vehicle's.
namespace CarLayout {
inline constexpr const char* WHEEL_FL = "wheelFL";
inline constexpr const char* WHEEL_FR = "wheelFR";
inline constexpr const char* WHEEL_RL = "wheelRL";
inline constexpr const char* WHEEL_RR = "wheelRR";
inline constexpr const char* WHEEL_FL_TRANS = "wheelFLtrans";
inline constexpr const char* WHEEL_FR_TRANS = "wheelFRtrans";
inline constexpr const char* WHEEL_RL_TRANS = "wheelRLtrans";
inline constexpr const char* WHEEL_RR_TRANS = "wheelRRtrans";
inline constexpr const char* NITRO = "nitro";
inline constexpr const char* SPARK_LEFT = "sparkLeft";
inline constexpr const char* SPARK_RIGHT = "sparkRight";
inline constexpr const char* CAR_INFO = "carInfo";
inline constexpr const char* LIGHT_BLAST = "lightBlast";
inline constexpr const char* HOLY_BLAST = "holyBlast";
inline constexpr const char* GLOW = "glow";
inline constexpr const char* RAY = "ray";
inline constexpr const char* SPARKLES = "sparkles";
inline constexpr const char* RING = "ring";
}  // namespace CarLayout

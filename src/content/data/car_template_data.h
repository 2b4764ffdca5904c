#pragma once
// The eleven car templates as plain data, read from assets/cars.json by loadCarTemplates.
// Car-local frame: origin on the ground under the middle of the car, x right, y up, z forward,
// world units (metres) and kilograms. The paint is not here: it comes from the race's colours.
#include <string>
#include <vector>

#include "platform/core/math.h"

inline constexpr int CAR_TEMPLATE_COUNT = 11;

struct CarBodyData {
  float length = 0, width = 0, height = 0;  // height is the roof
  float groundClearance = 0;
};

// Side profile, front to back: nose tip, bonnet up to the windscreen foot, windscreen, roof,
// rear window, rear deck, tail. Lengths are horizontal runs along z.
struct CarShapeData {
  float noseLength = 0;        // front bumper to the windscreen foot
  float noseHeight = 0;        // top of the nose tip
  float bonnetHeight = 0;      // at the windscreen foot; with noseHeight gives the nose slope
  float windscreenLength = 0;
  float roofLength = 0;
  float rearWindowLength = 0;  // down to the rear deck
  float deckHeight = 0;        // rear deck at the foot of the rear window
  float tailHeight = 0;        // at the very back
  float cabinWidth = 0;        // across the roof
  float wheelArchRadius = 0;   // cut-out around each wheel
  bool spoiler = false;
  float spoilerHeight = 0;     // top of the wing above the rear deck; 0 without one
  float spoilerChord = 0;      // depth of the wing along z

  float noseSlopeDegrees() const;
};

struct CarWheelsData {
  float radius = 0, width = 0;
  float grip = 0;  // tyre friction coefficient
  // Wheel centres with the car at rest on flat ground.
  Vector3 frontLeft, frontRight, rearLeft, rearRight;
};

struct CarSuspensionData {
  float restLength = 0;  // spring length at rest, units
  float stiffness = 0;   // per wheel, newtons per unit of compression
  float damping = 0;     // per wheel, newton-seconds per unit
};

struct CarTemplateData {
  std::string name;  // template name, e.g. "Aston_Martin_DB9"
  int carName = 0;   // its CAR_NAME value 0..10
  CarBodyData body;
  CarShapeData shape;
  CarWheelsData wheels;
  CarSuspensionData suspension;
  float mass = 0;        // kilograms
  Vector3 centerOfMass;  // local; low and a little ahead of the middle
  Vector3 nitro;         // flame origin behind the car, pointing back
  Vector3 sparkLeft, sparkRight;
  float labelHeight = 0;  // the 3D text label above the roof

  // z of the profile's break points, derived from the body and shape.
  float windscreenFootZ() const { return body.length * 0.5f - shape.noseLength; }
  float roofFrontZ() const { return windscreenFootZ() - shape.windscreenLength; }
  float roofRearZ() const { return roofFrontZ() - shape.roofLength; }
  float rearWindowFootZ() const { return roofRearZ() - shape.rearWindowLength; }
  float wheelbase() const { return wheels.frontLeft.z - wheels.rearLeft.z; }
};

// Template names in CAR_NAME order; carTemplateName gives "Bentley_V8" for any other number.
const std::vector<std::string>& carTemplateNames();
std::string carTemplateName(int carName);

#pragma once
// The eleven cars as templates in the game's resources, "Cars/<template name>", made from
// their data in assets/cars.json. A car object carries everything the vehicle components
// look for (see vehicles/car_layout.h): the body with its collider and rigid body, four wheel
// colliders and visible wheels, the nitro flame, sparks on both sides, the label above the
// roof, the pick-up flash, and its CarData. The car manager makes the car the player's or an
// opponent's when it spawns it.
#include "content/data/car_template_data.h"
#include "platform/core/math.h"

class GameObject;
class Scene;

// A car's root object stands this far above the ground under its wheels: the chase camera
// sits one unit above the root and looks at it, so the driver sees over the roof, and the
// opponents' agents carry their car by the root over a navigation mesh laid this high above
// the tarmac.
inline constexpr float CAR_PIVOT_HEIGHT = 0.6f;
// Two templates ride on their agents this much higher (the car manager lifts them), so their
// roots sit that much higher on the car too and they still stand on their wheels.
inline constexpr float RAISED_PIVOT_EXTRA = 0.6f;
// The root's height above the wheels' ground for a template (CAR_NAME value).
float carPivotHeight(int carName);

// Registers every template (again, harmlessly, on a second call).
void registerCarTemplates();

// One car of a template in a scene, its root placed at the pose before any component is
// added. Its paint is the scene's material for the template (CarPaints).
GameObject& buildCar(Scene& scene, const CarTemplateData& car, const Vector3& position, const Quaternion& rotation);

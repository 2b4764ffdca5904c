/*
 * Turns a template's data into a complete car object and registers a builder for each template
 * name. Template positions are measured from the ground, while the car's root stands above it, so
 * whatever hangs directly on the root is shifted down by the pivot height and the parts under
 * "Body" inherit that shift. Meshes come from a cache shared by cars of the same template, and
 * paint from the scene's CarPaints. The build order matters at the end: the named children must
 * exist before CarData is added.
 */
#include "content/world/car_templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "content/data/car_loader.h"
#include "content/world/car_body.h"
#include "content/world/car_contact_effects.h"
#include "content/world/car_effects.h"
#include "content/world/car_motion_look.h"
#include "content/world/car_paints.h"
#include "content/world/world_data.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_label.h"
#include "platform/scene/scene_manager.h"
#include "vehicles/car_data.h"
#include "vehicles/car_layout.h"

namespace {

constexpr float GRAVITY = 9.81f;
// The physics' arcade grip suits a tyre of friction 1.1; the template's grip scales it.
constexpr float FORWARD_GRIP_PER_FRICTION = WheelCollider::DEFAULT_FORWARD_GRIP / 1.1f;
constexpr float SIDEWAYS_GRIP_PER_FRICTION = WheelCollider::DEFAULT_SIDEWAYS_GRIP / 1.1f;

// The meshes of a template, made once per process (and again after the data changes).
const CarMeshes& meshesOf(const CarTemplateData& car) {
  // Keyed by name alone, so within one generation the first data seen under a name decides its
  // meshes. Adding other names leaves returned references valid, since map entries do not move,
  // but a new generation clears them all: do not keep a reference across a data change.
  static std::map<std::string, CarMeshes> cache;
  static int generation = WorldData::generation();
  if (generation != WorldData::generation()) {
    cache.clear();
    generation = WorldData::generation();
  }
  auto it = cache.find(car.name);
  if (it == cache.end()) it = cache.emplace(car.name, makeCarMeshes(car)).first;
  return it->second;
}

GameObject& part(Scene& scene, Transform& parent, const std::string& name, const std::shared_ptr<Mesh>& mesh,
                 const std::shared_ptr<Material>& material) {
  GameObject& o = scene.createObject(name, &parent);
  o.addComponent<MeshRenderer>(mesh, material);
  return o;
}

// Returns the visible wheel's mount: for a front wheel a knuckle that steers it.
Transform& addWheel(Scene& scene, Transform& root, const CarTemplateData& car, const char* colliderName,
                    const char* visibleName, const Vector3& centre, float axleShare, const Vector3& down, bool front) {
  const CarWheelsData& w = car.wheels;
  // The spring carries its share of the weight at rest; travel is the rest length plus that
  // compression, so at rest the wheel sits where the template puts it.
  const float load = car.mass * GRAVITY * axleShare * 0.5f;
  // Half the axle's share falls on each wheel. For example, 1200 mass with a 0.5 share gives 1200
  // * 9.81 * 0.5 * 0.5 = 2943, and a stiffness of 30000 then yields about 0.098 of compression.
  // The floor of 1 prevents division by zero.
  const float compression = load / std::max(car.suspension.stiffness, 1.0f);
  const float rest = car.suspension.restLength;

  GameObject& mount = scene.createObject(colliderName, &root);
  // The mount is one rest length above the wheel's centre. With a rest length of 0.3 and a
  // compression of 0.1, travel is 0.4; the weight takes up 0.1 of it and the wheel settles 0.3
  // below the mount, back at the centre.
  mount.transform().setLocalPosition(centre + Vector3{0, rest, 0} + down);
  WheelCollider& wheel = mount.addComponent<WheelCollider>();
  wheel.setRadius(w.radius);
  wheel.setSuspensionDistance(rest + compression);
  wheel.setSpring(car.suspension.stiffness);
  wheel.setDamper(car.suspension.damping);
  wheel.setForwardGrip(FORWARD_GRIP_PER_FRICTION * w.grip);
  wheel.setSidewaysGrip(SIDEWAYS_GRIP_PER_FRICTION * w.grip);

  const CarMeshes& meshes = meshesOf(car);
  const float outset = front ? meshes.frontWheelOutset : meshes.rearWheelOutset;
  // The outset pushes the wheel away from the car's middle, the sign of x choosing the direction.
  // Only the visible wheel moves; the collider stays on the template's centre.
  const Vector3 at = centre + down + Vector3{centre.x < 0 ? -outset : outset, 0, 0};
  if (!front) {
    GameObject& visible = part(scene, root, visibleName, meshes.wheel, carMaterials().wheel);
    visible.transform().setLocalPosition(at);
    return visible.transform();
  }
  // The spin turns the wheel about its own axle, the knuckle turns the axle about up.
  GameObject& knuckle = scene.createObject(std::string(visibleName) + "_Knuckle", &root);
  // The knuckle takes the whole offset and the wheel stays at its origin, so steering turns the
  // wheel in place instead of swinging it around the car. CarMotionLook overwrites the knuckle's
  // local rotation, so keep no other rotation there.
  knuckle.transform().setLocalPosition(at);
  part(scene, knuckle.transform(), visibleName, meshes.wheel, carMaterials().wheel);
  return knuckle.transform();
}

}  // namespace

// Templates 7 and 9 get 0.6 + 0.6 = 1.2; other numbers, even unknown ones, get 0.6.
float carPivotHeight(int carName) {
  // PORSCHE_911 and MASERATI_GRAN_TURISMO.
  return CAR_PIVOT_HEIGHT + (carName == 9 || carName == 7 ? RAISED_PIVOT_EXTRA : 0.0f);
}

GameObject& buildCar(Scene& scene, const CarTemplateData& car, const Vector3& position, const Quaternion& rotation) {
  GameObject& root = scene.createObject("Car_" + car.name);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  Transform& t = root.transform();
  const CarMeshes& meshes = meshesOf(car);
  const CarMaterials& materials = carMaterials();
  // From the template's frame (origin on the ground) to the root's (origin above it).
  const Vector3 down{0, -carPivotHeight(car.carName), 0};
  // A copy, because the cached hull is shared: shifting it in place would lower it again with each
  // car built.
  std::vector<Vector3> hull = meshes.hull;
  for (Vector3& p : hull) p += down;

  Rigidbody& body = root.addComponent<Rigidbody>();
  body.setMass(car.mass);
  body.setCenterOfMass(car.centerOfMass + down);
  body.setAngularDrag(0.3f);
  root.addComponent<ConvexHullCollider>(std::move(hull));

  GameObject& shell = scene.createObject("Body", &t);
  // The shift is applied once here; the parts below are modelled in the template's frame and must
  // not add it again.
  shell.transform().setLocalPosition(down);
  shell.addComponent<MeshRenderer>(meshes.paint, CarPaints::of(scene).paint(car.carName));
  // Close up only: far off a car is a few pixels and its sheen would be lost anyway.
  constexpr float SHEEN_DISTANCE = 80.0f;
  part(scene, shell.transform(), "Sheen", meshes.sheen, CarPaints::of(scene).sheen(car.carName))
      .getComponent<MeshRenderer>()
      ->cullDistance = SHEEN_DISTANCE;
  part(scene, shell.transform(), "Glass", meshes.glass, materials.glass);
  part(scene, shell.transform(), "Trim", meshes.trim, materials.trim);
  part(scene, shell.transform(), "Lamps", meshes.lamps, materials.lamps);
  part(scene, shell.transform(), "Livery", meshes.livery, materials.livery).getComponent<MeshRenderer>()->cullDistance =
      SHEEN_DISTANCE;
  GameObject& brakeLights = part(scene, shell.transform(), "BrakeLights", meshes.brakeLights, materials.lamps);
  brakeLights.getComponent<MeshRenderer>()->cullDistance = SHEEN_DISTANCE * 2;
  // Starts dark; CarMotionLook switches the object on and off from the car's motion and brake.
  brakeLights.setActive(false);
  part(scene, shell.transform(), "Shadow", meshes.shadow, materials.shadow).getComponent<MeshRenderer>()->cullDistance =
      SHEEN_DISTANCE;

  const float wheelbase = std::max(car.wheelbase(), 0.1f);
  // Lever rule: the nearer the centre of mass is to the front axle, the more weight that axle
  // bears. With the centre at z 0.1, rear wheels at -1.3 and a wheelbase of 2.6, the front gets
  // 1.4 / 2.6 = 0.54 and the rear 0.46. The clamp leaves either axle at least a tenth, so neither
  // spring is set up for zero or negative load.
  const float frontShare = std::clamp((car.centerOfMass.z - car.wheels.rearLeft.z) / wheelbase, 0.1f, 0.9f);
  CarMotionLook& look = root.addComponent<CarMotionLook>();
  look.wheelbase = wheelbase;
  look.brakeLights = &brakeLights;
  look.frontLeftKnuckle =
      &addWheel(scene, t, car, CarLayout::WHEEL_FL, CarLayout::WHEEL_FL_TRANS, car.wheels.frontLeft, frontShare, down, true);
  look.frontRightKnuckle =
      &addWheel(scene, t, car, CarLayout::WHEEL_FR, CarLayout::WHEEL_FR_TRANS, car.wheels.frontRight, frontShare, down, true);
  addWheel(scene, t, car, CarLayout::WHEEL_RL, CarLayout::WHEEL_RL_TRANS, car.wheels.rearLeft, 1.0f - frontShare, down, false);
  addWheel(scene, t, car, CarLayout::WHEEL_RR, CarLayout::WHEEL_RR_TRANS, car.wheels.rearRight, 1.0f - frontShare, down, false);

  addNitroFlame(scene, t, car, down);
  addSparks(scene, t, CarLayout::SPARK_LEFT, car.sparkLeft + down, -1);
  addSparks(scene, t, CarLayout::SPARK_RIGHT, car.sparkRight + down, 1);
  CarContactEffects& contacts = root.addComponent<CarContactEffects>();
  contacts.impactSparks = &addImpactSparks(scene, t);
  // Lowering the wheel's centre by its radius reaches the ground, and 0.05 lifts the smoke just
  // clear of it: a radius of 0.33 gives an offset of -0.28.
  contacts.smokeLeft = &addTyreSmoke(scene, t, car.wheels.rearLeft + down + Vector3{0, 0.05f - car.wheels.radius, 0});
  contacts.smokeRight = &addTyreSmoke(scene, t, car.wheels.rearRight + down + Vector3{0, 0.05f - car.wheels.radius, 0});
  GameObject& label = scene.createObject(CarLayout::CAR_INFO, &t);
  label.transform().setLocalPosition(Vector3{0, car.labelHeight, 0} + down);
  TextLabel3D& text = label.addComponent<TextLabel3D>();
  text.characterSize = 0.7f;
  text.color = {1.0f, 0.92f, 0.2f, 1};
  addPickupFlash(scene, t, car, down);

  // Last: CarData finds its parts by name when it wakes.
  CarData& data = root.addComponent<CarData>();
  // The same point the rigid body was given, in the root's frame; change the two together.
  data.centerOfMass = car.centerOfMass + down;
  return root;
}

void registerCarTemplates() {
  for (const std::string& name : carTemplateNames()) {
    // The name is captured by value because the builder outlives this loop. The data is looked up
    // at each spawn rather than captured, so a car built after a data change uses the new values.
    Resources::registerTemplate("Cars/" + name, [name](Scene& scene, const Vector3& position, const Quaternion& rotation) -> GameObject& {
      const auto& cars = WorldData::cars();
      // An unknown name yields null, and the first template is built instead, its root then named
      // after that template. This relies on the list holding at least one car.
      const CarTemplateData* car = findCarTemplate(cars, name);
      // The car file names all eleven; a stand-in list does too.
      return buildCar(scene, car ? *car : cars.front(), position, rotation);
    });
  }
}

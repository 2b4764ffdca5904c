/*
 * Assembles the 3D objects behind the garage menu and returns pointers to the parts the screen
 * drives. buildShowroomSet sets the light and camera, adds the backdrop, then hangs one car per
 * index from the stand. Each index tries templateCar first and falls back to standInCar when that
 * gives null, so a car index works in both returned lists. Renderers share ownership of meshes and
 * materials, while the set holds plain pointers that are good only as long as the scene's objects
 * live.
 */
#include "content/screens/showroom_cars.h"

#include <memory>
#include <string>

#include "content/art/art_library.h"
#include "content/screens/flow_widgets.h"
#include "content/world/car_templates.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/texture_image.h"
#include "platform/scene/scene_manager.h"
#include "race/base_car_manager.h"
#include "race/game_data.h"
#include "vehicles/car_data.h"

namespace {

// World units; the cars are about 4.5 long.
const Vector3 kCameraPosition{0, 2.3f, -8.6f};
// From 2.3 up and 8.6 back to 0.35 up, the view tilts down about 13 degrees, enough to show the
// top of the turntable.
const Vector3 kCameraTarget{0, 0.35f, 0};
constexpr float kCameraFieldOfView = 32;
// A 4.4 by 1.9 body reaches about 2.4 from its centre to a corner, so it stays on the disc at any
// angle.
constexpr float kStandRadius = 3.0f;
// The car stands turned so that, with the stand at rest, the camera sees it front three-quarters.
constexpr float kCarYawDegrees = 145;

std::shared_ptr<Mesh> shared(Mesh mesh) { return std::make_shared<Mesh>(std::move(mesh)); }

std::shared_ptr<Material> material(const std::string& name, Color color) {
  auto m = std::make_shared<Material>(name, color);
  m->fog = false;
  return m;
}

// A plain body, cabin and four wheels for a car whose template is not there.
GameObject& standInCar(Scene& scene, int carIndex, Material*& paint) {
  GameObject& root = scene.createObject("Car_" + std::to_string(carIndex));
  auto body = material("Paint" + std::to_string(carIndex), GameData::GetCarColor(carIndex));
  body->setFloat(Material::kGlossiness, 0.8f);
  // A plain pointer is enough for the caller, because the body's renderer keeps the material
  // alive.
  paint = body.get();
  GameObject& shell = scene.createObject("Body", &root.transform());
  shell.transform().setLocalPosition({0, 0.62f, 0});
  shell.addComponent<MeshRenderer>(shared(MeshBuilder::box({1.9f, 0.62f, 4.4f})), body);
  // The cabin hangs from the body, not the root, so its 0.5 counts from the body's centre and puts
  // it 1.12 above the ground.
  GameObject& cabin = scene.createObject("Cabin", &shell.transform());
  cabin.transform().setLocalPosition({0, 0.5f, -0.3f});
  cabin.addComponent<MeshRenderer>(shared(MeshBuilder::box({1.6f, 0.5f, 2.0f})),
                                   material("Glass", {0.1f, 0.12f, 0.16f, 1}));
  auto tyre = shared(MeshBuilder::cylinder(0.36f, 0.28f, 16));
  auto rubber = material("Tyre", {0.08f, 0.08f, 0.08f, 1});
  for (int i = 0; i < 4; ++i) {
    GameObject& wheel = scene.createObject("Wheel" + std::to_string(i), &root.transform());
    // Odd numbers go to the positive x side and the first two to the front: wheel 0 is at -0.86,
    // 1.4 and wheel 3 at 0.86, -1.35. The height equals the tyre radius, so the wheels touch the
    // root's ground.
    wheel.transform().setLocalPosition({i % 2 ? 0.86f : -0.86f, 0.36f, i < 2 ? 1.4f : -1.35f});
    // The cylinder is made upright, like the turntable; a quarter turn about z lays its axis along
    // the axle.
    wheel.transform().setLocalEulerAngles({0, 0, 90});
    wheel.addComponent<MeshRenderer>(tyre, rubber);
  }
  return root;
}

// A race car from its template, made to stand still: no physics moves it and no driving runs.
GameObject* templateCar(int carIndex, Material*& paint) {
  const std::string path = BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(carIndex));
  if (!Resources::has(path)) return nullptr;
  GameObject* car = Resources::instantiate(path, Vector3::zero(), Quaternion::identity());
  if (!car) return nullptr;
  if (auto* body = car->getComponent<Rigidbody>()) {
    body->setKinematic(true);
    body->setUseGravity(false);
  }
  if (auto* data = car->getComponent<CarData>()) data->setEnabled(false);
  // Stays null when the model has no Body child or that child has no renderer, so users of the
  // paint list must expect null entries.
  paint = nullptr;
  if (Transform* shell = car->transform().find("Body"))
    if (auto* renderer = shell->gameObject().getComponent<MeshRenderer>()) paint = renderer->material.get();
  return car;
}

void addBackdrop(Scene& scene) {
  // The showroom picture on a wall far behind the stand, filling the view.
  const auto* picture = dynamic_cast<const TextureImage*>(FlowArt::picture("garageBackground"));
  auto wall = material("Backdrop", Color::white());
  wall->unlit = true;
  // The cast gives null for a missing picture or another image type, and the wall then stays plain
  // white.
  if (picture) wall->mainTexture = picture->texture();
  GameObject& backdrop = scene.createObject("Backdrop");
  backdrop.transform().setPosition({0, 2.0f, 26});
  // The plane is made lying flat, as the floor uses it; this stands it up facing the camera.
  backdrop.transform().setEulerAngles({-90, 0, 0});
  backdrop.addComponent<MeshRenderer>(shared(MeshBuilder::plane(52, 31.2f)), wall);

  GameObject& floor = scene.createObject("Floor");
  floor.addComponent<MeshRenderer>(shared(MeshBuilder::plane(60, 60)), material("Floor", {0.08f, 0.09f, 0.11f, 1}));
}

}  // namespace

ShowroomSet buildShowroomSet(Scene& scene, int carCount) {
  ShowroomSet set;
  RenderSettings& look = RenderSettings::of(scene);
  look.fog = false;
  look.sunDirection = {-0.35f, -0.85f, 0.4f};
  look.ambientLight = {0.45f, 0.47f, 0.52f, 1};

  GameObject& cameraObject = scene.createObject("Main Camera");
  cameraObject.transform().setPosition(kCameraPosition);
  cameraObject.transform().lookAt(kCameraTarget);
  Camera& camera = cameraObject.addComponent<Camera>();
  camera.isMain = true;
  camera.fieldOfView = kCameraFieldOfView;
  camera.clearFlags = Camera::ClearFlags::SolidColor;
  camera.backgroundColor = {0.09f, 0.1f, 0.13f, 1};
  addBackdrop(scene);

  GameObject& stand = scene.createObject("Stand");
  set.stand = &stand;
  GameObject& disc = scene.createObject("Turntable", &stand.transform());
  // A disc 0.08 thick centred at 0.04 has its top at 0.08, the height the cars are set on below.
  disc.transform().setLocalPosition({0, 0.04f, 0});
  disc.addComponent<MeshRenderer>(shared(MeshBuilder::cylinder(kStandRadius, 0.08f, 48)),
                                  material("Turntable", {0.36f, 0.39f, 0.45f, 1}));

  // instantiate takes no scene argument, so templates are used only when this scene is the
  // engine's current one.
  const bool current = &Engine::instance().scene() == &scene;
  if (!current) Debug::log("Showroom: built outside the current scene; showing stand-in cars");
  for (int i = 0; i < carCount; ++i) {
    Material* paint = nullptr;
    GameObject* car = current ? templateCar(i, paint) : nullptr;
    // A race car's root stands above its wheels' ground; the stand-in's stands on it.
    float pivot = car ? carPivotHeight(i) : 0.0f;
    if (!car) car = &standInCar(scene, i, paint);
    // Parent first: the position and angles set next count from the stand.
    car->transform().setParent(&stand.transform(), false);
    car->transform().setLocalPosition({0, 0.08f + pivot, 0});
    car->transform().setLocalEulerAngles({0, kCarYawDegrees, 0});
    car->setActive(false);
    set.cars.push_back(car);
    // Pushed even when null, to keep both lists in step by car index.
    set.paints.push_back(paint);
  }
  return set;
}

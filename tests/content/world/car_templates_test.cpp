// The eleven car templates: each is registered under "Cars/<name>", carries every part the
// vehicle components look for, wears its template's paint, and dropped on the grid of every
// map it settles upright on its four wheels.
#include "content/world/car_paints.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_label.h"
#include "race/base_car_manager.h"
#include "race/map.h"
#include "vehicles/car_data.h"
#include "vehicles/car_layout.h"
#include "vehicles/light_blast_controller.h"
#include "world_fixture.h"

namespace {

// Adds nothing to WorldTest, whose suite set-up chooses the assets folder and registers the
// templates that both tests instantiate by path.
class CarTemplateTest : public WorldTest {};

TEST_F(CarTemplateTest, EveryTemplateCarriesThePartsTheVehicleNeeds) {
  // The race controller stays disabled so that it spawns no cars of its own, but world.game is
  // still needed for the paints compared at the end of the loop.
  RaceWorld world = load(0, false);
  const auto& cars = WorldData::cars();
  ASSERT_TRUE(WorldData::carsFromFile());
  ASSERT_EQ(cars.size(), 11u);
  for (int id = 0; id < GameData::CAR_COUNT; ++id) {
    const std::string path = BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(id));
    SCOPED_TRACE(path);
    ASSERT_TRUE(Resources::has(path));
    // The cars stay in the scene for the whole loop, so each gets its own spot 10 units from the
    // last: id 3 stands at x = 130.
    const Vector3 at{100.0f + 10.0f * static_cast<float>(id), 50, -400};
    // A turned root shows that instantiate takes a rotation along with the position. The left,
    // right and front checks below read local positions, so the turn does not disturb them.
    const Quaternion turn = Quaternion::euler(0, 30, 0);
    GameObject* car = Resources::instantiate(path, at, turn);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().position(), at);

    CarData* data = car->getComponent<CarData>();
    ASSERT_NE(data, nullptr);
    // All the pointers are asserted before use, since the checks further down dereference them.
    for (WheelCollider* w : {data->wheelFL, data->wheelFR, data->wheelRL, data->wheelRR}) ASSERT_NE(w, nullptr);
    for (Transform* t : {data->wheelFLtrans, data->wheelFRtrans, data->wheelRLtrans, data->wheelRRtrans}) {
      ASSERT_NE(t, nullptr);
      EXPECT_NE(t->gameObject().getComponent<MeshRenderer>(), nullptr) << "visible wheels are drawn";
    }
    EXPECT_LT(data->wheelFL->transform().localPosition().x, 0) << "FL is on the left";
    EXPECT_GT(data->wheelFL->transform().localPosition().z, data->wheelRL->transform().localPosition().z) << "front is ahead";
    ASSERT_NE(data->nitro, nullptr);
    EXPECT_FALSE(data->nitro->activeSelf());
    ASSERT_NE(data->sparkLeft, nullptr);
    ASSERT_NE(data->sparkRight, nullptr);
    EXPECT_FALSE(data->sparkLeft->activeSelf());
    EXPECT_LT(data->sparkLeft->transform().localPosition().x, 0);
    EXPECT_GT(data->sparkRight->transform().localPosition().x, 0);
    EXPECT_NE(data->carInfo, nullptr);
    ASSERT_NE(data->lightBlast, nullptr);
    for (ParticleSystem* p : {data->lightBlast->holyBlast, data->lightBlast->glow, data->lightBlast->ray,
                              data->lightBlast->sparkles, data->lightBlast->ring})
      ASSERT_NE(p, nullptr);
    // The centre of mass of the data, in the root's frame (raised above the ground).
    const Vector3 com = cars[static_cast<size_t>(id)].centerOfMass;
    // The data measures height from the ground while the root sits carPivotHeight above it, so
    // that height is taken off: with a pivot at 0.5, a centre of mass at 0.6 in the data is 0.1 in
    // the car's frame.
    EXPECT_LT(Vector3::distance(data->centerOfMass, com - Vector3{0, carPivotHeight(id), 0}), 1e-4f);

    Rigidbody* body = car->getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), cars[static_cast<size_t>(id)].mass);
    EXPECT_NE(car->getComponent<ConvexHullCollider>(), nullptr);

    // The body wears the template's paint: the race controller paints through colorMaterial.
    Transform* shell = car->transform().find("Body");
    ASSERT_NE(shell, nullptr);
    MeshRenderer* paint = shell->gameObject().getComponent<MeshRenderer>();
    ASSERT_NE(paint, nullptr);
    // Compares the pointers, not the colours: an equal copy of the material would fail, because
    // repainting through colorMaterial would not reach it.
    EXPECT_EQ(paint->material.get(), world.game->colorMaterial[static_cast<size_t>(id)]);
  }
}

// Where a downward ray from above the point meets the road, or a very low value.
float roadBelow(const Vector3& p) {
  RaycastHit hit;
  // The ray starts 3 units above the point and is 10 long, so it finds a road up to 7 units below.
  // The mask 1 << 0 keeps only layer 0, so barriers and cars on other layers are passed over.
  if (!Physics::raycast(p + Vector3{0, 3, 0}, Vector3::down(), 10, hit, 1 << 0)) return -1000;
  return hit.point.y;
}

TEST_F(CarTemplateTest, EveryTemplateComesToRestUprightOnGridPointZeroOfEveryMap) {
  for (int mapNumber = 0; mapNumber < GameData::MAP_COUNT; ++mapNumber) {
    RaceWorld world = load(mapNumber, false);
    Transform& grid = *world.map->spawnPointsList.front();
    frames(1);
    // Measured once per map, before any car stands on the grid point. A miss gives -1000, which
    // the next check turns into a clear failure.
    const float road = roadBelow(grid.position());
    ASSERT_GT(road, -100) << cityOf(mapNumber) << ": no road under grid point 0";
    for (int id = 0; id < GameData::CAR_COUNT; ++id) {
      SCOPED_TRACE(cityOf(mapNumber) + " " + BaseCarManager::getCarTemplateName(static_cast<CAR_NAME>(id)));
      GameObject* car = Resources::instantiate(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(id)),
                                               grid.position(), grid.rotation());
      ASSERT_NE(car, nullptr);
      // With the race controller disabled nothing prepares the car, so the test sets its layer and
      // sends initCar itself before letting it drop.
      car->setLayer(BaseCarManager::PLAYER_LAYER);
      car->sendMessage("initCar", true);
      // 100 frames of 0.02 s, time enough to fall from the lifted grid point and for the
      // suspension to settle.
      simulate(2.0f);

      const Transform& t = car->transform();
      // The dot product is the cosine of the tilt, so 0.98 allows a lean of about 11 degrees.
      EXPECT_GT(Vector3::dot(t.up(), Vector3::up()), 0.98f) << "not upright";
      EXPECT_LT(car->getComponent<Rigidbody>()->velocity().magnitude(), 0.3f) << "not at rest";
      Vector3 moved = t.position() - grid.position();
      // Only the horizontal drift counts here, since the car is meant to drop; its height is
      // checked on its own below.
      EXPECT_LT(Vector2(moved.x, moved.z).magnitude(), 0.5f) << "slid away";
      // Taking the pivot height off the root's position gives the level the tyres stand on: a root
      // at 2.5 with a pivot height of 0.5 stands on a road at 2.0.
      EXPECT_NEAR(t.position().y - carPivotHeight(id), road, 0.12f) << "not standing on the road";
      CarData& data = *car->getComponent<CarData>();
      for (WheelCollider* w : {data.wheelFL, data.wheelFR, data.wheelRL, data.wheelRR}) EXPECT_TRUE(w->isGrounded());
      // Every car of the map uses the same grid point, so each is removed, and a frame run, before
      // the next one is dropped there.
      destroy(*car);
      frames(1);
    }
  }
}

}  // namespace

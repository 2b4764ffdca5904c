// The pick-ups and checkpoint gates are where the player's car meets them: a car rolling
// down the road through one collects it, as the race's contact rules expect.
#include <algorithm>

#include "content/world/car_templates.h"
#include "platform/physics/rigidbody.h"
#include "race/map.h"
#include "vehicles/car_data.h"
#include "vehicles/player_car_controller.h"
#include "world_fixture.h"

namespace {

// Both tests load a world without race cars, set one player's car rolling at a target, simulate
// 1.5 s and look at what the contact changed.
class ContactsTest : public WorldTest {
 protected:
  // The player's car a little before `target` on the circuit, rolling toward it.
  CarData& rollToward(const MapData& data, const Vector3& target, float speed = 15.0f) {
    const Centreline& line = data.circuitLine();
    RoadProjection at = projectOntoRoad(line, target);
    // Starts 10 units back along the circuit but keeps the target's own offset across the road, so
    // the car rolls straight at it. At 15 units/s it arrives after about 0.7 s, well within the
    // time simulated.
    RoadSample start = sampleAt(line, at.s - 10.0f);
    // The extra 0.05 drops the car gently onto its wheels instead of starting them in the road
    // surface.
    Vector3 position = surfacePoint(start, at.offset, carPivotHeight(0) + 0.05f);
    GameObject* car = Resources::instantiate("Cars/Aston_Martin_DB9", position,
                                             Quaternion::euler(0, headingYawDegrees(start), 0));
    car->setLayer(11);
    car->sendMessage("initCar", true);
    car->getComponent<Rigidbody>()->setVelocity(start.tangent * speed);
    return *car->getComponent<CarData>();
  }
};

TEST_F(ContactsTest, ThePlayersCarCollectsEveryKindOfPickUp) {
  const MapData& data = WorldData::map(5);
  for (const char* kind : {"BlueNitro", "RedNitro", "Dollar"}) {
    SCOPED_TRACE(kind);
    // The world is loaded anew for each kind, so a pick-up collected in one round cannot change
    // the count in the next.
    RaceWorld world = load(5, false);
    auto item = std::find_if(world.items.begin(), world.items.end(), [&](GameObject* o) { return o->name() == kind; });
    ASSERT_NE(item, world.items.end());
    // Counts the scene's objects by name instead of looking at the item, whose object should be
    // gone once collected.
    auto count = [&] {
      auto all = scene().objects();
      return std::count_if(all.begin(), all.end(), [&](GameObject* o) { return o->name() == kind; });
    };
    const auto before = count();
    CarData& car = rollToward(data, (*item)->transform().position());
    // The cast relies on initCar, sent in rollToward, having given the car a player's controller.
    auto& player = static_cast<PlayerCarController&>(*car.carController);
    simulate(1.5f);
    EXPECT_EQ(count(), before - 1) << "the item is still there";
    if (std::string(kind) == "Dollar")
      EXPECT_EQ(player.dollar, 100);
    else
      EXPECT_GE(car.NitroBar(), 10.0f);
  }
}

TEST_F(ContactsTest, ThePlayersCarPassesThroughACheckpointGate) {
  // Chosen before the world is loaded and the first frame runs, because the mode decides whether
  // the gates are shown.
  GameData::selectedMode = GAME_MODE::CHECK_POINT;
  const MapData& data = WorldData::map(0);
  RaceWorld world = load(0, false);
  frames(1);
  GameObject& gate = *world.map->checkPointList.front();
  ASSERT_TRUE(gate.activeSelf()) << "a checkpoint race shows its gates";
  CarData& car = rollToward(data, gate.transform().position(), 20.0f);
  simulate(1.5f);
  EXPECT_FALSE(gate.activeSelf());
  EXPECT_EQ(static_cast<PlayerCarController&>(*car.carController).numberCheckPoint, 1);
  // Rolled through, not stopped by it.
  EXPECT_GT(car.rigidbody()->velocity().magnitude(), 5.0f);
}

}  // namespace

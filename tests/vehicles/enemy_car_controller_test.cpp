// Opponents cycle their navigation agent through the map's three destination points.
#include <gtest/gtest.h>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "race/map.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicle_fixture.h"

// Places an opponent's car by hand near the map's destination points and checks which point its
// controller heads for next. The controller's index counts from 1, so index 1 means the first
// entry of the map's list. Most tests run without a navigation agent and look at the index or
// label alone; those that check destinations or speed first call agentOnGround, which builds the
// navigation mesh and hands the controller an agent.
class OpponentDriving : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    GameObject& mapObject = scene().createObject("Map");
    map = &mapObject.addComponent<Map>();
    for (Vector3 p : {Vector3(0, 0, 100), Vector3(100, 0, 100), Vector3(100, 0, 0)}) {
      GameObject& point = scene().createObject("Destination", &mapObject.transform());
      point.transform().setPosition(p);
      map->destinationList.push_back(&point.transform());
    }
    game.map = map;
    GameObject& object = makeCarObject({0, 0, 0}, "Enemy_1");
    destroy(*object.getComponent<Rigidbody>());
    object.sendMessage("initCar", false);
    car = object.getComponent<CarData>();
    // The cast holds because initCar with false has just made an opponent's controller, not the
    // player's.
    controller = static_cast<EnemyCarController*>(car->carController.get());
    controller->game = &game;
  }
  void placeCar(const Vector3& p) { car->transform().setPosition(p); }
  // Flat ground under the three points, and an agent on the car given to its controller.
  NavMeshAgent& agentOnGround() {
    NavMeshBuildInput ground;
    ground.vertices = {{-50, 0, -50}, {150, 0, -50}, {150, 0, 150}, {-50, 0, 150}};
    // Both triangles are wound so that their normals point up, along +y.
    ground.indices = {0, 2, 1, 0, 3, 2};
    // A fatal ASSERT can't be used here, since it needs a function that returns void.
    EXPECT_TRUE(scene().system<NavigationWorld>().build(ground));
    NavMeshAgent& agent = car->gameObject().addComponent<NavMeshAgent>();
    controller->setAgent(&agent);
    return agent;
  }

  Game game;  // stands in for the scene's race controller
  Map* map = nullptr;
  CarData* car = nullptr;
  EnemyCarController* controller = nullptr;
};

TEST_F(OpponentDriving, SwitchesTargetThirtyUnitsBeforeThePoint) {
  EXPECT_EQ(controller->destinationIndex, 1);
  // The limit itself doesn't count: at 30 units the target stays, and at 29.9 (z = 70.1) it
  // changes.
  placeCar({0, 0, 70});  // exactly 30 from point 0
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 1);
  placeCar({0, 0, 70.1f});
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 2);
}

TEST_F(OpponentDriving, CyclesThroughTheThreePointsInOrder) {
  // The second step repeats the first position: the target is now the second point, 100 units off,
  // so nothing changes. Near the third point the index wraps from 3 to 1.
  const struct { Vector3 at; int index; } steps[] = {
      {{0, 0, 99}, 2}, {{0, 0, 99}, 2}, {{99, 0, 100}, 3}, {{100, 0, 1}, 1}, {{0, 0, 95}, 2},
  };
  for (const auto& s : steps) {
    placeCar(s.at);
    frames(1);
    EXPECT_EQ(controller->destinationIndex, s.index);
  }
}

TEST_F(OpponentDriving, NoTargetChangesOutsideARunningRace) {
  Game::gameState = GAME_STATE::PAUSE;
  // One unit from the first point, which would switch the target in a running race.
  placeCar({0, 0, 99});
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 1);
}

TEST_F(OpponentDriving, AMapWithTooFewPointsKeepsTheLastTarget) {
  map->destinationList.resize(2);
  placeCar({0, 0, 99});
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 2);
  placeCar({100, 0, 99});
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 2) << "there is no third point to head for";
  // Even with no points left, a frame must pass without reading the list and leave the index
  // alone.
  map->destinationList.clear();
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 2);
}

TEST_F(OpponentDriving, PlaceShowsOnTheLabelOnly) {
  controller->setOrder(3);
  EXPECT_EQ(car->carInfo->text, "3");
  controller->setOrder(12);
  EXPECT_EQ(car->carInfo->text, "12");
}

TEST_F(OpponentDriving, StartSignalSendsTheAgentToTheFirstPointAndOnward) {
  NavMeshAgent& agent = agentOnGround();
  controller->startCar();
  EXPECT_EQ(agent.destination().x, 0);
  EXPECT_NEAR(agent.destination().z, 100, 0.5f);
  placeCar({0, 0, 90});
  // The agent is moved along with the car, so both are 10 units from the first point, inside the
  // switching distance.
  agent.warp({0, 0, 90});
  frames(1);
  EXPECT_EQ(controller->destinationIndex, 2);
  EXPECT_NEAR(agent.destination().x, 100, 0.5f);
  EXPECT_NEAR(agent.destination().z, 100, 0.5f);
}

struct LaunchCase {
  float speed, acceleration;  // as the difficulty drew them
  float launchRate;           // units/s² off the line
};

TEST_F(OpponentDriving, LaunchesNoHarderThanACarThenDrivesAtItsOwnSpeed) {
  NavMeshAgent& agent = agentOnGround();
  // Seven seconds to its own speed or to 61, whichever is higher, unless its acceleration is
  // lower still.
  for (const LaunchCase c : {LaunchCase{70, 40, 10}, LaunchCase{70, 5, 5}, LaunchCase{35, 64, 61.0f / 7}}) {
    SCOPED_TRACE(c.speed);
    agent.setSpeed(c.speed);
    agent.setAcceleration(c.acceleration);
    agent.warp({0, 0, -40});
    placeCar({0, 0, -40});
    // An earlier case may have driven past a point, so the target is set back to the first, 140
    // units straight ahead.
    controller->destinationIndex = 1;
    controller->startCar();
    ASSERT_TRUE(controller->isLaunching());
    simulate(2);
    EXPECT_NEAR(agent.velocity().magnitude(), 2 * c.launchRate, 1.0f);
    // The rest of the time to full speed plus a margin: in the first case 70 / 10 - 2 + 0.1 = 5.1
    // s.
    simulate(c.speed / c.launchRate - 2 + 0.1f);
    EXPECT_FALSE(controller->isLaunching());
    EXPECT_FLOAT_EQ(agent.speed(), c.speed) << "the difficulty's speed is the agent's again";
  }
}

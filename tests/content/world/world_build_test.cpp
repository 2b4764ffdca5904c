// Every map's race scene holds what the race needs, wired the way the race reads it, and a
// race starts on it: cars spawn on the grid, the countdown ends, opponents drive off. A
// damaged data file still gives a race, on the stand-ins.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "content/world/race_objects.h"
#include "content/world/static_world.h"
#include "platform/audio/audio.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/physics/physics.h"
#include "race/car_manager.h"
#include "race/map.h"
#include "race/path.h"
#include "race/path_changing_controller.h"
#include "support/temp_folder.h"
#include "vehicles/camera_controller.h"
#include "vehicles/car_data.h"
#include "vehicles/sound_manager.h"
#include "world_fixture.h"

#if __has_include("hud/menu_renderer.h")
#include "hud/menu_renderer.h"
// Defined only when the display's header can be found, so a build without it still compiles this
// test and merely skips the display checks.
#define WORLD_TEST_HAS_HUD 1
#endif

namespace {

// Takes the map number through WithParamInterface because WorldTest already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class RaceSceneTest : public WorldTest, public ::testing::WithParamInterface<int> {};

// Loads the map's data and the scene built from it, then compares the two list by list. Sizes are
// asserted equal before a loop indexes both sides.
TEST_P(RaceSceneTest, HoldsEverythingTheRaceReadsWiredToTheMapData) {
  const int mapNumber = GetParam();
  ASSERT_TRUE(WorldData::mapFromFile(mapNumber)) << cityOf(mapNumber) << " did not load from its file";
  const MapData& data = WorldData::map(mapNumber);
  RaceWorld world = load(mapNumber);

  ASSERT_NE(world.game, nullptr);
  EXPECT_EQ(Game::find(), world.game) << "the race controller is found by its object's name";
  ASSERT_EQ(world.game->map, world.map);
  Map& map = *world.map;
  ASSERT_GE(map.spawnPointsList.size(), 6u);
  ASSERT_EQ(map.spawnPointsList.size(), data.spawnPointsList.size());
  for (size_t i = 0; i < data.spawnPointsList.size(); ++i) {
    // Lifted so the cars drop onto their wheels.
    EXPECT_LT(Vector3::distance(map.spawnPointsList[i]->position(), data.spawnPointsList[i].position + Vector3{0, gridLift(), 0}), 0.01f);
    // Each slot is compared with slot 0, not with its neighbour, so small turns cannot add up
    // along the grid.
    EXPECT_NEAR(Vector3::angle(map.spawnPointsList[i]->forward(), map.spawnPointsList[0]->forward()), 0, 10.0f)
        << "the grid faces one way";
  }
  ASSERT_EQ(map.destinationList.size(), data.destinationList.size());
  ASSERT_NE(map.worldEnd, nullptr);
  EXPECT_EQ(map.worldEnd->position(), data.worldEnd);
  ASSERT_EQ(map.pathList.size(), data.pathList.size());
  for (size_t p = 0; p < data.pathList.size(); ++p) {
    ASSERT_EQ(map.pathList[p]->count(), static_cast<int>(data.pathList[p].waypointList.size()));
    EXPECT_EQ(map.pathList[p]->defaultRadius, data.pathList[p].defaultRadius);
    // One waypoint stands for each path's positions, the second, so every path needs at least two.
    EXPECT_EQ(map.pathList[p]->waypointPosition(1), data.pathList[p].waypointList[1].waypointPos);
  }

  ASSERT_EQ(map.checkPointList.size(), data.checkPointList.size());
  for (GameObject* cp : map.checkPointList) {
    // Layer and trigger flag go together: the layer is how contacts tell a gate from other
    // objects, and a trigger reports the contact without stopping the car.
    EXPECT_EQ(cp->layer(), 15);
    BoxCollider* box = cp->getComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
  }
  const std::set<std::string> itemNames{"BlueNitro", "RedNitro", "Dollar"};
  ASSERT_EQ(world.items.size(), data.items.size());
  for (GameObject* item : world.items) {
    EXPECT_TRUE(itemNames.count(item->name())) << item->name();
    EXPECT_EQ(item->layer(), 12);
    Collider* c = item->getComponent<Collider>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isTrigger());
  }
  ASSERT_EQ(world.pathChangers.size(), data.pathChangers.size());
  // Scene objects and data are matched by index, so the builder has to keep the order of the data.
  for (size_t i = 0; i < data.pathChangers.size(); ++i) {
    auto* pcc = world.pathChangers[i]->getComponent<PathChangingController>();
    ASSERT_NE(pcc, nullptr);
    EXPECT_EQ(pcc->subPathID, data.pathChangers[i].subPathID);
    EXPECT_EQ(pcc->inWaypointID, data.pathChangers[i].inWaypointID);
    EXPECT_EQ(pcc->outWaypointID, data.pathChangers[i].outWaypointID);
    EXPECT_TRUE(world.pathChangers[i]->getComponent<Collider>()->isTrigger());
  }

  // The race's sounds, music, cameras and trails.
  Game& game = *world.game;
  ASSERT_NE(game.soundManager, nullptr);
  for (AudioSource* s : {game.soundManager->brake, game.soundManager->countDown, game.soundManager->engine,
                         game.soundManager->getItem, game.backgroundMusic}) {
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_GT(s->clip()->length(), 0.1f);
  }
  EXPECT_TRUE(game.soundManager->engine->loop());
  EXPECT_TRUE(game.backgroundMusic->loop());
  // COUNTDOWN_END times COUNTDOWN_DIVISOR is the length of the countdown in seconds; the test
  // below simulates the same product to reach the running race.
  EXPECT_GE(game.soundManager->countDown->clip()->length(), Game::COUNTDOWN_END * Game::COUNTDOWN_DIVISOR)
      << "one countdown clip covers the whole countdown";
  ASSERT_EQ(game.maincam, world.mainCamera);
  // The camera found through the scene must be the very one the race controller holds, or effects
  // switched on one would not show in the view of the other.
  EXPECT_EQ(Camera::main(scene()), world.mainCamera);
  auto* chase = world.mainCamera->gameObject().getComponent<CameraController>();
  ASSERT_NE(chase, nullptr);
  ASSERT_NE(chase->path, nullptr);
  EXPECT_EQ(chase->path->count(), static_cast<int>(data.cameraPath.points.size()));
  EXPECT_NE(world.mainCamera->gameObject().getComponent<GlowEffect>(), nullptr);
  auto* blur = world.mainCamera->gameObject().getComponent<MotionBlurEffect>();
  ASSERT_NE(blur, nullptr);
  EXPECT_FALSE(blur->enabled()) << "motion blur waits for nitro";
  ASSERT_NE(game.camera_cube, nullptr);
  EXPECT_FALSE(game.camera_cube->activeSelf());
  // The cube is inactive at this point, so the search passes true to include inactive objects.
  EXPECT_NE(game.camera_cube->getComponentInChildren<Camera>(true), nullptr);
  ASSERT_NE(game.leftTrail, nullptr);
  ASSERT_NE(game.rightTrail, nullptr);
  EXPECT_FALSE(game.leftTrail->activeSelf());
  EXPECT_FALSE(game.rightTrail->activeSelf());
  // One paint for each car template, indexed by the car's id.
  ASSERT_EQ(game.colorMaterial.size(), 11u);
  for (Material* paint : game.colorMaterial) EXPECT_NE(paint, nullptr);
#ifdef WORLD_TEST_HAS_HUD
  ASSERT_NE(game.menuRenderer, nullptr);
  EXPECT_NE(game.menuRenderer->miniMap, nullptr);
  EXPECT_NE(game.menuRenderer->nitroUp, nullptr);
#endif

  // Colliders on the layers the cars test by number, and the opponents' navigation mesh.
  GameObject* barriers = scene().find("Barriers");
  ASSERT_NE(barriers, nullptr);
  // Barriers and road sit on different layers, so a ray masked to layer 0, like those used to find
  // the ground in these tests, hits the road and passes the barriers.
  EXPECT_EQ(barriers->layer(), 8);
  EXPECT_NE(barriers->getComponent<MeshCollider>(), nullptr);
  GameObject* road = scene().find("RoadCollider");
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->layer(), 0);
  EXPECT_TRUE(scene().system<NavigationWorld>().hasNavMesh());
}

// Here the race controller stays enabled: it spawns the cars in the first frame, the countdown is
// run to its end, and the positions three seconds later are compared with those on the grid.
TEST_P(RaceSceneTest, ARaceStartsAndTheOpponentsDriveOff) {
  const int mapNumber = GetParam();
  RaceWorld world = load(mapNumber);
  frames(1);
  Game& game = *world.game;
  ASSERT_NE(game.carManager, nullptr) << "the race controller spawned no cars";
  CarManager& cars = *game.carManager;
  // The player is entry 0 and the opponents follow, hence the one extra car and the loop from 1
  // below.
  ASSERT_EQ(static_cast<int>(cars.carList.size()), GameData::numberEnemies + 1);
  // Taken while the countdown still holds the cars, so the distances below measure only what was
  // driven after the start.
  std::vector<Vector3> starts;
  for (GameObject* car : cars.carList) {
    ASSERT_NE(car, nullptr);
    starts.push_back(car->transform().position());
  }
  // The extra 0.2 s, ten frames, keeps rounding in the summed time steps from leaving the race
  // just short of its start.
  simulate(Game::COUNTDOWN_END * Game::COUNTDOWN_DIVISOR + 0.2f);
  ASSERT_EQ(Game::gameState, GAME_STATE::RUNNING);
  simulate(3.0f);
  for (size_t j = 1; j < cars.carList.size(); ++j) {
    auto* agent = cars.carList[j]->getComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh()) << "opponent " << j;
    // Carried by its agent, the car stands on its wheels on the road.
    RaycastHit hit;
    const Vector3 p = cars.carList[j]->transform().position();
    // Starts 2 units above the car and reaches 4 below it, on the road's layer only, so the car's
    // own height does not decide whether the road is found.
    ASSERT_TRUE(Physics::raycast(p + Vector3{0, 2, 0}, Vector3::down(), 6, hit, 1 << 0)) << "opponent " << j;
    auto* data = cars.carList[j]->getComponent<CarData>();
    ASSERT_NE(data, nullptr);
    // Wheel centre minus radius is the bottom of the tyre: a centre 0.35 above the road with a
    // radius of 0.35 touches it exactly. The radius of car 0 is used for every opponent, and the
    // tolerance of 0.3 has to absorb any difference.
    EXPECT_NEAR(data->wheelRLtrans->position().y - WorldData::cars()[0].wheels.radius, hit.point.y, 0.3f)
        << "opponent " << j << " floats or sinks";
    // The slowest draw accelerates at 5 units/s^2: over 20 units in the 3 s.
    EXPECT_GT(Vector3::distance(cars.carList[j]->transform().position(), starts[j]), 15.0f)
        << cityOf(mapNumber) << ": opponent " << j << " did not drive off";
  }
  // The player's car drives off too, upright and on the ground.
  GameObject& player = *cars.carList[0];
  // 0.9 is the cosine of about 26 degrees, looser than for a car at rest because this one is
  // moving.
  EXPECT_GT(Vector3::dot(player.transform().up(), Vector3::up()), 0.9f);
  EXPECT_GT(Vector3::distance(player.transform().position(), starts[0]), 10.0f);
  // Guards against a car that fell through the road, which would still pass the distance check.
  EXPECT_LT(std::fabs(player.transform().position().y - starts[0].y), 3.0f);
}

// Points WorldData at a temporary folder with damaged files and records the log, so a test can
// check both that a race is still possible and that the log says what went wrong. Each test gets a
// new fixture object, so the recorded lines start empty.
class BrokenDataTest : public WorldTest {
 protected:
  // The order matters: the base set-up resets the engine first, the files are written before the
  // folder is chosen, and the listener is in place before anything is read from it.
  void SetUp() override {
    WorldTest::SetUp();
    dir = tempFolder.path();
    ASSERT_FALSE(dir.empty());
    std::filesystem::create_directories(dir / "maps");
    std::ofstream(dir / "maps" / "tokyo.json") << "{\"name\": \"tokyo\", \"roads\": [";  // cut short
    // Unlike the map file this is valid JSON, but it holds an object where the cars should be, and
    // an empty one.
    std::ofstream(dir / "cars.json") << "{\"cars\": {}}";
    // Each line is copied into a string, because a string_view does not own its text and the lines
    // are searched later.
    listener = Debug::addListener([this](std::string_view line) { lines.emplace_back(line); });
    WorldData::setAssetsDirectory(dir.string());
  }
  // The listener captures this fixture, so it must go before the fixture does. The assets folder
  // is shared by the whole program and is put back for the tests that follow.
  void TearDown() override {
    Debug::removeListener(listener);
    WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
    WorldTest::TearDown();
  }
  // Looks for a part of a line, so the checks do not depend on the full wording of a message.
  bool logged(std::string_view part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  std::filesystem::path dir;
  TempFolder tempFolder{"circuitsix-world"};
  int listener = 0;
  std::vector<std::string> lines;
};

TEST_F(BrokenDataTest, ABrokenMapFileRacesOnThePracticeCircuit) {
  RaceWorld world = load(0);
  EXPECT_FALSE(WorldData::mapFromFile(0));
  EXPECT_TRUE(logged("tokyo.json")) << "the log names the file";
  ASSERT_NE(world.map, nullptr);
  EXPECT_GE(world.map->spawnPointsList.size(), 6u);
  // A race starts on the stand-in, with stand-in cars for the missing templates.
  frames(1);
  // Asked after the race has loaded: the damaged car file must have been refused by then, while
  // the cars below still exist.
  EXPECT_FALSE(WorldData::carsFromFile());
  EXPECT_TRUE(logged("cars.json"));
  ASSERT_NE(world.game->carManager, nullptr);
  for (GameObject* car : world.game->carManager->carList) EXPECT_NE(car, nullptr);
  simulate(Game::COUNTDOWN_END * Game::COUNTDOWN_DIVISOR + 1.0f);
  EXPECT_EQ(Game::gameState, GAME_STATE::RUNNING);
}

TEST_F(BrokenDataTest, AMapWhoseLayoutFailsItsCheckIsNotRaced) {
  // Loads field by field, but a coin floats far off the road: the check refuses it.
  std::ifstream shipped(std::string(CIRCUITSIX_ASSETS_DIR) + "/maps/tokyo.json");
  // Starts from the shipped map and changes one value, so the moved item is the only reason the
  // layout can be refused.
  nlohmann::json map = nlohmann::json::parse(shipped);
  map["items"][0]["offset"] = 50;
  std::ofstream(dir / "maps" / "tokyo.json") << map.dump();
  WorldData::setAssetsDirectory(dir.string());
  RaceWorld world = load(0);
  EXPECT_FALSE(WorldData::mapFromFile(0));
  // Two messages are expected: one that names the problem found, and one that says the map is not
  // used.
  EXPECT_TRUE(logged("map check: ")) << "the log names the problem";
  EXPECT_TRUE(logged("map refused: "));
  ASSERT_NE(world.map, nullptr);
  EXPECT_GE(world.map->spawnPointsList.size(), 6u);
}

// The range leaves out its end, so the maps run from 0 to MAP_COUNT - 1, and each test is named
// after its city.
INSTANTIATE_TEST_SUITE_P(Maps, RaceSceneTest, ::testing::Range(0, GameData::MAP_COUNT),
                         [](const auto& info) { return cityOf(info.param); });

}  // namespace

// The race core with the real vehicle components on its cars: spawning hands each car its
// controller, the player's controller carries the coins, checkpoints and side path.
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_obstacle.h"
#include "platform/navigation/navigation_world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/text_label.h"
#include "race/path_changing_controller.h"
#include "race_fixture.h"
#include "vehicles/car_data.h"
#include "vehicles/enemy_car_controller.h"
#include "vehicles/player_car_controller.h"

namespace {

// A car as the vehicle components expect it: body, four wheels, CarData added last.
GameObject& makeWheeledCar(Scene& scene, const std::string& name, const Vector3& position, const Quaternion& rotation) {
  GameObject& car = scene.createObject(name);
  car.transform().setPosition(position);
  car.transform().setRotation(rotation);
  // Every car starts with a Rigidbody. Opponents are expected to lose theirs when the manager
  // turns them into agents.
  car.addComponent<Rigidbody>().setMass(1200);
  car.addComponent<BoxCollider>(Vector3{0, 0.6f, 0}, Vector3{2, 1, 4.4f});
  const struct { const char* name; Vector3 at; } wheels[] = {
      {"wheelFL", {-0.8f, 0.3f, 1.4f}}, {"wheelFR", {0.8f, 0.3f, 1.4f}},
      {"wheelRL", {-0.8f, 0.3f, -1.4f}}, {"wheelRR", {0.8f, 0.3f, -1.4f}}};
  // Nothing here fills CarData's wheel and label fields, yet the tests read them through it. They
  // come from these children, which is why the children exist before CarData is added.
  for (const auto& w : wheels) {
    GameObject& wheel = scene.createObject(w.name, &car.transform());
    wheel.transform().setLocalPosition(w.at);
    wheel.addComponent<WheelCollider>();
  }
  scene.createObject("carInfo", &car.transform()).addComponent<TextLabel3D>();
  car.addComponent<CarData>();
  return car;
}

class RaceWithCarsTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    // The same template keys as the bare cars use, but with wheeled cars behind them. The name is
    // captured by value because the factory runs long after this loop has ended. The list of
    // spawned names is static and is not cleared here, so a test that reads it must clear it
    // first.
    for (int i = 0; i < GameData::CAR_COUNT; ++i) {
      const std::string name = BaseCarManager::getCarTemplateName(static_cast<CAR_NAME>(i));
      Resources::registerTemplate(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(i)),
                                  [name](Scene& scene, const Vector3& p, const Quaternion& r) -> GameObject& {
                                    spawnedTemplates().push_back(name);
                                    return makeWheeledCar(scene, name, p, r);
                                  });
    }
    build();
  }
  void build() {
    map = &makeMap();
    game = &makeGame(*map);
  }
  void toStart() {
    frames(380);
    ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  }
  // Valid only after a first frame has made the car manager. Looking it up on each call keeps it
  // right after newScene() and build(), where a stored reference would point to a destroyed car.
  PlayerCarController& player() { return *game->carManager->playerCarController; }
  std::string label(size_t car) { return game->carManager->carList[car]->getComponent<CarData>()->carInfo->text; }
  int cash() const { return ProfileManager::userProfile->Cash(); }

  Map* map = nullptr;
  Game* game = nullptr;
};

TEST_F(RaceWithCarsTest, EveryCarGetsItsDriver) {
  frames(1);
  CarManager& manager = *game->carManager;
  ASSERT_NE(manager.playerCarController, nullptr);
  EXPECT_TRUE(manager.playerCarController->isPlayer());
  EXPECT_NE(manager.carList[0]->getComponent<Rigidbody>(), nullptr);
  NavMeshObstacle* obstacle = manager.carList[0]->getComponent<NavMeshObstacle>();
  ASSERT_NE(obstacle, nullptr);
  EXPECT_FLOAT_EQ(obstacle->radius(), 2);
  EXPECT_FLOAT_EQ(obstacle->height(), 3);
  // Slot 0 belongs to the player and stays empty, so a controller has the same index as its car in
  // carList.
  EXPECT_EQ(manager.enemyCarController[0], nullptr);
  for (size_t j = 1; j < manager.carList.size(); ++j) {
    GameObject& enemy = *manager.carList[j];
    ASSERT_NE(manager.enemyCarController[j], nullptr) << j;
    // The template added a Rigidbody, so null means the manager took it off. With the wheel
    // colliders disabled as well, the NavMeshAgent alone drives the opponent.
    EXPECT_EQ(enemy.getComponent<Rigidbody>(), nullptr);
    CarData& data = *enemy.getComponent<CarData>();
    for (WheelCollider* wheel : {data.wheelFL, data.wheelFR, data.wheelRL, data.wheelRR}) {
      ASSERT_NE(wheel, nullptr);
      EXPECT_FALSE(wheel->enabled());
    }
    NavMeshAgent* agent = enemy.getComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(manager.enemyCarController[j]->agent, agent);
    EXPECT_FLOAT_EQ(agent->angularSpeed(), 720);
    EXPECT_FALSE(agent->autoBraking());
    EXPECT_FALSE(agent->autoTraverseOffMeshLink());
    EXPECT_FLOAT_EQ(agent->radius(), 2.5f);
    EXPECT_FLOAT_EQ(agent->height(), 3);
    const int speed = static_cast<int>(agent->speed());
    const int id = static_cast<int>(j);
    // A quick race with car 0: opponents from 77 - 7 id, less 1..19.
    EXPECT_GE(speed, 77 - 7 * id - 19);
    EXPECT_LE(speed, 77 - 7 * id - 1);
  }
}

TEST_F(RaceWithCarsTest, PorscheAndMaseratiRideHigherOnTheirAgents) {
  int lifted = 0;
  // Opponents are drawn at random. Eight fixed seeds give varied but repeatable line-ups, and the
  // count at the end proves that at least one lifted car was really tested.
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    Random::seed(seed);
    newScene();
    build();
    // Cleared just before the manager is made, so entry j is the template of car j. No frame is
    // run in this loop, as the Game would then spawn cars of its own.
    spawnedTemplates().clear();
    CarManager manager(game);
    ASSERT_EQ(spawnedTemplates().size(), manager.carList.size());
    for (size_t j = 1; j < manager.carList.size(); ++j) {
      const std::string& made = spawnedTemplates()[j];
      const bool rides = made == "Porsche_911" || made == "Maserati_GranTurismo";
      lifted += rides;
      EXPECT_FLOAT_EQ(manager.carList[j]->getComponent<NavMeshAgent>()->baseOffset(), rides ? 0.6f : 0.0f) << made;
    }
  }
  EXPECT_GT(lifted, 0);
}

TEST_F(RaceWithCarsTest, RotationFrozenOnTheFlatMapsOnly) {
  const struct { MAP_NAME map; int constraints; } cases[] = {
      {MAP_NAME::TOKYO, 80}, {MAP_NAME::HANOI, 80}, {MAP_NAME::CHINA, 80},
      {MAP_NAME::NEWYORK, 0}, {MAP_NAME::NEVADA, 0}, {MAP_NAME::PARIS, 0}};
  for (const auto& c : cases) {
    newScene();
    // Set before the manager is made, because the constraints are read right after it has spawned
    // the cars.
    GameData::selectedMap = c.map;
    build();
    CarManager manager(game);
    EXPECT_EQ(manager.carList[0]->getComponent<Rigidbody>()->constraints(), c.constraints)
        << static_cast<int>(c.map);
  }
}

TEST_F(RaceWithCarsTest, CheckpointRaceNeedsEnoughCheckpoints) {
  GameData::selectedMode = GAME_MODE::CHECK_POINT;
  GameData::numberCheckpoints = 4;
  // The race lasts one second. toStart() uses about 0.1 s of it and the 60 frames below add 1.2 s,
  // so time runs out within them.
  GameData::duration = 1;
  toStart();
  // The player leads: everyone else far back.
  for (size_t j = 1; j < game->carManager->carList.size(); ++j)
    game->carManager->carList[j]->transform().setPosition({0, 0, -500.0f - static_cast<float>(j)});
  // One short of the four required, so the race is lost with no reward although the player is in
  // the lead.
  player().numberCheckPoint = 3;
  frames(60);
  EXPECT_EQ(Game::GameState(), GAME_STATE::LOSE);
  EXPECT_EQ(game->Reward(), 0);
}

TEST_F(RaceWithCarsTest, CheckpointRaceWonWithAllCheckpoints) {
  GameData::selectedMode = GAME_MODE::CHECK_POINT;
  GameData::numberCheckpoints = 4;
  GameData::duration = 1;
  toStart();
  // Puts the opponents at least 500 units behind the line, each at a different distance, so the
  // player leads and no two are level.
  for (size_t j = 1; j < game->carManager->carList.size(); ++j)
    game->carManager->carList[j]->transform().setPosition({0, 0, -500.0f - static_cast<float>(j)});
  player().numberCheckPoint = 4;
  frames(60);
  // The finishing view has only just begun after these frames, so the state is not WIN yet and the
  // verdict is checked instead.
  EXPECT_TRUE(game->isVerdictGiven());
  // No setReward() call was made, so the 800 comes from the verdict for a leading player.
  EXPECT_EQ(game->Reward(), 800);
}

TEST_F(RaceWithCarsTest, PickedUpCoinsArePaidWonOrLost) {
  GameData::isDoubleReward = true;
  toStart();
  player().dollar = 300;
  game->setReward(700);
  game->winGame();
  frames(400);
  ASSERT_EQ(Game::GameState(), GAME_STATE::WIN);
  // Only the race reward is doubled; the 300 coins picked up are added as they are, which makes
  // 1700.
  EXPECT_EQ(cash(), 300 + 2 * 700);

  newScene();
  build();
  toStart();
  player().dollar = 150;
  game->loseGame();
  // The profile survives newScene(), so the 1700 is still there. A loss pays the 150 coins at
  // once, with no frame in between.
  EXPECT_EQ(cash(), 1700 + 150);
}

TEST_F(RaceWithCarsTest, NitroFiredKeepsTheNoNitroAchievementOpen) {
  GameData::level = 1;
  ProfileManager::userProfile->MapProfile()[1].setLastReward(3);
  toStart();
  // Set on the controller after the start, as firing nitro would leave it. A career win without it
  // ends with IsNitroUsed() false, so true here shows that the win read the player's flag.
  player().isNitroUsed = true;
  game->setReward(1000);
  game->winGame();
  frames(400);
  EXPECT_TRUE(ProfileManager::achievementProfile->IsNitroUsed());
}

TEST_F(RaceWithCarsTest, SidePathLivesOnThePlayersController) {
  // The player's controller exists only once the first frame has spawned the cars.
  frames(1);
  PathChangingController& pcc = scene().createObject("PathIn").addComponent<PathChangingController>();
  map->pathList.push_back(&makePath("Side", {{10, 0, -2}, {5, 0, -6}, {0, 0, -6}}));
  // An index into pathList: 0 is the main path, so the side path just added is 1.
  pcc.subPathID = 1;
  game->carManager->changePath(true, &pcc);
  EXPECT_EQ(player().pathChanger, &pcc);
  game->carManager->changePath(false, &pcc);
  EXPECT_EQ(player().pathChanger, nullptr);
}

TEST_F(RaceWithCarsTest, StartSignalReleasesThePlayersBrake) {
  toStart();
  CarData& data = *game->carManager->carList[0]->getComponent<CarData>();
  EXPECT_FALSE(data.IsBrake());
  EXPECT_FLOAT_EQ(data.Torque(), data.MaxTorque());
  EXPECT_GT(data.Torque(), 0);
}

TEST_F(RaceWithCarsTest, StartSignalSendsEveryOpponentToTheFirstDestination) {
  // Flat ground under the grid, and the three points the opponents drive to in turn.
  NavMeshBuildInput ground;
  ground.vertices = {{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}};
  // Two triangles cover the square, both wound so that their normals point up.
  ground.indices = {0, 2, 1, 0, 3, 2};
  // Built before the first frame, so the mesh is there when the agents are spawned and they can be
  // placed on it.
  ASSERT_TRUE(scene().system<NavigationWorld>().build(ground));
  for (Vector3 p : {Vector3{0, 0, 40}, Vector3{40, 0, 40}, Vector3{40, 0, 0}}) {
    GameObject& point = scene().createObject("Destination", &map->transform());
    point.transform().setPosition(p);
    map->destinationList.push_back(&point.transform());
  }
  frames(1);
  CarManager& manager = *game->carManager;
  ASSERT_EQ(manager.carList.size(), 6u);
  for (size_t j = 1; j < manager.carList.size(); ++j) {
    NavMeshAgent* agent = manager.carList[j]->getComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh()) << j;
    // An agent with a path this early would drive off during the countdown.
    EXPECT_FALSE(agent->hasPath()) << "opponent " << j << " has somewhere to go before the start";
  }
  toStart();
  for (size_t j = 1; j < manager.carList.size(); ++j) {
    NavMeshAgent* agent = manager.carList[j]->getComponent<NavMeshAgent>();
    EXPECT_TRUE(agent->hasPath()) << "opponent " << j << " was not started";
    // All of them get the first point in the list, and the half unit allows for the destination
    // being fitted to the mesh.
    EXPECT_LT(Vector3::distance(agent->destination(), {0, 0, 40}), 0.5f) << j;
  }
}

TEST_F(RaceWithCarsTest, OpponentLabelsShowTheirPlaces) {
  toStart();
  CarManager& manager = *game->carManager;
  // Opponent 5 nearest the line, opponent 1 furthest; the player far behind them all.
  manager.carList[0]->transform().setPosition({0, 0, -1000});
  const size_t cars = manager.carList.size();
  // With six cars, opponent 1 stands at z -50 and opponent 5 at -10, each 10 units apart. The
  // places therefore run opposite to the index, as the table below lists them.
  for (size_t j = 1; j < cars; ++j) manager.carList[j]->transform().setPosition({0, 0, -10.0f * static_cast<float>(cars - j)});
  frames(3);  // the labels read the ranking of the frame before
  const char* places[] = {"", "5", "4", "3", "2", "1"};
  for (size_t j = 1; j < cars; ++j) EXPECT_EQ(label(j), places[j]) << "opponent " << j;
  EXPECT_EQ(label(0), "") << "the player's car carries no place";
  EXPECT_EQ(manager.getOrder(0), 6);
}

}  // namespace

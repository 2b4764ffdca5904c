#pragma once
// A fresh engine with the race scene of one map built the way the game builds it, first-run
// profiles in memory, and frames of the fixed step. The static world of every map is built
// once per test program (the world caches it), so each test only lays the scene out again.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/game_frame.h"
#include "content/data/map_loader.h"
#include "content/world/car_templates.h"
#include "content/world/race_world.h"
#include "content/world/world_data.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "race/game.h"
#include "race/game_data.h"

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

class WorldTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WorldData::setAssetsDirectory(CIRCUITSIX_ASSETS_DIR);
    registerCarTemplates();
  }
  void SetUp() override {
    Debug::setEcho(false);
    Engine::instance().resetAll();
    Random::seed(11);
    QualityLevels::use(&quality);
    ProfileManager::init();
  }
  void TearDown() override {
    Engine::instance().resetAll();
    Debug::setEcho(true);
  }

  static Scene& scene() { return Engine::instance().scene(); }

  // The race scene of a map, as the game loads it. With raceController false the Game stays
  // disabled, so no cars are spawned and the scene is only the world.
  RaceWorld load(int mapNumber, bool raceController = true) {
    RaceWorld world;
    Engine::instance().loadSceneNow(GameData::raceSceneName(static_cast<MAP_NAME>(mapNumber)),
                                    [&](Scene& s) { world = buildRaceWorld(s, mapNumber); });
    if (!raceController && world.game) world.game->setEnabled(false);
    return world;
  }

  void frames(int n, float dt = 0.02f) {
    const FrameHooks hooks = gameFrameHooks([] { return InputFrame{}; });
    for (int i = 0; i < n; ++i) runFrame(hooks, dt);
  }
  void simulate(float seconds, float dt = 0.02f) { frames(static_cast<int>(seconds / dt + 0.5f), dt); }

  HeadlessQualityLevels quality;
};

// The six maps, for tables of cases.
inline std::string cityOf(int mapNumber) { return GameData::cityName(mapNumber); }

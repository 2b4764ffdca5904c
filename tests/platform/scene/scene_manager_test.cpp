/*
 * Exercises scene loading by name and the creation of objects from registered templates. The
 * fixture registers two small scenes on a reset engine, and its frame() passes
 * SceneManager::endFrame() as the end-of-frame hook, the point where a requested load takes
 * effect. The tests therefore ask for a load, run one or more frames, and only then look at the
 * active scene and its objects.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/scene/scene_manager.h"

namespace {
class Loading : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    SceneManager::registerScene("MainMenu", [](Scene& s) { s.createObject("Menu"); });
    SceneManager::registerScene("SLevel_1", [](Scene& s) { s.createObject("GameManager"); });
  }
  void TearDown() override { Engine::instance().resetAll(); }
  void frame() {
    FrameHooks hooks;
    hooks.endFrame = [] { SceneManager::endFrame(); };
    runFrame(hooks, 1.0f / 60);
  }
};
}  // namespace

TEST_F(Loading, DirectLoadReplacesTheSceneAtFrameEnd) {
  SceneManager::loadScene("MainMenu");
  EXPECT_TRUE(SceneManager::isLoading());
  frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_NE(GameObject::find("Menu"), nullptr);
  EXPECT_FALSE(SceneManager::isLoading());
}

TEST_F(Loading, AsyncLoadRisesOverFramesThenSwitches) {
  SceneManager::loadScene("MainMenu");
  frame();
  auto op = SceneManager::loadSceneAsync("SLevel_1");
  std::vector<float> progress;
  // The limit of 20 frames turns a load that never finishes into a failure at the ASSERT below
  // instead of an endless loop.
  while (!op->isDone && progress.size() < 20) {
    EXPECT_TRUE(SceneManager::isLoading());
    frame();
    progress.push_back(op->progress);
  }
  ASSERT_TRUE(op->isDone);
  EXPECT_GE(progress.size(), 3u) << "a progress bar must get frames to show";
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(SceneManager::activeSceneName(), "SLevel_1");
  EXPECT_FALSE(SceneManager::isLoading());
}

TEST_F(Loading, UnknownNamesAreRefusedWithoutChangingScene) {
  SceneManager::loadScene("MainMenu");
  frame();
  SceneManager::loadScene("Nowhere");
  // A refused async load still returns an operation, already done, so a caller waiting on isDone
  // does not wait forever.
  auto op = SceneManager::loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone);
  frame();
  EXPECT_EQ(SceneManager::activeSceneName(), "MainMenu");
  EXPECT_EQ(Resources::instantiate("Cars/Nothing", {}, {}), nullptr);
}

TEST_F(Loading, TemplatesAreCreatedAtTheirPose) {
  SceneManager::loadScene("MainMenu");
  frame();
  Resources::registerTemplate("Cars/Box", [](Scene& s, const Vector3& p, const Quaternion& r) -> GameObject& {
    GameObject& o = s.createObject("Box");
    o.transform().setPosition(p);
    o.transform().setRotation(r);
    return o;
  });
  GameObject* o = Resources::instantiate("Cars/Box", {1, 2, 3}, Quaternion::euler(0, 90, 0));
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform().position(), (Vector3{1, 2, 3}));
  // The angle passes through a quaternion and back, so it is compared with a tolerance.
  EXPECT_NEAR(o->transform().eulerAngles().y, 90.0f, 1e-3f);
}

/*
 * Pins down when the engine calls component hooks and when changes to the scene take effect.
 * Recorder components write each hook into a journal owned by the fixture, and tests compare it
 * after running frames of a chosen length. Counter does the same with numbers, for the ratio of
 * fixed steps to frames. Most timing rests on the fixed step of 0.02 s, which is also the
 * fixture's default frame length.
 */
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {
// Records the hooks it gets, in order, into a shared journal.
struct Recorder : Component {
  // Borrowed from the test, not owned; it must stay alive until onDestroy() has run.
  std::vector<std::string>* journal;
  std::string tag;
  Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
  void awake() override { journal->push_back(tag + ":awake"); }
  void onEnable() override { journal->push_back(tag + ":enable"); }
  void start() override { journal->push_back(tag + ":start"); }
  void fixedUpdate() override { journal->push_back(tag + ":fixed"); }
  void update() override { journal->push_back(tag + ":update"); }
  void lateUpdate() override { journal->push_back(tag + ":late"); }
  void onDisable() override { journal->push_back(tag + ":disable"); }
  void onDestroy() override { journal->push_back(tag + ":destroy"); }
};

struct Counter : Component {
  int fixedSteps = 0, updates = 0;
  void fixedUpdate() override { fixedSteps++; }
  void update() override { updates++; }
};
}  // namespace

// The journal outlives the scene, which still calls hooks as it is torn down.
class FrameLoop : public CoreTest {
 protected:
  std::vector<std::string> j;
};

TEST_F(FrameLoop, HooksRunInFrameOrder) {
  scene().createObject("a").addComponent<Recorder>(&j, "a");
  frames(1);
  EXPECT_EQ(j, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(FrameLoop, FixedStepsFollowScaledTime) {
  struct Case { float frameSeconds; float timeScale; int frames; int expectedSteps; };
  const Case cases[] = {
      {1.0f / 60, 1.0f, 60, 50},  // 1 s of game time
      {0.02f, 1.0f, 10, 10},
      {0.04f, 1.0f, 10, 20},
      {0.02f, 0.2f, 50, 10},  // a fifth of 1 s
      {0.02f, 0.0f, 50, 0},   // frozen
      {0.5f, 1.0f, 2, 10},    // each frame is capped at 0.1 s
  };
  for (const Case& c : cases) {
    // Starts each case with a fresh engine and scene, so no leftover time or time scale from the
    // previous case shifts the step count.
    SetUp();
    auto& counter = scene().createObject("c").addComponent<Counter>();
    Time::setTimeScale(c.timeScale);
    // Steps are scaled time divided by 0.02 s: 60 frames of 1/60 s make 1 s and 50 steps, while
    // two frames of 0.5 s count as 0.1 s each and make 10. update() still runs once a frame, even
    // at scale 0.
    frames(c.frames, c.frameSeconds);
    EXPECT_EQ(counter.fixedSteps, c.expectedSteps) << c.frameSeconds << " s frames at scale " << c.timeScale;
    EXPECT_EQ(counter.updates, c.frames);
  }
}

TEST_F(FrameLoop, DestroyDuringUpdateTakesEffectAtFrameEnd) {
  struct Killer : Component {
    GameObject* victim = nullptr;
    void update() override {
      if (victim) destroy(*victim);
      // Cleared so that the next frame does not use a pointer to an object that is gone by then.
      victim = nullptr;
    }
  };
  auto& victim = scene().createObject("victim");
  victim.addComponent<Recorder>(&j, "v");
  scene().createObject("killer").addComponent<Killer>().victim = &victim;
  frames(1);
  EXPECT_EQ(scene().find("victim"), nullptr);
  EXPECT_EQ(j.back(), "v:destroy");
  j.clear();
  frames(2);
  EXPECT_TRUE(j.empty()) << "a destroyed object gets no more hooks";
}

TEST_F(FrameLoop, DelayedDestroyWaitsForScaledTime) {
  auto& o = scene().createObject("later");
  auto& child = scene().createObject("child", &o.transform());
  destroy(o, 0.1f);
  // Four frames make 0.08 s, short of the delay, and two more make 0.12 s. The exact 0.1 s is not
  // checked, as rounding could tip it either way.
  frames(4);
  EXPECT_NE(scene().find("later"), nullptr);
  frames(2);
  EXPECT_EQ(scene().find("later"), nullptr);
  (void)child;
  EXPECT_EQ(scene().find("child"), nullptr) << "children go with their parent";
}

TEST_F(FrameLoop, ActivationReachesChildrenAndStopsHooks) {
  auto& parent = scene().createObject("p");
  auto& child = scene().createObject("c", &parent.transform());
  child.addComponent<Recorder>(&j, "c");
  frames(1);
  j.clear();
  parent.setActive(false);
  // The hook runs inside setActive(), with no frame needed in between.
  EXPECT_EQ(j, (std::vector<std::string>{"c:disable"}));
  EXPECT_EQ(scene().find("c"), nullptr) << "find sees active objects only";
  frames(1);
  EXPECT_EQ(j.size(), 1u);
  parent.setActive(true);
  EXPECT_EQ(j.back(), "c:enable");
}

TEST_F(FrameLoop, ComponentsAddedInactiveAwakeOnFirstActivation) {
  auto& o = scene().createObject("o");
  o.setActive(false);
  o.addComponent<Recorder>(&j, "r");
  EXPECT_TRUE(j.empty());
  o.setActive(true);
  // There is no start entry, because start() waits for a frame and none has run.
  EXPECT_EQ(j, (std::vector<std::string>{"r:awake", "r:enable"}));
}

TEST_F(FrameLoop, SceneReplacementHappensAtFrameEnd) {
  scene().createObject("old");
  Engine::instance().replaceScene("Next", [](Scene& s) { s.createObject("new"); });
  // Simulating and ending the frame are called separately here to look at the moment between them,
  // when the old scene must still be in place.
  Engine::instance().simulate(0.02f);
  EXPECT_NE(scene().find("old"), nullptr);
  Engine::instance().endFrame();
  EXPECT_EQ(scene().name(), "Next");
  EXPECT_EQ(scene().find("old"), nullptr);
  EXPECT_NE(GameObject::find("new"), nullptr);
  EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
}

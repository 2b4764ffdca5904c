/*
 * Steps coroutines frame by frame to check when wait, until and nextFrame let them go on. A
 * routine is created by calling the member function, handed to startCoroutine on the same
 * component, and then advanced by frames(). Timed leaves one time stamp behind each suspension, so
 * the number of stamps tells how far it has come. Other tests destroy the object while its routine
 * is suspended.
 */
#include <vector>

#include "core_fixture.h"

namespace {
struct Timed : Component {
  std::vector<float> stamps;
  bool ready = false;
  Routine waits() {
    co_await wait(0.5f);
    stamps.push_back(Time::timeSinceLevelLoad());
    co_await until([this] { return ready; });
    stamps.push_back(Time::timeSinceLevelLoad());
    co_await nextFrame();
    stamps.push_back(Time::timeSinceLevelLoad());
  }
};
}  // namespace

using Routines = CoreTest;

TEST_F(Routines, WaitScaledSecondsUnderEachTimeScale) {
  // Game time per frame is 0.02 s times the scale: 0.5 / 0.02 gives 25 frames, and 0.5 / 0.004
  // gives 125. Checking one frame before as well catches a wait that ends early.
  struct Case { float scale; int framesToResume; };
  // 0.5 s of game time in frames of 0.02 s real time.
  const Case cases[] = {{1.0f, 25}, {0.2f, 125}};
  for (const Case& c : cases) {
    SetUp();
    auto& t = scene().createObject("t").addComponent<Timed>();
    Time::setTimeScale(c.scale);
    t.startCoroutine(t.waits());
    frames(c.framesToResume - 1);
    EXPECT_TRUE(t.stamps.empty()) << "scale " << c.scale;
    frames(1);
    ASSERT_EQ(t.stamps.size(), 1u) << "scale " << c.scale;
    EXPECT_NEAR(t.stamps[0], 0.5f, 1e-3f);
  }
}

TEST_F(Routines, FrozenTimeHoldsWaitsButConditionsStillResolve) {
  auto& t = scene().createObject("t").addComponent<Timed>();
  Time::setTimeScale(0.0f);
  t.startCoroutine(t.waits());
  frames(500);
  EXPECT_TRUE(t.stamps.empty());
  Time::setTimeScale(1.0f);
  frames(25);
  ASSERT_EQ(t.stamps.size(), 1u);
  Time::setTimeScale(0.0f);
  // With time stopped again, until() still sees the flag in the next frame and leaves the second
  // stamp. nextFrame() then costs one whole frame more, hence the third stamp only after another
  // step.
  t.ready = true;
  frames(1);
  EXPECT_EQ(t.stamps.size(), 2u);
  frames(1);
  EXPECT_EQ(t.stamps.size(), 3u);
}

TEST_F(Routines, EndWithTheirObjectAndPauseWhileInactive) {
  auto& t = scene().createObject("t").addComponent<Timed>();
  t.startCoroutine(t.waits());
  t.gameObject().setActive(false);
  // These 50 frames would cover the 0.5 s wait twice over. After reactivation the full 25 frames
  // are still needed, so 24 leave it waiting.
  frames(50);
  EXPECT_TRUE(t.stamps.empty());
  t.gameObject().setActive(true);
  frames(24);
  EXPECT_TRUE(t.stamps.empty()) << "time spent inactive does not count";
  frames(1);
  EXPECT_EQ(t.stamps.size(), 1u);

  auto& gone = scene().createObject("gone").addComponent<Timed>();
  gone.startCoroutine(gone.waits());
  destroy(gone.gameObject());
  frames(30);  // a routine outliving its component would write freed memory
}

TEST_F(Routines, ConditionsAreFreedOnceWhenTheRoutineEnds) {
  // A routine's condition used to be a temporary that this compiler frees twice.
  struct Waiter : Component {
    int* flag = nullptr;
    bool resumed = false;
    Routine run() {
      co_await until([this] { return *flag == 1; });
      resumed = true;
    }
  };
  // The condition reads this variable through a pointer, so it must live as long as a routine can
  // still test it.
  int flag = 0;
  auto& w = scene().createObject("w").addComponent<Waiter>();
  w.flag = &flag;
  w.startCoroutine(w.run());
  frames(3);
  EXPECT_FALSE(w.resumed);
  flag = 1;
  frames(1);
  EXPECT_TRUE(w.resumed);
  auto& gone = scene().createObject("gone").addComponent<Waiter>();
  gone.flag = &flag;
  // Cleared before the second routine starts, so that its condition is still pending when the
  // object is destroyed.
  flag = 0;
  gone.startCoroutine(gone.run());
  destroy(gone.gameObject());
  frames(1);  // the sanitizer build catches a condition freed twice or leaked
}

/*
 * Checks how named messages reach components, at once through sendMessage and later through
 * invoke. The small components register handlers by name in their constructors and record what
 * arrives, and the tests read those records after stepping the scene with frames(). Delayed calls
 * are measured in game time, so the time scale stretches or stops them. They can be cancelled, and
 * they end with their object.
 */
#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/log.h"

namespace {
// The handlers capture this, so a component has to stay at one address for as long as its handlers
// can be called. initCar needs a bool argument; std::get throws if the message carries another
// type.
struct Car : Component {
  std::vector<std::string> calls;
  Car() {
    handle("initCar", [this](const MessageArg& a) { calls.push_back(std::get<bool>(a) ? "init:player" : "init:enemy"); });
    handle("mywin", [this] { calls.push_back("mywin"); });
  }
};
struct Camera : Component {
  Transform* target = nullptr;
  Camera() {
    handle("setTarget", [this](const MessageArg& a) { target = std::get<Transform*>(a); });
  }
};
}  // namespace

using Messages = CoreTest;

TEST_F(Messages, ReachEveryComponentThatHandlesTheName) {
  // The references a and b are still used after further components are added, so adding one must
  // not move the others. Camera has no handler for initCar and does not keep the two cars from
  // getting it.
  auto& o = scene().createObject("car");
  auto& a = o.addComponent<Car>();
  auto& b = o.addComponent<Car>();
  o.addComponent<Camera>();
  EXPECT_TRUE(o.sendMessage("initCar", true));
  EXPECT_EQ(a.calls, std::vector<std::string>{"init:player"});
  EXPECT_EQ(b.calls, std::vector<std::string>{"init:player"});
  EXPECT_FALSE(o.sendMessage("unknown", 1)) << "an unhandled name is reported, not fatal";
}

TEST_F(Messages, CarryAnObjectArgument) {
  auto& cam = scene().createObject("Main Camera").addComponent<Camera>();
  auto& car = scene().createObject("car");
  GameObject::find("Main Camera")->sendMessage("setTarget", &car.transform());
  EXPECT_EQ(cam.target, &car.transform());
}

TEST_F(Messages, DelayedCallsRunInScaledTime) {
  auto& car = scene().createObject("car").addComponent<Car>();
  car.invoke("mywin", 1.5f);
  EXPECT_TRUE(car.isInvoking("mywin"));
  // A frame is 0.02 s here. After 74 frames the call is still 0.02 s away; two more reach 1.52 s,
  // clear of the exact 1.5 s mark where rounding would decide.
  frames(74);  // 1.48 s
  EXPECT_TRUE(car.calls.empty());
  frames(2);
  EXPECT_EQ(car.calls, std::vector<std::string>{"mywin"});
  EXPECT_FALSE(car.isInvoking("mywin"));

  car.calls.clear();
  car.invoke("mywin", 0.1f);
  Time::setTimeScale(0.0f);
  frames(100);
  EXPECT_TRUE(car.calls.empty()) << "frozen time holds delayed calls";
  Time::setTimeScale(0.2f);
  // At scale 0.2 a frame adds 0.004 s, so 25 frames would land right on 0.1 s and the 26th goes
  // past it. The 100 frozen frames before added nothing.
  frames(26);  // 0.104 s of game time
  EXPECT_EQ(car.calls.size(), 1u);
}

// Asks for "mywin" in 1.5 s from one hook of one frame and notes the game time of the asking
// and of the call.
struct Asker : Component {
  // The test sets hook and armed between frames. ask() clears armed before it invokes, so a hook
  // that runs in every frame asks only once. A negative calledAt means the call has not come yet.
  enum class Hook { FIXED_UPDATE, UPDATE, LATE_UPDATE } hook = Hook::UPDATE;
  bool armed = false;
  float askedAt = -1, calledAt = -1;
  Asker() { handle("mywin", [this] { calledAt = Time::time(); }); }
  void ask(Hook h) {
    if (!armed || h != hook) return;
    armed = false;
    askedAt = Time::time();
    invoke("mywin", 1.5f);
  }
  void fixedUpdate() override { ask(Hook::FIXED_UPDATE); }
  void update() override { ask(Hook::UPDATE); }
  void lateUpdate() override { ask(Hook::LATE_UPDATE); }
};

TEST_F(Messages, DelayedCallsCountFromTheMomentTheyWereAskedFor) {
  constexpr float dt = 0.04f;  // 1.5 s is 37.5 frames: no rounding can hide a lost frame
  for (Asker::Hook hook : {Asker::Hook::FIXED_UPDATE, Asker::Hook::UPDATE, Asker::Hook::LATE_UPDATE}) {
    SetUp();
    auto& asker = scene().createObject("asker").addComponent<Asker>();
    frames(3, dt);
    asker.hook = hook;
    asker.armed = true;
    // The limit of 200 frames, 8 s of game time, ends the loop if the call never comes; the
    // assertion below then stops the test before -1 gets into the differences.
    for (int i = 0; i < 200 && asker.calledAt < 0; ++i) frames(1, dt);
    ASSERT_GE(asker.calledAt, 0) << static_cast<int>(hook);
    // Never early; late by less than one frame.
    EXPECT_GE(asker.calledAt - asker.askedAt, 1.5f - 1e-4f) << static_cast<int>(hook);
    EXPECT_LT(asker.calledAt - asker.askedAt, 1.5f + dt + 1e-4f) << static_cast<int>(hook);
  }
}

TEST_F(Messages, CancelledAndDestroyedCallsNeverRun) {
  auto& car = scene().createObject("car").addComponent<Car>();
  car.invoke("mywin", 0.1f);
  car.cancelInvoke();
  frames(10);
  EXPECT_TRUE(car.calls.empty());

  auto& gone = scene().createObject("gone").addComponent<Car>();
  gone.invoke("mywin", 0.1f);
  // From here on gone must not be read, as its component goes with the object.
  destroy(gone.gameObject());
  frames(10);  // would touch freed memory under the sanitizer if it ran
}

TEST_F(Messages, DelayedCallOfUnknownOperationIsLogged) {
  std::vector<std::string> lines;
  // The listener writes into a local vector by reference, so it has to be removed before the test
  // returns. It copies each view into a string, since the text need not outlive the call. Any
  // other line logged in between would also break the count of one.
  int id = Debug::addListener([&](std::string_view l) { lines.emplace_back(l); });
  scene().createObject("car").addComponent<Car>().invoke("nosuch", 0.0f);
  frames(1);
  Debug::removeListener(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nosuch"), std::string::npos);
}

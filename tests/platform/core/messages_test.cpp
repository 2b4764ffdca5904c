#include <string>
#include <vector>

#include "core_fixture.h"
#include "platform/core/log.h"

namespace {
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
  frames(26);  // 0.104 s of game time
  EXPECT_EQ(car.calls.size(), 1u);
}

TEST_F(Messages, CancelledAndDestroyedCallsNeverRun) {
  auto& car = scene().createObject("car").addComponent<Car>();
  car.invoke("mywin", 0.1f);
  car.cancelInvoke();
  frames(10);
  EXPECT_TRUE(car.calls.empty());

  auto& gone = scene().createObject("gone").addComponent<Car>();
  gone.invoke("mywin", 0.1f);
  destroy(gone.gameObject());
  frames(10);  // would touch freed memory under the sanitizer if it ran
}

TEST_F(Messages, DelayedCallOfUnknownOperationIsLogged) {
  std::vector<std::string> lines;
  int id = Debug::addListener([&](std::string_view l) { lines.emplace_back(l); });
  scene().createObject("car").addComponent<Car>().invoke("nosuch", 0.0f);
  frames(1);
  Debug::removeListener(id);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("nosuch"), std::string::npos);
}

// A player who has won nothing is told that the car drives itself, in the words of the
// controls they last used, during the countdown and the first seconds of the race.
#include <gtest/gtest.h>

#include <algorithm>

#include "hud/first_race_hint.h"
#include "hud_fixture.h"
#include "vehicles/control_bindings.h"

namespace {

constexpr Rect kHint{30, 288, 740, 40};

TEST_F(HudTest, ANewcomerIsToldTheCarDrivesItselfWithTheControlsLastUsed) {
  buildRace();
  pass();
  EXPECT_EQ(labelAt(kHint).text, FirstRaceHint::text(FirstRaceHint::Controls::KEYS)) << "the desktop's keys at first";
  input.leftStickX = 0.6f;
  pass();
  EXPECT_EQ(labelAt(kHint).text, FirstRaceHint::text(FirstRaceHint::Controls::PAD));
  input.leftStickX = 0;
  touchAt(1, TouchPhase::Began, 400, 100);
  pass();
  EXPECT_EQ(labelAt(kHint).text, FirstRaceHint::text(FirstRaceHint::Controls::TOUCH));
  pass();
  EXPECT_EQ(labelAt(kHint).text, FirstRaceHint::text(FirstRaceHint::Controls::TOUCH)) << "until something else is used";
  input.mouseHeld[0] = true;  // a desktop's mouse on the brake button: there is no tilt to steer with
  pass();
  input.mouseHeld[0] = false;
  EXPECT_EQ(labelAt(kHint).text, FirstRaceHint::text(FirstRaceHint::Controls::MOUSE));

  startRace();
  for (int i = 0; i < 50; ++i) frame();  // 5 s of racing
  EXPECT_TRUE(hasLabelAt(kHint));
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_FALSE(hasLabelAt(kHint)) << "gone once the race is under way";
}

// The words sit on a dark plate so they read over a bright street: the plate is drawn first,
// under the words, and leaves with them.
TEST_F(HudTest, TheHintSitsOnItsPlate) {
  buildRace();
  pass();
  const auto plate = std::find_if(calls.begin(), calls.end(),
                                  [&](const HudDrawCall& c) { return c.image == menu->hintPlate.get(); });
  const auto words = std::find_if(calls.begin(), calls.end(), [](const HudDrawCall& c) {
    return c.kind == HudDrawCall::Kind::Label && c.position == kHint;
  });
  ASSERT_NE(plate, calls.end());
  ASSERT_NE(words, calls.end());
  EXPECT_EQ(plate->position, kHint);
  EXPECT_LT(plate - calls.begin(), words - calls.begin()) << "the plate goes under the words";

  startRace();
  for (int i = 0; i < 65; ++i) frame();
  EXPECT_FALSE(drawn(menu->hintPlate));
}

TEST_F(HudTest, TheHintNamesThePlayersOwnKeys) {
  using Controls = FirstRaceHint::Controls;
  EXPECT_EQ(FirstRaceHint::text(Controls::KEYS),
            "Your car accelerates by itself: Left and Right steer, Down brakes, Space fires nitro");
  EXPECT_EQ(FirstRaceHint::text(Controls::PAD),
            "Your car accelerates by itself: the left stick steers, Pad LT brakes, Pad A fires nitro");
  EXPECT_EQ(FirstRaceHint::text(Controls::MOUSE),
            "Your car accelerates by itself: Left and Right steer, click the brake and nitro buttons");
  ControlBindings& keys = ControlBindings::current();
  keys.bind(DriveAction::SteerLeft, BindingColumn::Keyboard, KeyCode::A);
  keys.bind(DriveAction::SteerRight, BindingColumn::Keyboard, KeyCode::D);
  keys.bind(DriveAction::Nitro, BindingColumn::Controller, KeyCode::JoystickRightShoulder);
  EXPECT_EQ(FirstRaceHint::text(Controls::KEYS),
            "Your car accelerates by itself: A and D steer, Down brakes, Space fires nitro");
  EXPECT_EQ(FirstRaceHint::text(Controls::MOUSE),
            "Your car accelerates by itself: A and D steer, click the brake and nitro buttons");
  EXPECT_EQ(FirstRaceHint::text(Controls::PAD),
            "Your car accelerates by itself: the left stick steers, Pad LT brakes, Pad RB fires nitro");
  keys = ControlBindings{};
}

TEST_F(HudTest, APlayerWhoHasWonARaceIsNotTold) {
  ProfileManager::userProfile->setStar(1);
  buildRace();
  pass();
  EXPECT_FALSE(hasLabelAt(kHint));
}

}  // namespace

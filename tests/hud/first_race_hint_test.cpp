// A player who has won nothing is told that the car drives itself, in the words of the
// controls they last used, during the countdown and the first seconds of the race.
#include <gtest/gtest.h>

#include "hud/first_race_hint.h"
#include "hud_fixture.h"

namespace {

constexpr Rect kHint{100, 300, 600, 40};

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

  startRace();
  for (int i = 0; i < 50; ++i) frame();  // 5 s of racing
  EXPECT_TRUE(hasLabelAt(kHint));
  for (int i = 0; i < 15; ++i) frame();
  EXPECT_FALSE(hasLabelAt(kHint)) << "gone once the race is under way";
}

TEST_F(HudTest, APlayerWhoHasWonARaceIsNotTold) {
  ProfileManager::userProfile->setStar(1);
  buildRace();
  pass();
  EXPECT_FALSE(hasLabelAt(kHint));
}

}  // namespace

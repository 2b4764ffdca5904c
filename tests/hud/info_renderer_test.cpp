// The race information: texts, colours and sizes by mode, the nitro gauge, the countdown digits
// and the wrong-way warning.
#include <algorithm>
#include <map>

#include "hud_fixture.h"

namespace {

// Compared for equality with the recorded label colour, so the digits have to agree with the ones
// the display uses.
constexpr Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};

// One race setup serves four cases that differ in mode and laps left. Speed and place must read
// the same in each of them, while the lap text, its icon and the clock change with the mode.
TEST_F(HudTest, ReadoutsForEachModeWhileTheRaceRuns) {
  // The laps, checkpoints and time limit are static settings, put in place before buildRace() so
  // that the race starts out with them.
  GameData::numberRaces = 3;
  GameData::numberCheckpoints = 4;
  GameData::duration = 60;
  buildRace();
  menu->numberFont = Font::add(Font::dejaVuSansFiles(), 20);
  startRace();
  for (int i = 0; i < 25; ++i) frame();  // 2.5 s of race clock
  // Standings and speed are set by hand after the frames, because a frame() of the race works them
  // out again. The cases below use pass(), which leaves these values standing.
  menu->setPlayerOrder(2);
  menu->setIsWrongWay(false);
  playerData().rigidbody()->setVelocity({33.4f, 0, 0});
  playerData().controlCar(DriveInput{});
  playerController().numberCheckPoint = 2;

  const struct {
    GAME_MODE mode;
    int lapsLeft;
    std::shared_ptr<ImageSource> icon;
    // With 3 laps, 1 left gives 3 - 1 = 2, so "2/3". With -1 left the sum is 4: normal mode caps
    // it at "3/3", the time trial shows a bare "4". Checkpoint mode ignores laps and shows the 2
    // checkpoints set above.
    const char* laps;
    // Normal mode counts up: 2.5 s is cut to "0:2", without a padding zero. The timed modes count
    // down: 60 - 2.5 = 57.5, cut to "0:57".
    const char* clock;
    Color clockColor;
    // 0 is the size the skin's label already has, so the normal clock is drawn without a size of
    // its own.
    int clockSize;
  } cases[] = {
      {GAME_MODE::NORMAL, 1, menu->lapImage, "2/3", "0:2", Color::white(), 0},
      {GAME_MODE::NORMAL, -1, menu->lapImage, "3/3", "0:2", Color::white(), 0},  // past the last line
      {GAME_MODE::TIME_TRIAL, -1, menu->lapImage, "4", "0:57", Color::red(), 30},
      {GAME_MODE::CHECK_POINT, 1, menu->checksImage, "2/4", "0:57", Color::red(), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(GameData::modeName(c.mode)) + " " + c.laps);
    GameData::selectedMode = c.mode;
    manager().carInfo[0]->numberRaces = c.lapsLeft;
    pass();

    const HudDrawCall speed = labelAt(info().speedPos);
    EXPECT_EQ(speed.text, "100");
    EXPECT_EQ(speed.fontSize, 25);
    EXPECT_EQ(speed.fontStyle, FontStyle::Normal);
    EXPECT_EQ(speed.color, Color::white());

    const HudDrawCall place = labelAt(info().orderPos);
    EXPECT_EQ(place.text, "2/6");
    EXPECT_EQ(place.fontSize, 25);
    EXPECT_EQ(place.fontStyle, FontStyle::Italic);
    EXPECT_EQ(place.color, kYellow);

    auto icons = drawsOf(c.icon);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].position, Rect(580, 20, 42, 30));  // the lap picture's size for either icon
    const HudDrawCall laps = labelAt(info().lapPos);
    EXPECT_EQ(laps.text, c.laps);
    EXPECT_EQ(laps.fontStyle, FontStyle::Italic);
    EXPECT_EQ(laps.color, kYellow);

    const HudDrawCall clock = labelAt(info().timePos);
    EXPECT_EQ(clock.text, c.clock);
    EXPECT_EQ(clock.color, c.clockColor);
    EXPECT_EQ(clock.fontSize, c.clockSize);
    EXPECT_FALSE(hasLabelAt(info().wrongWayPos));

    // The label style is left as it was found, except for the display's font.
    EXPECT_EQ(GUI::skin().label.fontSize, 0);
    EXPECT_EQ(GUI::skin().label.fontStyle, FontStyle::Normal);
    EXPECT_EQ(GUI::skin().label.font, menu->numberFont);
    EXPECT_EQ(GUI::contentColor(), Color::white());
  }
}

// The picture is drawn at full size inside a clip group whose width follows the charge, so it is
// cut off and not squeezed. A charge of 50 gives 50 / 100 * 260 = 130 units; an empty gauge still
// opens a group, of width 0.
TEST_F(HudTest, NitroGaugeShowsTheChargedShareOfThePicture) {
  buildRace();
  for (float charge : {0.0f, 50.0f, 100.0f}) {
    playerData().setNitroBar(charge);
    pass();
    auto group = std::find_if(calls.begin(), calls.end(),
                              [](const HudDrawCall& c) { return c.kind == HudDrawCall::Kind::BeginGroup; });
    ASSERT_NE(group, calls.end());
    EXPECT_EQ(group->position, Rect(270, 0, charge / 100 * 260, 18)) << charge;
    // The picture and the group's end must follow directly; this stops the test before it reads
    // past the recorded calls.
    ASSERT_LT(group + 2, calls.end());
    EXPECT_EQ((group + 1)->image, menu->nitroBar.get());
    EXPECT_EQ((group + 1)->position, Rect(0, 0, 260, 18));
    EXPECT_EQ((group + 2)->kind, HudDrawCall::Kind::EndGroup);
  }
}

TEST_F(HudTest, CountdownShowsThreeTwoOneAndNeverTheClockOrWarning) {
  std::vector<std::string> digits;
  std::map<std::string, int> passes;
  // Runs after each countdown frame. It finds the digit by its y of 115, notes a digit when it
  // differs from the one before, and counts the passes each was shown. A digit that came back
  // later would therefore appear twice in the list.
  auto inspect = [&] {
    EXPECT_FALSE(hasLabelAt(info().timePos));
    EXPECT_FALSE(hasLabelAt(info().wrongWayPos));
    int found = 0;
    for (const HudDrawCall& c : labels()) {
      if (c.position.y != 115) continue;
      ++found;
      EXPECT_EQ(c.fontSize, 200);
      EXPECT_EQ(c.position, Rect(c.text == "1" ? 375.0f : 350.0f, 115, 200, 200)) << c.text;
      if (digits.empty() || digits.back() != c.text) digits.push_back(c.text);
      passes[c.text]++;
    }
    EXPECT_EQ(found, 1);
  };
  buildRace();  // its frame is the countdown's first
  inspect();
  // 100 frames are 10 s, longer than the countdown, so the loop ends by the break unless the
  // countdown hangs.
  for (int i = 0; i < 100; ++i) {
    // Set again before each frame, so that the missing warning is due to the countdown and not to
    // a cleared flag.
    menu->setIsWrongWay(true);
    frame();
    if (Game::GameState() != GAME_STATE::START) break;
    inspect();
  }
  EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"}));
  // 7.5 s of countdown in frames of 0.1 s: a third each.
  for (const char* d : {"3", "2", "1"}) {
    // A third is 2.5 s or 25 frames; one frame either way allows for rounding at the changes.
    EXPECT_GE(passes[d], 24) << d;
    EXPECT_LE(passes[d], 26) << d;
  }
  EXPECT_EQ(GUI::skin().label.fontSize, 0);

  // Running: no digits; the warning shows when the standings say so.
  menu->setIsWrongWay(true);
  pass();
  for (const HudDrawCall& c : labels()) EXPECT_NE(c.position.y, 115);
  const HudDrawCall warning = labelAt(info().wrongWayPos);
  EXPECT_EQ(warning.text, "Wrong Way");
  EXPECT_EQ(warning.fontSize, 60);
  EXPECT_EQ(warning.fontStyle, FontStyle::Normal);
  EXPECT_EQ(warning.color, Color::white());
  EXPECT_EQ(GUI::skin().label.fontSize, 0);
  menu->setIsWrongWay(false);
  pass();
  EXPECT_FALSE(hasLabelAt(info().wrongWayPos));
}

// Nothing is set on the menu here: place and warning must come from the car's position and
// heading, through the standings.
TEST_F(HudTest, PlaceAndWrongWayReachTheDisplayFromTheRace) {
  buildRace();
  startRace();
  // Far behind the field, facing +x while the path runs toward -x to the line.
  Transform& car = playerData().transform();
  car.setPosition({0, 0, -500});
  car.setRotation(Quaternion::lookRotation({1, 0, 0}));
  frame();
  frame();  // the display reads the standings the frame before left
  const int cars = static_cast<int>(manager().carDistance.size());
  EXPECT_EQ(labelAt(info().orderPos).text, std::to_string(cars) + "/" + std::to_string(cars));
  EXPECT_EQ(labelAt(info().wrongWayPos).text, "Wrong Way");
  // The car only turns and stays last, which ties the warning to heading alone.
  car.setRotation(Quaternion::lookRotation({-1, 0, 0}));
  frame();
  frame();
  EXPECT_FALSE(hasLabelAt(info().wrongWayPos));
}

}  // namespace

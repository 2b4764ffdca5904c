// The touch controls and minimap: touch areas, fingers and mouse, pictures that follow the car,
// the buttons, the respawn and the car markers.
#include "hud_fixture.h"

namespace {

// Each test starts in the countdown, with the race built but not started. Tests of working
// controls call running() first; the countdown and fall tests rely on not having done so.
class PlayMenuTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    buildRace();
  }
  // Running, with the brake released, nitro off and enough charge to fire it.
  void running() {
    startRace();
    settle();
  }
  // Apart from running(), tests call this between cases, since nitro goes on burning after the
  // finger lifts and would leak into the next case. It does not start the race, so the countdown
  // test can use it too.
  void settle() {
    playerData().activateNitro(false);
    playerData().runningForward();
    // The brake is held in two places, this flag and the car's own state, and both are cleared.
    manager().isBrake = false;
    playerData().setNitroBar(50);
  }
  // True when the manager's flag and the car agree, so a press must reach both. A false result
  // proves that at least one of them is released.
  bool braking() const { return manager().isBrake && playerData().IsBrake(); }
  bool burning() const { return playerData().IsNitroUsing(); }
  void tapMiddle(const Rect& r) { tap(r.center().x, r.center().y); }
};

// The brake area spans x 0 to 300 and the nitro area x 560 to 860, both y 200 to 440. Left and top
// edges count as inside, right and bottom ones do not. The nitro area runs past the 800-unit
// screen, so x 799 is well within it.
TEST_F(PlayMenuTest, TouchesBeginningInTheAreasBrakeOrFireNitro) {
  running();
  const struct { float x, y; bool brake, nitro; } cases[] = {
      {0, 200, true, false},          // the area's top-left corner is inside
      {299.5f, 439.5f, true, false},  // just inside its lower-right corner
      {300, 300, false, false},       // between the areas
      {560, 200, false, true},
      {799, 439, false, true},
      {100, 440, false, false},  // the bottom 40 units belong to neither
      {100, 199, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    settle();
    touchAt(1, TouchPhase::Began, c.x, c.y);
    pass();
    EXPECT_EQ(braking(), c.brake);
    EXPECT_EQ(burning(), c.nitro);
    touchAt(1, TouchPhase::Ended, c.x, c.y);
    pass();
    EXPECT_FALSE(braking());
  }
  // The screen's bottom-left pixel is reference (0, 480): nothing.
  settle();
  // touch() takes raw screen pixels with y counted from the bottom, unlike touchAt(), which takes
  // reference units counted from the top.
  touch(1, TouchPhase::Began, 0, 0);
  pass();
  EXPECT_FALSE(braking());
  EXPECT_FALSE(burning());
}

// The release is not tied to the finger that pressed: a touch that ends, wherever it began, lets
// the brake go. The steps build on each other, so their order matters.
TEST_F(PlayMenuTest, AnyLiftedFingerReleasesTheBrakeButACancelledOneDoesNot) {
  running();
  touchAt(1, TouchPhase::Began, 100, 300);
  pass();
  ASSERT_TRUE(braking());
  // Nitro with the brake held fires without releasing it.
  touchAt(1, TouchPhase::Stationary, 100, 300);
  touchAt(2, TouchPhase::Began, 700, 300);
  pass();
  EXPECT_TRUE(burning());
  EXPECT_TRUE(braking());
  // Lifting the nitro finger releases the brake; the nitro burns on.
  touchAt(1, TouchPhase::Moved, 110, 300);
  touchAt(2, TouchPhase::Ended, 700, 300);
  pass();
  EXPECT_FALSE(braking());
  EXPECT_TRUE(burning());
  // Pressing the brake ends the nitro.
  touchAt(3, TouchPhase::Began, 100, 300);
  pass();
  EXPECT_TRUE(braking());
  EXPECT_FALSE(burning());
  touchAt(3, TouchPhase::Canceled, 100, 300);
  pass();
  EXPECT_TRUE(braking());
  // A touch that began outside both areas still releases when it ends.
  touchAt(4, TouchPhase::Began, 400, 100);
  pass();
  touchAt(4, TouchPhase::Ended, 400, 100);
  pass();
  EXPECT_FALSE(braking());
}

TEST_F(PlayMenuTest, MouseButtonPressesLikeATouchAndReleasesAnywhere) {
  running();
  input.mousePosition = screenOf(100, 300);
  // Only the held state is given, so a press is the change from up in one pass to held in the
  // next.
  input.mouseHeld[0] = true;
  pass();
  EXPECT_TRUE(braking());
  input.mousePosition = screenOf(700, 300);  // dragged, still held: no new press
  pass();
  EXPECT_FALSE(burning());
  // The pointer is over the nitro area by now, yet letting go still releases the brake.
  input.mouseHeld[0] = false;
  pass();
  EXPECT_FALSE(braking());
  // Same spot as the drag that did nothing: the fresh press is what makes the nitro fire.
  input.mouseHeld[0] = true;
  pass();
  EXPECT_TRUE(burning());
  input.mouseHeld[0] = false;
  pass();
}

TEST_F(PlayMenuTest, BrakeAndNitroPicturesFollowTheCar) {
  running();
  pass();
  EXPECT_TRUE(drawn(menu->brakeUp));
  EXPECT_TRUE(drawn(menu->nitroUp));
  // No touch is involved: the manager's flag and the car's nitro state are enough to swap the
  // pictures, and the pressed ones take the same rectangles.
  manager().isBrake = true;
  playerData().activateNitro(true);
  pass();
  EXPECT_FALSE(drawn(menu->brakeUp));
  EXPECT_FALSE(drawn(menu->nitroUp));
  ASSERT_EQ(drawsOf(menu->brakeDown).size(), 1u);
  EXPECT_EQ(drawsOf(menu->brakeDown)[0].position, playMenu().brakePos);
  ASSERT_EQ(drawsOf(menu->nitroDown).size(), 1u);
  EXPECT_EQ(drawsOf(menu->nitroDown)[0].position, playMenu().nitroPos);
}

TEST_F(PlayMenuTest, PauseButtonShowsPressedThenPausesARunningRace) {
  running();
  tapMiddle(playMenu().pausePos);
  // The pressed picture stays for 15 passes after the tap and the 16th pauses the race. A change
  // to that delay has to be made here too.
  for (int i = 0; i < 15; ++i) {
    pass();
    ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING) << i;
    EXPECT_TRUE(drawn(menu->pauseDown));
  }
  pass();
  EXPECT_EQ(Game::GameState(), GAME_STATE::PAUSE);
  EXPECT_TRUE(pausedWindow->activeSelf());
}

TEST_F(PlayMenuTest, DuringTheCountdownControlsAreDrawnButDoNothing) {
  // Charges the gauge, so that the nitro staying off below is due to the countdown and not to a
  // lack of charge.
  settle();
  // Being stuck makes the respawn button appear, which lets the test press it and see that the car
  // stays put.
  playerController().isStuck = true;
  const Vector3 standing = playerCar().transform().position();
  pass();
  EXPECT_TRUE(drawn(menu->respawnUp));

  touchAt(1, TouchPhase::Began, 100, 300);
  pass();
  EXPECT_FALSE(braking());
  touchAt(1, TouchPhase::Ended, 100, 300);
  touchAt(2, TouchPhase::Began, 700, 300);
  pass();
  EXPECT_FALSE(burning());

  tapMiddle(playMenu().pausePos);
  pass();
  EXPECT_TRUE(drawn(menu->pauseDown));
  tapMiddle(playMenu().respawnButton.bound);
  pass();
  EXPECT_TRUE(drawn(menu->respawnDown));
  // Longer than the 16 passes a pause tap needs in a running race, so a delayed action would have
  // shown by now.
  for (int i = 0; i < 20; ++i) pass();
  EXPECT_EQ(Game::GameState(), GAME_STATE::START);
  EXPECT_FALSE(pausedWindow->activeSelf());
  EXPECT_EQ(playerCar().transform().position(), standing);
}

// Any one of the three conditions is enough to offer the button. Each case sets all three, so
// nothing carries over from the case before.
TEST_F(PlayMenuTest, RespawnButtonShowsForAStuckWrongWayOrUpsideDownCar) {
  const struct { const char* name; bool stuck, wrongWay, upsideDown, shown; } cases[] = {
      {"upright", false, false, false, false},
      {"stuck", true, false, false, true},
      {"wrong way", false, true, false, true},
      {"upside down", false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    playerController().isStuck = c.stuck;
    menu->setIsWrongWay(c.wrongWay);
    playerCar().transform().setRotation(Quaternion::euler(c.upsideDown ? 180.0f : 0.0f, 0, 0));
    // A speed that is not zero, so that a car being held still can be told from one left alone.
    playerData().rigidbody()->setVelocity({3, 0, 0});
    pass();
    ASSERT_EQ(drawn(menu->respawnUp), c.shown);
    if (c.shown) {
      EXPECT_EQ(drawsOf(menu->respawnUp)[0].position, Rect(319, 350, 161, 64));
    }
    // Only the upside-down car is held still.
    EXPECT_EQ(playerData().rigidbody()->velocity(), c.upsideDown ? Vector3::zero() : Vector3(3, 0, 0));
  }
}

TEST_F(PlayMenuTest, RespawnPutsTheCarBetweenItsWaypoints) {
  const CarInfo& record = *manager().carInfo[0];
  const Vector3 c = record.getCurrentWaypointPos(), n = record.getNextWaypointPos();
  // Halfway between the current and next waypoint in x and z, and 2 above the current one:
  // waypoints at x 10 and 30 would put the car at x 20. The next waypoint's height plays no part.
  const Vector3 onTrack{(c.x + n.x) / 2, c.y + 2, (c.z + n.z) / 2};

  // Fallen out of the world: strictly below -50.
  playerCar().transform().setPosition({20, -50, 20});
  pass();
  EXPECT_EQ(playerCar().transform().position(), Vector3(20, -50, 20));
  // The race has not started yet, so the rescue of a fallen car works in the countdown as well,
  // unlike the button.
  playerCar().transform().setPosition({20, -50.01f, 20});
  pass();
  EXPECT_EQ(playerCar().transform().position(), onTrack);

  // The respawn button acts only while the race runs.
  running();
  // Height 0 is far above the -50 limit, so the move must come from the button and not from the
  // fall rescue.
  playerCar().transform().setPosition({20, 0, 20});
  playerController().isStuck = true;
  tapMiddle(playMenu().respawnButton.bound);
  for (int i = 0; i < 20; ++i) pass();
  // The waypoints are read again because starting the race may have moved the car's record on.
  const CarInfo& now = *manager().carInfo[0];
  const Vector3 c2 = now.getCurrentWaypointPos(), n2 = now.getNextWaypointPos();
  EXPECT_EQ(playerCar().transform().position(), Vector3((c2.x + n2.x) / 2, c2.y + 2, (c2.z + n2.z) / 2));
  EXPECT_FALSE(playerController().isStuck);
}

// The steps run in order and each starts from what the last one left. "Nothing new" follows a key
// and expects the buttons to remain hidden: the last device used decides until another one is
// touched.
TEST_F(PlayMenuTest, TouchButtonsStandAsideForKeysAndAPadAndComeBackAtATouch) {
  running();
  pass();
  ASSERT_TRUE(drawn(menu->brakeUp));
  const struct {
    const char* what;
    KeyCode key;
    float stick;
    bool touch, click, shown;
  } steps[] = {
      {"a driving key", KeyCode::RightArrow, 0, false, false, false},
      {"nothing new", KeyCode::None, 0, false, false, false},
      {"a touch", KeyCode::None, 0, true, false, true},
      {"the stick", KeyCode::None, -0.8f, false, false, false},
      {"a click", KeyCode::None, 0, false, true, true},
      {"a pad button", KeyCode::JoystickA, 0, false, false, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // A pass with empty input comes between steps, so that each key, click or touch counts as new.
    input = InputFrame{};
    pass();  // keys let go
    if (s.key != KeyCode::None) input.key(s.key) = true;
    input.leftStickX = s.stick;
    // (400, 100) lies outside both touch areas, so the buttons return because of the touch itself
    // and not because it braked.
    if (s.touch) touchAt(1, TouchPhase::Began, 400, 100);
    if (s.click) {
      input.mousePosition = screenOf(400, 100);
      input.mouseHeld[0] = true;
    }
    pass();
    // Either picture will do, since the step tests whether the button is shown and not whether it
    // is pressed.
    EXPECT_EQ(drawn(menu->brakeUp) || drawn(menu->brakeDown), s.shown);
    EXPECT_EQ(drawn(menu->nitroUp) || drawn(menu->nitroDown), s.shown);
    EXPECT_TRUE(drawn(menu->pauseUp) || drawn(menu->pauseDown)) << "pause stays for the mouse";
  }
}

TEST_F(PlayMenuTest, TheRespawnKeyDoesWhatTheOfferedButtonDoes) {
  running();
  // Stuck, wrong way and upside down are all ruled out, so no respawn is on offer when the key
  // goes down.
  playerController().isStuck = false;
  playerController().lostTime = 0;
  menu->setIsWrongWay(false);
  playerCar().transform().setRotation(Quaternion::euler(0, 0, 0));  // upright
  const Vector3 onGrid = playerCar().transform().position();
  input.key(KeyCode::R) = true;
  pass();
  ASSERT_FALSE(drawn(menu->respawnUp));
  EXPECT_EQ(playerCar().transform().position(), onGrid) << "nothing offered, nothing done";
  // The key is let go for a pass, so that the second R is a new press.
  input = InputFrame{};
  pass();
  // Moved 3 units off its place, so that a respawn shows as a change of position. The key acts
  // within one pass, without the button's delay.
  playerCar().transform().setPosition(onGrid + Vector3(0, 0, 3));
  playerController().isStuck = true;
  input.key(KeyCode::R) = true;
  pass();
  EXPECT_NE(playerCar().transform().position(), onGrid + Vector3(0, 0, 3));
  EXPECT_FALSE(playerController().isStuck);
}

TEST_F(PlayMenuTest, MinimapMarksEveryCarFromItsWorldPosition) {
  // The map is 200 by 140 units with its lower-left corner at (530, 240), and half a unit stands
  // for one world unit. World x 200 gives 530 + 100 = 630; z 70 gives 240 - 35 = 205, as z runs up
  // the map. The mapped point is the marker's top-left corner.
  const struct { Vector3 world; Rect marker; } cars[] = {
      {{0, 5, 0}, {530, 240, 4, 4}},          // the origin: the minimap's lower-left corner
      {WORLD_END, {730, 100, 4, 4}},         // the far corner: its upper-right corner
      {{200, -3, 70}, {630, 205, 4, 4}},     // height is ignored
      {{-100, 0, 0}, {480, 240, 4, 4}},      // outside the box: drawn outside, not clipped
  };
  // Car 0 is the player. Cars beyond the table stay where they are.
  for (size_t i = 0; i < std::size(cars); ++i) manager().carList[i]->transform().setPosition(cars[i].world);
  pass();
  ASSERT_EQ(calls.front().image, menu->miniMap.get());
  EXPECT_EQ(calls.front().position, Rect(530, 100, 200, 140));
  // Every opponent's marker, then the player's over them (without arrows: its dot).
  for (size_t i = 1; i < std::size(cars); ++i) {
    // The map is call 0 and opponents follow in list order, so car i is call i. The player, though
    // first in the list, is drawn after them, at the index equal to the number of cars.
    EXPECT_EQ(calls[i].image, menu->enemyIndicator.get()) << i;
    EXPECT_EQ(calls[i].position, cars[i].marker) << i;
  }
  ASSERT_EQ(calls[manager().carList.size()].image, menu->playerIndicator.get());
  EXPECT_EQ(calls[manager().carList.size()].position, cars[0].marker);
  EXPECT_EQ(drawsOf(menu->enemyIndicator).size(), manager().carList.size() - 1);
}

TEST_F(PlayMenuTest, PlayerArrowIsLargerCentredOnTheCarAndPointsItsWay) {
  // A separate picture object for each heading lets drawsOf() tell which arrow was chosen.
  for (int i = 0; i < MenuRenderer::HEADINGS; ++i) menu->playerArrows[static_cast<size_t>(i)] = std::make_shared<SizedImage>(28, 28);
  struct Case {
    Vector3 forward;
    int arrow;  // 22.5 degree steps clockwise from screen right
  };
  // World +z points up the map, so it is 270 degrees clockwise from the right: 270 / 22.5 = 12.
  // World -z points down, 90 / 22.5 = 4, and the diagonal (1, 0, -1) is 45 / 22.5 = 2.
  const Case cases[] = {{{1, 0, 0}, 0}, {{0, 0, 1}, 12}, {{0, 0, -1}, 4}, {{-1, 0, 0}, 8}, {{1, 0, -1}, 2}};
  for (const Case& c : cases) {
    // At the origin the point to look at is also the direction, so lookAt() can take the case's
    // vector as it is.
    playerCar().transform().setPosition({0, 0, 0});
    playerCar().transform().lookAt(c.forward);
    pass();
    const auto arrow = menu->playerArrows[static_cast<size_t>(c.arrow)];
    ASSERT_EQ(drawsOf(arrow).size(), 1u) << c.arrow;
    const Rect r = drawsOf(arrow)[0].position;
    // The dot at the origin covered (530, 240) to (534, 244), whose middle is (532, 242).
    EXPECT_EQ(r.center(), Vector2(532, 242)) << "centred where the 4-unit dot was";
    EXPECT_GT(r.width, 3 * PlayMenu::MARKER_SIZE);
    EXPECT_TRUE(drawsOf(menu->playerIndicator).empty());
  }
}

TEST_F(PlayMenuTest, MapWithoutAFarCornerKeepsMarkersInTheCorner) {
  map->worldEnd = nullptr;
  // The fixture has already set the minimap up with its far corner, so it must be set up again to
  // notice the loss.
  menu->initMiniMap();
  EXPECT_TRUE(logged("worldEnd"));
  // With the corner in place this would land at (555, 210). Without it the marker stays at the
  // lower-left corner and the map is still drawn.
  playerCar().transform().setPosition({50, 0, 60});
  pass();
  EXPECT_EQ(drawsOf(menu->playerIndicator)[0].position, Rect(530, 240, 4, 4));
}

}  // namespace

// Carousel animators and keyboard / pad focus, headless.
#include "platform/ui/animator.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace {
// The carousels' slots: 0 hidden (small, centre), 1 left, 2 centre, 3 right.
const UiPose kSlots[4] = {{{0, 0}, {0.5f, 0.5f}}, {{-250, 0}, {0.8f, 0.8f}}, {{0, 0}, {1, 1}}, {{250, 0}, {0.8f, 0.8f}}};

// Tiles here move between four poses chosen by an integer parameter, and the later tests move
// focus among controls by direction. Both are driven by frames of 0.02 s through idle, so 15
// frames make up the 0.3 s a move takes. Animator tests read the pose back from the tile's
// rectangle. Focus tests lay out controls, run a frame and then follow ui().focused() through
// navigate, submit and pointer use.
class Carousel : public UiTest {
 protected:
  Animator& tile(const std::string& name) {
    GameObject& o = scene().createObject(name, &canvasObject->transform());
    // The tile is centred on the canvas, so the slots' positions are offsets from the middle and
    // not from a corner.
    o.addComponent<UIRect>().setCentered(0, 0, 200, 300);
    Animator& a = o.addComponent<Animator>();
    // Each value of Index from 0 to 3 gets the slot of the same number; other values have no
    // motion.
    for (int i = 0; i < 4; ++i) a.addMotion("Index", i, kSlots[i]);
    return a;
  }
  static UiPose pose(Animator& a) { return a.gameObject().getComponent<UIRect>()->pose(); }
};
}  // namespace

TEST_F(Carousel, TileMovesToItsSlotInAboutThreeTenthsOfASecond) {
  Animator& a = tile("tile");
  a.setInteger("Index", 2);
  idle(15);  // 0.3 s
  // The tile has to be settled in the centre first, or the halfway bounds below would be measured
  // from an unknown start.
  ASSERT_EQ(pose(a).anchoredPosition, kSlots[2].anchoredPosition);
  a.setInteger("Index", 1);
  EXPECT_EQ(a.getInteger("Index"), 1);
  idle(7);  // 0.14 s: on its way
  float x = pose(a).anchoredPosition.x;
  // The whole way is 250 units to the left, so these bounds show that the tile has started and has
  // not arrived.
  EXPECT_LT(x, -20);
  EXPECT_GT(x, -230);
  EXPECT_TRUE(a.isMoving());
  idle(8);  // 0.3 s in all
  EXPECT_EQ(pose(a).anchoredPosition, kSlots[1].anchoredPosition);
  EXPECT_EQ(pose(a).scale, kSlots[1].scale);
  EXPECT_FALSE(a.isMoving());
}

TEST_F(Carousel, MovesRunOnGameTime) {
  Animator& a = tile("tile");
  a.setInteger("Index", 3);
  Time::setTimeScale(0);
  // Thirty frames would be 0.6 s, twice the length of a move, so only the stopped clock can
  // explain the tile standing still.
  idle(30);
  EXPECT_EQ(pose(a).anchoredPosition, Vector2(0, 0)) << "a frozen clock holds the tile";
  Time::setTimeScale(1);
  idle(15);
  EXPECT_EQ(pose(a).anchoredPosition, kSlots[3].anchoredPosition);
}

TEST_F(Carousel, HiddenTileEntersFromItsHiddenSlot) {
  Animator& a = tile("tile");
  a.setInteger("Index", 1);
  idle(20);
  a.gameObject().setActive(false);
  a.setInteger("Index", 3);  // asked while hidden: no move
  EXPECT_EQ(pose(a).anchoredPosition, kSlots[1].anchoredPosition);
  a.gameObject().setActive(true);
  EXPECT_EQ(a.getInteger("Index"), 0) << "hiding resets the parameters";
  EXPECT_EQ(pose(a).scale, kSlots[0].scale) << "and shows it again at the hidden slot";
  // Slot 0 is in the centre and slot 3 at x 250, so positions between them prove a slide and not a
  // jump. The 7 and 10 frames add up to 0.34 s, enough to finish.
  a.setInteger("Index", 3);
  idle(7);
  EXPECT_GT(pose(a).anchoredPosition.x, 0);
  EXPECT_LT(pose(a).anchoredPosition.x, 250) << "it slides in";
  idle(10);
  EXPECT_EQ(pose(a).anchoredPosition, kSlots[3].anchoredPosition);
}

TEST_F(Carousel, ParameterWithoutAMotionChangesNothing) {
  Animator& a = tile("tile");
  a.setInteger("Index", 2);
  idle(15);
  // Neither 7 nor the name Speed has a motion, so the tile stays put. Speed's value is stored all
  // the same, and a name that was not set reads as 0.
  a.setInteger("Index", 7);
  a.setInteger("Speed", 3);
  idle(15);
  EXPECT_EQ(pose(a).anchoredPosition, kSlots[2].anchoredPosition);
  EXPECT_EQ(a.getInteger("Speed"), 3);
  EXPECT_EQ(a.getInteger("Missing"), 0);
}

TEST_F(UiTest, FocusMovesAmongInteractableButtonsAndEnterPresses) {
  button("LEFT", {100, 200, 100, 60});
  Button& middle = button("MIDDLE", {350, 200, 100, 60});
  button("RIGHT", {600, 200, 100, 60});
  button("TOP", {350, 50, 100, 60});
  middle.setInteractable(false);
  idle();
  // With nothing focused, the first press picks a starting control and ignores its direction: Down
  // lands on TOP, the highest one.
  EXPECT_TRUE(ui().navigate(UiNavigation::Down));
  EXPECT_EQ(ui().focused()->gameObject().name(), "TOP") << "first focus in reading order";
  ui().navigate(UiNavigation::Down);
  EXPECT_NE(ui().focused()->gameObject().name(), "MIDDLE") << "a control that is not interactable is skipped";
  // After Down the focus may be on LEFT or RIGHT, which the test leaves open. Right leads to RIGHT
  // from either, so the steps that follow start from a known place.
  ui().navigate(UiNavigation::Right);
  EXPECT_EQ(ui().focused()->gameObject().name(), "RIGHT");
  ui().navigate(UiNavigation::Left);
  EXPECT_EQ(ui().focused()->gameObject().name(), "LEFT");
  ui().navigate(UiNavigation::Left);
  EXPECT_EQ(ui().focused()->gameObject().name(), "LEFT") << "nothing further left";
  EXPECT_TRUE(ui().submit());
  EXPECT_EQ(clicks, "LEFT;");
  EXPECT_TRUE(ui().focusVisible());
  // This point is over no control, so any tap hides the ring, not just one that clicks.
  tap(5, 5);
  EXPECT_FALSE(ui().focusVisible()) << "the pointer hides the focus ring";
}

TEST_F(UiTest, PopUpWindowTakesTheFocusFromTheScreenBehind) {
  button("PLAY", {100, 100, 100, 60});
  GameObject& window = box("AlertWindow", {0, 0, 800, 480});
  window.addComponent<Image>().color = Color(0, 0, 0, 0.6f);
  button("CLOSE", {350, 300, 100, 60}, &window);
  idle();
  ui().navigate(UiNavigation::Up);
  EXPECT_EQ(ui().focused()->gameObject().name(), "CLOSE");
  // PLAY is above CLOSE and would be the natural target of Up, but the window's image covers it.
  ui().navigate(UiNavigation::Up);
  EXPECT_EQ(ui().focused()->gameObject().name(), "CLOSE") << "PLAY lies under the window";
  window.setActive(false);
  // A frame runs after hiding so the UI can notice that the focused control has gone before submit
  // is tried.
  idle();
  EXPECT_FALSE(ui().submit()) << "the focused control went with its window";
  ui().navigate(UiNavigation::Up);
  EXPECT_EQ(ui().focused()->gameObject().name(), "PLAY");
}

TEST_F(UiTest, FocusedSliderStepsWithLeftAndRight) {
  GameObject& o = box("SoundSlider", {100, 100, 200, 20});
  o.addComponent<Image>();
  Slider& s = o.addComponent<Slider>();
  s.maxValue = 100;
  s.setValue(50);
  button("BACK", {100, 300, 100, 60});
  idle();
  ui().setFocus(&s);
  ui().navigate(UiNavigation::Right);
  // Right and Left are taken by the slider itself as steps of 100 / 20 = 5, so focus stays; Down
  // is not, and moves on to BACK.
  EXPECT_FLOAT_EQ(s.value(), 55) << "a twentieth of the range a press";
  ui().navigate(UiNavigation::Left);
  ui().navigate(UiNavigation::Left);
  EXPECT_FLOAT_EQ(s.value(), 45);
  ui().navigate(UiNavigation::Down);
  EXPECT_EQ(ui().focused()->gameObject().name(), "BACK");
}

TEST_F(UiTest, FocusHelpersWorkOnTheCurrentScene) {
  button("PLAY", {100, 100, 100, 60});
  idle();
  EXPECT_EQ(UiFocus::focused(), nullptr);
  EXPECT_TRUE(UiFocus::navigate(UiNavigation::Right));
  EXPECT_TRUE(UiFocus::submit());
  EXPECT_EQ(clicks, "PLAY;");
}

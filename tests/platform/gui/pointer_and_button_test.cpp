// Pointer edges and the immediate-mode button's click rule, headless.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"

namespace {
// A picture with a size and nothing to draw: headless is all these tests need.
struct SizedImage : ImageSource {
  int w, h;
  SizedImage(int w_, int h_) : w(w_), h(h_) {}
  int width() const override { return w; }
  int height() const override { return h; }
  uintptr_t nativeHandle() const override { return 0; }
};

class GuiPointer : public ::testing::Test {
 protected:
  // Each test starts on an 800 x 480 screen, the size its literal coordinates assume.
  // MatrixMapsReferenceRectanglesToTheScreen resizes the screen, so the size has to be set again
  // here and not once for the suite.
  void SetUp() override {
    Engine::instance().resetAll();
    Gui::initHeadless(800, 480);
  }
  void TearDown() override { Engine::instance().resetAll(); }
  // Screen pixels with the top-left origin, turned into the input's bottom-left origin.
  static Vector2 up(float x, float y) { return {x, static_cast<float>(GuiScreen::height()) - y}; }
  // Each call is one input frame. Pointer remembers the last frame's button, so the edge comes
  // from the change between two calls: true then false makes a press and a release.
  void mouse(bool held, float x, float y) {
    PointerFrame f;
    f.mouseHeld = held;
    f.mousePosition = up(x, y);
    Pointer::beginFrame(f);
  }
  // Unlike the mouse, a touch carries its own phase, so a test can send a sequence that has no
  // press at all.
  void touch(int id, PointerPhase phase, float x, float y) {
    PointerFrame f;
    f.touches.push_back({id, up(x, y), phase});
    Pointer::beginFrame(f);
  }
  // One GUI pass drawing a button; returns its answer.
  bool pass(const Rect& r, const Matrix4x4& m = Matrix4x4::identity()) {
    // The size is read from GuiScreen on every pass, so a test that calls setSize() gets its new
    // size here too.
    Gui::beginFrame(GuiScreen::width(), GuiScreen::height());
    GUI::setMatrix(m);
    bool clicked = GUI::button(r, &image, GUIStyle::none());
    Gui::endFrame();
    return clicked;
  }
  SizedImage image{40, 40};
};
}  // namespace

TEST_F(GuiPointer, MouseEdgesAndFlippedPositions) {
  mouse(true, 10, 30);
  ASSERT_EQ(Pointer::events().size(), 1u);
  EXPECT_EQ(Pointer::events()[0].phase, PointerPhase::Began);
  // 30 from the top goes in as 450 from the bottom and comes out as 30 again: events use the
  // top-left origin of the GUI.
  EXPECT_EQ(Pointer::events()[0].position, Vector2(10, 30));
  mouse(true, 12, 35);
  EXPECT_EQ(Pointer::events()[0].phase, PointerPhase::Moved);
  mouse(false, 14, 40);
  ASSERT_EQ(Pointer::events().size(), 1u);
  EXPECT_EQ(Pointer::events()[0].phase, PointerPhase::Ended);
  // The press position stays where the button went down, though the pointer has since moved
  // through (12, 35) to (14, 40).
  EXPECT_EQ(Pointer::events()[0].pressPosition, Vector2(10, 30));
  mouse(false, 14, 40);
  EXPECT_TRUE(Pointer::events().empty()) << "a mouse not held reports nothing";
}

TEST_F(GuiPointer, TouchEndedWithoutBeganIsNotAPress) {
  touch(3, PointerPhase::Ended, 50, 50);
  ASSERT_EQ(Pointer::events().size(), 1u);
  EXPECT_FALSE(Pointer::events()[0].pressSeen);
  EXPECT_FALSE(pass({0, 0, 100, 100})) << "a release whose press we never saw clicks nothing";
}

TEST_F(GuiPointer, ClickNeedsPressAndReleaseInsideAndIsReportedInTheReleasePass) {
  struct Case { Vector2 down, release; bool clicked; const char* what; };
  const Case cases[] = {
      {{120, 120}, {130, 130}, true, "both inside"},
      {{120, 120}, {300, 300}, false, "released outside"},
      {{300, 300}, {120, 120}, false, "pressed outside"},
      {{100, 100}, {149.9f, 149.9f}, true, "left and top edges are inside"},
      {{150, 120}, {120, 120}, false, "the right edge is outside"},
  };
  // Covers x and y from 100 up to, but not including, 150. That is why 149.9 still clicks and 150
  // does not.
  const Rect button{100, 100, 50, 50};
  for (const Case& c : cases) {
    // Forgets the previous case's pointer state, so each case begins with a press of its own.
    Pointer::reset();
    mouse(true, c.down.x, c.down.y);
    EXPECT_FALSE(pass(button)) << c.what << ": nothing on the press";
    mouse(false, c.release.x, c.release.y);
    EXPECT_EQ(pass(button), c.clicked) << c.what;
    mouse(false, c.release.x, c.release.y);
    EXPECT_FALSE(pass(button)) << c.what << ": the click is not repeated";
  }
}

TEST_F(GuiPointer, TouchClicksLikeTheMouse) {
  const Rect button{100, 100, 50, 50};
  touch(7, PointerPhase::Began, 110, 110);
  EXPECT_FALSE(pass(button));
  // A finger that stays down spans several passes; the press has to survive them until the
  // release.
  touch(7, PointerPhase::Stationary, 110, 110);
  EXPECT_FALSE(pass(button));
  touch(7, PointerPhase::Ended, 112, 111);
  EXPECT_TRUE(pass(button));
  touch(8, PointerPhase::Began, 110, 110);
  touch(8, PointerPhase::Canceled, 110, 110);
  EXPECT_FALSE(pass(button)) << "a cancelled touch is no click";
}

// The point (120, 120) lies in all three rectangles, the second reaching from 90 to 170. The first
// button drawn uses up the release, so neither the overlapping one nor the same rectangle drawn
// again may answer it. The buttons share one pass by hand, since pass() draws a single button per
// frame.
TEST_F(GuiPointer, ReleaseIsReportedToOneButtonOnly) {
  mouse(true, 120, 120);
  mouse(false, 120, 120);
  Gui::beginFrame(800, 480);
  bool first = GUI::button({100, 100, 50, 50}, &image, GUIStyle::none());
  bool overlapping = GUI::button({90, 90, 80, 80}, &image, GUIStyle::none());
  bool again = GUI::button({100, 100, 50, 50}, &image, GUIStyle::none());
  Gui::endFrame();
  EXPECT_TRUE(first);
  EXPECT_FALSE(overlapping);
  EXPECT_FALSE(again);
}

TEST_F(GuiPointer, MatrixMapsReferenceRectanglesToTheScreen) {
  // 1600 x 960: the reference space at twice the size; 1024 x 480: stretched in x only.
  struct Case { int w, h; Vector2 tapPixels; bool clicked; };
  // The button spans pixels 200 to 300 both ways at twice the size. At 1024 wide x is scaled by
  // 1.28, so it spans 128 to 192 across and still 100 to 150 down.
  const Case cases[] = {
      {1600, 960, {210, 210}, true},   // reference (105, 105)
      {1600, 960, {110, 110}, false},  // reference (55, 55): left of and above the button
      {1024, 480, {140, 110}, true},   // reference (109.4, 110)
      {1024, 480, {120, 110}, false},  // reference (93.75, 110)
  };
  for (const Case& c : cases) {
    Pointer::reset();
    // Must come before mouse(), because up() flips y with the current screen height.
    GuiScreen::setSize(c.w, c.h);
    mouse(true, c.tapPixels.x, c.tapPixels.y);
    pass({100, 100, 50, 50}, GUI::referenceMatrix());
    mouse(false, c.tapPixels.x, c.tapPixels.y);
    EXPECT_EQ(pass({100, 100, 50, 50}, GUI::referenceMatrix()), c.clicked) << c.w << "x" << c.h;
  }
}

TEST_F(GuiPointer, GroupsOffsetAndClipButtons) {
  // Press and release are two frames with no GUI pass between them; the single pass afterwards
  // still has to see a whole click.
  auto clickAt = [&](Vector2 p) {
    Pointer::reset();
    mouse(true, p.x, p.y);
    mouse(false, p.x, p.y);
    Gui::beginFrame(800, 480);
    GUI::beginGroup({200, 100, 60, 60});
    bool clicked = GUI::button({10, 10, 100, 40}, &image, GUIStyle::none());  // reaches past the group
    GUI::endGroup();
    Gui::endFrame();
    return clicked;
  };
  EXPECT_TRUE(clickAt({215, 115})) << "local (10, 10) is the group's (210, 110)";
  // (15, 15) would hit if (10, 10, 100, 40) were taken as screen coordinates.
  EXPECT_FALSE(clickAt({15, 15})) << "the button's rectangle is relative to the group";
  // The button alone would reach from x 210 to 310, but the group ends at 260, so 280 is cut off.
  EXPECT_FALSE(clickAt({280, 120})) << "the part outside the group is clipped away";
}

TEST_F(GuiPointer, UnbalancedGroupsAreForgivenAtTheEndOfThePass) {
  Gui::beginFrame(800, 480);
  GUI::endGroup();  // nothing to close
  GUI::beginGroup({300, 300, 10, 10});
  Gui::endFrame();  // left open
  mouse(true, 20, 20);
  mouse(false, 20, 20);
  // With the group still open, the button would begin at (300, 300) and the click at (20, 20)
  // would miss it.
  EXPECT_TRUE(pass({0, 0, 50, 50})) << "a new pass starts without the stale group";
}

TEST_F(GuiPointer, ClickShorterThanAFrameStillClicks) {
  PointerFrame f;
  f.mousePosition = up(130, 130);
  // The button is up again when the frame is sampled, so mouseHeld stays false and only this
  // ordered list tells of the press. Each edge has its own position, which keeps the press at
  // (120, 120) apart from the release at (130, 130).
  f.mouseEdges = {{true, up(120, 120)}, {false, up(130, 130)}};
  Pointer::beginFrame(f);
  ASSERT_EQ(Pointer::events().size(), 2u);
  EXPECT_EQ(Pointer::events()[0].phase, PointerPhase::Began);
  EXPECT_EQ(Pointer::events()[1].phase, PointerPhase::Ended);
  EXPECT_EQ(Pointer::events()[1].pressPosition, Vector2(120, 120));
  EXPECT_TRUE(pass({100, 100, 50, 50}));
  mouse(false, 130, 130);
  EXPECT_TRUE(Pointer::events().empty()) << "the click is not replayed";
}

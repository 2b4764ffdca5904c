// What the immediate-mode GUI puts on the screen, read back from an offscreen target.
#include <gtest/gtest.h>

#include "gl_window.h"
#include "platform/gui/gui.h"
#include "platform/gui/pointer.h"

namespace {
const Color kRed = Color::red();
const Color kBlue = Color::blue();

class GuiPixels : public GlWindowTest {};

// The thresholds leave room for rounding, and a blend of red and blue halfway between counts as
// neither.
bool isRed(Rgb c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool isBlue(Rgb c) { return c.b > 200 && c.r < 40 && c.g < 40; }
bool isBlack(Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }
}  // namespace

TEST_F(GuiPixels, LabelDrawsItsTextInsideItsRectangle) {
  // A copy, so the larger font does not leak into the skin that other labels use.
  GUIStyle style = GUI::skin().label;
  style.fontSize = 60;
  Frame f = frame(800, 480, [&] {
    GUI::setMatrix(GUI::referenceMatrix());
    GUI::label({160, 200, 500, 200}, "Wrong Way", style);
  });
  // Counts only the top 80 of the rectangle's 200 rows, which also shows that the text sits at the
  // top. On an 800 x 480 target one reference unit is one pixel.
  int inside = f.countLit(160, 200, 660, 280);
  EXPECT_GT(inside, 1500) << "white strokes of nine letters at 60 units";
  EXPECT_EQ(f.countLit(0, 0, 800, 195), 0) << "nothing above the label's rectangle";
  EXPECT_EQ(f.countLit(0, 0, 158, 480), 0) << "nothing left of it: text starts at the top-left corner";
}

TEST_F(GuiPixels, ContentColourTintsLabels) {
  GUIStyle style = GUI::skin().label;
  style.fontSize = 40;
  Frame f = frame(800, 480, [&] {
    GUI::setContentColor(Color(1, 0.9215686f, 0.0156863f, 1));
    GUI::label({100, 100, 300, 60}, "2/6", style);
  });
  int yellow = 0, other = 0;
  for (int y = 100; y < 160; ++y)
    for (int x = 100; x < 400; ++x) {
      Rgb c = f.at(x, y);
      // Soft edges of yellow letters are darker but still have no more blue than red or green.
      // Only pixels whose blue exceeds one of the two count as wrongly tinted.
      if (c.r > 200 && c.g > 180 && c.b < 40) yellow++;
      else if (!isBlack(c) && !(c.r >= c.b && c.g >= c.b)) other++;
    }
  EXPECT_GT(yellow, 200);
  EXPECT_EQ(other, 0);
}

TEST_F(GuiPixels, ClippingGroupAtHalfWidthShowsOnlyTheLeftHalfOfATexture) {
  TwoColourImage picture(200, 100, kRed, kBlue, 100);  // red left half, blue right half
  Frame f = frame(800, 480, [&] {
    // Coordinates inside the group start at its corner, so the picture covers x 100 to 300 on the
    // target and its colours meet at 200, just where the group ends. Without clipping, blue would
    // fill 200 to 300.
    GUI::beginGroup({100, 100, 100, 100});
    GUI::drawTexture({0, 0, 200, 100}, &picture);
    GUI::endGroup();
  });
  EXPECT_TRUE(isRed(f.at(101, 150)));
  EXPECT_TRUE(isRed(f.at(198, 150)));
  EXPECT_TRUE(isBlack(f.at(201, 150))) << "the blue half lies outside the group";
  EXPECT_TRUE(isBlack(f.at(290, 150)));
  int blue = 0;
  // Every second pixel each way is enough to find a blue area of any real size.
  for (int y = 0; y < 480; y += 2)
    for (int x = 0; x < 800; x += 2) blue += isBlue(f.at(x, y));
  EXPECT_EQ(blue, 0);
}

TEST_F(GuiPixels, ReferenceSpaceIsStretchedToTheTarget) {
  struct Case { int w, h; };
  const Case cases[] = {{1600, 960}, {1024, 480}, {800, 480}};
  TwoColourImage picture(8, 8, kRed, kRed);
  for (const Case& c : cases) {
    Frame f = frame(c.w, c.h, [&] {
      GUI::setMatrix(GUI::referenceMatrix());
      GUI::drawTexture({100, 100, 200, 100}, &picture);
    });
    // The axes stretch separately: at 1024 x 480 the factors are 1.28 and 1, so x runs from 128 to
    // 384 while y stays 100 to 200.
    float sx = c.w / 800.0f, sy = c.h / 480.0f;
    int x0 = static_cast<int>(100 * sx), x1 = static_cast<int>(300 * sx);
    int y0 = static_cast<int>(100 * sy), y1 = static_cast<int>(200 * sy);
    EXPECT_TRUE(isRed(f.at(x0 + 1, y0 + 1))) << c.w << "x" << c.h;
    EXPECT_TRUE(isRed(f.at(x1 - 2, y1 - 2))) << c.w << "x" << c.h;
    EXPECT_TRUE(isBlack(f.at(x0 - 2, y0 + 5))) << c.w << "x" << c.h;
    EXPECT_TRUE(isBlack(f.at(x1 + 1, y0 + 5))) << c.w << "x" << c.h;
    EXPECT_TRUE(isBlack(f.at(x0 + 5, y1 + 1))) << c.w << "x" << c.h;
    // The exact area, 256 * 100 = 25600 pixels at 1024 x 480, rules out stray pixels that the
    // probes around the edges would miss.
    EXPECT_EQ(f.countLit(0, 0, c.w, c.h), (x1 - x0) * (y1 - y0)) << c.w << "x" << c.h;
  }
}

TEST_F(GuiPixels, ButtonDrawsItsPictureAndReportsOneClickAtTheGivenPoint) {
  TwoColourImage up(60, 40, kRed, kRed);
  const Rect bound{300, 200, 60, 40};
  auto pointer = [](bool held, float x, float y) {  // reference point on a 1600 x 960 target
    PointerFrame p;
    p.mouseHeld = held;
    // The mouse position counts y from the bottom, the GUI from the top. The point (320, 215)
    // becomes (640, 530), which is 430 from the top and so inside the button at 400 to 480.
    p.mousePosition = {x * 2, 960 - y * 2};
    Pointer::beginFrame(p);
  };
  int clicks = 0, clickFrame = -1;
  // Press in frame 1, hold in 2, release in 3. The frames after the release show that the click is
  // not reported again.
  const bool held[] = {false, true, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    // The pointer state has to be set before the GUI pass, since the button reads it while it is
    // drawn.
    pointer(held[i], 320, 215);
    Frame f = frame(1600, 960, [&] {
      GUI::setMatrix(GUI::referenceMatrix());
      if (GUI::button(bound, &up, GUIStyle::none())) {
        clicks++;
        clickFrame = i;
      }
    });
    if (i == 0) {
      EXPECT_TRUE(isRed(f.at(602, 402)));
      EXPECT_TRUE(isRed(f.at(717, 477)));
      EXPECT_TRUE(isBlack(f.at(721, 420)));
    }
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickFrame, 3) << "reported in the pass of the release";
}

TEST_F(GuiPixels, BigDigitsAreBakedAtScreenSizeNotScaledUp) {
  GUIStyle style = GUI::skin().label;
  style.fontSize = 200;
  Frame f = frame(1600, 960, [&] {
    GUI::setMatrix(GUI::referenceMatrix());
    GUI::label({350, 115, 200, 200}, "3", style);
  });
  // If nothing were drawn, top and bottom would both stay -1 and the height check would fail on 0.
  // Soft counts lit pixels below 215, the half-covered ones along the edges.
  int top = -1, bottom = -1, lit = 0, soft = 0;
  // The label spans x 700 to 1100 on this target; the scan takes 100 pixels more on each side.
  for (int y = 0; y < 960; ++y)
    for (int x = 600; x < 1200; ++x) {
      int b = f.brightness(x, y);
      if (b > 40) {
        if (top < 0) top = y;
        bottom = y;
        lit++;
        if (b < 215) soft++;
      }
    }
  // A digit is about 0.63 of DejaVu's line height: ~250 pixels at 200 units on a 2x screen.
  EXPECT_GT(bottom - top, 210);
  EXPECT_LT(bottom - top, 290);
  // A glyph magnified from a small bake has wide soft edges; a crisp one only a pixel or two.
  EXPECT_LT(static_cast<double>(soft) / lit, 0.08) << soft << " soft of " << lit;
}

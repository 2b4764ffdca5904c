// What the retained UI puts on the screen, read back from an offscreen target.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "../gui/gl_window.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/gui/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace {
// Each test builds a small scene, draws one frame into an offscreen target and checks pixels at
// chosen places or counts the lit ones. The fixture's uiFrame joins the steps: it clears the
// target, runs the frame with its GUI pass and reads the result back. Pictures belong to the
// fixture while the scene's images hold plain pointers to them, which fixes the order of teardown.
// The colour tests leave a margin around pure values instead of asking for exact equality.
bool isGreen(Rgb c) { return c.g > 200 && c.r < 40 && c.b < 40; }
bool isBlack(Rgb c) { return c.r < 20 && c.g < 20 && c.b < 20; }

class UiPixels : public GlWindowTest {
 protected:
  void SetUp() override {
    GlWindowTest::SetUp();
    Engine::instance().loadSceneNow("UiPixels", nullptr);
    canvas = &scene().createObject("Canvas");
    canvas->addComponent<Canvas>();
  }
  // The scene goes first because its images point into pictures, then the pictures, and the window
  // with its context last.
  void TearDown() override {
    Engine::instance().resetAll();
    pictures.clear();  // while the GL context is still there
    GlWindowTest::TearDown();
  }
  // A solid picture that lives as long as the test.
  const ImageSource* solid(Color c) {
    // Giving the same colour twice makes the picture plain. Each one is held by unique_ptr, so
    // pointers handed out earlier stay valid when the vector grows.
    pictures.push_back(std::make_unique<TwoColourImage>(8, 8, c, c));
    return pictures.back().get();
  }
  Scene& scene() { return Engine::instance().scene(); }
  GameObject& box(const char* name, const Rect& r) {
    GameObject& o = scene().createObject(name, &canvas->transform());
    o.addComponent<UIRect>().setRect(r);
    return o;
  }
  // One frame of the scene with its GUI pass (and gui after it) drawn at w x h.
  Frame uiFrame(int w, int h, const std::function<void()>& gui = {}) {
    FrameHooks hooks;
    hooks.beginGui = [](int width, int height) { Gui::beginFrame(width, height); };
    hooks.endGui = [&] {
      if (gui) gui();
      Gui::endFrame();
    };
    runFrame(hooks, 0.02f, {w, h, [&] { clearTarget(w, h); }, nullptr});
    return readTarget(w, h);
  }
  GameObject* canvas = nullptr;
  std::vector<std::unique_ptr<TwoColourImage>> pictures;
};
}  // namespace

TEST_F(UiPixels, FilledImageShowsItsFillAmountFromTheLeft) {
  Image& bar = box("MusicImg", {100, 100, 500, 40}).addComponent<Image>();
  bar.sprite = solid(Color::green());
  bar.type = Image::Type::Filled;
  bar.fillAmount = 0.4f;
  Frame f = uiFrame(800, 480);
  EXPECT_TRUE(isGreen(f.at(101, 120)));
  EXPECT_TRUE(isGreen(f.at(298, 120)));
  EXPECT_TRUE(isBlack(f.at(302, 120))) << "0.4 of 500 units ends at x 300";
  // The exact count also rules out stray pixels elsewhere: 0.4 * 500 = 200 columns by 40 rows.
  EXPECT_EQ(f.countLit(0, 0, 800, 480), 200 * 40);
}

TEST_F(UiPixels, CanvasScalesEvenlyToTheTarget) {
  box("panel", {100, 100, 200, 100}).addComponent<Image>().sprite = solid(Color::green());
  // The first size doubles both sides, so the panel covers 400 x 200 pixels. The second is only
  // wider: min(1.28, 1) = 1, so the panel keeps its 200 x 100 pixels at (100, 100).
  for (auto [w, h] : {std::pair{1600, 960}, {1024, 480}}) {
    Frame f = uiFrame(w, h);
    const float sx = std::min(w / 800.0f, h / 480.0f), sy = sx;  // square pixels stay square
    EXPECT_EQ(f.countLit(0, 0, w, h), static_cast<int>(200 * sx) * static_cast<int>(100 * sy)) << w;
    EXPECT_TRUE(isGreen(f.at(static_cast<int>(100 * sx) + 1, static_cast<int>(100 * sy) + 1))) << w;
  }
}

TEST_F(UiPixels, TextDrawsInItsBoxAndShrinksToFit) {
  GameObject& o = box("m_TxtCash", {100, 100, 120, 30});
  Text& t = o.addComponent<Text>();
  t.text = "1000000";
  t.fontSize = 60;  // far too big for 120 x 30
  Frame f = uiFrame(800, 480);
  // This lower bound proves that text was drawn at all; without it an empty frame would pass the
  // check below.
  EXPECT_GT(f.countLit(100, 100, 220, 130), 150);
  EXPECT_EQ(f.countLit(0, 0, 800, 99) + f.countLit(0, 131, 800, 480) + f.countLit(221, 0, 800, 480), 0)
      << "best fit keeps it inside its box";
}

TEST_F(UiPixels, DisabledButtonDrawsGreyedAndTheGuiDrawsOverTheUi) {
  GameObject& o = box("btnX2", {100, 100, 100, 100});
  o.addComponent<Image>().sprite = solid(Color::white());
  Button& b = o.addComponent<Button>();
  b.setInteractable(false);
  const ImageSource* green = solid(Color::green());
  Frame f = uiFrame(800, 480, [&] { GUI::drawTexture({150, 100, 100, 100}, green); });
  Rgb grey = f.at(120, 150);
  // White times 0.78 at half alpha over black gives about 0.39 * 255 = 99, well inside the range
  // 60 to 140.
  EXPECT_LT(grey.r, 140) << "disabled tint (0.78, alpha 0.5) over black";
  EXPECT_GT(grey.r, 60);
  EXPECT_TRUE(isGreen(f.at(160, 150))) << "the immediate-mode GUI lies over the UI";
}

TEST_F(UiPixels, FocusRingIsVisibleAroundTheFocusedButton) {
  GameObject& o = box("PLAY", {300, 200, 100, 50});
  // The button is dark, about 51 per channel, so its own pixels could not pass for the bright
  // ring.
  o.addComponent<Image>().color = Color(0.2f, 0.2f, 0.2f, 1);
  o.addComponent<Button>();
  uiFrame(800, 480);
  ASSERT_TRUE(UiFocus::navigate(UiNavigation::Right));
  Frame f = uiFrame(800, 480);
  Rgb ring = f.at(350, 197);  // just above the button
  EXPECT_GT(ring.r, 200);
  EXPECT_GT(ring.g, 150);
  EXPECT_LT(ring.b, 100);
}

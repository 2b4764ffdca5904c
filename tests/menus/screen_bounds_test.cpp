// Nothing of a menu screen is cut off: every picture and text lies on the screen and inside the
// panel that holds it, at the window sizes players use, wide ones included; and a wide window
// neither stretches a screen nor leaves its corner pieces short of the corners.
#include <gtest/gtest.h>

#include <algorithm>

#include "career_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace {

constexpr float kSlackPixels = 1.0f;

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlackPixels && inner.y >= outer.y - kSlackPixels &&
         inner.xMax() <= outer.xMax() + kSlackPixels && inner.yMax() <= outer.yMax() + kSlackPixels;
}

// A panel is a plain coloured box (no picture, not a control: a slider's knob may stand out of
// its track) holding other things.
bool isPanel(const GameObject& o) {
  const Image* image = o.getComponent<Image>();
  return image && !image->sprite && !o.transform().children().empty() && !o.getComponent<Canvas>() &&
         !o.getComponent<Selectable>();
}

class ScreenBoundsTest : public CareerScreenTest {
 protected:
  void TearDown() override {
    GuiScreen::setSize(800, 480);
    CareerScreenTest::TearDown();
  }

  std::vector<std::string> cutOff() {
    std::vector<std::string> bad;
    const Rect screen{0, 0, static_cast<float>(GuiScreen::width()), static_cast<float>(GuiScreen::height())};
    UiSystem& ui = scene().system<UiSystem>();
    for (const UiNode& node : ui.nodes()) {
      if (node.object->getComponent<Canvas>() || node.object->name() == "LoadingWindow") continue;
      bool drawn = false;
      for (Graphic* g : node.object->getComponents<Graphic>()) drawn = drawn || g->enabled();
      if (!drawn) continue;
      const Rect r = node.geometry.screen();
      if (!inside(r, screen)) bad.push_back(node.object->name() + " leaves the screen");
      Transform* parent = node.object->transform().parent();
      UiGeometry p;
      if (parent && isPanel(parent->gameObject()) && ui.geometryOf(parent->gameObject(), p) && !inside(r, p.screen()))
        bad.push_back(node.object->name() + " leaves its panel " + parent->gameObject().name());
    }
    return bad;
  }
};

TEST_F(ScreenBoundsTest, EveryScreenFitsItsWindowAndItsPanels) {
  const std::pair<int, int> sizes[] = {{800, 480}, {1280, 720}, {1920, 1080}, {1600, 480}, {800, 600}};
  for (const char* name : {"MainMenu", "Setting", "CareerMod", "QuickRace", "Buy", "Showroom", "Achievement"}) {
    open(name);
    for (auto [w, h] : sizes) {
      GuiScreen::setSize(w, h);
      frame();
      for (const std::string& m : cutOff()) ADD_FAILURE() << name << " at " << w << "x" << h << ": " << m;
    }
    GuiScreen::setSize(800, 480);
  }
}

TEST_F(ScreenBoundsTest, WideWindowScalesEvenlyAndKeepsToTheEdges) {
  for (const char* name : {"MainMenu", "Setting", "CareerMod", "QuickRace", "Buy", "Showroom", "Achievement"}) {
    open(name);
    GuiScreen::setSize(1600, 480);
    frame();
    float left = 1600, right = 0;
    for (const UiNode& node : scene().system<UiSystem>().nodes()) {
      const Vector2 s = node.geometry.toScreen.scale;
      EXPECT_FLOAT_EQ(s.x, s.y) << name << ": " << node.object->name() << " is drawn stretched";
      // The corner pieces: anything drawn that is not a backdrop across the screen.
      const Rect r = node.geometry.screen();
      if (node.object->getComponent<Graphic>() && r.width < 800) {
        left = std::min(left, r.x);
        right = std::max(right, r.xMax());
      }
    }
    EXPECT_LT(left, 40) << name << ": nothing at the left edge";
    EXPECT_GT(right, 1560) << name << ": nothing at the right edge";
    GuiScreen::setSize(800, 480);
  }
}

}  // namespace

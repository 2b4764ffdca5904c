// The display's picture buttons: the pressed picture first, the click after CLICK_TIME of the
// button's own clock.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hud/hud_draw.h"
#include "hud/image_button.h"
#include "hud/toggle_button.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"

namespace {

struct SizedImage final : ImageSource {
  int width() const override { return 64; }
  int height() const override { return 64; }
  uintptr_t nativeHandle() const override { return 0; }
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Gui::initHeadless(800, 480);
    Debug::setEcho(false);
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    Engine::instance().resetAll();
    Debug::removeListener(listener);
    Debug::setEcho(true);
  }
  // One pass with the given touch (top-left screen pixels), then the picture the button drew.
  template <class Button>
  const ImageSource* drawPass(Button& button, std::optional<PointerPhase> phase = {}, Vector2 at = {60, 20}) {
    PointerFrame frame;
    if (phase) frame.touches.push_back({1, {at.x, static_cast<float>(GuiScreen::height()) - at.y}, *phase});
    Pointer::beginFrame(frame);
    std::vector<HudDrawCall> calls;
    Gui::beginFrame(800, 480);
    HudDraw::record(&calls);
    button.draw();
    HudDraw::record(nullptr);
    Gui::endFrame();
    return calls.size() == 1 ? calls[0].image : nullptr;
  }
  template <class Button>
  void tap(Button& button) {
    drawPass(button, PointerPhase::Began);
    drawPass(button, PointerPhase::Ended);
  }

  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  SizedImage up, down, on, off;
  std::vector<std::string> logLines;
  int listener = 0;
};

TEST_F(ButtonTest, ClickShowsThePressedPictureThenFiresInTheFirstPassPastClickTime) {
  ImageButton button(&up, &down, {50, 10, 64, 64});
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // Clicked when the clock reads 10.0.
  button.stateTime = 10.0 - 0.02 * 2;
  EXPECT_EQ(drawPass(button, PointerPhase::Began), &up);
  EXPECT_EQ(drawPass(button, PointerPhase::Ended), &up);  // the click is seen in this pass
  ASSERT_TRUE(button.isClicked);
  EXPECT_NEAR(button.lastClickTime, 10.0, 1e-9);
  // 15 passes bring the clock to 10.3: still pressed, nothing delivered.
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(drawPass(button), &down) << i;
    EXPECT_EQ(clicks, 0) << i;
  }
  // The 16th is past 10.3: drawn pressed one last time, and the handler runs.
  EXPECT_EQ(drawPass(button), &down);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.isClicked);
  EXPECT_EQ(drawPass(button), &up);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TapsWhileThePressedPictureShowsAreIgnored) {
  ImageButton button(&up, &down, {50, 10, 64, 64});
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  tap(button);
  tap(button);  // both while the first shows pressed
  tap(button);
  for (int i = 0; i < 20; ++i) drawPass(button);
  EXPECT_EQ(clicks, 1);
  tap(button);
  for (int i = 0; i < 20; ++i) drawPass(button);
  EXPECT_EQ(clicks, 2);
  // A tap outside the bound is no click.
  drawPass(button, PointerPhase::Began, {300, 300});
  drawPass(button, PointerPhase::Ended, {300, 300});
  for (int i = 0; i < 20; ++i) drawPass(button);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, WithoutPressedPictureOrHandlerTheButtonStillWorks) {
  ImageButton logging(&up, {50, 10, 64, 64});
  tap(logging);
  EXPECT_EQ(drawPass(logging), &up);  // pressed, shown with the up picture
  for (int i = 0; i < 20; ++i) drawPass(logging);
  EXPECT_TRUE(logged("On Click"));

  ImageButton silent(&up, {50, 10, 64, 64});
  silent.onClick = nullptr;
  tap(silent);
  ASSERT_TRUE(silent.isClicked);
  for (int i = 0; i < 20; ++i) drawPass(silent);
  EXPECT_FALSE(silent.isClicked);
}

TEST_F(ButtonTest, ToggleFlipsOnEachClickAndCallsTheMatchingCallback) {
  ToggleButton toggle(&on, &off, {50, 10, 64, 64});
  int ons = 0, offs = 0;
  toggle.toggleOn = [&] { ++ons; };
  toggle.toggleOff = [&] { ++offs; };
  toggle.setChecked(true);
  EXPECT_EQ(ons + offs, 0);
  EXPECT_EQ(drawPass(toggle), &on);
  tap(toggle);
  EXPECT_EQ(offs, 1);
  EXPECT_EQ(ons, 0);
  EXPECT_FALSE(toggle.isOn);
  EXPECT_EQ(drawPass(toggle), &off);
  tap(toggle);
  EXPECT_EQ(ons, 1);
  EXPECT_TRUE(toggle.isOn);

  ToggleButton single(&on, {50, 10, 64, 64});
  EXPECT_EQ(drawPass(single), &on);  // off state shows the on picture
  tap(single);
  tap(single);
  EXPECT_TRUE(logged("Toggle On"));
  EXPECT_TRUE(logged("Toggle Off"));
}

}  // namespace

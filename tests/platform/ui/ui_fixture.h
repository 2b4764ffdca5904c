#pragma once
// A fresh scene with a canvas, headless, and a scripted pointer in reference units.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/time.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("Ui", nullptr);
    Gui::initHeadless(800, 480);
    canvasObject = &scene().createObject("Canvas");
    canvasObject->addComponent<Canvas>();
  }
  void TearDown() override { Engine::instance().resetAll(); }
  Scene& scene() { return Engine::instance().scene(); }
  UiSystem& ui() { return scene().system<UiSystem>(); }

  // A child with a rectangle from its parent's top-left corner.
  GameObject& box(const std::string& name, const Rect& r, GameObject* parent = nullptr) {
    GameObject& o = scene().createObject(name, &(parent ? parent : canvasObject)->transform());
    o.addComponent<UIRect>().setRect(r);
    return o;
  }
  // A button with a plain image, bound to record its action word.
  Button& button(const std::string& word, const Rect& r, GameObject* parent = nullptr) {
    GameObject& o = box(word, r, parent);
    o.addComponent<Image>();
    Button& b = o.addComponent<Button>();
    b.bindAction([this](const std::string& a) { clicks += a + ";"; }, word);
    return b;
  }

  // One frame with the pointer as given: reference units, held or not.
  void frame(float dt = 0.02f) { runFrame({}, dt); }
  void mouse(bool held, float x, float y) {
    PointerFrame f;
    f.mouseHeld = held;
    Vector2 s = GuiScreen::referenceScale();
    f.mousePosition = {x * s.x, static_cast<float>(GuiScreen::height()) - y * s.y};
    Pointer::beginFrame(f);
    frame();
  }
  void touch(int id, PointerPhase phase, float x, float y) {
    PointerFrame f;
    Vector2 s = GuiScreen::referenceScale();
    f.touches.push_back({id, {x * s.x, static_cast<float>(GuiScreen::height()) - y * s.y}, phase});
    Pointer::beginFrame(f);
    frame();
  }
  void tap(float x, float y) {
    mouse(true, x, y);
    mouse(false, x, y);
  }
  // Frames with no pointer activity.
  void idle(int frames = 1, float dt = 0.02f) {
    for (int i = 0; i < frames; ++i) {
      Pointer::beginFrame({});
      frame(dt);
    }
  }

  GameObject* canvasObject = nullptr;
  std::string clicks;
};

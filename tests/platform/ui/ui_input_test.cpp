// Layout, hit testing, buttons, toggles and sliders of the retained UI, headless.
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

// These tests lay out controls in the 800 x 480 reference space, feed the pointer through the
// fixture and check geometry, click order and control values. Each mouse or touch call is one
// whole frame, so a press and its release are seen in separate frames and a drag is a series of
// held calls. Buttons made by the fixture append their word to clicks, which therefore records
// both which control fired and in what order. Coordinates run down from the top left; the fixture
// turns them into pointer pixels that run up from the bottom.
TEST_F(UiTest, ChildRectanglesFollowAnchorsPivotAndScaleOnAnyWindowShape) {
  GameObject& panel = box("panel", {100, 50, 400, 200});
  GameObject& centred = scene().createObject("centred", &panel.transform());
  // The offset is from the parent's centre: (300 + 20, 150 - 10) = (320, 140), and taking off half
  // the size gives the corner (270, 120). A negative y moves up.
  centred.addComponent<UIRect>().setCentered(20, -10, 100, 40);
  GameObject& fill = scene().createObject("fill", &panel.transform());
  // The four numbers are insets from left, top, right and bottom: the width is 400 - 10 - 30 = 360
  // and the height 200 - 20 - 40 = 140, starting at (110, 70).
  fill.addComponent<UIRect>().stretch(10, 20, 30, 40);
  panel.getComponent<UIRect>()->pivot = {0, 0};
  GameObject& scaled = box("scaled", {0, 0, 100, 100}, &panel);
  scaled.getComponent<UIRect>()->pivot = {0.5f, 0.5f};
  scaled.getComponent<UIRect>()->anchoredPosition = {50, 50};  // pivot at the box's centre
  scaled.getComponent<UIRect>()->scale = {2, 0.5f};
  // The parent's scale applies to the child's offset as well as its size: x = 50 + 10 * 2 = 70, y
  // = 75 + 10 * 0.5 = 80, size 40 x 10.
  GameObject& inScaled = box("inScaled", {10, 10, 20, 20}, &scaled);
  // Anchored to the canvas's top-right corner: a wider window keeps it there.
  GameObject& corner = scene().createObject("corner", &canvasObject->transform());
  UIRect& cornerRect = corner.addComponent<UIRect>();
  // Anchors and pivot share the corner, so the rectangle's own right edge is what stays 10 units
  // from the canvas edge, whatever the canvas width.
  cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {1, 0};
  cornerRect.anchoredPosition = {-10, 10};
  cornerRect.sizeDelta = {50, 20};

  struct Case { GameObject* object; Rect screen800; };
  const Case cases[] = {
      {&panel, {100, 50, 400, 200}},
      {&centred, {100 + 200 + 20 - 50, 50 + 100 - 10 - 20, 100, 40}},
      {&fill, {110, 70, 360, 140}},
      {&scaled, {100 - 50, 50 + 25, 200, 50}},        // scaled about its centre (150, 100)
      {&inScaled, {100 - 50 + 20, 50 + 25 + 5, 40, 10}},  // children scale with it
  };
  for (auto [w, h] : {std::pair{800, 480}, {1600, 960}, {1024, 480}}) {
    // No frame runs between the resize and the checks, so geometryOf has to work from the current
    // window size and not from a layout kept from before.
    GuiScreen::setSize(w, h);
    // One scale both ways; the spare width goes to the right of what is laid out from the left.
    const float s = std::min(w / 800.0f, h / 480.0f), sx = s, sy = s;
    UiGeometry g;
    ASSERT_TRUE(ui().geometryOf(corner, g));
    // At 1024 x 480 the scale is 1, so this edge lies at 1014 while the panel stays at x 100; the
    // two part company only on this wider shape.
    EXPECT_NEAR(g.screen().xMax(), static_cast<float>(w) - 10 * s, 1e-3) << w;
    EXPECT_NEAR(g.screen().width, 50 * s, 1e-3) << w;
    for (const Case& c : cases) {
      ASSERT_TRUE(ui().geometryOf(*c.object, g)) << c.object->name();
      Rect r = g.screen();
      EXPECT_NEAR(r.x, c.screen800.x * sx, 1e-3) << c.object->name() << " " << w;
      EXPECT_NEAR(r.y, c.screen800.y * sy, 1e-3) << c.object->name() << " " << w;
      EXPECT_NEAR(r.width, c.screen800.width * sx, 1e-3) << c.object->name() << " " << w;
      EXPECT_NEAR(r.height, c.screen800.height * sy, 1e-3) << c.object->name() << " " << w;
    }
  }
}

TEST(UIRectPinned, KeepsToTheNearestEdgeWhenTheParentGrows) {
  struct Case { Rect design; Rect in1600x600; const char* why; };
  // Each axis is settled separately. The top-right box has 800 - 742 - 48 = 10 units to its right,
  // so in a 1600 wide parent it starts at 1600 - 10 - 48 = 1542, while its top gap stays 16. The
  // middle box keeps its offset from the centre, moving by half the growth: 400 in x and 60 in y.
  // A rectangle spanning an axis stretches along it, so the top bar doubles its width but keeps
  // its height of 60.
  const Case cases[] = {
      {{8, 6, 48, 48}, {8, 6, 48, 48}, "top-left corner"},
      {{742, 16, 48, 48}, {1542, 16, 48, 48}, "top-right corner"},
      {{300, 160, 200, 72}, {700, 220, 200, 72}, "middle"},
      {{590, 428, 200, 46}, {1390, 548, 200, 46}, "bottom-right corner"},
      {{0, 0, 800, 60}, {0, 0, 1600, 60}, "a bar across the top"},
      {{0, 0, 800, 480}, {0, 0, 1600, 600}, "the whole screen"},
  };
  for (const Case& c : cases) {
    UIRect r;
    r.setRectPinned(c.design, {800, 480});
    const Rect at800 = r.rectIn({0, 0, 800, 480}), wide = r.rectIn({0, 0, 1600, 600});
    // In a parent of the design size, pinning must leave the rectangle exactly where it was given.
    EXPECT_EQ(at800, c.design) << c.why;
    EXPECT_EQ(wide, c.in1600x600) << c.why;
  }
}

TEST_F(UiTest, TopmostDrawnControlTakesTheClick) {
  GameObject& screenA = box("screenA", {0, 0, 800, 480});
  button("BACK", {100, 100, 200, 100}, &screenA);
  button("PLAY", {150, 150, 200, 100}, &screenA);  // later sibling: drawn over BACK
  // This point lies in both rectangles, so drawing order decides; (120, 120) further down lies in
  // BACK alone.
  tap(200, 180);
  EXPECT_EQ(clicks, "PLAY;");
  tap(120, 120);
  EXPECT_EQ(clicks, "PLAY;BACK;");
  scene().find("PLAY")->setActive(false);
  tap(200, 180);
  EXPECT_EQ(clicks, "PLAY;BACK;BACK;") << "a hidden control neither draws nor catches";
}

TEST_F(UiTest, GraphicsOverAControlBlockItUnlessTheyLetPressesThrough) {
  button("PLAY", {100, 100, 200, 100});
  GameObject& label = box("label", {100, 100, 200, 100});
  label.addComponent<Text>().text = "PLAY";  // texts are not hit
  tap(150, 150);
  EXPECT_EQ(clicks, "PLAY;");
  // The popup carries no control. Its image alone is enough to be the topmost hit, and the press
  // does not fall through to what lies behind.
  GameObject& popup = box("popup", {0, 0, 800, 480});
  popup.addComponent<Image>().color = Color(0, 0, 0, 0.5f);  // a window's dimmed backdrop
  tap(150, 150);
  EXPECT_EQ(clicks, "PLAY;") << "the backdrop stops the press";
  popup.getComponent<Image>()->raycastTarget = false;
  tap(150, 150);
  EXPECT_EQ(clicks, "PLAY;PLAY;");
}

TEST_F(UiTest, ChildGraphicsPressTheirControl) {
  Button& b = button("SHOP", {100, 100, 200, 100});
  GameObject& icon = box("icon", {10, 10, 30, 30}, &b.gameObject());
  icon.addComponent<Image>();
  // The icon covers 110 to 140 on both axes, so it is hit first, and the press is passed up to the
  // button that is its parent.
  tap(115, 115);
  EXPECT_EQ(clicks, "SHOP;");
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameControl) {
  button("A", {100, 100, 100, 100});
  button("B", {300, 100, 100, 100});
  mouse(true, 150, 150);
  // The press belongs to A from its first frame. Sliding onto B while held does not hand it over,
  // so releasing there clicks neither.
  mouse(true, 350, 150);
  mouse(false, 350, 150);
  EXPECT_EQ(clicks, "") << "pressed on A, released on B";
  mouse(true, 150, 150);
  // Leaving the control does not end the press; what counts is that the pointer is back over it on
  // release.
  mouse(true, 350, 150);  // dragged off
  mouse(true, 160, 150);  // and back
  mouse(false, 160, 150);
  EXPECT_EQ(clicks, "A;");
}

TEST_F(UiTest, PressedTintShowsOnlyWhileHeldOverTheButton) {
  Button& b = button("A", {100, 100, 100, 100});
  Image& image = *b.gameObject().getComponent<Image>();
  mouse(true, 150, 150);
  EXPECT_TRUE(b.isPressed());
  EXPECT_EQ(image.stateTint(), b.colors.pressed);
  // The press is still held by A here, but both isPressed and the tint follow whether the pointer
  // is over the button.
  mouse(true, 400, 400);
  EXPECT_FALSE(b.isPressed());
  EXPECT_EQ(image.stateTint(), b.colors.normal);
  mouse(false, 400, 400);
}

TEST_F(UiTest, ButtonThatIsNotInteractableIgnoresPointersAndDrawsGreyed) {
  Button& b = button("BUY_1ST_POS", {100, 100, 100, 100});
  b.setInteractable(false);
  tap(150, 150);
  touch(1, PointerPhase::Began, 150, 150);
  touch(1, PointerPhase::Ended, 150, 150);
  // A direct call is refused in the same way as mouse and touch, so the check does not rest on hit
  // testing alone.
  b.press();
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(b.gameObject().getComponent<Image>()->stateTint(), b.colors.disabled);
  b.setInteractable(true);
  tap(150, 150);
  EXPECT_EQ(clicks, "BUY_1ST_POS;");
}

TEST_F(UiTest, ButtonSwitchedOffOrHiddenWhileHeldDoesNotClick) {
  Button& b = button("A", {100, 100, 100, 100});
  mouse(true, 150, 150);
  b.setInteractable(false);
  // A held frame has to run while the button is off, since that is when the press is dropped.
  // Switching it on again before the release does not bring the press back.
  mouse(true, 150, 150);
  b.setInteractable(true);
  mouse(false, 150, 150);
  EXPECT_EQ(clicks, "");
  mouse(true, 150, 150);
  b.gameObject().setActive(false);
  // The same rule for hiding: one frame spent inactive ends the press for good.
  mouse(true, 150, 150);
  b.gameObject().setActive(true);
  mouse(false, 150, 150);
  EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, TouchesClickAndCancelledTouchesDoNot) {
  button("A", {100, 100, 100, 100});
  button("B", {300, 100, 100, 100});
  PointerFrame both;
  Vector2 s = GuiScreen::referenceScale();
  // The frame is built by hand because the fixture's touch sends a single finger a frame. The
  // conversion is the same flip: at scale 1, y 150 from the top becomes 330 from the bottom.
  auto at = [&](float x, float y) { return Vector2{x * s.x, 480 * s.y - y * s.y}; };
  both.touches = {{1, at(150, 150), PointerPhase::Began}, {2, at(350, 150), PointerPhase::Began}};
  Pointer::beginFrame(both);
  frame();
  // Both fingers are still over their buttons, so only the phase tells the click from the
  // cancelled touch.
  both.touches = {{1, at(150, 150), PointerPhase::Ended}, {2, at(350, 150), PointerPhase::Canceled}};
  Pointer::beginFrame(both);
  frame();
  EXPECT_EQ(clicks, "A;");
}

TEST_F(UiTest, ClickHandlerMayDestroyItsButton) {
  Button& b = button("CLOSE", {100, 100, 100, 100});
  GameObject* object = &b.gameObject();
  // Setting onClick replaces the recording action, so clicks stays empty even though this handler
  // runs. The object is destroyed from inside its own click, which the UI has to survive.
  b.onClick = [object] { destroy(*object); };
  Button& other = button("OTHER", {300, 100, 100, 100});
  GameObject* otherObject = &other.gameObject();
  tap(150, 150);
  EXPECT_EQ(scene().find("CLOSE"), nullptr);
  mouse(true, 350, 150);
  // This happens between frames with the press still held, so the following frames have to let go
  // of the press without reaching the destroyed button.
  destroy(*otherObject);  // gone while held
  idle();
  mouse(false, 350, 150);
  EXPECT_EQ(clicks, "");
}

TEST_F(UiTest, ToggleFlipsAndGroupsKeepOneOn) {
  std::string changes;
  GameObject& groupObject = box("quality", {0, 0, 800, 100});
  ToggleGroup& group = groupObject.addComponent<ToggleGroup>();
  Toggle* toggles[3];
  for (int i = 0; i < 3; ++i) {
    // The toggles start at x 100, 300 and 500, each 100 wide, so a tap at x 350 lands on q1.
    GameObject& o = box("q" + std::to_string(i), {100.0f + i * 200, 0, 100, 100}, &groupObject);
    o.addComponent<Image>();
    GameObject& mark = box("mark", {10, 10, 20, 20}, &o);
    Toggle& t = o.addComponent<Toggle>();
    t.graphic = &mark.addComponent<Image>();
    t.group = &group;
    t.onValueChanged = [&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); };
    toggles[i] = &t;
  }
  // This sets the starting state without a callback, so changes later holds the effects of taps
  // alone.
  toggles[0]->setIsOnWithoutNotify(true);
  EXPECT_EQ(changes, "");
  tap(350, 50);  // q1
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  // The order is part of the check: the toggle going off reports before the one coming on.
  EXPECT_EQ(changes, "0-1+");
  EXPECT_TRUE(toggles[1]->graphic->enabled());
  EXPECT_FALSE(toggles[0]->graphic->enabled()) << "the check mark follows the state";
  tap(350, 50);
  EXPECT_TRUE(toggles[1]->isOn()) << "the group keeps its one toggle on";
  group.allowSwitchOff = true;
  tap(350, 50);
  EXPECT_FALSE(toggles[1]->isOn());

  GameObject& v = box("vibrate", {100, 300, 100, 100});
  v.addComponent<Image>();
  Toggle& vibrate = v.addComponent<Toggle>();
  bool last = false;
  int calls = 0;
  vibrate.onValueChanged = [&](bool on) { last = on; calls++; };
  tap(150, 350);
  tap(150, 350);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(last);
  vibrate.setIsOn(false);
  EXPECT_EQ(calls, 2) << "no change, no call";
}

TEST_F(UiTest, SliderMapsPointerAcrossItsRectangle) {
  GameObject& o = box("MusicSlider", {100, 200, 200, 20});
  o.addComponent<Image>();
  GameObject& fill = box("fill", {0, 0, 0, 0}, &o);
  // Stretching ties the fill to its parent's edges, so the slider can size it by moving its right
  // anchor alone.
  fill.getComponent<UIRect>()->stretch();
  Slider& s = o.addComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 100;
  s.wholeNumbers = true;
  s.fillRect = fill.getComponent<UIRect>();
  std::vector<float> seen;
  s.onValueChanged = [&](float v) { seen.push_back(v); };

  // The slider spans x 100 to 300, so x 150 is (150 - 100) / 200 = 0.25 of the range, or 25.
  mouse(true, 150, 210);
  EXPECT_FLOAT_EQ(s.value(), 25);
  mouse(true, 250, 230);  // off the slider vertically still drags
  EXPECT_FLOAT_EQ(s.value(), 75);
  EXPECT_FLOAT_EQ(fill.getComponent<UIRect>()->anchorMax.x, 0.75f);
  // Positions beyond either end stop at the range's limits: x 900 gives 100 and x -50 gives 0.
  mouse(true, 900, 210);
  EXPECT_FLOAT_EQ(s.value(), 100);
  mouse(true, -50, 210);
  EXPECT_FLOAT_EQ(s.value(), 0);
  // A release does not move the value, which is why seen ends with 0 and has no entry for this
  // position.
  mouse(false, 140.4f, 210);
  EXPECT_EQ(seen, (std::vector<float>{25, 75, 100, 0}));
  mouse(true, 140.4f, 210);
  // x 140.4 is 40.4 / 200 = 0.202 of the range, or 20.2, which rounds to 20.
  EXPECT_FLOAT_EQ(s.value(), 20) << "whole numbers round";
  mouse(false, 140.4f, 210);

  s.setInteractable(false);
  mouse(true, 250, 210);
  mouse(false, 250, 210);
  EXPECT_FLOAT_EQ(s.value(), 20);
  // Switching interaction off stops the pointer; values set from code still take effect.
  s.setValue(40);
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.4f);
  s.setValue(140);
  EXPECT_FLOAT_EQ(s.value(), 100) << "values are clamped";
}

TEST_F(UiTest, LaterSortingOrderCanvasLiesOnTop) {
  GameObject& overlay = scene().createObject("LoadingWindow");
  overlay.addComponent<Canvas>().sortingOrder = 1;  // created first, but sorted over
  GameObject& shield = scene().createObject("shield", &overlay.transform());
  // The shield fills its whole canvas and has no control, so it swallows the tap, and PLAY is
  // reached once the overlay is hidden.
  shield.addComponent<UIRect>().stretch();
  shield.addComponent<Image>();
  button("PLAY", {100, 100, 100, 100});
  tap(150, 150);
  EXPECT_EQ(clicks, "") << "the loading overlay covers the screen";
  overlay.setActive(false);
  tap(150, 150);
  EXPECT_EQ(clicks, "PLAY;");
}

TEST_F(UiTest, ImageFillAndAspectPickThePartDrawn) {
  struct SizedImage : ImageSource {
    int width() const override { return 200; }
    int height() const override { return 100; }
    uintptr_t nativeHandle() const override { return 0; }
  };
  // The fixture destroys the scene after this function has returned, so an ordinary local would be
  // gone while the image still pointed at it.
  static const SizedImage wide;  // outlives the scene that points at it
  struct Case { Image::Type type; Image::FillOrigin origin; float fill; bool aspect; Rect drawn; Rect uv; };
  // Aspect is applied before fill. A 200 x 100 picture in a 100 x 100 box becomes 100 x 50 with 25
  // left above, and half fill then cuts that to 50 x 50. Filling from the right moves the start of
  // both rectangles: 0.25 leaves x 75 to 100 and texture 0.75 to 1. An amount above 1 counts as 1.
  const Case cases[] = {
      {Image::Type::Filled, Image::FillOrigin::Left, 0.4f, false, {0, 0, 40, 100}, {0, 0, 0.4f, 1}},
      {Image::Type::Filled, Image::FillOrigin::Right, 0.25f, false, {75, 0, 25, 100}, {0.75f, 0, 0.25f, 1}},
      {Image::Type::Filled, Image::FillOrigin::Left, 1.7f, false, {0, 0, 100, 100}, {0, 0, 1, 1}},
      {Image::Type::Simple, Image::FillOrigin::Left, 0.4f, false, {0, 0, 100, 100}, {0, 0, 1, 1}},  // fill needs Filled
      {Image::Type::Simple, Image::FillOrigin::Left, 1, true, {0, 25, 100, 50}, {0, 0, 1, 1}},       // 2:1 in a square
      {Image::Type::Filled, Image::FillOrigin::Left, 0.5f, true, {0, 25, 50, 50}, {0, 0, 0.5f, 1}},
  };
  Image& image = box("img", {0, 0, 100, 100}).addComponent<Image>();
  image.sprite = &wide;
  // One image serves all the cases, so each sets all four fields and nothing carries over from the
  // case before.
  for (const Case& c : cases) {
    image.type = c.type;
    image.fillOrigin = c.origin;
    image.fillAmount = c.fill;
    image.preserveAspect = c.aspect;
    Rect uv;
    EXPECT_EQ(image.drawnRect({0, 0, 100, 100}, &uv), c.drawn) << c.fill << " " << c.aspect;
    EXPECT_EQ(uv, c.uv) << c.fill << " " << c.aspect;
  }
}

/*
 * Builds the frames that several screens place their own content in: the top bar, pop-up windows
 * and the map carousel. Positions are on an 800 by 480 layout, and pins keep groups together at an
 * edge. Actions named by strings go to the screen's handler, while carousel moves call the
 * carousel directly. Tiles are moved by animator poses, one for each slot, so a tile changes place
 * when its slot parameter changes.
 */
#include "content/screens/career_layout.h"

#include "menus/map_carousel.h"
#include "menus/show_or_hide_later.h"
#include "platform/core/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace CareerLayout {

CarouselFrame addCarouselFrame(ScreenBuilder& ui, MapCarousel& screen, const std::string& title,
                               const ScreenBuilder::Handler& handler) {
  CarouselFrame frame;
  frame.bar = addTopBar(ui, "raceSelectBackground", title, handler, true);
  // Made before the arrows, so tiles added to this row later still come ahead of them in the
  // canvas's order.
  frame.carousel = &ui.box("Carousel", {0, 122, 800, TILE_HEIGHT});
  MapCarousel* target = &screen;
  // The arrows bypass the handler: "LEFT" and "RIGHT" are never sent to it.
  ui.button("BtnLeft", {10, 228, 56, 84}, "arrowLeft", [target](const std::string&) { target->SlideToLeft(); }, "LEFT");
  ui.button("BtnRight", {734, 228, 56, 84}, "arrowRight", [target](const std::string&) { target->SlideToRight(); },
            "RIGHT");
  return frame;
}

void slideWithArrowKeys(Button& button, MapCarousel& carousel) {
  MapCarousel* target = &carousel;
  // Negative means left and every other value right. The button keeps a plain pointer, so the
  // carousel must live as long as the button.
  button.onMove = [target](int direction) {
    if (direction < 0)
      target->SlideToLeft();
    else
      target->SlideToRight();
    return true;  // also within the slide guard: the press is the carousel's, not a focus move
  };
}

namespace {
constexpr float kBarHeight = 60;
constexpr float kIconButton = 48;
// A carousel move takes this long, seconds; the leaving tile goes at CAROUSEL_SWAP_DELAY.
constexpr float kSlideSeconds = 0.3f;
}  // namespace

TopBar addTopBar(ScreenBuilder& ui, const std::string& background, const std::string& title,
                 const ScreenBuilder::Handler& handler, bool menuButtons) {
  Image& back = ui.picture("Background", {0, 0, 800, 480}, background);
  back.raycastTarget = false;
  ui.fill("TopBar", {0, 0, 800, kBarHeight}, FlowColors::panel).raycastTarget = false;
  ui.button("BtnBack", {8, 6, kIconButton, kIconButton}, "buttonBack", handler, "BACK");
  ui.shadowedText("Title", {66, 8, 260, 44}, title, 30, TextAnchor::MiddleLeft, FlowColors::title);
  TopBar bar;
  // The counters are laid out leftwards from here. With menu buttons the coins take 470 to 630 and
  // the stars 346 to 462, clear of the shop button at 642 and of the title, which ends at 326.
  // Without them everything moves 160 to the right.
  const float right = menuButtons ? 630 : 790;
  bar.cash = &ui.counter("TxtCash", {right - 160, 12, 160, 36}, "iconCoin");
  bar.star = &ui.counter("TxtStar", {right - 160 - 124, 12, 116, 36}, "iconStar");
  // The counters and buttons keep together at the right end of the bar.
  ScreenBuilder::pinX(*bar.cash, 1);
  ScreenBuilder::pinX(*bar.star, 1);
  if (menuButtons) {
    ScreenBuilder::pinX(ui.button("BtnShop", {642, 6, kIconButton, kIconButton}, "buttonShop", handler, "SHOP"), 1);
    ui.button("BtnAchievements", {694, 6, kIconButton, kIconButton}, "buttonAchievement", handler, "ACHIVEMENTS");
    ui.button("BtnSetting", {746, 6, kIconButton, kIconButton}, "buttonSetting", handler, "SETTING");
  }
  return bar;
}

Window addWindow(ScreenBuilder& ui, const std::string& name, const std::string& title,
                 const ScreenBuilder::Handler& handler, const std::string& closeAction) {
  Window w;
  GameObject& window = ui.fullScreen(name);
  // Covers the whole screen, not just the area around the panel, so the panel must be a child made
  // after it.
  window.addComponent<Image>().color = FlowColors::backdrop;  // takes the presses meant for what lies under
  // Centred on the layout: x is (800 - 400) / 2 = 200 and y is (480 - 260) / 2 = 110.
  const Rect panelRect{(800 - WINDOW_WIDTH) / 2, (480 - WINDOW_HEIGHT) / 2, WINDOW_WIDTH, WINDOW_HEIGHT};
  Image& frame = ui.picture("Panel", panelRect, "panelWindow", &window);
  w.panel = &frame.gameObject();
  w.title = &ui.shadowedText("Title", {20, 6, WINDOW_WIDTH - 80, 40}, title, 26, TextAnchor::MiddleLeft,
                             FlowColors::title, w.panel);
  // Closing is the safe answer; a window with an OK button made after this one opens on that.
  ui.button("BtnClose", {WINDOW_WIDTH - 54, 4, 48, 48}, "buttonClose", handler, closeAction, "", 22, w.panel)
      .mainAction = true;
  // Hidden once the frame is complete; callers go on adding their content to the panel while the
  // window is inactive.
  window.setActive(false);
  w.window = &window;
  return w;
}

// The slot numbers are the parameter values that select a pose, so the carousel and these motions
// must use the same CarouselSlot constants.
void addSlotMotions(Animator& animator, float spacing, float sideScale) {
  const std::string p(CAROUSEL_PARAMETER);
  // A hidden tile shrinks to half size at the centre, so it comes and goes behind the middle tile
  // and not from the sides.
  animator.addMotion(p, CarouselSlot::HIDDEN, {{0, 0}, {0.5f, 0.5f}}, kSlideSeconds);
  animator.addMotion(p, CarouselSlot::LEFT, {{-spacing, 8}, {sideScale, sideScale}}, kSlideSeconds);
  animator.addMotion(p, CarouselSlot::CENTRE, {{0, 0}, {1, 1}}, kSlideSeconds);
  animator.addMotion(p, CarouselSlot::RIGHT, {{spacing, 8}, {sideScale, sideScale}}, kSlideSeconds);
}

GameObject& addCarouselTile(ScreenBuilder& ui, GameObject& carousel, const std::string& name, const std::string& art) {
  // A side tile is 220 * 0.78 = 171.6 wide, so its near edge is 250 - 85.8 = 164.2 from the
  // middle. The centre tile reaches 110, which leaves a gap of about 54.
  constexpr float kSlotSpacing = 250, kSideScale = 0.78f;
  GameObject& tile = ui.box(name, {0, 0, TILE_WIDTH, TILE_HEIGHT}, &carousel);
  tile.setActive(false);
  UIRect& rect = *tile.getComponent<UIRect>();
  // Anchors and pivot all sit in the middle, so the poses count from the carousel's centre and
  // scaling shrinks a tile about its own centre. This replaces the corner placement given to the
  // box above.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {TILE_WIDTH, TILE_HEIGHT};
  tile.addComponent<Image>().sprite = FlowArt::picture(art);
  addSlotMotions(tile.addComponent<Animator>(), kSlotSpacing, kSideScale);
  return tile;
}

const char* cityName(MAP_NAME map) {
  // There is no default case, so a compiler can warn when a map is added without a name. A value
  // outside the enum gives an empty string.
  switch (map) {
    case MAP_NAME::TOKYO:
      return "TOKYO";
    case MAP_NAME::HANOI:
      return "HANOI";
    case MAP_NAME::NEWYORK:
      return "NEW YORK";
    case MAP_NAME::NEVADA:
      return "NEVADA";
    case MAP_NAME::CHINA:
      return "CHINA";
    case MAP_NAME::PARIS:
      return "PARIS";
  }
  return "";
}

}  // namespace CareerLayout

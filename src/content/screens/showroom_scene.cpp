// "Showroom": the garage's turning stand with the car models (showroom_cars.h), and over it
// the car's name, the arrows, the four stat bars with their upgrade buttons, the paint gallery,
// the price box or play button, the coin windows and the loading panel.
#include <string>

#include "content/screens/buy_windows.h"
#include "content/screens/career_layout.h"
#include "content/screens/career_screens.h"
#include "content/screens/showroom_cars.h"
#include "menus/loading_screen.h"
#include "menus/rotation_gallery.h"
#include "menus/show_or_hide_later.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "profile/user_profile.h"
#include "race/game_data.h"
#include "shop/show_room.h"

namespace {

// Each index from 0 to 9 needs a picture named swatch plus the number and a colour from
// GetCarColor.
constexpr int kColorCount = 10;
// A side swatch shrinks to 35.2 wide and sits 50 from the middle, so its outer edge is at 67.6,
// inside the strip's half width of 72.
constexpr float kSwatch = 44, kSwatchSpacing = 50;

// One stat: its icon, its name over the bar, the bar and the upgrade button (34 units high).
Image& addStatRow(ScreenBuilder& ui, GameObject* panel, int row, const std::string& icon, const std::string& label,
                  const std::string& action, const ScreenBuilder::Handler& onClick) {
  // The last row starts at 137 and its 34 high button ends at 171, inside the 182 high panel.
  const float y = 32 + row * 35.0f;
  // The action string serves twice: it makes the object names of a row unique and it is what the
  // button sends to onClick.
  ui.picture("Icon" + action, {10, y + 3, 28, 28}, icon, panel).raycastTarget = false;
  Text& name = ui.text("Label" + action, {46, y, 200, 16}, label, 13, TextAnchor::MiddleLeft, panel);
  name.color = FlowColors::dim;
  name.fontStyle = FontStyle::Bold;
  // The back and the fill share this one rectangle, so a full bar covers its back exactly.
  const Rect bar{46, y + 18, 200, 12};
  ui.picture("Back" + action, bar, "statBarBack", panel).raycastTarget = false;
  Image& fill = ui.picture("Bar" + action, bar, "statBarFill", panel);
  // fillAmount works only with the Filled type. The bar starts empty, and the returned image lets
  // the screen set its level.
  fill.type = Image::Type::Filled;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  ui.button("Btn" + action, {258, y, 34, 34}, "buttonUpgrade", onClick, action, "", 22, panel);
  return fill;
}

// The paint swatches on a rotating gallery: three at a time, the marker on the car's colour.
void addPaintGallery(ScreenBuilder& ui, ShowRoom& screen) {
  // The handlers run long after this call, so they keep a copy of this pointer, and the screen
  // must stay at one address.
  ShowRoom* target = &screen;
  ui.shadowedText("TxtPaint", {584, 288, 204, 24}, "PAINT", 18, TextAnchor::MiddleCenter, FlowColors::text);
  // The strip is 52 high, just enough for a 44 swatch with the marker's 4 unit border on both
  // sides.
  GameObject& strip = ui.box("PaintGallery", {614, 316, 144, 52});
  ScreenBuilder::pinX(strip, 1);  // between its arrows at the right
  RotationGallery& gallery = strip.addComponent<RotationGallery>();
  const std::string p(CAROUSEL_PARAMETER);
  for (int c = 0; c < kColorCount; ++c) {
    GameObject& swatch = ui.box("Swatch" + std::to_string(c), {0, 0, kSwatch, kSwatch}, &strip);
    UIRect& rect = *swatch.getComponent<UIRect>();
    // With the anchors and pivot in the middle, offset 0 is the strip's centre, and the slot
    // motions below can use plain offsets of -50, 0 and 50.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {kSwatch, kSwatch};
    swatch.addComponent<Image>().sprite = FlowArt::picture("swatch" + std::to_string(c));
    Button& b = swatch.addComponent<Button>();
    b.onClick = [target, c] { target->SetCarColor(c); };
    Animator& motion = swatch.addComponent<Animator>();
    // The hidden slot has the same centre as the middle one but a scale of 0.4, so a hidden swatch
    // is 17.6 wide and fits within the full-size one.
    motion.addMotion(p, CarouselSlot::HIDDEN, {{0, 0}, {0.4f, 0.4f}}, 0.25f);
    motion.addMotion(p, CarouselSlot::LEFT, {{-kSwatchSpacing, 0}, {0.8f, 0.8f}}, 0.25f);
    motion.addMotion(p, CarouselSlot::CENTRE, {{0, 0}, {1, 1}}, 0.25f);
    motion.addMotion(p, CarouselSlot::RIGHT, {{kSwatchSpacing, 0}, {0.8f, 0.8f}}, 0.25f);
    // As a child of the swatch, the marker moves and shrinks with it. It starts inactive, and the
    // screen reaches it through colorTab.
    Image& marker = ui.picture("Marker", {-4, -4, kSwatch + 8, kSwatch + 8}, "swatchMarker", &swatch);
    marker.raycastTarget = false;
    marker.gameObject().setActive(false);
    // These three lists grow in the same pass, so one colour index finds the swatch, its marker
    // and its colour. Adding to one means adding to all.
    gallery.galleryItems.push_back(&swatch);
    screen.colorTab.push_back(&marker.gameObject());
    screen.colors.push_back(GameData::GetCarColor(c));
  }
  RotationGallery* g = &gallery;
  // Lets the screen bring a colour to the middle without knowing about the gallery; g must stay
  // valid as long as the screen can call this.
  screen.showColorChoice = [g](int c) { g->centreOn(c); };
  // The arrow ends at 612, the strip runs from 614 to 758 and the other arrow starts at 760,
  // leaving 2 units on each side.
  ScreenBuilder::pinX(ui.button(
                          "BtnPaintLeft", {584, 320, 28, 44}, "arrowLeft",
                          [g](const std::string&) { g->LeftButtonClicked(); }, "LEFT"),
                      1);
  ui.button(
      "BtnPaintRight", {760, 320, 28, 44}, "arrowRight", [g](const std::string&) { g->RightButtonClicked(); }, "RIGHT");
}

}  // namespace

// The set comes first because the ShowRoom component lives on its stand. The rest builds the
// widgets and stores pointers to them in that component's fields.
void buildShowroomScene(Scene& scene) {
  ShowroomSet set = buildShowroomSet(scene, UserProfile::CAR_PROFILE_COUNT);
  ShowRoom& screen = set.stand->addComponent<ShowRoom>();
  // Cars and paints keep the same index order, and a paint entry can be null.
  screen.cars = set.cars;
  screen.colorMaterial = set.paints;
  ShowRoom* target = &screen;
  // Most buttons share this handler and differ only in the action string, so a string changed here
  // must change in ShowRoom::OnClick as well. The car arrows call their methods directly.
  auto onClick = [target](const std::string& a) { target->OnClick(a); };

  ScreenBuilder ui(scene, "Canvas");
  ui.fill("TopBar", {0, 0, 800, 60}, FlowColors::panel).raycastTarget = false;
  ui.button("BtnBack", {8, 6, 48, 48}, "buttonBack", onClick, "BACK");
  ui.shadowedText("Title", {66, 8, 220, 44}, "GARAGE", 30, TextAnchor::MiddleLeft, FlowColors::title);
  ScreenBuilder::pinX(ui.button("BtnFreeCoins", {446, 6, 48, 48}, "buttonFreeCoins", onClick, "FREE_COINS"), 1);
  screen.m_TxtStar = &ui.counter("TxtStar", {506, 12, 116, 36}, "iconStar");
  ScreenBuilder::pinX(*screen.m_TxtStar, 1);  // with the coins at the right end of the bar
  screen.m_TxtCash = &ui.counter("TxtCash", {630, 12, 160, 36}, "iconCoin");
  screen.m_TxtName =
      &ui.shadowedText("TxtName", {150, 66, 500, 40}, "", 28, TextAnchor::MiddleCenter, FlowColors::text);

  ui.button(
      "BtnPrevCar", {12, 170, 56, 84}, "arrowLeft", [target](const std::string&) { target->PrevCar(); }, "PREV");
  ui.button(
      "BtnNextCar", {732, 170, 56, 84}, "arrowRight", [target](const std::string&) { target->NextCar(); }, "NEXT");

  // The widgets given this panel as parent are placed from its corner, not the canvas's.
  GameObject& stats = ui.fill("Stats", {12, 290, 302, 182}, FlowColors::panel).gameObject();
  ui.text("TxtUpgrade", {10, 2, 150, 26}, "UPGRADE", 16, TextAnchor::MiddleLeft, &stats).fontStyle = FontStyle::Bold;
  ui.picture("UpgradeCoin", {196, 5, 20, 20}, "iconCoin", &stats).raycastTarget = false;
  // One price text serves all four upgrade buttons. It is made empty for the screen to fill.
  screen.m_TxtUpgradePrice = &ui.text("TxtUpgradePrice", {220, 2, 72, 26}, "", 16, TextAnchor::MiddleLeft, &stats);
  screen.m_TxtUpgradePrice->color = FlowColors::title;
  screen.SpeedBar = &addStatRow(ui, &stats, 0, "iconSpeed", "SPEED", "ADD_SPEED", onClick);
  screen.HandBar = &addStatRow(ui, &stats, 1, "iconHandling", "HANDLING", "ADD_HANDLING", onClick);
  screen.AccBar = &addStatRow(ui, &stats, 2, "iconAcceleration", "ACCELERATION", "ADD_ACCELERATION", onClick);
  screen.NitroBar = &addStatRow(ui, &stats, 3, "iconNitro", "NITRO", "ADD_NITRO", onClick);

  addPaintGallery(ui, screen);

  // The box covers 470 to 788 across and 396 to 472 down, and the play button lies within that
  // area, so only one of the two may be visible at a time.
  GameObject& price = ui.fill("PriceBox", {470, 396, 318, 76}, FlowColors::panel).gameObject();
  ui.picture("PriceCoin", {12, 23, 30, 30}, "iconCoin", &price).raycastTarget = false;
  screen.m_TxtCarPrice = &ui.text("TxtCarPrice", {48, 8, 120, 60}, "", 26, TextAnchor::MiddleLeft, &price);
  screen.m_TxtCarPrice->fontStyle = FontStyle::Bold;
  screen.m_TxtCarPrice->color = FlowColors::title;
  ui.button("BtnBuy", {172, 8, 138, 60}, "buttonWide", onClick, "BUY", "BUY", 24, &price).mainAction = true;
  screen.PriceBox = &price;
  Button& start = ui.button("BtnStart", {588, 400, 200, 68}, "buttonPlay", onClick, "PLAY");
  start.mainAction = true;  // shown for an owned car, the buy button for one not owned
  screen.BtnStart = &start.gameObject();

  // Buttons in these windows report through the same onClick, while opening the payment has its
  // own callback. The returned pointers are then handed to the screen one by one.
  ShopWindows windows = addShopWindows(ui, onClick, [target] { target->openPayment(); });
  screen.OutOfCashWindow = windows.OutOfCashWindow;
  screen.FreeCashWindow = windows.FreeCashWindow;
  screen.IAPWindow = windows.IAPWindow;
  screen.AlertWindow = windows.AlertWindow;
  screen.Iap_TxtCash = windows.Iap_TxtCash;
  screen.Iap_TxtStar = windows.Iap_TxtStar;
  screen.AlertTitle = windows.AlertTitle;
  screen.AlertMessage = windows.AlertMessage;

  screen.LoadingWindow = &addLoadingPanel(scene).gameObject();
  screen.audioSource = &ui.music("menuMusic");
}

// Must run before anything loads the scene by this name.
void registerShowroomScreen() { SceneManager::registerScene("Showroom", buildShowroomScene); }

// "Buy": the chosen race (map picture, goal, opponents, laps or time) and the three boosts, the
// way into the race, the coin windows and the loading panel.
#include <string>

#include "content/art/art_library.h"
#include "content/screens/buy_windows.h"
#include "content/screens/career_layout.h"
#include "content/screens/career_screens.h"
#include "menus/loading_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/buy.h"

namespace {

// Carries out of addBoost the two widgets the screen keeps hold of; the name and the coin are
// never touched again. The scene owns the widgets, and these are plain pointers to them.
struct BoostCard {
  Button* button = nullptr;
  Text* price = nullptr;
};

// The boosts keep together at the right, beside the play button.
BoostCard addBoost(ScreenBuilder& ui, float x, const std::string& art, const std::string& action,
                   const std::string& name, const ScreenBuilder::Handler& onClick) {
  // Every part is placed from x. The button is 120 wide and the name starts 4 units earlier and is
  // 128 wide, so both are centred on x + 60.
  BoostCard card;
  // The action is sent on a press and also ends the names of the card's objects, which keeps them
  // distinct between cards: BtnBUY_1ST_POS, BtnBUY_FULL_NITRO.
  card.button = &ui.button("Btn" + action, {x, 104, 120, 120}, art, onClick, action);
  Text& title = ui.text("TxtName" + action, {x - 4, 228, 128, 22}, name, 15, TextAnchor::MiddleCenter);
  title.fontStyle = FontStyle::Bold;
  Image& coin = ui.picture("Coin" + action, {x + 4, 254, 22, 22}, "iconCoin");
  coin.raycastTarget = false;
  // Starts empty; the price is written through the pointer the screen receives.
  card.price = &ui.text("TxtPrice" + action, {x + 28, 252, 88, 26}, "", 19, TextAnchor::MiddleLeft);
  card.price->fontStyle = FontStyle::Bold;
  card.price->color = FlowColors::title;
  // The parts have different types, so the casts give the list one element type. A part left out
  // here would not be pinned with the rest of its card.
  for (Component* part : {static_cast<Component*>(card.button), static_cast<Component*>(&title),
                          static_cast<Component*>(&coin), static_cast<Component*>(card.price)})
    ScreenBuilder::pinX(*part, 1);
  return card;
}

}  // namespace

// The screen component is created first, because the handlers made for the widgets point at it.
// The widgets are then built and their pointers stored in its fields.
void buildBuyScene(Scene& scene) {
  Buy& screen = scene.createObject("Buy").addComponent<Buy>();
  Buy* target = &screen;
  auto onClick = [target](const std::string& a) { target->OnClick(a); };

  ScreenBuilder ui(scene, "Canvas");
  CareerLayout::TopBar bar = CareerLayout::addTopBar(ui, "raceSelectBackground", "READY TO RACE", onClick, false);
  screen.m_TxtCash = bar.cash;
  screen.m_TxtStar = bar.star;

  // New York is only the picture shown at first; the screen holds this image and the six city
  // pictures below, enough to swap in the one for the chosen race.
  screen.image = &ui.picture("MapPicture", {20, 76, 360, 216}, "newyork");
  screen.image->raycastTarget = false;
  screen.tokyo = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::TOKYO)));
  screen.hanoi = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::HANOI)));
  screen.newyork = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::NEWYORK)));
  screen.nevada = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::NEVADA)));
  screen.china = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::CHINA)));
  // The names differ here: the PARIS picture goes into the field called france.
  screen.france = FlowArt::picture(art::cityPictureName(static_cast<int>(MAP_NAME::PARIS)));

  ui.fill("InfoBack", {20, 296, 360, 104}, FlowColors::panel).raycastTarget = false;
  screen.m_TxtGoal = &ui.text("TxtGoal", {32, 302, 336, 44}, "", 18, TextAnchor::MiddleLeft);
  // The box is 336 wide and 44 high, which gives a long goal room for a second line at size 18.
  screen.m_TxtGoal->wrap = true;
  screen.m_TxtGoal->color = FlowColors::title;
  screen.m_TxtOpponent = &ui.text("TxtOpponent", {32, 352, 160, 40}, "", 19, TextAnchor::MiddleLeft);
  screen.m_TxtLap_Time = &ui.text("TxtLapTime", {200, 352, 168, 40}, "", 19, TextAnchor::MiddleRight);
  ScreenBuilder::pinX(*screen.m_TxtLap_Time, 0);  // on the information box

  ScreenBuilder::pinX(ui.shadowedText("TxtBoosts", {400, 70, 380, 30}, "BOOSTS FOR THIS RACE", 20,
                                      TextAnchor::MiddleCenter, FlowColors::text),
                     1);
  // The shadow is an object of its own, found by the text's name plus "Shadow". It needs the same
  // pin as the text, or the two would drift apart; renaming the text means changing this name too.
  ScreenBuilder::pinX(*ui.scene().find("TxtBoostsShadow"), 1);
  // Cards stand 130 apart and are 120 wide: 400 to 520, 530 to 650 and 660 to 780, with 10 units
  // between them.
  BoostCard first = addBoost(ui, 400, "boostFirstPos", "BUY_1ST_POS", "START FIRST", onClick);
  BoostCard nitro = addBoost(ui, 530, "boostFullNitro", "BUY_FULL_NITRO", "FULL NITRO", onClick);
  BoostCard twice = addBoost(ui, 660, "boostDoubleReward", "BUY_2X_REWARD", "DOUBLE REWARD", onClick);
  screen.btnFirstPos = first.button;
  screen.m_Txt1stPosPrice = first.price;
  screen.btnFullNitro = nitro.button;
  screen.m_TxtNitroPrice = nitro.price;
  screen.btnX2 = twice.button;
  screen.m_Txt2XPrice = twice.price;

  ScreenBuilder::pinX(
      ui.button("BtnFreeCoins", {400, 412, 170, 52}, "buttonSmall", onClick, "FREE_COINS", "FREE COINS", 18), 1);
  // The main action of the screen itself; the pop-up windows mark their own.
  ui.button("BtnPlay", {590, 404, 200, 64}, "buttonPlay", onClick, "PLAY").mainAction = true;

  // Presses in the windows go to the same OnClick as the rest of the screen, except the coin-shop
  // button, which calls openPayment directly.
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

void registerBuyScreen() { SceneManager::registerScene("Buy", buildBuyScene); }

/*
 * Builds four hidden pop-ups on the common window frame and returns pointers to what the calling
 * screen must show, hide or fill in. Presses leave through one handler as action strings; the way
 * from free coins to the coin shop is a separate callback. Nothing here opens or closes a window.
 */
#include "content/screens/buy_windows.h"

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr float kW = CareerLayout::WINDOW_WIDTH;

// Each window that uses this gets an object called TxtMessage, so the name does not single one
// out; use the returned reference.
Text& message(ScreenBuilder& ui, GameObject* panel, const std::string& value) {
  Text& t = ui.text("TxtMessage", {24, 60, kW - 48, 70}, value, 20, TextAnchor::MiddleCenter, panel);
  t.wrap = true;
  return t;
}
}  // namespace

ShopWindows addShopWindows(ScreenBuilder& ui, const ScreenBuilder::Handler& handler,
                           const std::function<void()>& openPayment) {
  ShopWindows w;

  CareerLayout::Window outOfCash = CareerLayout::addWindow(ui, "OutOfCashWindow", "NOT ENOUGH COINS", handler, "CLOSE");
  message(ui, outOfCash.panel, "You do not have enough coins for this.");
  // Half of what the button leaves free centres it: (400 - 200) / 2 = 100.
  ui.button("BtnFreeCoins", {(kW - 200) / 2, 170, 200, 52}, "buttonWide", handler, "FREE_COINS", "GET COINS", 20,
            outOfCash.panel);
  w.OutOfCashWindow = outOfCash.window;

  CareerLayout::Window freeCash = CareerLayout::addWindow(ui, "FreeCashWindow", "FREE COINS", handler, "CLOSE");
  message(ui, freeCash.panel, "Watch a short video for free coins, or visit the coin shop.");
  ui.button("BtnWatch", {24, 170, 170, 52}, "buttonWide", handler, "WATCH", "WATCH", 20, freeCash.panel);
  // The callback is copied into the button, since the parameter is a reference that may not
  // outlast this call. The action string is ignored, so "PAYMENT" never reaches the handler.
  ui.button(
      "BtnCoinShop", {kW - 194, 170, 170, 52}, "buttonSmall", [openPayment](const std::string&) { openPayment(); },
      "PAYMENT", "COIN SHOP", 18, freeCash.panel);
  w.FreeCashWindow = freeCash.window;

  CareerLayout::Window shop = CareerLayout::addWindow(ui, "IAPWindow", "COIN SHOP", handler, "CLOSE");
  struct Pack {
    const char* art;
    const char* action;
    const char* coins;
  };
  // The action also names the pack's button and label. The coin count is only the text shown;
  // changing it here does not change what a purchase gives.
  const Pack packs[] = {{"coinPackSmall", "IAP_P", "100000"},
                        {"coinPackMedium", "IAP_S", "500000"},
                        {"coinPackLarge", "IAP_C", "1000000"}};
  for (int i = 0; i < 3; ++i) {
    // Columns start at 24, 148 and 272. The button is inset by 14 so that its 80 units sit centred
    // over the 108 of the label.
    const float x = 24 + i * 124.0f;
    ui.button(std::string("Btn") + packs[i].action, {x + 14, 56, 80, 80}, packs[i].art, handler, packs[i].action, "",
              22, shop.panel);
    ui.text(std::string("Txt") + packs[i].action, {x, 138, 108, 24}, packs[i].coins, 18, TextAnchor::MiddleCenter,
            shop.panel)
        .fontStyle = FontStyle::Bold;
  }
  w.Iap_TxtStar = &ui.counter("IapTxtStar", {40, 196, 130, 36}, "iconStar", shop.panel);
  w.Iap_TxtCash = &ui.counter("IapTxtCash", {190, 196, 170, 36}, "iconCoin", shop.panel);
  w.IAPWindow = shop.window;

  // Title and message start empty, and both are returned so that one window can serve for
  // different alerts.
  CareerLayout::Window alert = CareerLayout::addWindow(ui, "AlertWindow", "", handler, "CLOSE");
  w.AlertTitle = alert.title;
  w.AlertMessage = &message(ui, alert.panel, "");
  // OK and the close button send the same action, so the handler cannot tell them apart.
  ui.button("BtnOk", {(kW - 140) / 2, 180, 140, 48}, "buttonSmall", handler, "CLOSE", "OK", 20, alert.panel).mainAction =
      true;
  w.AlertWindow = alert.window;
  return w;
}

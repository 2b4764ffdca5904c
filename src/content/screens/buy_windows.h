#pragma once
// The four pop-up windows the boosts screen and the garage share: out of coins, free coins,
// the coin shop and the alert. Built hidden; the screens show at most one at a time.
#include <functional>
#include <string>

#include "content/screens/career_layout.h"

struct ShopWindows {
  GameObject* OutOfCashWindow = nullptr;
  GameObject* FreeCashWindow = nullptr;
  GameObject* IAPWindow = nullptr;
  GameObject* AlertWindow = nullptr;
  Text* Iap_TxtCash = nullptr;
  Text* Iap_TxtStar = nullptr;
  Text* AlertTitle = nullptr;
  Text* AlertMessage = nullptr;
};

// Every close button sends "CLOSE"; "FREE_COINS", "WATCH" and "IAP_P" / "IAP_S" / "IAP_C" go to
// handler; the free-coins window's coin-shop button calls openPayment.
ShopWindows addShopWindows(ScreenBuilder& ui, const ScreenBuilder::Handler& handler,
                           const std::function<void()>& openPayment);

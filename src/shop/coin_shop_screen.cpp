/*
 * Shares the coin windows and coin grants among the screens that sell things. The four windows are
 * exclusive: each open function goes through showOnly, which hides the others. Grants change the
 * profile's balance and save it, then update the window's texts or open the alert.
 */
#include "shop/coin_shop_screen.h"

#include "menus/menu_focus.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"
#include "profile/saturating_add.h"

namespace {
void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void show(GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}
UserProfile& user() { return *ProfileManager::userProfile; }
}  // namespace

// Returns false for an action it does not handle, so the caller can tell.
bool CoinShopScreen::handleCoinShopAction(const std::string& action) {
  if (action == "FREE_COINS" || action == "IAP") {
    openFreecoin();
  } else if (action == "IAP_P") {
    HandelIAPSuccess(1);
  } else if (action == "IAP_S") {
    HandelIAPSuccess(2);
  } else if (action == "IAP_C") {
    HandelIAPSuccess(3);
  } else {
    return false;
  }
  return true;
}

void CoinShopScreen::showOnly(GameObject* window) {
  // With nullptr every existing window is hidden; a null field would match it, but show() skips
  // null objects.
  for (GameObject* w : {OutOfCashWindow, FreeCashWindow, IAPWindow, AlertWindow}) show(w, w == window);
}

bool CoinShopScreen::anyWindowOpen() const {
  for (const GameObject* w : {OutOfCashWindow, FreeCashWindow, IAPWindow, AlertWindow})
    if (MenuFocus::isOpen(w)) return true;
  return false;
}

void CoinShopScreen::closeWindows() { showOnly(nullptr); }
void CoinShopScreen::openOutOfCash() { showOnly(OutOfCashWindow); }
void CoinShopScreen::openFreecoin() { showOnly(FreeCashWindow); }
void CoinShopScreen::openAlert() { showOnly(AlertWindow); }

void CoinShopScreen::openPayment() {
  showOnly(IAPWindow);
  // The labels are refreshed at each opening because the balance may have changed since the last
  // one.
  setText(Iap_TxtCash, std::to_string(user().Cash()));
  setText(Iap_TxtStar, std::to_string(user().Star()));
}

void CoinShopScreen::HandelIAPSuccess(int id) {
  // An id other than 1, 2 or 3 gives 0 coins, which leaves nothing to save.
  const int coins = id == 1 ? 100000 : id == 2 ? 500000 : id == 3 ? 1000000 : 0;
  user().setCash(saturatingAdd(user().Cash(), coins));
  if (coins > 0) PlayerPrefs::instance().save();
  setText(Iap_TxtCash, std::to_string(user().Cash()));
  setText(Iap_TxtStar, std::to_string(user().Star()));
}

void CoinShopScreen::grantFreeCash(int coins) {
  setText(AlertTitle, Messages::tr("Congratulations!"));
  setText(AlertMessage, Messages::format("You earned <color=#F4DA0DFF>{0} </color> coins", {std::to_string(coins)}));
  user().setCash(saturatingAdd(user().Cash(), coins));
  // The new balance is saved before the alert announces it.
  PlayerPrefs::instance().save();
  openAlert();
}

// Only the alert's texts change here; the balance stays as it was.
void CoinShopScreen::HandelFailed() {
  setText(AlertTitle, Messages::tr("Sorry!"));
  setText(AlertMessage, Messages::tr("Failed to load video please try again later"));
  openAlert();
}

void CoinShopScreen::HandelSkiped() {
  setText(AlertTitle, Messages::tr("Sorry!"));
  setText(AlertMessage, Messages::tr("Video skipped before reaching the end"));
  // The alert replaces whichever of the other three windows was open.
  openAlert();
}

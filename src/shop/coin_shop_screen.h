#pragma once
// The coin windows the garage and the boost screen share: out of cash, free coins, the coin
// shop and the alert, exclusive with each other, and the grants they make. Grants are saved at
// once, so they survive the game stopping before the screen's next save point.
#include <string>

#include "platform/core/component.h"

class GameObject;
class Text;

class CoinShopScreen : public Component {
 public:
  GameObject* OutOfCashWindow = nullptr;
  GameObject* FreeCashWindow = nullptr;
  GameObject* IAPWindow = nullptr;
  GameObject* AlertWindow = nullptr;
  Text* Iap_TxtCash = nullptr;
  Text* Iap_TxtStar = nullptr;
  Text* AlertTitle = nullptr;
  Text* AlertMessage = nullptr;

  void openPayment();
  void HandelFailed();
  void HandelSkiped();

 protected:
  // "FREE_COINS", "IAP", "IAP_P", "IAP_S", "IAP_C"; false for any other word.
  bool handleCoinShopAction(const std::string& action);
  void openOutOfCash();
  void openFreecoin();
  void openAlert();
  void closeWindows();
  // One of the four windows is shown.
  bool anyWindowOpen() const;
  void showOnly(GameObject* window);
  // Purchase 1, 2 or 3: 100000, 500000 or 1000000 coins; any other id grants nothing.
  void HandelIAPSuccess(int id);
  // Adds the free coins, saves, and says so in the alert.
  void grantFreeCash(int coins);
};

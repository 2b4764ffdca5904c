#pragma once
// The garage ("Showroom"): one car model at a time on a slowly turning stand, with its name,
// price or play button, four stat bars, the player's coins and stars. Buys cars, upgrades their
// four stats, paints them and grants coins; works on the live profiles and saves the store
// after every change that matters. The component sits on the stand that carries the cars.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "shop/coin_shop_screen.h"
#include "platform/core/math.h"

class AudioSource;
class CarProfile;
class GameObject;
class Image;
class Material;
class Text;

class ShowRoom : public CoinShopScreen {
 public:
  static constexpr int UPGRADE_PRICE = 1000;
  static constexpr int FREE_CASH = 10000;
  // The stand stands still this long after the scene loads, seconds.
  static constexpr float STAND_SETTLE_SECONDS = 0.5f;
  // The rewarded ad unit; a build setting, empty by default.
  static const std::string REWARDED_AD_UNIT_ID;

  std::vector<GameObject*> cars;         // one model per car index, at most ten
  std::vector<Material*> colorMaterial;  // each model's paint, by car index
  std::vector<Color> colors;             // the paints, by colour index
  std::vector<GameObject*> colorTab;     // one marker per colour index
  // Brings the colour choice round to a colour index; set by the scene, called when a car is
  // shown so that its colour's swatch and marker are in view.
  std::function<void(int)> showColorChoice;
  float rotateSpeed = 0.2f;              // degrees per frame
  Image* SpeedBar = nullptr;
  Image* HandBar = nullptr;
  Image* AccBar = nullptr;
  Image* NitroBar = nullptr;
  GameObject* PriceBox = nullptr;
  GameObject* BtnStart = nullptr;
  Text* m_TxtName = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  Text* m_TxtCarPrice = nullptr;
  Text* m_TxtUpgradePrice = nullptr;
  GameObject* LoadingWindow = nullptr;
  AudioSource* audioSource = nullptr;

  // 0 for car 0, 40000 .. 104000 for cars 1..9, 40000 for any other index.
  static int getCarPrice(int index);

  // "BUY", "ADD_SPEED", "ADD_HANDLING", "ADD_ACCELERATION", "ADD_NITRO", "PLAY", "BACK",
  // "FREE_COINS", "IAP", "CLOSE", "WATCH", "IAP_P", "IAP_S", "IAP_C".
  void OnClick(const std::string& action);
  void NextCar();
  void PrevCar();
  // Paints the shown car with colour c and stores it.
  void SetCarColor(int c);

  int shownCar() const { return carIndex; }

  ShowRoom();
  void start() override;
  void update() override;

 private:
  void ShowCarInfo();
  void SetActiveColorTab(int c);
  void showCar(int index);
  // Paints the shown car in its stored colour and brings that colour's swatch into view.
  void showShownCarColor();
  void upgrade(int (CarProfile::*get)() const, void (CarProfile::*set)(int));
  void HandelFreeCashSuccess();
  void ShowRewardedInterstitialAd();
  void requestRewardedAd();
  void adLoadCallback(std::shared_ptr<MobileAds::RewardedInterstitialAd> ad, const std::string& error);
  void userEarnedRewardCallback(const MobileAds::Reward& reward);
  void leaveFor(const std::string& sceneName);
  // Where BACK goes: the career or quick race screen that opened the garage, else the menu.
  std::string backScene() const { return openedFrom; }
  std::string openedFrom = "MainMenu";
  CarProfile* shownProfile();

  int carIndex = 0;
  std::shared_ptr<MobileAds::RewardedInterstitialAd> rewardedInterstitialAd;
  bool isShowPayment = false;
  bool isShowFreeCoin = false;
  float lastConfirm = 0;
  // Ad callbacks arrive on later frames; they check this is still alive.
  std::shared_ptr<ShowRoom*> self_;
};

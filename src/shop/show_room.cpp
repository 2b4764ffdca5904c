/*
 * Runs the garage: button words reach OnClick, which changes the live user and car profiles, saves
 * them, and has ShowCarInfo redraw the labels and bars from what the profiles now hold. start sets
 * up the profiles before the rest of the screen reads them. carIndex ties each model to its paint,
 * price and profile, so showCar changes it and then refreshes paint and labels together. On the
 * way out the shown car is stored as the selected one before the loading window opens.
 */
#include "shop/show_room.h"

#include <algorithm>

#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/scene.h"
#include "platform/render/material.h"
#include "platform/render/quality_settings.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"
#include "race/game_data.h"
#include "profile/saturating_add.h"

#ifndef CIRCUITSIX_REWARDED_AD_UNIT_ID
#define CIRCUITSIX_REWARDED_AD_UNIT_ID ""
#endif

const std::string ShowRoom::REWARDED_AD_UNIT_ID = CIRCUITSIX_REWARDED_AD_UNIT_ID;

namespace {
constexpr int kCarPrices[] = {0, 40000, 60000, 70000, 80000, 84000, 90000, 96000, 100000, 104000};
constexpr int kUnknownCarPrice = 40000;
constexpr int kGarageAntiAliasing = 2;
constexpr float kBarPerLevel = 0.2f;

void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void show(GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}
// Level 3 fills 0.6 of a bar and level 5 fills it whole; the clamp keeps a stored level outside 0
// to 5 from running past either end.
void fill(Image* bar, int level) {
  if (bar) bar->fillAmount = std::clamp(kBarPerLevel * static_cast<float>(level), 0.0f, 1.0f);
}
// Dereferenced without a check, so ProfileManager::init must have run first, as it does in start.
UserProfile& user() { return *ProfileManager::userProfile; }
void saveStore() { PlayerPrefs::instance().save(); }
}  // namespace

// self_ holds the address of this screen and does not own it. When the component is destroyed
// self_ goes too, and the weak copies held by ad callbacks expire.
ShowRoom::ShowRoom() : self_(std::make_shared<ShowRoom*>(this)) {}

int ShowRoom::getCarPrice(int index) {
  constexpr int count = static_cast<int>(std::size(kCarPrices));
  return index >= 0 && index < count ? kCarPrices[index] : kUnknownCarPrice;
}

// Null when the profile list has no entry for the shown car, so callers test it. The result points
// into the list; fetch it again rather than keep it.
CarProfile* ShowRoom::shownProfile() {
  auto& list = user().CarProfile();
  return carIndex >= 0 && carIndex < static_cast<int>(list.size()) ? &list[static_cast<size_t>(carIndex)] : nullptr;
}

void ShowRoom::start() {
  const LoadingScreen::HandOff& came = LoadingScreen::lastHandOff;
  // The last hand-off counts only if it led to this scene; otherwise openedFrom keeps its default
  // and BACK goes to the main menu.
  if (came.to == gameObject().scene().name() && (came.from == "CareerMod" || came.from == "QuickRace"))
    openedFrom = came.from;
  requestRewardedAd();
  ProfileManager::init();
  if (audioSource) {
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  carIndex = user().SelectedCar();
  // A saved index without a model, such as 12 with ten cars, falls back to the first car.
  if (carIndex < 0 || carIndex >= static_cast<int>(cars.size())) carIndex = 0;
  // Sets every model, because showCar later hides just the one it leaves.
  for (size_t i = 0; i < cars.size(); ++i) show(cars[i], static_cast<int>(i) == carIndex);
  showShownCarColor();
  QualitySettings::setAntiAliasing(kGarageAntiAliasing);
  ShowCarInfo();
}

void ShowRoom::update() {
  // With a window open, back closes that window and the player stays; only with none open does it
  // leave the garage.
  if (MenuFocus::takeBack()) {
    if (anyWindowOpen()) {
      OnClick("CLOSE");
    } else {
      user().setSelectedCar(carIndex);
      saveStore();
      leaveFor(backScene());
    }
  }
  if (isShowFreeCoin || isShowPayment) return;
  if (Time::timeSinceLevelLoad() - lastConfirm < STAND_SETTLE_SECONDS) return;
  // Per frame, not per second: the stand turns with the frame rate.
  transform().rotate(Vector3{0, rotateSpeed, 0}, Transform::Space::Self);
}

void ShowRoom::leaveFor(const std::string& sceneName) {
  // Set before the window is shown, so the target is in place if the window starts loading at
  // once.
  LoadingScreen::sceneName = sceneName;
  show(LoadingWindow, true);
}

// [SECTION] Cars and paint

void ShowRoom::showCar(int index) {
  // Without cars the modulo below would divide by zero.
  if (cars.empty()) return;
  // Undoes the stand's turning, so each car is first seen from the same side.
  transform().setRotation(Quaternion::identity());
  if (carIndex >= 0 && carIndex < static_cast<int>(cars.size())) show(cars[static_cast<size_t>(carIndex)], false);
  const int n = static_cast<int>(cars.size());
  // % keeps the sign of a negative number, hence the added n: with ten cars, -1 becomes 9 and 10
  // becomes 0.
  carIndex = ((index % n) + n) % n;
  show(cars[static_cast<size_t>(carIndex)], true);
  showShownCarColor();
  ShowCarInfo();
}

void ShowRoom::showShownCarColor() {
  CarProfile* p = shownProfile();
  if (!p) return;
  SetCarColor(p->Color());
  if (showColorChoice) showColorChoice(p->Color());
}

void ShowRoom::NextCar() { showCar(carIndex + 1); }
void ShowRoom::PrevCar() { showCar(carIndex - 1); }

void ShowRoom::SetActiveColorTab(int c) {
  // An index without a marker turns all the markers off.
  for (size_t i = 0; i < colorTab.size(); ++i) show(colorTab[i], static_cast<int>(i) == c);
}

void ShowRoom::SetCarColor(int c) {
  SetActiveColorTab(c);
  // A colour the garage does not offer (a damaged save) paints white.
  const bool known = c >= 0 && c < static_cast<int>(colors.size());
  if (!known) Debug::log("ShowRoom: no paint colour " + std::to_string(c) + ", painting white");
  if (carIndex >= 0 && carIndex < static_cast<int>(colorMaterial.size()))
    if (Material* m = colorMaterial[static_cast<size_t>(carIndex)])
      m->setColor(Material::kColor, known ? colors[static_cast<size_t>(c)] : Color::white());
  // The profile stores c as given, even when white was painted in its place.
  if (CarProfile* p = shownProfile()) p->setColor(c);
  saveStore();
}

void ShowRoom::ShowCarInfo() {
  setText(m_TxtCash, std::to_string(user().Cash()));
  setText(m_TxtStar, std::to_string(user().Star()));
  setText(m_TxtName, GameData::getCarName(carIndex));
  const CarProfile* p = shownProfile();
  // A car without a profile counts as not owned: its price shows, the play button hides and the
  // bars are empty.
  const bool owned = p && p->IsBought();
  show(PriceBox, !owned);
  show(BtnStart, owned);
  if (!owned) setText(m_TxtCarPrice, std::to_string(getCarPrice(carIndex)));
  fill(SpeedBar, p ? p->Speed() : 0);
  fill(HandBar, p ? p->Handling() : 0);
  fill(AccBar, p ? p->Acceleration() : 0);
  fill(NitroBar, p ? p->Nitro() : 0);
  setText(m_TxtUpgradePrice, std::to_string(UPGRADE_PRICE));
}

// [SECTION] Buying

void ShowRoom::upgrade(int (CarProfile::*get)() const, void (CarProfile::*set)(int)) {
  // get and set pick the stat, so all four upgrades share the same price, level limit and saving.
  CarProfile* p = shownProfile();
  if (!p || !p->IsBought()) return;
  if (user().Cash() < UPGRADE_PRICE) {
    openOutOfCash();
    return;
  }
  const int level = (p->*get)();
  // At the top level it returns before any coins are taken.
  if (level >= CarProfile::MAX_UPGRADE_LEVEL) return;
  (p->*set)(level + 1);
  user().setCash(user().Cash() - UPGRADE_PRICE);
  saveStore();
  ShowCarInfo();
}

void ShowRoom::OnClick(const std::string& action) {
  if (action == "BUY") {
    CarProfile* p = shownProfile();
    // A repeated BUY on an owned car stops here and is not charged again.
    if (!p || p->IsBought()) return;
    const int price = getCarPrice(carIndex);
    // Having exactly the price is enough: 40000 coins buy car 1 and leave 0.
    if (user().Cash() < price) {
      openOutOfCash();
      return;
    }
    user().setCash(user().Cash() - price);
    p->setIsBought(true);
    // Saved after both changes, so the payment and the ownership are stored together.
    saveStore();
    ShowCarInfo();
  } else if (action == "ADD_SPEED") {
    upgrade(&CarProfile::Speed, &CarProfile::setSpeed);
  } else if (action == "ADD_HANDLING") {
    upgrade(&CarProfile::Handling, &CarProfile::setHandling);
  } else if (action == "ADD_ACCELERATION") {
    upgrade(&CarProfile::Acceleration, &CarProfile::setAcceleration);
  } else if (action == "ADD_NITRO") {
    upgrade(&CarProfile::Nitro, &CarProfile::setNitro);
  } else if (action == "PLAY" || action == "BACK") {
    user().setSelectedCar(carIndex);
    saveStore();
    // PLAY leads to the career screen even when quick race opened the garage; only BACK returns to
    // the opener.
    leaveFor(action == "PLAY" ? "CareerMod" : backScene());
  } else if (action == "CLOSE") {
    closeWindows();
    // Coins may have been granted while the window was open, so the labels are redrawn.
    ShowCarInfo();
  } else if (action == "WATCH") {
    ShowRewardedInterstitialAd();
    HandelFreeCashSuccess();
    requestRewardedAd();
    show(FreeCashWindow, false);
  } else {
    handleCoinShopAction(action);
  }
}

// [SECTION] Windows and coin grants

void ShowRoom::HandelFreeCashSuccess() { grantFreeCash(FREE_CASH); }

// [SECTION] Rewarded ad

void ShowRoom::requestRewardedAd() {
  std::weak_ptr<ShowRoom*> alive = self_;
  MobileAds::RewardedInterstitialAd::load(
      REWARDED_AD_UNIT_ID, MobileAds::AdRequest{},
      [alive](std::shared_ptr<MobileAds::RewardedInterstitialAd> ad, const std::string& error) {
        // The lock fails once the screen is gone, and a late result is then dropped.
        if (auto screen = alive.lock()) (*screen)->adLoadCallback(std::move(ad), error);
      });
}

void ShowRoom::adLoadCallback(std::shared_ptr<MobileAds::RewardedInterstitialAd> ad, const std::string& error) {
  if (!error.empty()) {
    Debug::log("ShowRoom: rewarded ad not loaded: " + error);
    // An ad that loaded earlier is kept when a new load fails.
    return;
  }
  if (ad) rewardedInterstitialAd = std::move(ad);
}

void ShowRoom::ShowRewardedInterstitialAd() {
  if (!rewardedInterstitialAd) return;
  std::weak_ptr<ShowRoom*> alive = self_;
  rewardedInterstitialAd->show([alive](const MobileAds::Reward& reward) {
    if (auto screen = alive.lock()) (*screen)->userEarnedRewardCallback(reward);
  });
}

void ShowRoom::userEarnedRewardCallback(const MobileAds::Reward& /*reward*/) {
  user().setCash(saturatingAdd(user().Cash(), FREE_CASH));
  saveStore();
}

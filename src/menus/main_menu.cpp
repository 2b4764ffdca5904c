/*
 * Brings up ads, profile and music when the menu starts, then turns button words into actions.
 * OnClick looks a word up in a map of closures that its first call fills, and update feeds the
 * back key through the same path. Most ways out name a scene for the loading panel and show it,
 * while PLAY loads its scene directly.
 */
#include "menus/main_menu.h"

#include "menus/loading_screen.h"
#include "menus/main_menu_ads.h"
#include "menus/menu_focus.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/device/device.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"

namespace {
void setNumber(Text* text, int value) {
  if (text) text->text = std::to_string(value);
}
}  // namespace

void MainMenu::start() {
  if (loadga) destroy(*loadga, LOADGA_SECONDS);
  MobileAds::initialize([] {});
  RequestBanner();
  RequestInterstitial();
  // Has to run before the settings and the user profile are read below.
  ProfileManager::init();
  if (audioSource && ProfileManager::setttings) {
    // The stored volume is a percentage: 80 becomes 0.8.
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  if (auto& user = ProfileManager::userProfile) {
    setNumber(m_TxtCash, user->Cash());
    setNumber(m_TxtStar, user->Star());
  }
}

void MainMenu::update() {
  // Back toggles the quit dialog: a first release opens it, a second answers NO. Only YES quits.
  if (MenuFocus::takeBack()) OnClick(MenuFocus::isOpen(ExitWindow) ? "NO" : "EXIT");
}

void MainMenu::RequestBanner() {
  AdNetwork::initialize();
  AdNetwork::preloadInterstitial();
  bannerView = std::make_unique<MobileAds::BannerView>(AdUnits::BANNER, MobileAds::AdSize::Banner,
                                                       MobileAds::AdPosition::TopRight);
  bannerView->loadAd(MobileAds::AdRequest{});
}

void MainMenu::RequestInterstitial() {
  interstitial = std::make_unique<MobileAds::InterstitialAd>(AdUnits::INTERSTITIAL);
  interstitial->loadAd(MobileAds::AdRequest{});
}

void MainMenu::GameOver() {
  // An ad still loading is skipped, so the click that called this goes on without waiting.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void MainMenu::OnClick(const std::string& action) {
  // The closures capture this, so they are valid only as long as this menu exists.
  if (actions.empty()) {
    actions["PLAY"] = [this] {
      GameOver();
      SceneManager::loadScene("CareerMod");
    };
    actions["SETTING"] = [this] {
      GameOver();
      leaveFor("Setting");
    };
    actions["ACHIVEMENTS"] = [this] { leaveFor("Achievement"); };
    actions["SHOP"] = [this] {
      GameOver();
      leaveFor("Showroom");
    };
    actions["EXIT"] = [this] {
      GameOver();
      showExitWindow();
    };
    actions["YES"] = [] { Device::quit(); };
    actions["NO"] = [this] {
      if (ExitWindow) ExitWindow->setActive(false);
    };
  }
  auto it = actions.find(action);
  if (it == actions.end()) return;
  std::function<void()> act = it->second;  // the action may replace the scene's objects
  act();
}

void MainMenu::leaveFor(const std::string& sceneName) {
  // Showing the panel starts the load from sceneName, so the name is set first.
  LoadingScreen::sceneName = sceneName;
  if (LoadingWindow) LoadingWindow->setActive(true);
}

void MainMenu::showExitWindow() {
  if (ExitWindow) ExitWindow->setActive(true);
  // The dialog has its own pair of texts, filled at each opening because start fills only the
  // menu's pair.
  if (auto& user = ProfileManager::userProfile) {
    setNumber(m_TxtCash1, user->Cash());
    setNumber(m_TxtStar1, user->Star());
  }
  MenuFocus::focusIfKeyboard(exitDefault);
}

#pragma once
// The main menu ("MainMenu"): coins and stars, the way to the career, settings, achievements
// and garage, and a quit dialog. It starts the advertising: the SDK, a banner, an interstitial.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/ads/ads.h"
#include "platform/core/component.h"

class AudioSource;
class GameObject;
class Selectable;
class Text;

class MainMenu : public Component {
 public:
  // Destroyed this many seconds (game time) after the menu starts.
  static constexpr float LOADGA_SECONDS = 10.0f;

  // Scene references, set by the scene builder; any may be absent.
  GameObject* loadga = nullptr;
  GameObject* LoadingWindow = nullptr;
  GameObject* ExitWindow = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  Text* m_TxtCash1 = nullptr;  // inside ExitWindow
  Text* m_TxtStar1 = nullptr;
  AudioSource* audioSource = nullptr;
  // Takes the keyboard focus when the quit dialog opens ("NO", the safe answer).
  Selectable* exitDefault = nullptr;

  // "PLAY", "SETTING", "ACHIVEMENTS", "SHOP", "EXIT", "YES", "NO"; anything else is ignored.
  void OnClick(const std::string& action);
  // Shows the interstitial when it has loaded.
  void GameOver();
  void RequestBanner();
  void RequestInterstitial();

  const MobileAds::BannerView* banner() const { return bannerView.get(); }
  const MobileAds::InterstitialAd* interstitialAd() const { return interstitial.get(); }

  void start() override;
  void update() override;

 private:
  void leaveFor(const std::string& sceneName);
  void showExitWindow();

  std::unique_ptr<MobileAds::BannerView> bannerView;
  std::unique_ptr<MobileAds::InterstitialAd> interstitial;
  std::map<std::string, std::function<void()>, std::less<>> actions;  // built on the first click
};

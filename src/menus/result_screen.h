#pragma once
// The race scene's three panels share this: the race's display root (through which they reach
// the race controller), the loading panel, the coin and star texts, and one interstitial ad.
// Each time its panel is shown a screen fills its texts and asks the ad network for an
// interstitial; the first time it runs it creates and loads its own.
//
// Leaving the race sets the time scale back to 1 and flushes the store before the next scene
// is named and the loading panel shown.
#include <memory>
#include <string>

#include "menus/result_screen_texts.h"
#include "platform/ads/ads.h"
#include "platform/core/component.h"

class Game;
class GameObject;
class MenuRenderer;
class Text;

class RaceScreen : public Component {
 public:
  // Scene references, set by the scene builder; any may be absent (a missing display root
  // finds the race controller by its object's name).
  MenuRenderer* menuRenderer = nullptr;
  GameObject* LoadingWindow = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;

  // The panel's buttons; unknown or empty actions are ignored.
  virtual void OnClick(const std::string& action) = 0;
  void RequestInterstitial();
  // Shows this screen's interstitial when it has loaded.
  void GameOver();

  const MobileAds::InterstitialAd* interstitialAd() const { return interstitial.get(); }

  void onEnable() override;
  void start() override;

 protected:
  // Fills the texts; the coins and stars here.
  virtual void fill();
  Game* game() const;
  // GameOver, time scale 1, flush, then the hand-off to the loading panel.
  void leaveFor(const std::string& sceneName);
  // GameOver, time scale 1, flush; the race scene of the configured map again.
  void restart();

 private:
  std::unique_ptr<MobileAds::InterstitialAd> interstitial;
};

// The win and lose screens: the race's place, laps, time and coins earned.
class ResultScreen : public RaceScreen {
 public:
  Text* m_TextRank = nullptr;
  Text* m_TextLaps = nullptr;
  Text* m_TextReward = nullptr;
  Text* m_TextTime = nullptr;

  // The values of the race this scene holds, as the screens read them.
  RaceResult readResult() const;

 protected:
  void fill() override;
};

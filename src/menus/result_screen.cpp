/*
 * Holds what the race panels have in common: filling texts when shown, ads, and leaving the race.
 * onEnable calls the virtual fill, so a result screen first composes its race texts and then adds
 * coins and stars through the base version. Exits go through leaveFor, which finishes with the
 * race before the loading panel starts the next scene. Race values are read from GameData, the
 * profile and the race controller.
 */
#include "menus/result_screen.h"

#include "hud/menu_renderer.h"
#include "menus/loading_screen.h"
#include "menus/main_menu_ads.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/game_data.h"
#include "vehicles/player_car_controller.h"

namespace {
void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
}  // namespace

void RaceScreen::onEnable() {
  fill();
  AdNetwork::preloadInterstitial();
  AdNetwork::showInterstitial();
}

void RaceScreen::start() {
  // This ad is separate from the AdNetwork one that onEnable shows; GameOver uses it when the
  // player leaves.
  RequestInterstitial();
  AdNetwork::initialize();
  AdNetwork::preloadInterstitial();
}

void RaceScreen::RequestInterstitial() {
  interstitial = std::make_unique<MobileAds::InterstitialAd>(AdUnits::INTERSTITIAL);
  interstitial->loadAd(MobileAds::AdRequest{});
}

void RaceScreen::GameOver() {
  // Never waits: an ad that has not loaded is passed over and leaving continues.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void RaceScreen::fill() {
  ProfileManager::init();
  if (auto& user = ProfileManager::userProfile) {
    setText(m_TxtCash, std::to_string(user->Cash()));
    setText(m_TxtStar, std::to_string(user->Star()));
  }
}

// Prefers the controller linked through the display root and searches only without that link; the
// result can be null.
Game* RaceScreen::game() const {
  if (menuRenderer && menuRenderer->game) return menuRenderer->game;
  return Game::find();
}

void RaceScreen::leaveFor(const std::string& sceneName) {
  GameOver();
  Time::setTimeScale(1);
  PlayerPrefs::instance().save();
  // Named before the panel is shown, because enabling the panel reads the name to start its load.
  LoadingScreen::sceneName = sceneName;
  if (LoadingWindow) LoadingWindow->setActive(true);
}

// GameData is not rewritten here, so the new run starts from the same level, mode and lap
// settings.
void RaceScreen::restart() { leaveFor(GameData::raceSceneName(GameData::selectedMap)); }

// Gathers what is available and leaves the rest at RaceResult's defaults, so a missing controller,
// car manager or profile still gives a usable result.
RaceResult ResultScreen::readResult() const {
  RaceResult r;
  r.level = GameData::level;
  r.mode = GameData::selectedMode;
  r.numberRaces = GameData::numberRaces;
  // Quick races carry level -1 and fail this test, as does a level beyond the profile's list.
  if (const auto& user = ProfileManager::userProfile; user && r.level >= 0 &&
                                                      r.level < static_cast<int>(user->MapProfile().size()))
    r.levelStars = user->MapProfile()[static_cast<size_t>(r.level)].LastReward();
  Game* g = game();
  if (!g) {
    r.hasStandings = false;
    return r;
  }
  r.raceSeconds = g->DeltaTime();
  r.reward = g->Reward();
  CarManager* cars = g->carManager.get();
  // Standings need both the car manager and the player's entry in it; place is read even when that
  // entry is missing.
  r.hasStandings = cars && cars->playerInfo();
  if (cars) {
    r.place = cars->finishingPlace();
    if (CarInfo* info = cars->playerInfo()) r.lapsLeft = info->NumberRaces();
    r.dollar = cars->playerCarController ? cars->playerCarController->dollar : 0;
  }
  return r;
}

void ResultScreen::fill() {
  // Clears texts left from an earlier showing before the new ones are composed.
  for (Text* t : {m_TextRank, m_TextLaps, m_TextReward, m_TextTime}) setText(t, "");
  const ResultTexts texts = composeResultTexts(readResult());
  setText(m_TextRank, texts.rank);
  setText(m_TextLaps, texts.laps);
  setText(m_TextTime, texts.time);
  setText(m_TextReward, texts.reward);
  // The override replaces the base version, so coins and stars need this explicit call.
  RaceScreen::fill();
}

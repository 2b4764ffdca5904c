/*
 * Runs the career screen: the carousel and its buttons on one side, the level tiles on the other.
 * A tile works out its level's mode, map, rewards, stars and lock when it is enabled, and its
 * click handler relies on those stored results. Playing a level writes the race into GameData,
 * saves the selection and leaves through the loading window. The tiles reach the carousel through
 * CareerMod::Instance, and both sides read the shared ProfileManager::userProfile, which needs
 * ProfileManager::init first.
 */
#include "menus/career_mod.h"

#include <algorithm>

#include "menus/career_levels.h"
#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"
#include "race/career_reward.h"

namespace {
void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void show(GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}
// The stars won on a level; 0 for a level the profile does not have.
int starsOf(int level) {
  // Tile 0 asks for level -1 as its previous level, so a negative index is an ordinary input here.
  const auto& user = ProfileManager::userProfile;
  if (!user || level < 0 || level >= static_cast<int>(user->MapProfile().size())) return 0;
  return user->MapProfile()[static_cast<size_t>(level)].LastReward();
}
}  // namespace

// [SECTION] CareerMod

CareerMod::CareerMod() {
  Instance = this;
  previndex = CareerLevels::COUNT - 1;
}

CareerMod::~CareerMod() {
  // If a newer screen has already taken Instance, it keeps it when this one goes.
  if (Instance == this) Instance = nullptr;
}

void CareerMod::start() {
  AdNetwork::initialize();
  AdNetwork::preloadInterstitial();
  // Must come before the reads below, which use userProfile without a null check.
  ProfileManager::init();
  const auto& user = ProfileManager::userProfile;
  setText(m_TxtCash, std::to_string(user->Cash()));
  setText(m_TxtStar, std::to_string(user->Star()));
  if (audioSource) {
    // The setting is a percentage: 50 becomes a volume of 0.5.
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  // Opens at the level that MapCM::chooseMap stored last.
  setUpCarousel(user->SelectedMap());
}

void CareerMod::update() {
  // Back closes an open alert first; a second press then leaves the screen.
  if (MenuFocus::takeBack()) OnClick(MenuFocus::isOpen(AlertWindow) ? "CLOSE_ALERT" : "BACK");
}

void CareerMod::leaveFor(const std::string& sceneName) {
  LoadingScreen::sceneName = sceneName;
  show(LoadingWindow, true);
}

void CareerMod::OnClick(const std::string& action) {
  if (action == "PLAY") {
    AdNetwork::preloadInterstitial();
    AdNetwork::showInterstitial();
    leaveFor("QuickRace");
  } else if (action == "SETTING") {
    leaveFor("Setting");
  } else if (action == "ACHIVEMENTS") {
    leaveFor("Achievement");
  } else if (action == "SHOP") {
    leaveFor("Showroom");
  } else if (action == "BACK") {
    leaveFor("MainMenu");
  } else if (action == "CLOSE_ALERT") {
    show(AlertWindow, false);
  }
}

// [SECTION] MapCM

void MapCM::onEnable() {
  ProfileManager::init();
  // This and the next call set mod and map, which calculateReward uses, so both must run before
  // the reward texts.
  ChangeModeLabel();
  changeMapName();
  setText(txtP1, std::to_string(calculateReward(3)));
  setText(txtP2, std::to_string(calculateReward(2)));
  setText(txtP3, std::to_string(calculateReward(1)));

  // The tile can be shown more than once, so old marks are cleared before the won ones are lit.
  for (GameObject* star : stras) show(star, false);
  // Limits the count to the marks that exist: 3 stars with only 2 marks light 2.
  const int won = std::clamp(starsOf(index), 0, static_cast<int>(stras.size()));
  for (int i = 0; i < won; ++i) show(stras[static_cast<size_t>(i)], true);

  const auto& user = ProfileManager::userProfile;
  const CareerLevels::LockState lock = CareerLevels::lockState(index, user ? user->Star() : 0, starsOf(index - 1));
  isLockedLevel = lock.locked;
  message = lock.message;
  show(btnPlay, !isLockedLevel);
  show(btnLock, isLockedLevel);
}

void MapCM::OnClick(const std::string& action) {
  if (action == "PLAY") {
    // Both indices must match, so a click on a tile in a side slot does nothing.
    if (CareerMod::Instance && CareerMod::Instance->index == index) chooseMap();
  } else if (action == "LOCKED") {
    showLockedLevelWindow();
  }
}

void MapCM::ChangeModeLabel() {
  mod = CareerLevels::level(index).mode;
  setText(modeLabel, CareerLevels::modeLabel(mod));
}

void MapCM::changeMapName() { map = CareerLevels::level(index).map; }

int MapCM::calculateReward(int star) const { return careerReward(map, mod, star); }

void MapCM::chooseMap() {
  CareerLevels::writeRaceConfiguration(index);
  ProfileManager::init();
  ProfileManager::userProfile->setSelectedMap(index);
  PlayerPrefs::instance().save();
  LoadingScreen::sceneName = "Buy";
  show(LoadingWindow, true);
}

void MapCM::showLockedLevelWindow() {
  show(AlertWindow, true);
  // The text was prepared by the last onEnable.
  setText(txtMessage, message);
}

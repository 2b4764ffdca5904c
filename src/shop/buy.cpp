/*
 * Runs the screen where boosts are bought before a race. start() loads the profile state and fills
 * the labels, and update() turns keys into the same action strings that the buttons use, so
 * OnClick is the one place where actions are dispatched. A purchase takes coins from the profile,
 * saves, and sets a flag in GameData; ShowInfo then redraws from those values. Actions that
 * OnClick does not know go on to the coin shop base class.
 */
#include "shop/buy.h"

#include <charconv>

#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"
#include "race/game_data.h"

namespace {
void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void show(GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}
// The shortest text that reads back as the same float: 90 shows as "90", 92.5 as "92.5".
std::string floatText(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the string is built from the range up to end.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}
UserProfile& user() { return *ProfileManager::userProfile; }
}  // namespace

void Buy::start() {
  // Comes before the settings and the profile are dereferenced, here and in ShowInfo, without a
  // null check.
  ProfileManager::init();
  GameData::resetItem();
  if (audioSource) {
    // The setting is a percentage: 50 becomes a volume of 0.5.
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  if (image) image->sprite = pictureOf(static_cast<int>(GameData::selectedMap));
  ShowInfo();
}

void Buy::update() {
  // Back closes an open window first; with none open it leaves for the main menu.
  if (MenuFocus::takeBack()) OnClick(anyWindowOpen() ? "CLOSE" : "BACK");
  if (Input::getKeyUp(KeyCode::Space)) OnClick("PLAY");
}

const ImageSource* Buy::pictureOf(int map) const {
  switch (static_cast<MAP_NAME>(map)) {
    case MAP_NAME::TOKYO:
      return tokyo;
    case MAP_NAME::HANOI:
      return hanoi;
    case MAP_NAME::NEWYORK:
      return newyork;
    case MAP_NAME::NEVADA:
      return nevada;
    case MAP_NAME::CHINA:
      return china;
    case MAP_NAME::PARIS:
      return france;
  }
  return newyork;
}

void Buy::ShowInfo() {
  setText(m_TxtCash, std::to_string(user().Cash()));
  setText(m_TxtStar, std::to_string(user().Star()));
  struct Boost {
    bool bought;
    Button* button;
    Text* price;
    int coins;
  };
  // The flags are copied into this table on each call, so ShowInfo must run again after a flag
  // changes. Disabling a bought boost's button matters because buyBoost does not look at the flag
  // before charging.
  for (const Boost& b : {Boost{GameData::isFirstRacer, btnFirstPos, m_Txt1stPosPrice, FIRST_POS_PRICE},
                         Boost{GameData::isNitroFull, btnFullNitro, m_TxtNitroPrice, FULL_NITRO_PRICE},
                         Boost{GameData::isDoubleReward, btnX2, m_Txt2XPrice, DOUBLE_REWARD_PRICE}}) {
    if (b.button) b.button->setInteractable(!b.bought);
    setText(b.price, b.bought ? Messages::tr("Bought") : std::to_string(b.coins));
  }
  // The last label is shared: it shows laps in a normal race and the time limit in the two timed
  // modes.
  switch (GameData::selectedMode) {
    case GAME_MODE::NORMAL:
      setText(m_TxtGoal, Messages::tr("Finish in 3 lead position to win"));
      setText(m_TxtOpponent, Messages::format("{0} opponents", {std::to_string(GameData::numberEnemies)}));
      setText(m_TxtLap_Time, Messages::format("{0} laps", {std::to_string(GameData::numberRaces)}));
      break;
    case GAME_MODE::TIME_TRIAL:
      setText(m_TxtGoal, Messages::tr("Finish in 3 lead position within allowed time"));
      setText(m_TxtOpponent, Messages::format("{0} opponents", {std::to_string(GameData::numberEnemies)}));
      setText(m_TxtLap_Time, Messages::format("{0} seconds", {floatText(GameData::duration)}));
      break;
    case GAME_MODE::CHECK_POINT:
      setText(m_TxtGoal, Messages::tr("Get enough check points within allowed time"));
      setText(m_TxtOpponent, Messages::format("{0} opponents", {std::to_string(GameData::numberEnemies)}));
      setText(m_TxtLap_Time, Messages::format("{0} seconds", {floatText(GameData::duration)}));
      break;
  }
}

// flag refers to the GameData field itself, so setting it marks the boost as bought. A balance
// equal to the price is enough: 1500 coins buy the 1500 boost and leave 0. With less, nothing
// changes except that the out-of-cash window opens.
void Buy::buyBoost(int price, bool& flag) {
  if (user().Cash() < price) {
    openOutOfCash();
    return;
  }
  user().setCash(user().Cash() - price);
  PlayerPrefs::instance().save();
  flag = true;
  // Has to follow the flag and the new balance, since it reads both.
  ShowInfo();
}

void Buy::leaveFor(const std::string& sceneName) {
  // The scene name is stored first, so it is already set when the loading window becomes active.
  LoadingScreen::sceneName = sceneName;
  show(LoadingWindow, true);
}

void Buy::OnClick(const std::string& action) {
  if (action == "BUY_1ST_POS") {
    buyBoost(FIRST_POS_PRICE, GameData::isFirstRacer);
  } else if (action == "BUY_FULL_NITRO") {
    buyBoost(FULL_NITRO_PRICE, GameData::isNitroFull);
  } else if (action == "BUY_2X_REWARD") {
    buyBoost(DOUBLE_REWARD_PRICE, GameData::isDoubleReward);
  } else if (action == "PLAY") {
    leaveFor(GameData::raceSceneName(GameData::selectedMap));
  } else if (action == "BACK") {
    leaveFor("MainMenu");
  } else if (action == "CLOSE") {
    closeWindows();
    // Coins may have been added while a window was open, and the base class does not update this
    // screen's own labels.
    ShowInfo();
  } else if (action == "WATCH") {
    show(FreeCashWindow, false);
  } else {
    // The result is ignored, so an unknown action does nothing.
    handleCoinShopAction(action);
  }
}

void Buy::HandelFreeCashSuccess() { grantFreeCash(FREE_CASH); }

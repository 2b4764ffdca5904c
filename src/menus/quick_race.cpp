/*
 * Drives the quick race screen and its tiles. QuickRace sets up the carousel and the mode buttons,
 * and keeps the last tile and mode in a class-wide choice that outlives the scene. A MapQR tile
 * answers PLAY only while its index matches the carousel's, then writes the race into GameData and
 * opens the boosts screen through the loading panel. The mode goes into GameData separately, when
 * the screen starts or a mode button is pressed.
 */
#include "menus/quick_race.h"

#include <algorithm>

#include "menus/loading_screen.h"
#include "menus/menu_focus.h"
#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "profile/profile_manager.h"

namespace {
void setText(Text* text, const std::string& value) {
  if (text) text->text = value;
}
void show(GameObject* object, bool visible) {
  if (object) object->setActive(visible);
}
void tint(Button* button, const Color& color) {
  if (!button) return;
  // Colours the graphic the button resolves as its target; a button without one is left alone.
  if (Graphic* g = button->resolvedTargetGraphic()) g->color = color;
}
void showInterstitial() {
  AdNetwork::preloadInterstitial();
  AdNetwork::showInterstitial();
}
}  // namespace

// [SECTION] QuickRace

namespace {
const EngineReset resetQuickRaceChoice{[] { QuickRace::lastChoice = {}; }};
}  // namespace

QuickRace::QuickRace() {
  Instance = this;
  // Matches index 0 before the carousel is set up: the left neighbour of tile 0 is tile 5.
  previndex = TILE_COUNT - 1;
}

QuickRace::~QuickRace() {
  // A newer screen may have registered itself before this one is destroyed; its pointer must
  // survive.
  if (Instance == this) Instance = nullptr;
}

void QuickRace::start() {
  AdNetwork::initialize();
  AdNetwork::preloadInterstitial();
  ProfileManager::init();
  if (audioSource) {
    audioSource->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f);
    audioSource->play();
  }
  const auto& user = ProfileManager::userProfile;
  setText(m_TxtCash, std::to_string(user->Cash()));
  setText(m_TxtStar, std::to_string(user->Star()));
  // Back from the boosts, a race or another screen: the player's own choice again.
  const bool returning = lastChoice.tile >= 0;
  // A tile of -1 means nothing was remembered, so the profile's map is used; setUpCarousel folds a
  // value beyond the tiles.
  setUpCarousel(returning ? lastChoice.tile : user->SelectedMap());
  // Written on every start, so a mode left in GameData by another screen does not carry over.
  GameData::selectedMode = returning ? lastChoice.mode : GAME_MODE::NORMAL;
  Button* chosen = buttonOf(GameData::selectedMode);
  // Compares buttons rather than modes, so exactly the button that buttonOf returned gets the
  // bright tint.
  for (Button* b : {btnNormal, btnCheckPoint, btnTimeTrial}) tint(b, b == chosen ? CHOSEN_TINT : OTHER_TINT);
}

Button* QuickRace::buttonOf(GAME_MODE mode) const {
  switch (mode) {
    case GAME_MODE::CHECK_POINT:
      return btnCheckPoint;
    case GAME_MODE::TIME_TRIAL:
      return btnTimeTrial;
    case GAME_MODE::NORMAL:
      break;
  }
  // NORMAL breaks out to here, as does a value outside the enumeration.
  return btnNormal;
}

void QuickRace::update() {
  if (MenuFocus::takeBack()) {
    // The ad belongs to the back key alone: the BACK action does not show one itself.
    GameOver();
    OnClick("BACK");
  }
}

void QuickRace::GameOver() { showInterstitial(); }

void QuickRace::leaveFor(const std::string& sceneName) {
  // Stores the choice before the panel is shown, so each exit through here reopens on the same
  // tile and mode.
  remember();
  LoadingScreen::sceneName = sceneName;
  show(LoadingWindow, true);
}

void QuickRace::remember() { lastChoice = {index, GameData::selectedMode}; }

// The caller passes a matching mode and button; a mismatch would highlight one mode and race
// another. The choice reaches lastChoice only when the screen is left.
void QuickRace::chooseMode(GAME_MODE mode, Button* chosen) {
  showInterstitial();
  for (Button* b : {btnNormal, btnCheckPoint, btnTimeTrial}) tint(b, b == chosen ? CHOSEN_TINT : OTHER_TINT);
  GameData::selectedMode = mode;
}

void QuickRace::OnClick(const std::string& action) {
  if (actions.empty()) {
    actions = {
        {"PLAY",
         [this] {
           showInterstitial();
           leaveFor("CareerMod");
         }},
        {"SETTING", [this] { leaveFor("Setting"); }},
        {"ACHIVEMENTS", [this] { leaveFor("Achievement"); }},
        {"SHOP", [this] { leaveFor("Showroom"); }},
        {"BACK", [this] { leaveFor("MainMenu"); }},
        {"NORMAL", [this] { chooseMode(GAME_MODE::NORMAL, btnNormal); }},
        {"CHECKPOINT", [this] { chooseMode(GAME_MODE::CHECK_POINT, btnCheckPoint); }},
        {"TIMETRIAL", [this] { chooseMode(GAME_MODE::TIME_TRIAL, btnTimeTrial); }},
        {"CLOSE_ALERT", [] {}},
    };
  }
  auto it = actions.find(action);
  // Unknown words fall through without effect.
  if (it != actions.end()) it->second();
}

// [SECTION] MapQR

MAP_NAME MapQR::mapOfTile(int index) {
  // The order must follow the tiles in Maps, since a tile's index is the only link to its map.
  static constexpr MAP_NAME kMaps[QuickRace::TILE_COUNT] = {MAP_NAME::HANOI, MAP_NAME::CHINA,   MAP_NAME::TOKYO,
                                                            MAP_NAME::PARIS, MAP_NAME::NEWYORK, MAP_NAME::NEVADA};
  return index >= 0 && index < QuickRace::TILE_COUNT ? kMaps[index] : MAP_NAME::HANOI;
}

void MapQR::onEnable() {
  ProfileManager::init();
  // Derives map from index at each showing, so index has to be set before the tile is enabled.
  changeMapName();
  // The quick race pays these for places 1, 2 and 3.
  setText(txtP1, "800");
  setText(txtP2, "700");
  setText(txtP3, "600");
  // Hides the stars first, so a second showing with a lower reward leaves none lit from before.
  for (GameObject* star : stras) show(star, false);
  const auto& levels = ProfileManager::userProfile->MapProfile();
  // The tile's index also picks the profile entry; a tile without an entry counts as zero stars.
  const int won =
      index >= 0 && index < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(index)].LastReward() : 0;
  // The clamp keeps the loop inside stras: a reward of 5 with three stars lights three, a negative
  // one lights none.
  for (int i = 0; i < std::clamp(won, 0, static_cast<int>(stras.size())); ++i)
    show(stras[static_cast<size_t>(i)], true);
}

void MapQR::OnClick(const std::string& action) {
  // Tiles in the side slots fail the index test, so a press there starts nothing.
  if (action == "PLAY" && QuickRace::Instance && QuickRace::Instance->index == index) chooseMap();
}

void MapQR::changeMapName() { map = mapOfTile(index); }

void MapQR::writeRaceConfiguration(MAP_NAME chosen) {
  GameData::selectedMap = chosen;
  // A negative level marks a race outside the career; the result screen then looks up no level
  // stars.
  GameData::level = -1;
  GameData::numberRaces = 2;
  GameData::numberEnemies = 5;
  GameData::numberCheckpoints = 4;
  GameData::duration = 120.0f;
}

void MapQR::chooseMap() {
  // This exit bypasses QuickRace::leaveFor, so the choice has to be remembered here.
  if (QuickRace::Instance) QuickRace::Instance->remember();
  writeRaceConfiguration(map);
  LoadingScreen::sceneName = "Buy";
  show(LoadingWindow, true);
}

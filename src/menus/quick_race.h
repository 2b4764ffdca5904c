#pragma once
// The quick race screen ("QuickRace"): the six maps as tiles on the career's kind of carousel,
// and three mode buttons. Playing the centre tile writes the fixed quick race on that map (not
// a career level) and goes to the boosts screen. Within a run the screen opens again on the
// tile and mode the player last had on it; the first visit opens as the career left it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "menus/map_carousel.h"
#include "race/game_data.h"

class AudioSource;
class Button;
class GameObject;
class Text;

// The tile and mode the quick race screen last had when it was left; tile -1 before the first
// visit of the run.
struct QuickRaceChoice {
  int tile = -1;
  GAME_MODE mode = GAME_MODE::NORMAL;
};

class QuickRace : public MapCarousel {
 public:
  static inline QuickRace* Instance = nullptr;
  static constexpr int TILE_COUNT = 6;
  // Tints of the chosen mode's button and of the other two.
  static constexpr Color CHOSEN_TINT{1, 1, 1, 1};
  static constexpr Color OTHER_TINT{96 / 255.0f, 83 / 255.0f, 83 / 255.0f, 1};

  GameObject* LoadingWindow = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  Button* btnNormal = nullptr;
  Button* btnCheckPoint = nullptr;
  Button* btnTimeTrial = nullptr;
  AudioSource* audioSource = nullptr;

  static inline QuickRaceChoice lastChoice;

  QuickRace();
  ~QuickRace() override;

  // "PLAY" (to the career screen), "SETTING", "ACHIVEMENTS", "SHOP", "BACK", the mode words
  // "NORMAL", "CHECKPOINT", "TIMETRIAL", and "CLOSE_ALERT" (no effect).
  void OnClick(const std::string& action);
  void GameOver();
  // Keeps the centre tile and the mode for the next visit in this run.
  void remember();

  void start() override;
  void update() override;

 private:
  void leaveFor(const std::string& sceneName);
  Button* buttonOf(GAME_MODE mode) const;
  void chooseMode(GAME_MODE mode, Button* chosen);
  std::map<std::string, std::function<void()>> actions;  // built on the first OnClick
};

class MapQR : public Component {
 public:
  int index = 0;  // equal to the tile's position in QuickRace::Maps
  GameObject* LoadingWindow = nullptr;
  GameObject* AlertWindow = nullptr;  // never shown here
  std::vector<GameObject*> stras;
  Text* txtP1 = nullptr;
  Text* txtP2 = nullptr;
  Text* txtP3 = nullptr;
  MAP_NAME map = MAP_NAME::HANOI;

  // Tile index -> map: HANOI, CHINA, TOKYO, PARIS, NEWYORK, NEVADA; any other HANOI.
  static MAP_NAME mapOfTile(int index);

  // "PLAY": plays the map if this tile is in the centre slot; "LOCKED": accepted, nothing.
  void OnClick(const std::string& action);
  void changeMapName();
  void chooseMap();
  // Writes a quick race on map into GameData as every tile does: level -1, 2 laps, 5
  // opponents, 4 checkpoints, 120 s. The mode is the mode buttons' to set.
  static void writeRaceConfiguration(MAP_NAME chosen);

  void onEnable() override;
};

#pragma once
// The career screen ("CareerMod"): the 36 level tiles on a three-slot carousel. CareerMod owns
// the carousel and the screen's buttons; each tile's MapCM shows its level's mode, rewards,
// stars and lock, and plays the level when it is open and in the centre slot.
#include <string>
#include <vector>

#include "menus/map_carousel.h"
#include "race/game_data.h"

class AudioSource;
class GameObject;
class Text;

class CareerMod : public MapCarousel {
 public:
  // The screen's single instance; the tiles read its index.
  static inline CareerMod* Instance = nullptr;

  GameObject* LoadingWindow = nullptr;
  GameObject* AlertWindow = nullptr;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  AudioSource* audioSource = nullptr;

  CareerMod();
  ~CareerMod() override;

  // "PLAY" (to the quick race screen), "SETTING", "ACHIVEMENTS", "SHOP", "BACK", "CLOSE_ALERT".
  void OnClick(const std::string& action);

  void start() override;
  void update() override;

 private:
  void leaveFor(const std::string& sceneName);
};

class MapCM : public Component {
 public:
  int index = 0;  // the level, equal to the tile's position in CareerMod::Maps
  GameObject* btnPlay = nullptr;
  GameObject* btnLock = nullptr;
  GameObject* LoadingWindow = nullptr;
  GameObject* AlertWindow = nullptr;
  std::vector<GameObject*> stras;  // the star marks
  Text* txtP1 = nullptr;           // coins for three stars
  Text* txtP2 = nullptr;           // two stars
  Text* txtP3 = nullptr;           // one star
  Text* modeLabel = nullptr;
  Text* txtMessage = nullptr;  // inside AlertWindow
  MAP_NAME map = MAP_NAME::HANOI;
  GAME_MODE mod = GAME_MODE::NORMAL;
  std::string message;  // why the level is locked; "" when open

  // "PLAY": plays the level if this tile is in the centre slot; "LOCKED": shows the message.
  void OnClick(const std::string& action);
  void ChangeModeLabel();
  void changeMapName();
  int calculateReward(int star) const;
  void chooseMap();
  void showLockedLevelWindow();

  bool isLocked() const { return isLockedLevel; }

  // Refreshes texts, stars and lock each time the tile is shown.
  void onEnable() override;

 private:
  bool isLockedLevel = false;
};

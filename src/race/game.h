#pragma once
// The race controller: the component of the race scene's object "GameManager". It owns the
// race state machine, the countdown and race clock, the time scale during pause and at the
// race end, and the car manager; it pays the result into the profile and shows the panels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "vehicles/race_view.h"

class GameObject;
class Camera;
class Material;
class AudioSource;
class MenuRenderer;
class Map;
class CarManager;

class Game : public Component, public RaceView {
 public:
  // Countdown: deltaTime rises by frame time / COUNTDOWN_DIVISOR up to COUNTDOWN_END (7.5 s).
  static constexpr float COUNTDOWN_DIVISOR = 2.5f;
  static constexpr float COUNTDOWN_END = 3.0f;
  // Finishing view after a win: slow motion for this many seconds of game time.
  static constexpr float FINISH_VIEW_TIME_SCALE = 0.2f;
  static constexpr float FINISH_VIEW_SECONDS = 1.5f;

  static inline int allCarNumber = 10;  // cars that have a profile

  // The Game of the current scene's "GameManager" object; nullptr outside a race.
  static Game* find();

  Game();
  ~Game() override;

  // Scene references, set by the scene builder. Any may be absent.
  GameObject* CompleteWindow = nullptr;
  GameObject* FailedWindow = nullptr;
  GameObject* PausedWindow = nullptr;
  Camera* maincam = nullptr;
  GameObject* camera_cube = nullptr;  // inactive; carries the finishing-view camera
  GameObject* playercar = nullptr;    // set at a win
  MenuRenderer* menuRenderer = nullptr;
  Map* map = nullptr;
  std::vector<Material*> colorMaterial;  // paint per car, indexed by CAR_NAME value
  // soundManager, leftTrail and rightTrail are the race view's.
  AudioSource* backgroundMusic = nullptr;

  // Made at scene start; spawns the cars.
  std::unique_ptr<CarManager> carManager;

  // Countdown value 0..3 in START, then seconds of game time since the start signal.
  float DeltaTime() const { return deltaTime; }
  int Reward() const { return reward; }
  void setReward(int value) { reward = value; }

  // Pauses a running, undecided race; anything else (countdown, finishing view, result) is
  // ignored.
  void pauseGame();
  // Resumes whatever the state was.
  void resumeGame();
  // The race is won (reward set): slow-motion finishing view, then mywin. Once per race.
  void winGame();
  void mywin();
  // The race is lost: coins paid, lose panel.
  void loseGame();

  // True once winGame or loseGame has run in this race.
  bool isVerdictGiven() const { return verdictGiven; }

  // "Play Game Screen" with the race's kind, mode and car, for the screen-view logger.
  static std::string screenViewName();

  Vector3 playerRoadDirection() const override;
  void setBrakeHeld(bool held) override;
  Transform* destinationPoint(int index) const override;
  Transform* cameraPathTarget() const override;
  std::vector<GameObject*> raceCars() const override;
  bool isPlayerOffRoad() const override;
  void respawnPlayer() override;

  void onEnable() override;
  void start() override;
  void update() override;
  // A lost window focus pauses a running race; regaining it keeps the pause.
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

 private:
  void applyGraphicsQuality();
  void paintPlayerCar();
  void setChaseCameraEnabled(bool enabled);
  void showInterstitial();

  float deltaTime = 0;
  int reward = 0;
  bool verdictGiven = false;
};

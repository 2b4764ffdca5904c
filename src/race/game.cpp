/*
 * Runs one race from countdown to result and pays the outcome into the profile. update advances
 * the clock and, while RUNNING, calls the car manager's Update, which calls back into winGame or
 * loseGame when the race ends. A loss is settled at once; a win first plays a slow-motion view and
 * reaches the state WIN in mywin, which is invoked later by name. start has to come first, since
 * it sets up the profile and builds the car manager that the other methods work through.
 */
#include "race/game.h"
#include "race/road_check.h"

#include <string>

#include "platform/ads/ads.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/material.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "profile/saturating_add.h"
#include "race/car_manager.h"
#include "race/game_data.h"
#include "race/map.h"
#include "vehicles/camera_controller.h"
#include "vehicles/player_car_controller.h"
#include "vehicles/sound_manager.h"

namespace {
// Share of the music volume the race plays its music at.
constexpr float kRaceMusicShare = 0.8f;
// Share of the reward a won career race pays.
constexpr float kCareerRewardShare = 0.4f;

// Lets a quality level's name match despite blanks around it; a text of nothing but blanks gives
// an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

void show(GameObject* panel, bool visible) {
  if (panel) panel->setActive(visible);
}

void flushStore() { PlayerPrefs::instance().save(); }
}  // namespace

Game* Game::find() {
  GameObject* object = Engine::instance().scene().find(OBJECT_NAME);
  return object ? object->getComponent<Game>() : nullptr;
}

Vector3 Game::playerRoadDirection() const {
  const CarInfo* info = carManager ? carManager->playerInfo() : nullptr;
  return info ? info->Direction() : Vector3::zero();
}

void Game::setBrakeHeld(bool held) {
  if (carManager) carManager->isBrake = held;
}

Transform* Game::destinationPoint(int index) const {
  if (!map || index < 0) return nullptr;
  const auto& points = map->destinationList;
  return index < static_cast<int>(points.size()) ? points[static_cast<size_t>(index)] : nullptr;
}

Transform* Game::cameraPathTarget() const { return carManager ? carManager->getCameraPathTarget() : nullptr; }

bool Game::isPlayerOffRoad() const {
  GameObject* car = carManager ? carManager->playerCar() : nullptr;
  const CarInfo* info = carManager ? carManager->playerInfo() : nullptr;
  if (!car || !info) return false;
  return isOffRoad(car->transform().position(), info->pathList);
}

void Game::respawnPlayer() {
  if (carManager) carManager->respawnPlayerCar();
}

std::vector<GameObject*> Game::raceCars() const { return carManager ? carManager->carList : std::vector<GameObject*>{}; }

// Level 3, time trial and car 2 give "Play Game Screen,level3,timetrial,car2"; without a user
// profile the car part is left out.
std::string Game::screenViewName() {
  std::string name = "Play Game Screen";
  name += GameData::level == -1 ? std::string(",quickrace") : ",level" + std::to_string(GameData::level);
  switch (GameData::selectedMode) {
    case GAME_MODE::NORMAL: name += ",normal"; break;
    case GAME_MODE::TIME_TRIAL: name += ",timetrial"; break;
    case GAME_MODE::CHECK_POINT: name += ",checkpoint"; break;
  }
  if (ProfileManager::userProfile) name += ",car" + std::to_string(ProfileManager::userProfile->SelectedCar());
  return name;
}

// Registers the name that winGame passes to invoke; the two strings must match, or the finishing
// view would not lead to mywin.
Game::Game() { handle("mywin", [this] { mywin(); }); }

// Defined here, where CarManager is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Game::~Game() = default;

void Game::onEnable() {
  Debug::log("OnEnable_____________________" + std::string(GameData::modeName(GameData::selectedMode)));
}

void Game::start() {
  AdNetwork::initialize();
  AdNetwork::preloadInterstitial();
  // Has to precede the volume, quality and paint steps, which read the settings and the user
  // profile.
  ProfileManager::init();
  if (backgroundMusic && ProfileManager::setttings) {
    // A music setting of 50 gives 50 / 100 * 0.8 = 0.4.
    backgroundMusic->setVolume(ProfileManager::setttings->MusicVolume() / 100.0f * kRaceMusicShare);
    backgroundMusic->play();
  }
  gameState = GAME_STATE::START;
  deltaTime = 0;
  reward = 0;
  verdictGiven = false;
  carManager = std::make_unique<CarManager>(this);
  applyGraphicsQuality();
  paintPlayerCar();
}

void Game::applyGraphicsQuality() {
  const int q = ProfileManager::setttings ? ProfileManager::setttings->GraphicsQualitiy() : 1;
  std::string levelName = "Simple";
  int antiAliasing = 2;
  if (q == 0) {
    levelName = "Fastest";
    antiAliasing = 0;
  } else if (q == 2) {
    levelName = "Fantastic";
    antiAliasing = 0;
  }
  QualityLevels& quality = QualityLevels::current();
  const std::vector<std::string> names = quality.names();
  for (size_t i = 0; i < names.size(); ++i) {
    // If no name matches, the level and anti-aliasing stay as they were; the glow below is
    // switched regardless.
    if (trimmed(names[i]) != levelName) continue;
    quality.setQualityLevel(static_cast<int>(i), true);
    quality.setAntiAliasing(antiAliasing);
  }
  if (GlowEffect* glow = maincam ? maincam->gameObject().getComponent<GlowEffect>() : nullptr) {
    glow->setEnabled(q == 2);
    if (q == 2) glow->blurIterations = 3;
  }
}

void Game::paintPlayerCar() {
  auto& user = ProfileManager::userProfile;
  if (!user) return;
  // The selected car's index picks both its profile and its material, so colorMaterial has to
  // follow the order of the car profiles.
  const int c = user->SelectedCar();
  if (c < 0 || c >= static_cast<int>(user->CarProfile().size())) return;
  const int colorId = user->CarProfile()[static_cast<size_t>(c)].Color();
  if (c < static_cast<int>(colorMaterial.size()))
    if (Material* paint = colorMaterial[static_cast<size_t>(c)]) paint->setColor(Material::kColor, GameData::GetCarColor(colorId));
  Debug::log(std::to_string(colorId));
}

void Game::update() {
  switch (gameState) {
    case GAME_STATE::START:
      deltaTime += Time::deltaTime() / COUNTDOWN_DIVISOR;
      if (deltaTime > 0 && soundManager) soundManager->playCountDown();
      if (deltaTime > COUNTDOWN_END) {
        gameState = GAME_STATE::RUNNING;
        if (carManager) {
          carManager->setTarget();
          carManager->startCar();
        }
        // The same variable held the countdown. The race clock must start from 0, because the
        // timed modes compare it with GameData::duration.
        deltaTime = 0;
        if (soundManager) soundManager->playEngine();
      }
      break;
    case GAME_STATE::RUNNING:
      deltaTime += Time::deltaTime();
      // Runs after the clock has moved, so the end check sees this frame's time. The call can
      // itself change gameState, through loseGame.
      if (carManager) carManager->Update();
      break;
    case GAME_STATE::PAUSE:
    case GAME_STATE::WIN:
    case GAME_STATE::LOSE:
      break;
  }
}

void Game::pauseGame() {
  // Once the race is decided the finishing view runs to its end; a pause would cut it short.
  if (gameState != GAME_STATE::RUNNING || verdictGiven) return;
  gameState = GAME_STATE::PAUSE;
  Time::setTimeScale(0);
  if (soundManager) soundManager->stopEngine();
  showInterstitial();
  show(PausedWindow, true);
}

void Game::resumeGame() {
  gameState = GAME_STATE::RUNNING;
  Time::setTimeScale(1);
  if (soundManager) soundManager->playEngine();
  show(PausedWindow, false);
}

void Game::onApplicationPause(bool /*paused*/) {
  // Both directions ask for a pause: coming back finds the race paused and stays on the panel.
  pauseGame();
}

void Game::winGame() {
  if (verdictGiven) return;
  // The state stays RUNNING, so cars and standings keep updating during the finishing view; this
  // flag is what holds off the end check, a pause and a second verdict.
  verdictGiven = true;
  showInterstitial();
  playercar = carManager ? carManager->playerCar() : BaseCarManager::playerscar;
  Time::setTimeScale(FINISH_VIEW_TIME_SCALE);
  // Without the view's camera object the chase camera stays on through the slow motion.
  if (camera_cube && playercar) {
    camera_cube->transform().setPosition(playercar->transform().position());
    setChaseCameraEnabled(false);
    camera_cube->transform().setParent(&playercar->transform());
    camera_cube->setActive(true);
  }
  // The 1.5 seconds are game time: at time scale 0.2 the view lasts 7.5 real seconds.
  invoke("mywin", FINISH_VIEW_SECONDS);
}

void Game::mywin() {
  // A second run would pay the coins and the reward again.
  if (gameState == GAME_STATE::WIN) return;
  show(camera_cube, false);
  setChaseCameraEnabled(true);
  if (soundManager) soundManager->stopEngine();
  Time::setTimeScale(0);
  gameState = GAME_STATE::WIN;

  PlayerCarController* player = carManager ? carManager->playerCarController : nullptr;
  auto& user = ProfileManager::userProfile;
  auto& achievements = ProfileManager::achievementProfile;
  const int dollar = player ? player->dollar : 0;
  if (user) user->setCash(saturatingAdd(user->Cash(), dollar));
  // Doubles the reward but not the dollar amount, which has been paid just above.
  if (GameData::isDoubleReward) reward = saturatingAdd(reward, reward);
  if (GameData::level == -1) {
    if (user) user->setCash(saturatingAdd(user->Cash(), reward));
    if (achievements) achievements->setNumberQuickRaceWon(saturatingAdd(achievements->NumberQuickRaceWon(), 1));
  } else if (user) {
    const int level = GameData::level;
    // LastReward was stored by the car manager's end check. A career race pays 40 % of the reward:
    // 1700 gives 680, or 1360 when doubled. The quick race above pays it in full.
    if (level >= 0 && level < static_cast<int>(user->MapProfile().size()) &&
        user->MapProfile()[static_cast<size_t>(level)].LastReward() > 0)
      user->setCash(saturatingAdd(user->Cash(), static_cast<int>(static_cast<float>(reward) * kCareerRewardShare)));
    // Applies when the race was won without nitro; a missing player controller counts the same.
    if (!(player && player->isNitroUsed) && achievements) achievements->setIsNitroUsed(false);
    user->calculateStar();
  }
  // Comes after the last profile change, so that one save covers the whole result.
  flushStore();
  show(CompleteWindow, true);
}

void Game::loseGame() {
  if (verdictGiven) return;
  verdictGiven = true;
  showInterstitial();
  if (soundManager) soundManager->stopEngine();
  PlayerCarController* player = carManager ? carManager->playerCarController : nullptr;
  const int dollar = player ? player->dollar : 0;
  // The player's dollar amount is paid on a loss too; the reward is not.
  if (auto& user = ProfileManager::userProfile) user->setCash(saturatingAdd(user->Cash(), dollar));
  flushStore();
  Time::setTimeScale(0);
  // Takes effect at once: the car manager's Update that led here still finishes its frame, and
  // from the next frame update no longer calls it.
  gameState = GAME_STATE::LOSE;
  show(FailedWindow, true);
}

void Game::setChaseCameraEnabled(bool enabled) {
  if (CameraController* chase = maincam ? maincam->gameObject().getComponent<CameraController>() : nullptr)
    chase->setEnabled(enabled);
}

void Game::showInterstitial() {
  AdNetwork::preloadInterstitial();
  AdNetwork::showInterstitial();
}

void Game::onDestroy() {
  // The cars belong to the scene and are going with it; the records only point at them.
  carManager.reset();
}

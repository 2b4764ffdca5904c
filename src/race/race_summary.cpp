#include "race/race_summary.h"

#include "platform/core/engine.h"
#include "profile/profile_manager.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/race_links.h"

std::string RaceSummary::stateName(int gameState) {
  switch (static_cast<GAME_STATE>(gameState)) {
    case GAME_STATE::START: return "START";
    case GAME_STATE::RUNNING: return "RUNNING";
    case GAME_STATE::PAUSE: return "PAUSE";
    case GAME_STATE::WIN: return "WIN";
    case GAME_STATE::LOSE: return "LOSE";
  }
  return "NONE";
}

RaceSummary RaceSummary::capture() {
  RaceSummary s;
  s.scene = Engine::instance().scene().name();
  if (const auto& user = ProfileManager::userProfile) {
    s.cash = user->Cash();
    s.stars = user->Star();
  }
  Game* game = Game::find();
  if (!game) {
    s.state = "NONE";
    return s;
  }
  s.state = stateName(static_cast<int>(Game::GameState()));
  s.reward = game->Reward();
  s.race_time = Game::GameState() == GAME_STATE::START ? 0 : game->DeltaTime();
  if (const CarManager* manager = game->carManager.get()) {
    s.cars = static_cast<int>(manager->carDistance.size());
    s.place = manager->finishingPlace();
    if (const CarInfo* player = manager->playerInfo()) {
      // As the result screens count them: a finished NORMAL race has passed the line once more.
      s.laps = GameData::numberRaces - player->NumberRaces();
      if (GameData::selectedMode == GAME_MODE::NORMAL && s.laps > GameData::numberRaces) s.laps = GameData::numberRaces;
    }
    s.checkpoints = RaceLinks::checkPointsOf(manager->playerCarController);
    s.dollar = RaceLinks::dollarOf(manager->playerCarController);
  }
  return s;
}

nlohmann::json RaceSummary::toJson() const {
  return {{"scene", scene},   {"state", state},           {"place", place},   {"cars", cars},
          {"laps", laps},     {"checkpoints", checkpoints}, {"reward", reward}, {"dollar", dollar},
          {"cash", cash},     {"stars", stars},           {"race_time", race_time}};
}

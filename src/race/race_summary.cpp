/*
 * Takes a snapshot of the profile and the current race, and writes it as JSON. capture fills the
 * profile part first and stops early when there is no Game; toJson then uses inRace to write null
 * for race fields instead of misleading defaults. capture does not set frames, wall_seconds or
 * saved, so its caller must fill them in before toJson.
 */
#include "race/race_summary.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "profile/profile_manager.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "vehicles/player_car_controller.h"

std::string RaceSummary::stateName(int gameState) {
  switch (static_cast<GAME_STATE>(gameState)) {
    case GAME_STATE::START: return "START";
    case GAME_STATE::RUNNING: return "RUNNING";
    case GAME_STATE::PAUSE: return "PAUSE";
    case GAME_STATE::WIN: return "WIN";
    case GAME_STATE::LOSE: return "LOSE";
  }
  // Doubles as the marker for no state, which toJson writes as null.
  return "NONE";
}

RaceSummary RaceSummary::capture() {
  RaceSummary s;
  s.scene = Engine::instance().scene().name();
  // Read before the Game check, so cash and stars are reported outside a race too.
  if (const auto& user = ProfileManager::userProfile) {
    s.cash = user->Cash();
    s.stars = user->Star();
  }
  Game* game = Game::find();
  if (!game) {
    s.state = "NONE";
    return s;
  }
  s.inRace = true;
  s.state = stateName(static_cast<int>(Game::GameState()));
  s.reward = game->Reward();
  // DeltaTime is not consulted until the race has left START.
  s.race_time = Game::GameState() == GAME_STATE::START ? 0 : game->DeltaTime();
  if (const CarManager* manager = game->carManager.get()) {
    s.cars = static_cast<int>(manager->carDistance.size());
    s.place = manager->finishingPlace();
    if (const CarInfo* player = manager->playerInfo()) {
      // As the result screens count them: a finished NORMAL race has passed the line once more.
      s.laps = GameData::numberRaces - player->NumberRaces();
      // With 3 laps, a finished race has -1 left, so 3 - (-1) = 4 is cut to 3. Timed modes keep
      // the larger count.
      if (GameData::selectedMode == GAME_MODE::NORMAL && s.laps > GameData::numberRaces) s.laps = GameData::numberRaces;
      s.side_paths = player->sidePathsDriven;
    }
    if (const PlayerCarController* controller = manager->playerCarController) {
      s.checkpoints = controller->numberCheckPoint;
      s.dollar = controller->dollar;
    }
    const DriveRecord& drive = manager->driveRecord;
    s.resets = drive.resets;
    s.airborne_max = drive.airborneMax;
    s.stuck_seconds = drive.stuckSeconds;
    s.overlaps = drive.overlaps;
  }
  return s;
}

std::string RaceSummary::toJson() const {
  // Both branches must have the same type; a default-constructed ordered_json is null.
  auto raceField = [this](auto value) { return inRace ? nlohmann::ordered_json(value) : nlohmann::ordered_json(); };
  // Keeps insertion order, so the assignments below fix the order of the output.
  nlohmann::ordered_json j;
  j["scene"] = scene;
  j["state"] = state == "NONE" ? nlohmann::ordered_json() : nlohmann::ordered_json(state);
  j["place"] = raceField(place);
  j["cars"] = raceField(cars);
  j["laps"] = raceField(laps);
  j["checkpoints"] = raceField(checkpoints);
  j["reward"] = raceField(reward);
  j["dollar"] = raceField(dollar);
  j["cash"] = cash;
  j["stars"] = stars;
  j["race_time"] = raceField(race_time);
  j["frames"] = frames;
  j["wall_seconds"] = wall_seconds;
  j["saved"] = saved;
  j["resets"] = raceField(resets);
  j["airborne_max"] = raceField(airborne_max);
  j["stuck_seconds"] = raceField(stuck_seconds);
  j["overlaps"] = raceField(overlaps);
  j["side_paths"] = raceField(side_paths);
  return j.dump();
}

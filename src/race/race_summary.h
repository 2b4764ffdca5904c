#pragma once
// The race fields of the one-line --summary JSON: scene, state, place, cars, laps,
// checkpoints, reward, dollar, cash, stars, race_time. The app adds frames and wall_seconds.
#include <string>

#include <nlohmann/json.hpp>

struct RaceSummary {
  std::string scene;
  std::string state;   // "START", "RUNNING", "PAUSE", "WIN", "LOSE"; "NONE" outside a race
  int place = 0;       // player's place, 1 = first; 0 outside a race
  int cars = 0;        // cars in the race
  int laps = 0;        // laps completed, as the result screens show them
  int checkpoints = 0; // checkpoints collected by the player
  int reward = 0;      // Reward of the race controller
  int dollar = 0;      // coins picked up on the track
  int cash = 0;        // the profile's coins
  int stars = 0;       // the profile's stars
  float race_time = 0; // race clock, seconds of game time (0 during the countdown)

  // Reads the current scene (its "GameManager", if any) and the live profiles.
  static RaceSummary capture();
  static std::string stateName(int gameState);
  nlohmann::json toJson() const;
};

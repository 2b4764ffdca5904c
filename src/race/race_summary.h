#pragma once
// The one-line --summary JSON: the race fields, then the run's frames and wall_seconds, then
// the later fields in the order they were added.
#include <string>

struct RaceSummary {
  std::string scene;
  std::string state;   // "START", "RUNNING", "PAUSE", "WIN", "LOSE"; "NONE" outside a race
  bool inRace = false; // a race controller was found: the race fields have values
  int place = 0;       // player's place, 1 = first; 0 outside a race
  int cars = 0;        // cars in the race
  int laps = 0;        // laps completed, as the result screens show them
  int checkpoints = 0; // checkpoints collected by the player
  int reward = 0;      // Reward of the race controller
  int dollar = 0;      // coins picked up on the track
  int cash = 0;        // the profile's coins
  int stars = 0;       // the profile's stars
  float race_time = 0; // race clock, seconds of game time (0 during the countdown)
  long long frames = 0;     // filled by the driver
  double wall_seconds = 0;  // filled by the driver
  bool saved = true;        // the last save reached the disk; filled by the driver
  // What the drive watcher saw of the player's car (DriveRecord).
  int resets = 0;
  float airborne_max = 0;
  float stuck_seconds = 0;
  int overlaps = 0;
  int side_paths = 0;  // side paths the player's car followed to their end

  // Reads the current scene (its "GameManager", if any) and the live profiles.
  static RaceSummary capture();
  static std::string stateName(int gameState);
  // One line of JSON; outside a race the race fields are null, and so is the state unless the
  // driver has set one of its own ("TIMEOUT").
  std::string toJson() const;
};

#pragma once
// What the drive watcher saw of the player's car in one race. The first four go into the
// --summary line; the rest into the race-end log line the end-to-end tests read.
struct DriveRecord {
  int resets = 0;             // respawns, by the button or automatic
  float airborneMax = 0;      // greatest height of the lowest wheel above the ground, units
  float stuckSeconds = 0;     // held by a barrier below 40 % of the speed it hit it with
  int overlaps = 0;           // frames interpenetrating another car

  int airborneEpisodes = 0;   // times the lowest wheel rose above AIRBORNE_BAR
  int stuckEpisodes = 0;      // barrier contacts that held the car slow for over STUCK_BAR
  float longestStuck = 0;     // seconds, the longest such hold
  float barrierSeconds = 0;   // time touching a barrier at all
  int cameraInside = 0;       // frames with the camera inside scenery or a car
  float upsideDownMax = 0;    // longest time on the roof or on a side, seconds
  float offRoadMax = 0;       // greatest distance from the race's paths, units

  static constexpr float AIRBORNE_BAR = 0.5f;
  static constexpr float STUCK_BAR = 1.0f;
};

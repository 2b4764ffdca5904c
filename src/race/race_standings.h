#pragma once
// What the standings tell the display once per frame of a running race. The race writes it;
// the display reads it in its GUI pass, so the race never needs the display's classes.
struct RaceStandings {
  int playerOrder = 1;      // the player's place, 1 = leading
  bool isWrongWay = false;  // the player's car drives against the path
  int updates = 0;          // frames that wrote it, so a reader sees when it changed
};

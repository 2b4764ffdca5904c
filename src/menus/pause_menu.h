#pragma once
// The pause screen on a race's PausedWindow: coins and stars, then RESUME (the race goes on),
// RESTART or HOME.
#include "menus/result_screen.h"

class PauseMenu : public RaceScreen {
 public:
  // "RESUME", "RESTART", "HOME"; "RATE" and "MORE" are accepted and do nothing.
  void OnClick(const std::string& action) override;
  // Back, P or Start resume the race, as the pause keys paused it.
  void update() override;
};

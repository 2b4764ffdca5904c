#pragma once
// The lose screen on a race's FailedWindow: the result, then NEXT (the career screen through
// the loading panel), RESTART or HOME.
#include "menus/result_screen.h"

class GameOverMenu : public ResultScreen {
 public:
  // "NEXT", "RESTART", "HOME"; "RATE" is accepted and does nothing.
  void OnClick(const std::string& action) override;
};

#pragma once
// The win screen on a race's CompleteWindow: the result, then NEXT (straight to the career
// screen, no loading panel), RESTART or HOME.
#include "menus/result_screen.h"

class LevelComplete : public ResultScreen {
 public:
  // "NEXT", "RESTART", "HOME"; "RATE" is accepted and does nothing.
  void OnClick(const std::string& action) override;
};

#pragma once
// A button: a click (press and release over it, or Enter while focused) calls onClick. Screens
// bind it to their handler with an action word:
//   button.bindAction([screen](const std::string& a) { screen->OnClick(a); }, "PLAY");
#include <functional>
#include <string>

#include "platform/ui/selectable.h"

class Button : public Selectable {
 public:
  std::function<void()> onClick;
  // Left (-1) or right (+1) while focused; returns whether it used the press, which then does
  // not move the focus. Unset: the arrows move the focus as for any control.
  std::function<bool(int direction)> onMove;

  void bindAction(std::function<void(const std::string&)> handler, std::string action);
  // The word given to bindAction; empty otherwise.
  const std::string& action() const { return action_; }

  // Clicks it as a pointer would; nothing when it is not interactable or not shown.
  void press();

  void handleClick() override;
  bool handleMove(int direction) override;

 private:
  std::string action_;
};

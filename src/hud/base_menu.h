#pragma once
// A panel of the race display, drawn by its MenuRenderer in every GUI pass of the countdown and
// the race. Panels are owned by that MenuRenderer and live as long as it does.
class MenuRenderer;

class BaseMenu {
 public:
  explicit BaseMenu(MenuRenderer& owner) : menuRenderer(owner) {}
  virtual ~BaseMenu() = default;
  BaseMenu(const BaseMenu&) = delete;
  BaseMenu& operator=(const BaseMenu&) = delete;

  // Draws the panel for the current GUI pass.
  virtual void render() = 0;

  MenuRenderer& menuRenderer;
};

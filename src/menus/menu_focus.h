#pragma once
// Keys every screen shares: the back key (Escape, or a controller's B, on release) and the
// keyboard focus a screen moves into a window it opens.
class GameObject;
class Selectable;

namespace MenuFocus {
// The back key was released this frame.
bool backReleased();
// Focuses the control when the player is working the screen with keys or a pad (the focus is
// showing); pointer users see no focus ring appear.
void focusIfKeyboard(Selectable* control);
}  // namespace MenuFocus

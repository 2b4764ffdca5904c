#pragma once
// Keys every screen shares: the back key (Escape, or a controller's B, on release) and the
// keyboard focus a screen moves into a window it opens.
class GameObject;
class Selectable;

namespace MenuFocus {
// The back key was released this frame.
bool backReleased();
// backReleased, and the release is used up: nothing else this frame sees it.
bool takeBack();
// Back or the bound pause key or button (P, the pad's Start) released this frame, used up.
bool takeBackOrPause();
// Whether the window is shown: back closes it before it leaves the screen.
bool isOpen(const GameObject* window);
// Focuses the control when the player is working the screen with keys or a pad (the focus is
// showing); pointer users see no focus ring appear.
void focusIfKeyboard(Selectable* control);
}  // namespace MenuFocus

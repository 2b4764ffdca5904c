#pragma once
// The one thing about saving that the player is told: progress that could not be written.
// Shown once for each run of failed saves, over whatever scene is up, for a few seconds.
#include <string>

namespace SaveNotice {
// "Progress could not be saved: disk full" (in the menu language) while the store's last save
// failed; else empty.
std::string text();
// After the scene's GUI pass, inside the GUI frame, every windowed frame.
void onGUI();
}  // namespace SaveNotice

#pragma once
// The one thing about saving that the player is told: progress that could not be written.
// Shown once for each run of failed saves, over whatever scene is up, for a few seconds.
#include <string>

#include "platform/core/math.h"

namespace SaveNotice {
// Where it is written, in the 800 x 480 reference space: the strip above every screen's
// panels, in bold at this size; every wording fits it on one line.
inline constexpr Rect STRIP{40, 0, 720, 22};
inline constexpr int FONT_SIZE = 18;

// "Progress could not be saved: disk full" (in the menu language) while the store's last save
// failed; else empty.
std::string text();
// After the scene's GUI pass, inside the GUI frame, every windowed frame.
void onGUI();
}  // namespace SaveNotice

#pragma once
// Everything the game is given to run: its scenes by name and its templates. The drivers call
// registerGameContent once at start-up.
namespace GameContent {
void registerGameContent();
// The scene the game starts in: the splash, which goes on to the main menu.
const char* startSceneName();
// Race scenes built from now on carry the autopilot (--autopilot).
void setAutopilot(bool on);
}  // namespace GameContent

#pragma once
// controls.ini, beside settings.ini: the player's key and pad button for each driving command,
// one "keyboard.steer_left=Left" / "controller.steer_left=Pad Left" line each. A file that
// cannot be read as a whole (a line that is not a known command and key) is not trusted: the
// defaults are used, the log names the file and line, and the controls panel says so.
#include <filesystem>
#include <string>

#include "vehicles/control_bindings.h"

namespace ControlBindingsFile {
inline constexpr const char* FILE_NAME = "controls.ini";

struct Loaded {
  ControlBindings bindings;
  bool damaged = false;  // the file was there but not usable; bindings are the defaults
};

// No file gives the defaults, not damaged.
Loaded load(const std::filesystem::path& folder);
// Rewrites every binding's line; false, logged, when the file cannot be written.
bool save(const std::filesystem::path& folder, const ControlBindings& bindings);

// The saved bindings become ControlBindings::current(), once a run (the first screen).
void applySaved();
// The last applySaved found a damaged file.
bool savedFileWasDamaged();
}  // namespace ControlBindingsFile

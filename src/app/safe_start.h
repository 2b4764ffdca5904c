#pragma once
// A start that never got as far as its first screen (a driver crash, a display mode the
// machine cannot show) leaves its marker file behind; the next start then uses safe display
// settings. Windowed runs only: a headless run touches no display.
#include <string>

namespace SafeStart {
constexpr const char* MARKER_NAME = "starting";
// Writes this start's marker in `folder`; true when the last start's marker was still there.
bool begin(const std::string& folder);
// This start got through: its marker goes. Later calls do nothing.
void succeeded();
}  // namespace SafeStart

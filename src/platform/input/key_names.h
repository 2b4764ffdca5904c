#pragma once
// Names of keys and controller buttons as a player reads them and as the bindings file keeps
// them ("Left", "Space", "Pad A", "Pad LT"). Every KeyCode but None and Count has one.
#include <string_view>

#include "platform/input/input.h"

std::string_view keyName(KeyCode key);
// The key of that name (as keyName writes it, any case); None for an unknown name.
KeyCode keyNamed(std::string_view name);
// A game controller's button (or trigger, as a button) rather than a keyboard key.
bool isControllerKey(KeyCode key);

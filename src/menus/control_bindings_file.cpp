/*
 * Turns control bindings into lines of text and back, and puts the saved ones in force. save and
 * load share lineKey, so a slot is spelled the same in both directions. Loading is all or nothing:
 * one bad line gives the defaults and sets the damaged flag. applySaved keeps that flag with its
 * once-only mark in a shared State.
 */
#include "menus/control_bindings_file.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "menus/settings_file.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/key_names.h"

namespace ControlBindingsFile {
namespace {
constexpr BindingColumn kColumns[] = {BindingColumn::Keyboard, BindingColumn::Controller};

std::string lineKey(DriveAction action, BindingColumn column) {
  return std::string(ControlBindings::columnWord(column)) + "." + std::string(ControlBindings::actionWord(action));
}

// The command and column a line's key names, if it names one.
std::optional<std::pair<DriveAction, BindingColumn>> slotNamed(const std::string& key) {
  // Compares with each key save could write: "keyboard.steer_left" gives SteerLeft and Keyboard.
  for (DriveAction a : ControlBindings::ACTIONS)
    for (BindingColumn c : kColumns)
      if (lineKey(a, c) == key) return std::pair{a, c};
  return std::nullopt;
}

struct State {
  bool applied = false;
  bool damaged = false;
};
State& state() {
  static State s;
  return s;
}
// Clears both flags, after which applySaved reads the file again.
const EngineReset resetApplied{[] { state() = {}; }};
}  // namespace

Loaded load(const std::filesystem::path& folder) {
  Loaded out;
  int skipped = 0;
  const auto entries = SettingsFile::read(folder, FILE_NAME, &skipped);
  if (!entries) return out;
  if (skipped > 0) {
    // The lines were named in the log as they were skipped.
    Debug::log((folder / FILE_NAME).string() + ": unreadable lines; using the default controls");
    out.damaged = true;
    return out;
  }
  // Filled apart from out, so a bad line halfway leaves out with the defaults. A command the file
  // does not mention keeps its default.
  ControlBindings read;
  for (const SettingsFile::Entry& e : *entries) {
    const auto slot = slotNamed(e.key);
    const KeyCode key = keyNamed(e.value);
    // slot is tested first because bind needs its contents; a key that bind refuses makes the line
    // bad too.
    if (!slot || !read.bind(slot->first, slot->second, key)) {
      // Key and value are cut to 40 characters each to keep a garbage line from filling the log.
      Debug::log((folder / FILE_NAME).string() + " line " + std::to_string(e.line) + ": '" + e.key.substr(0, 40) +
                 "=" + e.value.substr(0, 40) + "' is not a command and a key for it; using the default controls");
      out.damaged = true;
      return out;
    }
  }
  out.bindings = read;
  return out;
}

bool save(const std::filesystem::path& folder, const ControlBindings& bindings) {
  std::vector<std::pair<std::string, std::string>> values;
  for (BindingColumn c : kColumns)
    for (DriveAction a : ControlBindings::ACTIONS) values.emplace_back(lineKey(a, c), keyName(bindings.key(a, c)));
  return SettingsFile::write(folder, values, "# Circuit Six controls: command=key, written by the settings screen",
                             FILE_NAME);
}

void applySaved() {
  State& s = state();
  if (s.applied) return;
  // Set before loading, so a damaged file is not tried again and later calls cannot undo changes
  // made in the panel.
  s.applied = true;
  Loaded loaded = load(SettingsFile::directory());
  s.damaged = loaded.damaged;
  ControlBindings::current() = loaded.bindings;
}

bool savedFileWasDamaged() { return state().damaged; }
}  // namespace ControlBindingsFile

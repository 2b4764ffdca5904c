/*
 * Holds the master volume and the mute flag in one shared state and gives the mixer a single gain
 * made from both. applySaved fills the state from the settings file on its first call; the setters
 * change it, apply it and write it back at once.
 */
#include "menus/sound_settings.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "menus/settings_file.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"

namespace SoundSettings {
namespace {
struct State {
  bool read = false;
  float master = DEFAULT_MASTER_VOLUME;
  bool muted = false;
};
State& state() {
  static State s;
  return s;
}

// Mute sends 0 and leaves master alone, so unmuting restores the old level. A master of 35 reaches
// the mixer as 0.35.
void apply() { AudioMixer::instance().setMasterVolume(state().muted ? 0.0f : state().master / 100.0f); }

void save() {
  // The cast drops the fraction: 72.6 is stored as 72, while the running mixer keeps 0.726.
  SettingsFile::write(SettingsFile::directory(), {{"master_volume", std::to_string(static_cast<int>(state().master))},
                                                  {"muted", state().muted ? "1" : "0"}});
}
}  // namespace

void applySaved() {
  State& s = state();
  if (s.read) return;
  // Set before reading, so a missing file is not looked for again on later calls.
  s.read = true;
  if (auto entries = SettingsFile::read(SettingsFile::directory())) {
    if (auto v = SettingsFile::value(*entries, "master_volume")) {
      int n = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      // The end check refuses trailing text: "80%" parses as 80 but stops one character short, so
      // the current volume stays.
      if (ec == std::errc() && end == v->data() + v->size() && n >= 0 && n <= 100)
        s.master = static_cast<float>(n);
      else
        Debug::log("settings.ini: master_volume '" + *v + "' is not 0..100, keeping " + std::to_string(int(s.master)));
    }
    if (auto v = SettingsFile::value(*entries, "muted")) {
      if (*v == "1" || *v == "0")
        s.muted = *v == "1";
      else
        Debug::log("settings.ini: muted '" + *v + "' is not 0 or 1, keeping sound on");
    }
  }
  apply();
}

float masterVolume() { return state().master; }

void setMasterVolume(float volume) {
  state().master = std::clamp(volume, 0.0f, 100.0f);
  apply();
  save();
}

bool muted() { return state().muted; }

void setMuted(bool m) {
  state().muted = m;
  apply();
  save();
}

void handleMuteKey() {
  if (Input::getKeyUp(KeyCode::M)) setMuted(!muted());
}

void resetForTests() {
  state() = State{};
  apply();
}
}  // namespace SoundSettings

namespace {
const EngineReset resetSoundSettings{[] { SoundSettings::resetForTests(); }};
}  // namespace

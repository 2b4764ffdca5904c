#pragma once
// The desktop's overall sound: a master volume over the music and sound sliders, and mute
// (the M key anywhere). Kept in settings.ini as master_volume=0..100 and muted=0|1; read once
// by the first screen of a run, written when changed.
#include "platform/core/component.h"

namespace SoundSettings {
inline constexpr float DEFAULT_MASTER_VOLUME = 100.0f;

// Reads settings.ini once per run and applies it to the mixer.
void applySaved();
// 0..100; out-of-range values are clamped.
float masterVolume();
void setMasterVolume(float volume);
bool muted();
void setMuted(bool muted);
// M released this frame flips mute; call once a frame.
void handleMuteKey();
// Forgets what was read (a new process, for tests).
void resetForTests();
}  // namespace SoundSettings

// Every screen carries one, so M mutes in the menus and in a race alike.
class MuteKey : public Component {
 public:
  void update() override { SoundSettings::handleMuteKey(); }
};

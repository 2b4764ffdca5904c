#pragma once
// The game's sounds as clips for audio sources, synthesised once per process. Headless runs
// get silent clips of the same length: the null mixer times them, nobody hears them.
#include <memory>
#include <string_view>

#include "platform/audio/audio.h"

// The named clip; nullptr for a name the sound catalogue does not know (logged).
std::shared_ptr<const AudioClip> soundClip(std::string_view name);

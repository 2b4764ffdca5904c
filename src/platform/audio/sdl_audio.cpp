#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace {
SDL_AudioDeviceID device = 0;
int deviceRate = 44100;

void callback(void*, Uint8* stream, int bytes) {
  AudioMixer::instance().mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), deviceRate);
}
}  // namespace

bool openSdlAudio() {
  if (device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::log(std::string("no audio: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = callback;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device) {
    Debug::log(std::string("no audio device: ") + SDL_GetError());
    return false;
  }
  deviceRate = have.freq;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void closeSdlAudio() {
  if (!device) return;
  SDL_CloseAudioDevice(device);
  device = 0;
}

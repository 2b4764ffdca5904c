#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace {
SDL_AudioDeviceID device = 0;
int deviceRate = 44100;

void callback(void*, Uint8* stream, int bytes) {
  AudioMixer::instance().mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), deviceRate);
}
// alsa-lib prints its complaints (no card, no default PCM) straight to stderr; its error hook
// sends them to the debug log instead. The library is looked up at run time, as SDL does, so
// the game neither links it nor needs its headers.
void alsaToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Debug::log(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) + " " + (function ? function : "") +
             ": " + text);
}

void routeAlsaMessages() {
  static bool done = false;
  if (done) return;
  done = true;
  // Kept open for the process, so the hook stays set when SDL opens the same library.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(alsaToDebugLog);
}
}  // namespace

bool openSdlAudio() {
  if (device) return true;
  routeAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::warning(std::string("no audio (") + SDL_GetError() + "): playing without sound");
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
    Debug::warning(std::string("no audio device (") + SDL_GetError() + "): playing without sound");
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

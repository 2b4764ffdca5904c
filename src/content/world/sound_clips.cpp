/*
 * Makes each named clip on its first request and hands out the same shared object from then on.
 */
#include "content/world/sound_clips.h"

#include <map>
#include <string>

#include "content/art/audio_clip.h"
#include "platform/device/device.h"

std::shared_ptr<const AudioClip> soundClip(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> made;
  auto it = made.find(name);
  if (it != made.end()) return it->second;
  std::shared_ptr<AudioClip> clip;
  if (Device::isHeadless() && art::soundSampleCount(name) > 0) {
    clip = std::make_shared<AudioClip>();
    clip->sampleRate = art::SAMPLE_RATE;
    clip->silentSampleCount = art::soundSampleCount(name);
  } else if (auto data = art::generateSound(name)) {
    clip = std::make_shared<AudioClip>();
    clip->sampleRate = data->sampleRate;
    clip->samples = std::move(data->samples);
  }
  if (clip) clip->name = std::string(name);
  // A null result is stored as well, so a name that yields no clip is looked up here next time
  // instead of being generated again.
  made.emplace(std::string(name), clip);
  return clip;
}

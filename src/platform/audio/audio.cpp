/*
 * Plays mono clips through voices that the sources share with a single mixer. A source registers
 * its voice when constructed and removes it when destroyed; its setters change the voice under the
 * mixer's mutex, which mix and advance also hold while they walk the voices. mix produces samples
 * and advance only moves positions, but both end or wrap a voice at the end of its clip.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

AudioSource::AudioSource() : voice_(std::make_shared<Voice>()) { AudioMixer::instance().add(voice_); }

AudioSource::~AudioSource() { AudioMixer::instance().remove(voice_); }

// Also stops and rewinds the voice, since the old position has no meaning in another clip; play
// must follow before the new one is heard.
void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(AudioMixer::instance().mutex());
  voice_->clip = std::move(clip);
  voice_->position = 0;
  voice_->playing = false;
}
const AudioClip* AudioSource::clip() const { return voice_->clip.get(); }
float AudioSource::volume() const { return voice_->volume; }
void AudioSource::setVolume(float v) {
  std::lock_guard lock(AudioMixer::instance().mutex());
  voice_->volume = std::clamp(v, 0.0f, 1.0f);
}
float AudioSource::pitch() const { return voice_->pitch; }
void AudioSource::setPitch(float p) {
  std::lock_guard lock(AudioMixer::instance().mutex());
  // The lower bound is above zero, so pitch can neither stall a voice nor run it backwards.
  voice_->pitch = std::clamp(p, 0.05f, 4.0f);
}
bool AudioSource::loop() const { return voice_->loop; }
void AudioSource::setLoop(bool l) {
  std::lock_guard lock(AudioMixer::instance().mutex());
  voice_->loop = l;
}

void AudioSource::play() {
  std::lock_guard lock(AudioMixer::instance().mutex());
  voice_->position = 0;
  // A clip of length zero does not start, so advanceVoice is not asked to wrap by zero.
  voice_->playing = voice_->clip && voice_->clip->sampleCount() > 0;
}

void AudioSource::stop() {
  std::lock_guard lock(AudioMixer::instance().mutex());
  voice_->playing = false;
  voice_->position = 0;
}

bool AudioSource::isPlaying() const {
  std::lock_guard lock(AudioMixer::instance().mutex());
  return voice_->playing;
}

float AudioSource::time() const {
  std::lock_guard lock(AudioMixer::instance().mutex());
  // Counts clip time, not elapsed time: at pitch 2 it gains two seconds for each second played.
  return voice_->clip ? static_cast<float>(voice_->position / voice_->clip->sampleRate) : 0.0f;
}

void AudioSource::awake() {
  if (playOnAwake) play();
}

// Rewinds as well, so enabling the source again does not resume the sound.
void AudioSource::onDisable() { stop(); }

namespace {
// Moves a voice on by clipSamples of its clip, ending or wrapping it at the clip's end.
void advanceVoice(Voice& v, double clipSamples) {
  v.position += clipSamples;
  const double length = static_cast<double>(v.clip->sampleCount());
  if (v.position < length) return;
  if (v.loop) {
    // Keeps the overshoot so loops stay in step: position 1030 in a clip of 1000 samples goes on
    // at 30.
    v.position = std::fmod(v.position, length);
  } else {
    v.playing = false;
    v.position = 0;
  }
}
}  // namespace

AudioMixer& AudioMixer::instance() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::setMasterVolume(float v) {
  std::lock_guard lock(mutex_);
  master_ = std::clamp(v, 0.0f, 1.0f);
}

float AudioMixer::masterVolume() const { return master_; }

void AudioMixer::add(const std::shared_ptr<Voice>& voice) {
  std::lock_guard lock(mutex_);
  voices_.push_back(voice);
}

void AudioMixer::remove(const std::shared_ptr<Voice>& voice) {
  std::lock_guard lock(mutex_);
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void AudioMixer::mix(float* out, int frames, int outputSampleRate) {
  // Voices are added into the buffer, so it must start at zero.
  std::fill(out, out + frames, 0.0f);
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    if (!v->playing || !v->clip) continue;
    const auto& s = v->clip->samples;
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1.5 gives 0.75.
    const double step = static_cast<double>(v->clip->sampleRate) / outputSampleRate * v->pitch;
    if (s.empty()) {
      // A silent clip still runs its length.
      advanceVoice(*v, step * frames);
      continue;
    }
    const float gain = v->volume * master_;
    for (int i = 0; i < frames; ++i) {
      // Tested before each read, because the previous step or the last buffer may have left the
      // position past the end.
      if (v->position >= static_cast<double>(s.size())) {
        if (!v->loop) {
          v->playing = false;
          v->position = 0;
          break;
        }
        v->position = std::fmod(v->position, static_cast<double>(s.size()));
      }
      // Linear interpolation keeps pitched engine sounds free of zipper noise.
      size_t a = static_cast<size_t>(v->position);
      // At the last sample a loop blends towards the first one and a single play towards itself,
      // so b stays inside the vector.
      size_t b = a + 1 < s.size() ? a + 1 : (v->loop ? 0 : a);
      float t = static_cast<float>(v->position - static_cast<double>(a));
      out[i] += (s[a] * (1 - t) + s[b] * t) * gain;
      v->position += step;
    }
  }
  // Squeezes a sum of 2.0 to about 0.96, while 0.5 only drops to about 0.46.
  for (int i = 0; i < frames; ++i) out[i] = std::tanh(out[i]);  // soft limit when many play at once
}

void AudioMixer::advance(float seconds) {
  std::lock_guard lock(mutex_);
  for (auto& v : voices_) {
    if (!v->playing || !v->clip || v->clip->sampleCount() == 0) continue;
    advanceVoice(*v, seconds * v->clip->sampleRate * v->pitch);
  }
}

#pragma once
// Sound: clips of mono PCM, sources that play them, and one mixer. The windowed driver mixes in
// SDL's audio callback; headless, the mixer only advances play positions by the frame time, so
// "play only when not already playing" behaves the same with no device.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/component.h"

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1
  // A clip with no samples but a count lasts that long in silence: headless runs time their
  // sounds without synthesising them.
  size_t silentSampleCount = 0;
  size_t sampleCount() const { return samples.empty() ? silentSampleCount : samples.size(); }
  float length() const { return sampleRate > 0 ? static_cast<float>(sampleCount()) / static_cast<float>(sampleRate) : 0.0f; }
};

// What the mixer needs of a playing source; shared between the main thread and the mixer.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in samples of the clip
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playing = false;
};

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  void setClip(std::shared_ptr<const AudioClip> clip);
  const AudioClip* clip() const;
  float volume() const;
  void setVolume(float volume);  // clamped to 0..1
  float pitch() const;
  void setPitch(float pitch);
  bool loop() const;
  void setLoop(bool loop);
  bool playOnAwake = false;

  // Starts the clip from its beginning.
  void play();
  void stop();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  void awake() override;
  void onDisable() override;

 private:
  std::shared_ptr<Voice> voice_;
};

class AudioMixer {
 public:
  static AudioMixer& instance();
  // Master volume, 0..1 (the listener's).
  void setMasterVolume(float volume);
  float masterVolume() const;

  // Mixes every playing voice into out (mono floats), advancing their positions. Runs on the
  // audio thread in the windowed game.
  void mix(float* out, int frames, int outputSampleRate);
  // Advances play positions without producing sound: the headless backend.
  void advance(float seconds);

  void add(const std::shared_ptr<Voice>& voice);
  void remove(const std::shared_ptr<Voice>& voice);
  std::mutex& mutex() { return mutex_; }

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<Voice>> voices_;
  float master_ = 1;
};

// Opens the default SDL audio device and mixes into it; false (and a log line) when there is none,
// and the game plays on silently.
bool openSdlAudio();
void closeSdlAudio();

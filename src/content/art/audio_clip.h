#pragma once
// The game's sounds, synthesised at start-up: mono clips the audio service plays as they are.
// Everything is deterministic: a clip has the same samples on every run.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

inline constexpr int SAMPLE_RATE = 22050;  // Hz

struct AudioClipData {
  int sampleRate = SAMPLE_RATE;
  std::vector<float> samples;  // mono, in [-1, 1]
  bool loop = false;           // made to repeat seamlessly (engine, music)

  float lengthSeconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
  // Signed 16-bit samples, for devices that take them.
  std::vector<int16_t> toInt16() const;
};

// [SECTION] Race sounds, named as the race's sound sources (sound_effects.cpp)
// brake: a tyre squeal, 0.6 s, played once per brake press.
AudioClipData brakeSound();
inline constexpr double BRAKE_SECONDS = 0.6;
// countDown: the start countdown in one clip. The race asks for it on every countdown frame
// and a request while it plays is ignored, so one clip must cover the whole countdown: the
// countdown runs 7.5 s of game time showing 3, 2 and 1 for 2.5 s each, so the clip beeps at
// 0, 2.5 and 5 s (one beep per digit) and sounds a higher "go" at 7.5 s, the start signal.
// It is 8 s long, so it is not started a second time within the countdown.
AudioClipData countDownSound();
inline constexpr float COUNTDOWN_DIGIT_SECONDS = 2.5f;
inline constexpr float COUNTDOWN_GO_SECONDS = 7.5f;
inline constexpr float COUNTDOWN_CLIP_SECONDS = 8.0f;
// engine: a 1 s loop whose every partial repeats a whole number of times per loop, so its
// end joins its start; the game varies its pitch with speed. Fundamental ENGINE_BASE_HZ.
AudioClipData engineSound();
inline constexpr float ENGINE_BASE_HZ = 50.0f;
inline constexpr int ENGINE_LOOP_SAMPLES = SAMPLE_RATE;
// getItem: a bright rising chime, 0.6 s.
AudioClipData getItemSound();
inline constexpr double GET_ITEM_SECONDS = 0.6;

// [SECTION] Music loops (music.cpp)
// menuMusic: 8 bars at 126 beats per minute (about 15.2 s), C major, relaxed.
AudioClipData menuMusic();
// raceMusic: 8 bars at 147 beats per minute (about 13.1 s), A minor, driving.
AudioClipData raceMusic();
inline constexpr int MENU_MUSIC_BPM = 126, RACE_MUSIC_BPM = 147;
// A whole number of samples per beat, so the 32-beat loop is a whole number of samples.
constexpr int musicSamplesPerBeat(int bpm) { return SAMPLE_RATE * 60 / bpm; }
constexpr int musicLoopSamples(int bpm) { return musicSamplesPerBeat(bpm) * 32; }

// brake, countDown, engine, getItem, menuMusic, raceMusic.
std::vector<std::string> soundNames();
// An unknown name is logged and gives nothing.
std::optional<AudioClipData> generateSound(std::string_view name);
// How many samples generateSound gives for the name, without synthesising them (headless runs
// time sounds they never play); 0 for an unknown name.
size_t soundSampleCount(std::string_view name);

// Scales so the loudest sample is `peak` (a silent clip stays silent).
void normalise(std::vector<float>& samples, float peak);

}  // namespace art

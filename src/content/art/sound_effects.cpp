/*
 * Synthesises sound effects as float samples and maps sound names to generators. A generator here
 * sizes its buffer from a length constant, fills it sample by sample or adds notes into it, then
 * calls normalise, so levels inside it matter only relative to each other. soundSampleCount
 * repeats those length rules without generating anything, so a length changed in a generator has
 * to change there too.
 */
#include <cmath>

#include "content/art/audio_clip.h"
#include "content/art/noise.h"
#include "platform/core/log.h"

namespace art {

namespace {
constexpr double TWO_PI = 6.283185307179586;

int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * SAMPLE_RATE)); }

// Linear attack and release at the ends of a note of `length` samples.
float edgeEnvelope(int i, int length, int attack, int release) {
  float a = attack > 0 && i < attack ? static_cast<float>(i) / attack : 1.0f;
  // 0 on the last sample, so a note with a release ends at silence: with length 100 and release
  // 10, i = 94 gives 5 / 10.
  int fromEnd = length - 1 - i;
  float r = release > 0 && fromEnd < release ? static_cast<float>(std::max(fromEnd, 0)) / release : 1.0f;
  return a * r;
}

// A short band-limited square beep added at `start`.
void addBeep(std::vector<float>& out, double startSeconds, double seconds, double hz, float volume) {
  int start = samplesFor(startSeconds), length = samplesFor(seconds);
  // Samples past the end of the buffer are dropped, so a beep may overrun the clip.
  for (int i = 0; i < length && start + i < static_cast<int>(out.size()); ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double p = TWO_PI * hz * t;
    // The first three odd harmonics of a square wave; stopping at the fifth means a 1320 Hz beep
    // tops out at 6600 Hz.
    double v = std::sin(p) + std::sin(3 * p) / 3.0 + std::sin(5 * p) / 5.0;
    out[start + i] += static_cast<float>(v) * volume * edgeEnvelope(i, length, samplesFor(0.004), samplesFor(0.04));
  }
}
}  // namespace

void normalise(std::vector<float>& samples, float peak) {
  float most = 0.0f;
  for (float s : samples) most = std::max(most, std::fabs(s));
  // Silence is left alone, as the scale would otherwise divide by about zero.
  if (most <= 1e-9f) return;
  float k = peak / most;
  for (float& s : samples) s *= k;
}

std::vector<int16_t> AudioClipData::toInt16() const {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Clamped because values beyond 1 would not fit int16_t once scaled; -1 becomes -32767.
    float s = std::max(-1.0f, std::min(1.0f, samples[i]));
    out[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
  }
  return out;
}

AudioClipData brakeSound() {
  AudioClipData clip;
  const int n = samplesFor(BRAKE_SECONDS);
  clip.samples.resize(n);
  Rng rng(401);
  double phase = 0.0;
  float band1 = 0, band2 = 0;  // a resonant two-pole band around 3 kHz for the tyre hiss
  // f sets the band's centre and q its damping; a smaller q rings longer.
  const float f = 2.0f * std::sin(static_cast<float>(TWO_PI) * 3000.0f / SAMPLE_RATE / 2.0f), q = 0.35f;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    // The squeal wavers as the tyre grips and slips.
    double hz = 1900.0 + 140.0 * std::sin(TWO_PI * 7.0 * t) + 60.0 * std::sin(TWO_PI * 23.0 * t);
    // The phase is accumulated because hz varies: sin(TWO_PI * hz * t) would bend the pitch
    // further and further as t grows.
    phase += TWO_PI * hz / SAMPLE_RATE;
    double tone = 0.6 * std::sin(phase) + 0.25 * std::sin(2.0 * phase + 0.5) + 0.1 * std::sin(3.0 * phase);
    float white = rng.bipolar();
    // The order matters: band2 takes in the previous band1, high is taken from the new band2, and
    // only then does band1 move on.
    band2 += f * band1;
    float high = white - band2 - q * band1;
    band1 += f * high;
    float env = edgeEnvelope(i, n, samplesFor(0.03), samplesFor(0.18));
    float chatter = 0.85f + 0.15f * static_cast<float>(std::sin(TWO_PI * 31.0 * t));
    clip.samples[i] = (static_cast<float>(tone) * chatter + band1 * 0.35f) * env;
  }
  normalise(clip.samples, 0.8f);
  return clip;
}

AudioClipData countDownSound() {
  AudioClipData clip;
  // Zeroed first because addBeep adds to what is there.
  clip.samples.assign(samplesFor(COUNTDOWN_CLIP_SECONDS), 0.0f);
  // Three equal beeps for the digits, then one an octave higher (1320 against 660 Hz) and longer
  // for the go.
  for (int digit = 0; digit < 3; ++digit) addBeep(clip.samples, digit * COUNTDOWN_DIGIT_SECONDS, 0.2, 660.0, 0.6f);
  addBeep(clip.samples, COUNTDOWN_GO_SECONDS, 0.45, 1320.0, 0.6f);
  normalise(clip.samples, 0.8f);
  return clip;
}

AudioClipData engineSound() {
  AudioClipData clip;
  clip.loop = true;
  const int n = ENGINE_LOOP_SAMPLES;  // exactly one second: every whole-hertz partial repeats in it
  clip.samples.resize(n);
  // Noise for the exhaust rasp, low-passed around the loop twice so its filter state wraps too.
  Rng rng(411);
  std::vector<float> noise(n);
  for (float& v : noise) v = rng.bipolar();
  std::vector<float> rasp(n);
  float lp = 0.0f;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      lp += 0.18f * (noise[i] - lp);
      rasp[i] = lp;
    }
  }
  // Has to be a whole number of hertz, or the harmonics would not close at the loop point.
  const double f0 = ENGINE_BASE_HZ;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / SAMPLE_RATE;
    double p = TWO_PI * f0 * t;
    double v = 0.0;
    for (int k = 1; k <= 12; ++k) {
      // Even partials stand out: a four-cylinder fires twice per turn.
      double a = (k % 2 == 0 ? 1.0 : 0.55) / std::pow(k, 0.9);
      v += a * std::sin(k * p + 0.7 * k);
    }
    // Peaks twice per f0 cycle and is squared below, so the rasp comes in short bursts.
    double firing = 0.5 + 0.5 * std::sin(2.0 * p);
    // Whole-hertz rates again, so the wobble also meets itself at the seam.
    double burble = 1.0 + 0.12 * std::sin(TWO_PI * 6.0 * t) + 0.06 * std::sin(TWO_PI * 13.0 * t);
    clip.samples[i] = static_cast<float>((v + rasp[i] * 1.6 * firing * firing) * burble);
  }
  normalise(clip.samples, 0.75f);
  return clip;
}

AudioClipData getItemSound() {
  AudioClipData clip;
  const int n = samplesFor(GET_ITEM_SECONDS);
  clip.samples.assign(n, 0.0f);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
  for (int k = 0; k < 4; ++k) {
    int start = samplesFor(k * 0.06);
    // Notes start 60 ms apart and ring on to the end of the clip, overlapping.
    for (int i = 0; start + i < n; ++i) {
      double t = static_cast<double>(i) / SAMPLE_RATE;
      double p = TWO_PI * notes[k] * t;
      double bell = std::sin(p) + 0.3 * std::sin(2.0 * p) + 0.12 * std::sin(3.01 * p);
      // The last note decays more slowly, and the 3 ms ramp avoids a click at each start.
      double env = std::exp(-t / (k == 3 ? 0.18 : 0.1)) * std::min(1.0, t / 0.003);
      clip.samples[start + i] += static_cast<float>(bell * env);
    }
  }
  // Fade the last 30 ms so the clip ends at silence.
  int fade = samplesFor(0.03);
  // Runs backwards from the end, so i = 0 silences the last sample. The clip must be at least fade
  // samples long.
  for (int i = 0; i < fade; ++i) clip.samples[n - 1 - i] *= static_cast<float>(i) / fade;
  normalise(clip.samples, 0.8f);
  return clip;
}

std::vector<std::string> soundNames() { return {"brake", "countDown", "engine", "getItem", "menuMusic", "raceMusic"}; }

// Names must match those in soundNames exactly, case included; an unknown one is logged and gives
// nullopt.
std::optional<AudioClipData> generateSound(std::string_view name) {
  if (name == "brake") return brakeSound();
  if (name == "countDown") return countDownSound();
  if (name == "engine") return engineSound();
  if (name == "getItem") return getItemSound();
  if (name == "menuMusic") return menuMusic();
  if (name == "raceMusic") return raceMusic();
  Debug::log("audio: no sound named \"" + std::string(name) + "\"");
  return std::nullopt;
}

// An unknown name gives 0, without a log line.
size_t soundSampleCount(std::string_view name) {
  int n = 0;
  if (name == "brake") n = samplesFor(BRAKE_SECONDS);
  if (name == "countDown") n = samplesFor(COUNTDOWN_CLIP_SECONDS);
  if (name == "engine") n = ENGINE_LOOP_SAMPLES;
  if (name == "getItem") n = samplesFor(GET_ITEM_SECONDS);
  if (name == "menuMusic") n = musicLoopSamples(MENU_MUSIC_BPM);
  if (name == "raceMusic") n = musicLoopSamples(RACE_MUSIC_BPM);
  return static_cast<size_t>(n);
}

}  // namespace art

// Two chiptune loops: square-wave lead, triangle bass, a quiet arpeggio and noise drums. Notes
// are written into the loop buffer modulo its length, so tails that run past the end sound at
// its start and the loop has no seam.
#include <cmath>
#include <string>
#include <string_view>

#include "content/art/audio_clip.h"
#include "content/art/noise.h"

namespace art {

namespace {
constexpr double TWO_PI = 6.283185307179586;

enum class Wave { Pulse25, Pulse50, Triangle };

struct Song {
  int samplesPerBeat;  // a whole number, so the loop is a whole number of samples
  std::vector<float> buffer;
};

double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// "C5", "F#4", "Bb3" to a MIDI number; -1 for anything else.
int parseNote(std::string_view token) {
  static const int semitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return -1;
  int n = semitone[token[0] - 'A'];
  size_t i = 1;
  if (token[i] == '#') n += 1, ++i;
  else if (token[i] == 'b') n -= 1, ++i;
  if (i >= token.size() || token[i] < '0' || token[i] > '9') return -1;
  return n + (token[i] - '0' + 1) * 12;
}

void addNote(Song& song, Wave wave, int midi, double startBeat, double beats, float volume) {
  const int n = static_cast<int>(song.buffer.size());
  const double hz = midiToHz(midi);
  const int start = static_cast<int>(std::lround(startBeat * song.samplesPerBeat));
  const int length = static_cast<int>(std::lround(beats * song.samplesPerBeat));
  const int attack = SAMPLE_RATE / 200, release = SAMPLE_RATE / 25;
  double phase = 0.0;
  for (int i = 0; i < length + release; ++i) {
    phase += hz / SAMPLE_RATE;
    phase -= std::floor(phase);
    float v;
    switch (wave) {
      case Wave::Pulse25: v = phase < 0.25 ? 1.0f : -0.33f; break;
      case Wave::Pulse50: v = phase < 0.5 ? 1.0f : -1.0f; break;
      default: v = static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0); break;
    }
    float env = i < attack ? static_cast<float>(i) / attack : 1.0f;
    float decay = 0.65f + 0.35f * std::exp(-static_cast<float>(i) / (SAMPLE_RATE * 0.08f));
    if (i >= length) env *= 1.0f - static_cast<float>(i - length) / release;
    song.buffer[(start + i) % n] += v * env * decay * volume;
  }
}

enum class Drum { Kick, Snare, Hat };

void addDrum(Song& song, Drum drum, double beat, float volume, Rng& rng) {
  const int n = static_cast<int>(song.buffer.size());
  const int start = static_cast<int>(std::lround(beat * song.samplesPerBeat));
  const int length = drum == Drum::Hat ? SAMPLE_RATE / 25 : SAMPLE_RATE / 6;
  double phase = 0.0;
  float last = 0.0f;
  for (int i = 0; i < length; ++i) {
    float t = static_cast<float>(i) / SAMPLE_RATE;
    float v = 0.0f;
    if (drum == Drum::Kick) {
      double hz = 45.0 + 110.0 * std::exp(-t / 0.03);
      phase += hz / SAMPLE_RATE;
      v = static_cast<float>(std::sin(TWO_PI * phase)) * std::exp(-t / 0.09f);
    } else if (drum == Drum::Snare) {
      v = (rng.bipolar() * 0.7f + 0.3f * static_cast<float>(std::sin(TWO_PI * 185.0 * t))) * std::exp(-t / 0.05f);
    } else {
      float white = rng.bipolar();
      v = (white - last) * 0.5f * std::exp(-t / 0.012f);  // a first difference: only the hiss
      last = white;
    }
    float tail = 1.0f - static_cast<float>(i) / length;
    song.buffer[(start + i) % n] += v * volume * std::min(1.0f, tail * 8.0f);
  }
}

// A line of eighth notes, bars separated by '|': a note name starts a note, '-' holds the
// previous one, '.' is a rest.
void addMelody(Song& song, Wave wave, std::string_view line, float volume) {
  double step = 0.0;
  int current = -1;
  double started = 0.0;
  auto flush = [&](double until) {
    if (current >= 0) addNote(song, wave, current, started, until - started - 0.05, volume);
    current = -1;
  };
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '|')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '|') ++j;
    if (j == i) break;
    std::string_view token = line.substr(i, j - i);
    if (token == "-") {
      // hold
    } else {
      flush(step * 0.5);
      if (token != ".") {
        current = parseNote(token);
        started = step * 0.5;
      }
    }
    step += 1.0;
    i = j;
  }
  flush(step * 0.5);
}

struct Chord {
  int root;  // MIDI of the bass root
  bool minor;
};

void addHarmony(Song& song, const std::vector<Chord>& bars, bool driving) {
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const Chord& c = bars[bar];
    double b0 = bar * 4.0;
    int third = c.minor ? 3 : 4;
    // Bass in eighths: root, octave and fifth.
    const int bassPattern[8] = {0, 0, 7, 0, 12, 0, 7, 0};
    const int drivingPattern[8] = {0, 12, 0, 12, 0, 12, 7, 12};
    for (int e = 0; e < 8; ++e) {
      int offset = driving ? drivingPattern[e] : bassPattern[e];
      addNote(song, Wave::Triangle, c.root + offset, b0 + e * 0.5, 0.45, 0.5f);
    }
    // A soft arpeggio two octaves up in sixteenths.
    const int tones[4] = {0, third, 7, 12};
    for (int s = 0; s < 16; ++s) {
      addNote(song, Wave::Pulse25, c.root + 24 + tones[s % 4], b0 + s * 0.25, 0.2, driving ? 0.07f : 0.06f);
    }
  }
}

void addBeat(Song& song, int bars, bool driving, uint32_t seed) {
  Rng rng(seed);
  for (int bar = 0; bar < bars; ++bar) {
    double b0 = bar * 4.0;
    for (int beat = 0; beat < 4; ++beat) {
      if (driving || beat % 2 == 0) addDrum(song, Drum::Kick, b0 + beat, 0.8f, rng);
      if (beat % 2 == 1) addDrum(song, Drum::Snare, b0 + beat, 0.35f, rng);
    }
    int hats = driving ? 16 : 8;
    for (int h = 0; h < hats; ++h) {
      double at = b0 + h * (4.0 / hats);
      if (!driving && h % 2 == 0) continue;  // the menu's hats only on the off-beats
      addDrum(song, Drum::Hat, at, driving ? 0.22f : 0.28f, rng);
    }
  }
}

// Rounds off the squares' edges, around the loop twice so the filter's state wraps too.
void smoothLoop(std::vector<float>& buffer, float amount) {
  float state = 0.0f;
  std::vector<float> out(buffer.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < buffer.size(); ++i) {
      state += amount * (buffer[i] - state);
      out[i] = state;
    }
  }
  buffer = std::move(out);
}

AudioClipData render(Song& song) {
  smoothLoop(song.buffer, 0.55f);
  normalise(song.buffer, 0.85f);
  AudioClipData clip;
  clip.loop = true;
  clip.samples = std::move(song.buffer);
  return clip;
}
}  // namespace

AudioClipData menuMusic() {
  Song song{musicSamplesPerBeat(MENU_MUSIC_BPM), {}};  // 10500 samples per beat
  song.buffer.assign(static_cast<size_t>(musicLoopSamples(MENU_MUSIC_BPM)), 0.0f);
  addHarmony(song, {{48, false}, {43, false}, {45, true}, {41, false}, {48, false}, {43, false}, {41, false}, {43, false}}, false);
  addMelody(song, Wave::Pulse50,
            "E5 - G5 E5 C6 - G5 - | D5 - G5 D5 B5 - G5 - | C5 - E5 C5 A5 - G5 E5 | F5 - A5 F5 C6 - A5 - |"
            "G5 - E5 G5 C6 - E6 D6 | B5 - G5 B5 D6 - B5 - | A5 - F5 A5 C6 - A5 G5 | F5 - D5 B4 D5 - . .",
            0.16f);
  addBeat(song, 8, false, 501);
  return render(song);
}

AudioClipData raceMusic() {
  Song song{musicSamplesPerBeat(RACE_MUSIC_BPM), {}};  // 9000 samples per beat
  song.buffer.assign(static_cast<size_t>(musicLoopSamples(RACE_MUSIC_BPM)), 0.0f);
  addHarmony(song, {{45, true}, {41, false}, {48, false}, {43, false}, {45, true}, {41, false}, {43, false}, {40, false}}, true);
  addMelody(song, Wave::Pulse50,
            "A5 . A5 C6 E6 . D6 C6 | A5 . A5 C6 F6 . E6 C6 | G5 . G5 C6 E6 . D6 C6 | B5 . D6 . G6 - . . |"
            "E6 - D6 C6 A5 - C6 D6 | F6 - E6 C6 A5 - C6 E6 | D6 - B5 G5 D6 - G6 - | G#6 - E6 B5 G#5 - B5 .",
            0.14f);
  addBeat(song, 8, true, 502);
  return render(song);
}

}  // namespace art

/*
 * Checks the synthesised sounds by measuring their samples rather than comparing them with stored
 * recordings. The tests share clips through a cache, then look at length, loudness, offset, loop
 * joins, pitch and silence. Repeatability is tested by generating the sounds afresh and comparing
 * them with the cached ones. The remaining tests cover sample counts, an unknown name and the
 * conversion to 16-bit integers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "content/art/audio_clip.h"
#include "platform/core/log.h"

namespace art {
namespace {

// Synthesises a clip on first use and keeps it for the rest of the run. References stay valid as
// more clips are added because std::map does not move its elements. The result is dereferenced
// unchecked, so the name must be one that generateSound knows.
const AudioClipData& clip(const std::string& name) {
  static std::map<std::string, AudioClipData> made;
  auto it = made.find(name);
  if (it == made.end()) it = made.emplace(name, *generateSound(name)).first;
  return it->second;
}

// Root mean square level of the samples in [from, to). The end is clamped to the clip, and an
// empty or reversed range gives 0 instead of dividing by zero.
double rms(const std::vector<float>& s, size_t from, size_t to) {
  double sum = 0;
  to = std::min(to, s.size());
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? std::sqrt(sum / (to - from)) : 0.0;
}

size_t at(double seconds) { return static_cast<size_t>(seconds * SAMPLE_RATE); }

TEST(Sounds, EachHasItsLengthIsAudibleAndDoesNotClip) {
  struct Case {
    const char* name;
    double seconds;
    bool loop;
  };
  const Case cases[] = {{"brake", 0.6, false},     {"countDown", 8.0, false},        {"engine", 1.0, true},
                        {"getItem", 0.6, false},   {"menuMusic", 32 * 60.0 / 126, true}, {"raceMusic", 32 * 60.0 / 147, true}};
  ASSERT_EQ(soundNames().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AudioClipData& a = clip(c.name);
    EXPECT_EQ(a.sampleRate, SAMPLE_RATE);
    // A clip holds a whole number of samples, so a length such as 32 * 60 / 126, about 15.238 s,
    // can only be met to within a sample or so.
    EXPECT_NEAR(a.lengthSeconds(), c.seconds, 1.5 / SAMPLE_RATE);
    EXPECT_EQ(a.loop, c.loop);
    float peak = 0;
    double mean = 0;
    for (float s : a.samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
      mean += s;
    }
    EXPECT_LE(peak, 0.95f);
    // The countdown is silent between its beeps, which pulls down its average level, so it gets a
    // lower floor.
    EXPECT_GT(rms(a.samples, 0, a.samples.size()), c.name == std::string("countDown") ? 0.03 : 0.1);
    EXPECT_LT(std::fabs(mean / a.samples.size()), 0.05);  // no offset that would thump at start
    // Loops are left out because their ends need to meet each other, not fade to silence.
    if (!c.loop) {
      EXPECT_LT(std::fabs(a.samples.front()), 0.05f);
      EXPECT_LT(std::fabs(a.samples.back()), 0.01f);  // ends in silence: no click when it stops
    }
  }
}

// How far the signal jumps at the loop point, against how far it jumps between neighbouring
// samples anywhere else (the 99th percentile), for the value and for the slope.
TEST(Sounds, LoopsJoinTheirEndToTheirStartSmoothly) {
  for (const char* name : {"engine", "menuMusic", "raceMusic"}) {
    SCOPED_TRACE(name);
    const std::vector<float>& s = clip(name).samples;
    size_t n = s.size();
    std::vector<float> steps, bends;
    for (size_t i = 1; i + 1 < n; ++i) {
      steps.push_back(std::fabs(s[i + 1] - s[i]));
      // The second difference: zero on a straight line, large where the slope changes suddenly.
      bends.push_back(std::fabs(s[i + 1] - 2 * s[i] + s[i - 1]));
    }
    std::sort(steps.begin(), steps.end());
    std::sort(bends.begin(), bends.end());
    float stepP99 = steps[steps.size() * 99 / 100], bendP99 = bends[bends.size() * 99 / 100];
    // One step crosses the join, but two bends do: one centred on the last sample and one on the
    // first.
    EXPECT_LE(std::fabs(s[0] - s[n - 1]), stepP99);
    EXPECT_LE(std::fabs(s[0] - 2 * s[n - 1] + s[n - 2]), bendP99);
    EXPECT_LE(std::fabs(s[1] - 2 * s[0] + s[n - 1]), bendP99);
  }
}

TEST(Sounds, EngineHumsSteadilyAtItsBaseFrequency) {
  // The game sets the engine's pitch from the speed, which only sounds right if the clip has
  // one steady fundamental: the signal one base period later must look like itself.
  const std::vector<float>& s = clip("engine").samples;
  size_t lag = static_cast<size_t>(std::lround(SAMPLE_RATE / ENGINE_BASE_HZ));
  double same = 0, energy = 0, shifted = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // The index wraps because the clip loops, so the last period is compared with the first.
    // Divided by the energy, a perfect repeat gives 1.
    same += double(s[i]) * s[(i + lag) % s.size()];
    energy += double(s[i]) * s[i];
    shifted += double(s[i]) * s[(i + lag / 2) % s.size()];
  }
  EXPECT_GT(same / energy, 0.8);
  // Half a period later the match must be clearly worse. Otherwise a tone repeating twice as fast
  // would also pass the check above.
  EXPECT_LT(shifted / energy, same / energy - 0.3);
}

TEST(Sounds, CountdownBeepsOncePerDigitAndGoesHigherAtTheStart) {
  const std::vector<float>& s = clip("countDown").samples;
  for (int digit = 0; digit < 3; ++digit) {
    double t = digit * COUNTDOWN_DIGIT_SECONDS;
    EXPECT_GT(rms(s, at(t), at(t + 0.15)), 0.2) << "beep of digit " << 3 - digit;
    // The window opens 0.4 s after the beep starts, leaving time for it to die away, and closes
    // 0.05 s before the next one.
    EXPECT_LT(rms(s, at(t + 0.4), at(t + COUNTDOWN_DIGIT_SECONDS - 0.05)), 1e-4) << "quiet after " << 3 - digit;
  }
  EXPECT_GT(rms(s, at(COUNTDOWN_GO_SECONDS), at(COUNTDOWN_GO_SECONDS + 0.3)), 0.2);
  EXPECT_LT(rms(s, at(COUNTDOWN_GO_SECONDS - 2.0), at(COUNTDOWN_GO_SECONDS - 0.05)), 1e-4);
  EXPECT_FLOAT_EQ(COUNTDOWN_GO_SECONDS, 3 * COUNTDOWN_DIGIT_SECONDS);
  EXPECT_GT(COUNTDOWN_CLIP_SECONDS, COUNTDOWN_GO_SECONDS);
  // Counts sign changes over 0.15 s as a rough pitch measure: a pure 440 Hz tone changes sign
  // about 132 times. The go signal must have over one and a half times as many as the first beep.
  auto crossings = [&](double t0) {
    int c = 0;
    for (size_t i = at(t0) + 1; i < at(t0 + 0.15); ++i) c += (s[i - 1] < 0) != (s[i] < 0);
    return c;
  };
  EXPECT_GT(crossings(COUNTDOWN_GO_SECONDS), crossings(0.0) * 3 / 2);
}

TEST(Sounds, AreTheSameEveryRun) {
  for (const std::string& name : soundNames()) EXPECT_EQ(generateSound(name)->samples, clip(name).samples) << name;
}

// Headless runs time their sounds by these counts instead of synthesising them.
TEST(Sounds, SampleCountsAreTheGeneratedLengthsWithoutSynthesis) {
  for (const std::string& name : soundNames()) EXPECT_EQ(soundSampleCount(name), clip(name).samples.size()) << name;
  EXPECT_EQ(soundSampleCount("noSuchSound"), 0u);
}

TEST(Sounds, UnknownNameIsLoggedAndGivesNothing) {
  int lines = 0;
  Debug::setEcho(false);
  int id = Debug::addListener([&](std::string_view l) { lines += l.find("noSuchSound") != std::string_view::npos; });
  EXPECT_FALSE(generateSound("noSuchSound").has_value());
  Debug::removeListener(id);
  Debug::setEcho(true);
  EXPECT_EQ(lines, 1);
}

TEST(Sounds, SixteenBitSamplesSpanTheFullRangeAndSaturate) {
  AudioClipData a;
  a.samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -3.0f};
  // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. 0.5 becomes 16383.5 and
  // rounds to 16384, and values beyond the range stop at the limits.
  std::vector<int16_t> expected = {0, 32767, -32767, 16384, 32767, -32767};
  EXPECT_EQ(a.toInt16(), expected);
}

}  // namespace
}  // namespace art

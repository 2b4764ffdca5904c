/*
 * Plays generated clips through the shared mixer with no sound device, so time moves only when a
 * test says so. A source from the fixture gets a clip and is started, then advance() moves
 * playback on by seconds or mix() fills a buffer to inspect. The engine is reset around each test,
 * so no source carries over into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace {
std::shared_ptr<AudioClip> tone(float seconds, int rate = 1000) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  // At the default rate, half a second gives 500 samples with a peak of at most 0.5.
  for (int i = 0; i < static_cast<int>(seconds * rate); ++i) clip->samples.push_back(std::sin(i * 0.3f) * 0.5f);
  return clip;
}

class Audio : public ::testing::Test {
 protected:
  void SetUp() override { Engine::instance().resetAll(); }
  void TearDown() override { Engine::instance().resetAll(); }
  AudioSource& source() { return Engine::instance().scene().createObject("s").addComponent<AudioSource>(); }
};
}  // namespace

TEST_F(Audio, HeadlessPlaybackEndsAfterTheClipsLength) {
  AudioSource& s = source();
  s.setClip(tone(0.5f));
  s.play();
  AudioMixer::instance().advance(0.4f);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.4f, 1e-3f);
  AudioMixer::instance().advance(0.2f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(Audio, LoopsKeepPlayingAndPitchSpeedsThemUp) {
  AudioSource& s = source();
  s.setClip(tone(0.5f));
  s.setLoop(true);
  s.setPitch(2.0f);
  s.play();
  AudioMixer::instance().advance(0.6f);  // 1.2 s of clip at double speed
  EXPECT_TRUE(s.isPlaying());
  // Two full passes of the 0.5 s clip take 1.0 s of the 1.2 s, which leaves 0.2 s into the third.
  EXPECT_NEAR(s.time(), 0.2f, 1e-3f);
}

TEST_F(Audio, NothingPlaysWithoutAClipAndStopRewinds) {
  AudioSource& s = source();
  s.play();
  EXPECT_FALSE(s.isPlaying());
  s.setClip(tone(1.0f));
  s.play();
  AudioMixer::instance().advance(0.3f);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

TEST_F(Audio, MixerScalesByVolumeAndStaysInRange) {
  AudioSource& a = source();
  AudioSource& b = source();
  auto loud = std::make_shared<AudioClip>();
  loud->sampleRate = 100;
  loud->samples.assign(100, 1.0f);
  a.setClip(loud);
  b.setClip(loud);
  a.setVolume(1.0f);
  b.setVolume(1.0f);
  a.play();
  b.play();
  float out[10];
  AudioMixer::instance().mix(out, 10, 100);
  // Two full-scale sources add up to 2, and tanh(2) is about 0.96: loud, but within range without
  // hard clipping.
  for (float v : out) {
    EXPECT_LE(v, 1.0f);
    EXPECT_GT(v, 0.9f);
  }
  b.setVolume(0.0f);
  a.setVolume(0.25f);
  AudioMixer::instance().mix(out, 10, 100);
  EXPECT_NEAR(out[0], std::tanh(0.25f), 1e-5f);
}

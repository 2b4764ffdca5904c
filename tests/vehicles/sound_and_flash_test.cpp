// The race's sound effects at the player's volume, and the pick-up flash.
#include <gtest/gtest.h>

#include "vehicle_fixture.h"

using RaceSounds = VehicleTest;

TEST_F(RaceSounds, VolumesFollowTheSoundSetting) {
  settings().setSoundVolume(50);
  SoundManager& sounds = makeSoundManager();
  sounds.playCountDown();
  sounds.playBrake();
  sounds.playEngine();
  sounds.playItem();
  // The countdown plays at half the setting: 50 gives 0.5 for the other three sources and 0.25
  // here.
  EXPECT_FLOAT_EQ(sounds.countDown->volume(), 0.25f);
  for (AudioSource* s : {sounds.brake, sounds.engine, sounds.getItem}) {
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  }
  sounds.stopEngine();
  EXPECT_FALSE(sounds.engine->isPlaying());
}

TEST_F(RaceSounds, APlayRequestWhilePlayingIsIgnoredAndTheVolumeIsReadAnew) {
  // The half-second clip sets the timing: 10 frames put it at about 0.2 s, and 20 more take it
  // past its end. Until then a second request changes neither position nor volume, so the volume
  // stays at the 0.4 of the first; the request after the end picks up 80.
  SoundManager& sounds = makeSoundManager(0.5f);
  settings().setSoundVolume(40);
  sounds.playItem();
  frames(10);
  float position = sounds.getItem->time();
  ASSERT_GT(position, 0.1f);
  settings().setSoundVolume(80);
  sounds.playItem();
  EXPECT_FLOAT_EQ(sounds.getItem->time(), position) << "not restarted";
  EXPECT_FLOAT_EQ(sounds.getItem->volume(), 0.4f);
  frames(20);  // the clip ends
  ASSERT_FALSE(sounds.getItem->isPlaying());
  sounds.playItem();
  EXPECT_FLOAT_EQ(sounds.getItem->volume(), 0.8f);
}

TEST_F(RaceSounds, MissingSourcesAreSkipped) {
  // No source is assigned here, so each call has to return without touching its null pointer.
  SoundManager& sounds = scene().createObject("Silent").addComponent<SoundManager>();
  sounds.playBrake();
  sounds.playCountDown();
  sounds.playEngine();
  sounds.playItem();
  sounds.stopEngine();
  sounds.setEngineSpeed(1);
  EXPECT_EQ(sounds.engine, nullptr);
}

TEST_F(RaceSounds, EngineFollowsTheCarsSpeed) {
  settings().setSoundVolume(100);
  SoundManager& sounds = makeSoundManager(5);
  sounds.setEngineSpeed(1);
  EXPECT_FLOAT_EQ(sounds.engine->pitch(), 1.0f) << "not playing: untouched";
  sounds.playEngine();
  // The pitch is 0.7 + 1.1 * rate with the rate held to 0..1.5, the volume 0.5 + 0.5 * rate capped
  // at 1. From 1 to 1.5 the pitch therefore still climbs, to 2.35, while the volume stays full.
  const struct { float rate, pitch, volume; } cases[] = {
      {0, 0.7f, 0.5f}, {0.5f, 1.25f, 0.75f}, {1, 1.8f, 1}, {1.5f, 2.35f, 1}, {3, 2.35f, 1}, {-1, 0.7f, 0.5f},
  };
  for (const auto& c : cases) {
    sounds.setEngineSpeed(c.rate);
    EXPECT_NEAR(sounds.engine->pitch(), c.pitch, 1e-5f) << c.rate;
    EXPECT_NEAR(sounds.engine->volume(), c.volume, 1e-5f) << c.rate;
  }
  // setEngineSpeed applies the sound setting on each call, so a change reaches an engine that is
  // already playing.
  settings().setSoundVolume(50);
  sounds.setEngineSpeed(1);
  EXPECT_FLOAT_EQ(sounds.engine->volume(), 0.5f);
}

TEST_F(RaceSounds, DrivingCarSetsTheEnginePitch) {
  makeGround();
  SoundManager& sounds = makeSoundManager(60);
  CarData& car = makePlayerCar();
  // The engine must be playing before the drive, since setEngineSpeed leaves a stopped source
  // alone; the 60 s clip outlasts the run.
  sounds.playEngine();
  frames(10);
  float idle = sounds.engine->pitch();
  car.runningForward();
  simulate(4);
  EXPECT_NEAR(idle, SoundManager::ENGINE_IDLE_PITCH, 0.01f);
  EXPECT_GT(sounds.engine->pitch(), idle + 0.3f);
}

class PickUpFlash : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    makeGround();
    car = &makePlayerCar();
    // Read after makePlayerCar has sent initCar. The frame that follows lets the new components
    // start before a test looks at them.
    flash = car->lightBlast;
    frames(1);
  }
  CarData* car = nullptr;
  LightBlastController* flash = nullptr;
};

TEST_F(PickUpFlash, StartsStoppedAtTriplePlaybackSpeed) {
  ASSERT_NE(flash, nullptr);
  for (ParticleSystem* p : {flash->holyBlast, flash->glow, flash->ray, flash->sparkles, flash->ring}) {
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isStopped());
    // The fixture sets the effects' length but not their speed, so the 3 comes from the
    // controller.
    EXPECT_FLOAT_EQ(p->simulationSpeed, 3);
  }
}

TEST_F(PickUpFlash, PlaysFourEffectsOnceAndIsNotRestartedWhileRunning) {
  flash->activate();
  for (ParticleSystem* p : {flash->holyBlast, flash->glow, flash->sparkles, flash->ring}) EXPECT_TRUE(p->isPlaying());
  EXPECT_TRUE(flash->ray->isStopped());
  frames(3);
  float into = flash->holyBlast->time();
  ASSERT_GT(into, 0);
  flash->activate();
  EXPECT_FLOAT_EQ(flash->holyBlast->time(), into) << "a second pick-up shows no second flash";
  // At triple speed 2 s advance an effect by 6 s, well past its 1 s duration plus 0.5 s particle
  // lifetime.
  simulate(2);  // one-shot effects end on their own
  ASSERT_TRUE(flash->holyBlast->isStopped());
  flash->activate();
  EXPECT_TRUE(flash->holyBlast->isPlaying());
  EXPECT_FLOAT_EQ(flash->holyBlast->time(), 0);
}

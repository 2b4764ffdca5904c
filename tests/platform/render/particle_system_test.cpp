/*
 * Drives a particle system through emission, playback states, looping and colour fading, and
 * checks particle counts and the system's clock. A helper builds a system with known settings;
 * tests then adjust fields and advance it either with fixture frames, which follow the global time
 * scale, or directly with simulate(). Fifty frames make one second, so expected counts follow from
 * rate times elapsed time.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  // The 10 s lifetime outlasts the spans tested with it, so at these defaults the particle count
  // equals the number emitted. Tests that need particles to die shorten it themselves.
  ParticleSystem& make(bool playOnAwake = true) {
    GameObject& o = scene().createObject("Effect");
    // Settings are read at awake, so add inactive, set, then show.
    o.setActive(false);
    ParticleSystem& ps = o.addComponent<ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.emissionRate = 10;
    ps.startLifetime = 10;
    ps.duration = 5;
    o.setActive(true);
    return ps;
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateInScaledTime) {
  ParticleSystem& ps = make();
  EXPECT_TRUE(ps.isPlaying());
  frames(50);  // one second
  EXPECT_NEAR(ps.particleCount(), 10, 1);
  EXPECT_NEAR(ps.time(), 1.0f, 1e-3f);
  Time::setTimeScale(0.0f);
  frames(50);
  const int atOneSecond = ps.particleCount();
  frames(50);
  EXPECT_EQ(ps.particleCount(), atOneSecond) << "time scale 0 freezes emission";
  EXPECT_NEAR(ps.time(), 1.0f, 1e-3f);
  Time::setTimeScale(0.5f);
  // Fifty frames at half scale add 0.5 s, so 5 more particles join the first 10.
  frames(50);
  EXPECT_NEAR(ps.particleCount(), 15, 1);
  EXPECT_NEAR(ps.time(), 1.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesTimeAndMotion) {
  ParticleSystem& ps = make();
  ps.simulationSpeed = 3;
  ps.startSpeed = 2;
  // With no cone and no radius, particles leave one point straight along forward, so position.z is
  // the distance flown.
  ps.coneAngle = 0;
  ps.shapeRadius = 0;
  frames(25);  // half a second of game time
  // 25 frames of 0.02 s at speed 3 make 1.5 s of simulation, and 15 particles at 10 per second.
  EXPECT_NEAR(ps.time(), 1.5f, 1e-3f);
  EXPECT_NEAR(ps.particleCount(), 15, 1);
  // The first particle was due after 0.1 s of simulation, so it has flown about 1.4 s at
  // 2 units/s along forward.
  float farthest = 0;
  for (const auto& p : ps.particles()) farthest = std::max(farthest, p.position.z);
  EXPECT_NEAR(farthest, 2.8f, 0.1f);
}

TEST_F(ParticleSystemTest, OneShotEndsStoppedAfterItsLastParticleDies) {
  ParticleSystem& ps = make(false);
  EXPECT_TRUE(ps.isStopped());
  ps.loop = false;
  ps.duration = 0.5f;
  ps.startLifetime = 0.3f;
  ps.emissionRate = 0;
  ps.bursts = {{0.0f, 12}};
  ps.play();
  frames(1);
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_TRUE(ps.isPlaying());
  // Together with the first frame this is 0.52 s, past both the 0.5 s cycle and the 0.3 s
  // lifetime. The system stops by itself once both have run out.
  frames(25);  // past the cycle: no longer emitting, particles gone
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isStopped());
  // A flash asked for again starts from the beginning.
  ps.setTime(0);
  ps.play();
  frames(1);
  EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsParticlesFinish) {
  ParticleSystem& ps = make();
  ps.startLifetime = 0.5f;
  frames(20);
  const int alive = ps.particleCount();
  ASSERT_GT(alive, 0);
  ps.stop();
  // Stopped and alive are separate states: stopping rewinds the clock at once, while existing
  // particles live on.
  EXPECT_TRUE(ps.isStopped());
  EXPECT_EQ(ps.time(), 0.0f);
  frames(1);
  EXPECT_LE(ps.particleCount(), alive);
  EXPECT_TRUE(ps.isAlive());
  // 0.6 s exceeds the 0.5 s lifetime, so even the youngest particle is gone.
  frames(30);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleSystemTest, PauseHoldsEverything) {
  ParticleSystem& ps = make();
  frames(10);
  ps.pause();
  const int n = ps.particleCount();
  const float t = ps.time();
  frames(10);
  EXPECT_TRUE(ps.isPaused());
  EXPECT_EQ(ps.particleCount(), n);
  // Exact equality is intended, as a paused clock must not advance at all.
  EXPECT_EQ(ps.time(), t);
  ps.play();
  frames(10);
  EXPECT_GT(ps.particleCount(), n);
}

TEST_F(ParticleSystemTest, LoopingWrapsTimeAndFiresBurstsEveryCycle) {
  ParticleSystem& ps = make();
  ps.duration = 1;
  ps.emissionRate = 0;
  ps.bursts = {{0.5f, 4}};
  frames(130);  // 2.6 cycles
  // Bursts fall at 0.5, 1.5 and 2.5 s, giving 3 * 4 particles, and 2.6 s wraps to 0.6.
  EXPECT_EQ(ps.particleCount(), 12);
  EXPECT_NEAR(ps.time(), 0.6f, 1e-3f);
  // One long step still fires the burst of every cycle it crosses.
  ps.clear();
  // A step of three whole cycles crosses the burst time three times wherever in the cycle it
  // starts.
  ps.simulate(3.0f);
  EXPECT_EQ(ps.particleCount(), 12);
}

TEST_F(ParticleSystemTest, NeverExceedsMaxParticles) {
  ParticleSystem& ps = make();
  ps.maxParticles = 7;
  // emit() acts at once, without a frame, and the 13 particles over the limit are dropped.
  ps.emit(20);
  EXPECT_EQ(ps.particleCount(), 7);
}

TEST_F(ParticleSystemTest, ParticlesFadeTowardsTheEndColour) {
  ParticleSystem& ps = make();
  ps.startColor = {1, 0, 0, 1};
  ps.endColor = {0, 0, 1, 0};
  ps.startLifetime = 1;
  ps.emissionRate = 0;
  ps.emit(1);
  // Half of the 1 s lifetime puts the colour midway between start and end, with the particle still
  // alive to be read.
  ps.simulate(0.5f);
  ASSERT_EQ(ps.particleCount(), 1);
  const Color c = ps.particles()[0].color;
  EXPECT_NEAR(c.r, 0.5f, 1e-3f);
  EXPECT_NEAR(c.b, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
}

}  // namespace

/*
 * Emits, moves and removes particles, all in simulate(), which update() feeds with scaled frame
 * time. Each step first ages the live particles and then spawns new ones, so a newborn is not aged
 * in the step that made it. Bursts, the steady rate and outside callers all go through emit() to
 * spawn(), where maxParticles is enforced. A one-shot cycle first sets cycleDone_, which ends
 * emission, and the state turns Stopped once the last particle is gone.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {
constexpr float kGravity = 9.81f;

Color lerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::update() { simulate(Time::deltaTime() * std::max(simulationSpeed, 0.0f)); }

void ParticleSystem::play() {
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing && !cycleDone_) return;
  // After a one-shot has fully died out cycleDone_ is false again, so the time test is what
  // rewinds it. An earlier time chosen with setTime() is kept.
  if (cycleDone_ || time_ >= duration) time_ = 0;
  state_ = State::Playing;
  cycleDone_ = false;
  delayLeft_ = std::max(startDelay, 0.0f);
  emitCarry_ = 0;
}

// Live particles stay in the list, and simulate() goes on ageing them because only Paused holds it
// back.
void ParticleSystem::stop() {
  state_ = State::Stopped;
  cycleDone_ = false;
  time_ = 0;
  emitCarry_ = 0;
}

void ParticleSystem::pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::setTime(float seconds) {
  time_ = std::clamp(seconds, 0.0f, std::max(duration, 0.0f));
  emitCarry_ = 0;
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && !cycleDone_; }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn();
}

float ParticleSystem::random01() {
  if (!seeded_) {
    // Xorshift never leaves 0, so a seed of 0 becomes 1. The seed is read once, at the first draw;
    // changing randomSeed later has no effect.
    rng_ = randomSeed ? randomSeed : 1u;
    seeded_ = true;
  }
  // xorshift32: cosmetic randomness kept apart from the game's seeded generator.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, so the result reaches 0 but never 1.
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::spawn() {
  // A particle refused here is dropped, not owed for later.
  if (static_cast<int>(particles_.size()) >= std::max(maxParticles, 0)) return;
  Vector3 dir, origin;
  if (shape == Shape::Sphere) {
    // Uniform direction, origin at a random depth inside the radius.
    float z = random01() * 2.0f - 1.0f, a = random01() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    dir = {r * std::cos(a), r * std::sin(a), z};
    // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius.
    origin = dir * (shapeRadius * std::cbrt(random01()));
  } else {
    float spread = std::clamp(coneAngle, 0.0f, 89.0f) * Mathf::Deg2Rad;
    // The square root spreads origins evenly over the disc, and the same t sets the tilt, so
    // particles from the rim lean out the most.
    float a = random01() * 2.0f * Mathf::PI, t = std::sqrt(random01());
    float tilt = spread * t;
    dir = {std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt)};
    origin = Vector3{std::cos(a), std::sin(a), 0} * (shapeRadius * t);
  }
  Particle p;
  p.position = origin;
  p.velocity = dir * startSpeed;
  if (worldSpace) {
    const Transform& tr = transform();
    Quaternion rot = tr.rotation();
    // Scale applies to the origin only; the speed keeps startSpeed whatever the object's size.
    p.position = tr.position() + rot * Vector3::scale(origin, tr.lossyScale());
    p.velocity = rot * p.velocity;
  }
  p.color = startColor;
  p.size = startSize;
  p.lifetime = std::max(startLifetime, 1e-3f);
  particles_.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
  if (state_ == State::Paused || seconds <= 0) return;

  // Age and move the live particles.
  const Vector3 fall{0, -kGravity * gravityModifier * seconds, 0};
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += fall;
    p.position += p.velocity * seconds;
    float t = std::min(p.age / p.lifetime, 1.0f);
    p.color = lerpColor(startColor, endColor, t);
    p.size = startSize * (1.0f + (endSizeFactor - 1.0f) * t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (state_ == State::Playing && !cycleDone_) {
    float left = seconds;
    if (delayLeft_ > 0) {
      float used = std::min(delayLeft_, left);
      delayLeft_ -= used;
      left -= used;
    }
    const float cycle = std::max(duration, 1e-3f);
    // Walk the step cycle by cycle, so a long step still fires every burst once per cycle.
    while (left > 0 && !cycleDone_) {
      float step = std::min(left, cycle - time_);
      float from = time_, to = time_ + step;
      // The start of a step counts and its end does not, so a burst on the border of two steps
      // fires once. One set exactly at the cycle's end fires as the cycle closes.
      for (const Burst& b : bursts)
        if (b.time >= from && (b.time < to || (to >= cycle && b.time <= cycle))) emit(b.count);
      // At 10 per second a step of 0.25 s owes 2.5: two spawn now and 0.5 carries over.
      emitCarry_ += std::max(emissionRate, 0.0f) * step;
      int n = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(n);
      emit(n);
      time_ = to;
      left -= step;
      if (time_ >= cycle) {
        if (loop) {
          time_ = 0;
        } else {
          time_ = cycle;
          cycleDone_ = true;
        }
      }
      if (step <= 0) break;
    }
  }
  if (state_ == State::Playing && cycleDone_ && particles_.empty()) {
    state_ = State::Stopped;
    cycleDone_ = false;
  }
}

#pragma once
// Emitted sprites (sparks, flashes, smoke) drawn as camera-facing quads. The simulation runs
// in update() on scaled game time times simulationSpeed, so it freezes at time scale 0 and
// runs the same headless; only drawing needs GL.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

class ParticleSystem : public Component {
 public:
  struct Burst {
    float time = 0;  // seconds into the cycle
    int count = 10;
  };
  struct Particle {
    Vector3 position;  // world space, or the object's space when !worldSpace
    Vector3 velocity;  // units per second
    Color color;
    float size = 1;        // world units, edge of the quad
    float age = 0;         // seconds lived
    float lifetime = 1;    // seconds it lives
  };
  enum class Shape {
    Cone,    // out of the object's forward axis, within coneAngle
    Sphere,  // every direction, from inside shapeRadius
  };
  enum class BlendMode { Additive, Alpha };

  // Scene-editor settings.
  float duration = 5.0f;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;  // seconds before the first emission
  float startLifetime = 1.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  // Speed of the simulation: 2 runs twice as fast ("playback speed").
  float simulationSpeed = 1.0f;
  float emissionRate = 10.0f;  // particles per second of simulation
  std::vector<Burst> bursts;
  int maxParticles = 1000;
  float gravityModifier = 0.0f;  // 1 = world gravity, 9.81 down
  Shape shape = Shape::Cone;
  float coneAngle = 25.0f;   // degrees
  float shapeRadius = 0.5f;  // units
  bool worldSpace = true;
  // Over its lifetime a particle fades to endColor and grows to startSize * endSizeFactor.
  Color endColor{1, 1, 1, 0};
  float endSizeFactor = 1.0f;
  BlendMode blendMode = BlendMode::Additive;
  std::shared_ptr<Texture> texture;  // nullptr: a soft round spot
  uint32_t randomSeed = 1;

  // Control. play() restarts a stopped system from time 0 and resumes a paused one; stop()
  // ends emission and lets the live particles finish; clear() removes the live particles.
  void play();
  void stop();
  void pause();
  void clear();
  // Adds count particles at once, whatever the state.
  void emit(int count);
  // Advances the simulation by seconds of simulation time (already scaled).
  void simulate(float seconds);

  // Playing: emitting or, after a one-shot cycle ended, waiting for its particles to die.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Stopped by stop(), or a one-shot cycle ended and its last particle died; also before the
  // first play() unless playOnAwake.
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const;
  // Playing or still showing particles.
  bool isAlive() const { return isPlaying() || !particles_.empty(); }

  // Seconds into the current cycle.
  float time() const { return time_; }
  void setTime(float seconds);

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void awake() override;
  void update() override;

 private:
  enum class State { Stopped, Playing, Paused };
  void spawn();
  float random01();

  State state_ = State::Stopped;
  float time_ = 0;        // in the cycle
  float delayLeft_ = 0;
  float emitCarry_ = 0;   // fraction of a particle owed to the rate
  bool cycleDone_ = false;
  uint32_t rng_ = 1;
  bool seeded_ = false;
  std::vector<Particle> particles_;
};

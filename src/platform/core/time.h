#pragma once
// The game clock. Scaled time stops at time scale 0 and runs at a fifth at 0.2; fixed steps
// are 0.02 s of scaled time. Inside fixedUpdate, deltaTime() is the fixed step.

class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // Longest frame the clock accepts; a longer stall (a debugger, a slow load) is cut to this.
  static constexpr float kMaximumDeltaTime = 0.1f;

  static float deltaTime();
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  // Scaled seconds since the process started.
  static float time();
  // Scaled seconds since the current scene was loaded.
  static float timeSinceLevelLoad();
  // Real seconds since start-up, whatever the time scale.
  static float realtimeSinceStartup();
  static float timeScale();
  static void setTimeScale(float scale);
  static int frameCount();

  // For the engine's frame loop only.
  struct Control {
    static void beginFrame(float realDeltaSeconds);
    static void beginFixedStep();
    static void endFixedStep();
    static void sceneLoaded();
    static void reset();
  };
};

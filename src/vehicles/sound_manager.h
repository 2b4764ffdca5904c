#pragma once
// The race's four sound effects, played at the player's sound volume. A play request while
// the sound plays is ignored; the volume is read anew at each request.
#include "platform/core/component.h"

class AudioSource;

class SoundManager : public Component {
 public:
  static constexpr float COUNT_DOWN_VOLUME = 0.5f;  // share of the sound volume
  // Engine pitch at standstill and the pitch gained at top speed.
  static constexpr float ENGINE_IDLE_PITCH = 0.7f;
  static constexpr float ENGINE_PITCH_RANGE = 1.1f;
  // Share of the sound volume the engine keeps at standstill.
  static constexpr float ENGINE_IDLE_VOLUME = 0.5f;

  // Set by the scene builder; any may be absent.
  AudioSource* brake = nullptr;
  AudioSource* countDown = nullptr;
  AudioSource* engine = nullptr;
  AudioSource* getItem = nullptr;

  void playBrake();
  void playEngine();
  void playItem();
  void playCountDown();
  void stopEngine();
  // The tyre sound ends when the brake is let go.
  void stopBrake();
  // The engine follows the player's car: speedRate is speed / top speed (above 1 on nitro).
  void setEngineSpeed(float speedRate);

  // SoundVolume of the settings / 100; 1 before the profiles are loaded.
  static float soundVolume();
};

/*
 * Starts and stops the race's sounds at the volume held in the settings, read again on each call.
 * A play request for a source that is already playing is ignored, and missing sources are skipped.
 * playEngine has to come before setEngineSpeed, which acts only on a running engine sound.
 */
#include "vehicles/sound_manager.h"

#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "profile/profile_manager.h"

namespace {
void playOnce(AudioSource* source, float volume) {
  if (!source || source->isPlaying()) return;
  source->setVolume(volume);
  source->play();
}
}  // namespace

float SoundManager::soundVolume() {
  const Settings* settings = ProfileManager::setttings.get();
  // A setting of 80 gives 0.8; without settings the sounds play at full volume.
  return settings ? settings->SoundVolume() / 100.0f : 1.0f;
}

void SoundManager::playBrake() { playOnce(brake, soundVolume()); }
void SoundManager::playEngine() { playOnce(engine, soundVolume()); }
void SoundManager::playItem() { playOnce(getItem, soundVolume()); }
void SoundManager::playCountDown() { playOnce(countDown, soundVolume() * COUNT_DOWN_VOLUME); }

void SoundManager::stopEngine() {
  if (engine) engine->stop();
}

void SoundManager::stopBrake() {
  if (brake) brake->stop();
}

void SoundManager::setEngineSpeed(float speedRate) {
  if (!engine || !engine->isPlaying()) return;
  // Nitro lifts the rate to 1.5; the pitch keeps rising with it.
  float rate = Mathf::clamp(speedRate, 0.0f, 1.5f);
  engine->setPitch(ENGINE_IDLE_PITCH + ENGINE_PITCH_RANGE * rate);
  // Loudness stops rising at rate 1, so between 1 and 1.5 only the pitch still climbs.
  float loudness = ENGINE_IDLE_VOLUME + (1.0f - ENGINE_IDLE_VOLUME) * Mathf::clamp01(rate);
  engine->setVolume(soundVolume() * loudness);
}

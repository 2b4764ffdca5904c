/*
 * Finds particle effects by child name and replays them on request. Both awake and start run the
 * lookup, which fills just the pointers that are still null, so references set beforehand are
 * kept. start also sets the playback speed and stops the effects, because activate does nothing
 * until holyBlast reports that it is stopped.
 */
#include "vehicles/light_blast_controller.h"


#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "vehicles/car_layout.h"

namespace {
ParticleSystem* findEffect(Transform& root, const char* name) {
  Transform* t = root.findDeep(name);
  return t ? t->gameObject().getComponent<ParticleSystem>() : nullptr;
}
}  // namespace

void LightBlastController::awake() { findEffects(); }

void LightBlastController::findEffects() {
  Transform& root = transform();
  if (!holyBlast) holyBlast = findEffect(root, CarLayout::HOLY_BLAST);
  if (!glow) glow = findEffect(root, CarLayout::GLOW);
  if (!ray) ray = findEffect(root, CarLayout::RAY);
  if (!sparkles) sparkles = findEffect(root, CarLayout::SPARKLES);
  if (!ring) ring = findEffect(root, CarLayout::RING);
}

void LightBlastController::start() {
  findEffects();
  for (ParticleSystem* effect : {holyBlast, glow, ray, sparkles, ring}) {
    if (!effect) continue;
    effect->simulationSpeed = PLAYBACK_SPEED;
    effect->stop();
  }
}

void LightBlastController::activate() {
  // A flash still running is not restarted; without its main effect there is nothing to show.
  if (!holyBlast || !holyBlast->isStopped()) return;
  // Rewinding comes before any play call, so the burst begins from time 0 in all its effects.
  for (ParticleSystem* effect : {holyBlast, glow, ray, sparkles, ring})
    if (effect) effect->setTime(0);
  for (ParticleSystem* effect : {holyBlast, glow, sparkles, ring})
    if (effect) effect->play();
  if (ray) ray->stop();
}

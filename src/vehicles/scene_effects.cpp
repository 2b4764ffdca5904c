/*
 * Small per-object behaviours that share no state with one another: following a target, spinning,
 * scrolling a material and setting the resolution. Apart from the one-time work in start, they
 * advance in update.
 */
#include "vehicles/scene_effects.h"

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "vehicles/camera_controller.h"
#include "vehicles/race_view.h"

void EffectController::update() {
  if (RaceView::GameState() != GAME_STATE::RUNNING || !cameraController) return;
  const Transform* target = cameraController->Target();
  if (!target) return;
  Vector3 follow = target->position();
  transform().setPosition({follow.x, transform().position().y, follow.z});
}

void Rotate::start() { transform().rotate(speed * Random::value(), Transform::Space::Self); }

void Rotate::update() { transform().rotate(speed * Time::deltaTime(), Transform::Space::Self); }

void SetScrollSpeed::update() {
  // At speed 0.5 a 0.02 s frame adds 0.01, or -0.01 when flipped; because the timer accumulates, a
  // change of speed or direction continues from the current offset without a jump.
  timer += Time::deltaTime() * speed * (flipDirection ? -1.0f : 1.0f);
  if (auto* renderer = gameObject().getComponent<MeshRenderer>(); renderer && renderer->material)
    renderer->material->setFloat(Material::kEnvTimer, timer);
}

void FixCam::start() { Screen::setResolution(800, 480, true); }

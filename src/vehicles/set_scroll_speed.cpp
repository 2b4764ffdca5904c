/*
 * Accumulates a signed timer and writes it to the material each frame; the timer advances even
 * while there is no renderer or material.
 */
#include "vehicles/set_scroll_speed.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/mesh_renderer.h"

void SetScrollSpeed::update() {
  timer += Time::deltaTime() * speed * (flipDirection ? -1.0f : 1.0f);
  if (auto* renderer = gameObject().getComponent<MeshRenderer>(); renderer && renderer->material)
    renderer->material->setFloat(Material::kEnvTimer, timer);
}

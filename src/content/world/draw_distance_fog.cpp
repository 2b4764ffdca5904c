/*
 * Each late update clamps the scene's fog distances to the far clip of the camera on the same
 * object.
 */
#include "content/world/draw_distance_fog.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

void DrawDistanceFog::lateUpdate() { apply(); }

void DrawDistanceFog::apply() {
  Camera* camera = gameObject().getComponent<Camera>();
  if (!camera) return;
  // Fully fogged a little before the far plane.
  const float reach = camera->effectiveFarClip() * 0.95f;
  RenderSettings& look = RenderSettings::of(gameObject().scene());
  look.fogEndDistance = std::min(end_, reach);
  // With a far clip of 600, map fog of 400 to 900 becomes 285 to 570.
  look.fogStartDistance = std::min(start_, look.fogEndDistance * 0.5f);
}

/*
 * Walks a scene and feeds its look, cameras, mesh renderers, particle systems and labels into one
 * ContentHash, whose value is the result. sceneSignature drives the walk, and the helpers above it
 * fold in a texture, the look and a material, sharing nothing but the hash passed to them. No
 * state is kept between calls, so the caller has to store the earlier value to compare with.
 */
#include "platform/render/scene_signature.h"

#include "platform/core/content_hash.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/text_label.h"
#include "platform/render/texture.h"

namespace {
// The pointer tells textures apart and the version tells edits of one texture apart:
// Texture::editPixels raises it, so a repainted picture counts as a change though its pointer
// stays the same. A null texture adds the pointer alone.
void addTexture(ContentHash& h, const Texture* t) {
  h.add(t);
  if (t) h.add(t->version());
}

void addLook(ContentHash& h, const RenderSettings& s) {
  h.add(s.skyTopColor), h.add(s.skyHorizonColor), h.add(s.groundColor), h.add(s.sunDiscDegrees), h.add(s.sunDiscColor);
  addTexture(h, s.skylineTexture.get());
  h.add(s.skylineDegrees), h.add(s.skylineHaze);
  addTexture(h, s.cloudTexture.get());
  h.add(s.cloudColor), h.add(s.cloudCover), h.add(s.cloudDrift);
  h.add(s.sunDirection.x), h.add(s.sunDirection.y), h.add(s.sunDirection.z);
  h.add(s.sunColor), h.add(s.sunIntensity), h.add(s.ambientLight);
  h.add(static_cast<uint64_t>(s.fog)), h.add(static_cast<uint64_t>(s.fogMode)), h.add(s.fogColor);
  h.add(s.fogStartDistance), h.add(s.fogEndDistance), h.add(s.fogDensity);
}

// Materials are changed in place, so the pointer is not enough and the values go in too.
void addMaterial(ContentHash& h, const Material* m) {
  h.add(m);
  if (!m) return;
  h.add(m->color()), h.add(m->emission());
  addTexture(h, m->mainTexture.get());
  h.add(m->textureScale), h.add(m->textureOffset), h.add(m->scrollDirection);
  h.add(static_cast<uint64_t>(m->stateKey()));
  h.add(m->getFloat(Material::kEnvTimer)), h.add(m->getFloat(Material::kGlossiness));
}
}  // namespace

uint64_t sceneSignature(Scene& scene) {
  ContentHash h;
  const RenderSettings& look = RenderSettings::of(scene);
  const std::vector<Camera*> cameras = Camera::allCameras(scene);
  h.add(static_cast<uint64_t>(cameras.size()));
  // Returns before the game time goes in, so a scene without cameras keeps its value while the
  // clock runs.
  if (cameras.empty()) {
    h.add(look.skyHorizonColor);
    return h.value();
  }
  // While game time advances the input differs each frame; a repeated value is to be expected only
  // when the clock stands still.
  h.add(Time::time());
  h.add(static_cast<uint64_t>(QualitySettings::getQualityLevel()));
  addLook(h, look);
  for (const Camera* c : cameras) {
    h.add(c->transform().localToWorld());
    h.add(c->fieldOfView), h.add(c->nearClipPlane), h.add(c->farClipPlane), h.add(c->depth);
    h.add(static_cast<uint64_t>(c->clearFlags)), h.add(c->backgroundColor), h.add(static_cast<uint64_t>(c->cullingMask));
    h.add(c->viewport.x), h.add(c->viewport.y), h.add(c->viewport.width), h.add(c->viewport.height);
    h.add(c->targetTexture.get());
  }
  for (const MeshRenderer* r : scene.findComponents<MeshRenderer>()) {
    // The flag goes in before the skip, so switching a renderer on or off counts as a change,
    // while moving a disabled one does not.
    h.add(static_cast<uint64_t>(r->enabled()));
    if (!r->enabled()) continue;
    h.add(r->mesh.get());
    if (r->mesh) h.add(r->mesh->version());
    addMaterial(h, r->material.get());
    h.add(r->drawMatrix());
  }
  for (const ParticleSystem* ps : scene.findComponents<ParticleSystem>()) {
    // Bit 0 holds the flag and the count sits above it, as the shift binds tighter than the or:
    // three particles give 7 when enabled and 6 when disabled.
    h.add(static_cast<uint64_t>(ps->enabled()) | static_cast<uint64_t>(ps->particleCount()) << 1);
    if (!ps->enabled()) continue;
    h.add(ps->transform().localToWorld());
    addTexture(h, ps->texture.get());
    for (const ParticleSystem::Particle& p : ps->particles()) {
      h.add(p.position.x), h.add(p.position.y), h.add(p.position.z), h.add(p.size), h.add(p.color);
    }
  }
  for (const TextLabel3D* label : scene.findComponents<TextLabel3D>()) {
    h.add(static_cast<uint64_t>(label->enabled()));
    if (!label->enabled()) continue;
    h.add(label->text), h.add(label->color), h.add(label->transform().localToWorld());
  }
  return h.value();
}

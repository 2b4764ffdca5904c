// The surfaces of a camera's view: culling, sorting by state, drawing; and the sky.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/detail/gl_backend.h"
#include "platform/render/detail/gl_resources.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"

namespace {

// Opaque draws are sorted near to far in bands this deep (world units).
constexpr float kSortBand = 25.0f;

struct Plane {
  Vector3 normal;
  float d;
};

// The six planes of the view volume from the view-projection matrix, facing inwards.
std::array<Plane, 6> frustumPlanes(const Matrix4x4& m) {
  auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
  auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  std::array<Plane, 6> planes;
  const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
  for (int i = 0; i < 3; ++i)
    for (int s = 0; s < 2; ++s) {
      const auto& r = *rows[i];
      float k = s == 0 ? 1.0f : -1.0f;
      Vector3 n{r3[0] + k * r[0], r3[1] + k * r[1], r3[2] + k * r[2]};
      float d = r3[3] + k * r[3];
      float len = n.magnitude();
      planes[i * 2 + s] = len > 0 ? Plane{n / len, d / len} : Plane{n, d};
    }
  return planes;
}

bool sphereVisible(const std::array<Plane, 6>& planes, const Vector3& c, float radius) {
  for (const Plane& p : planes)
    if (Vector3::dot(p.normal, c) + p.d < -radius) return false;
  return true;
}

// Whether any of the box can be inside every plane (the corner furthest along each normal).
bool boxVisible(const std::array<Plane, 6>& planes, const Bounds& box) {
  for (const Plane& p : planes) {
    const float reach = std::fabs(p.normal.x) * box.extents.x + std::fabs(p.normal.y) * box.extents.y +
                        std::fabs(p.normal.z) * box.extents.z;
    if (Vector3::dot(p.normal, box.center) + p.d < -reach) return false;
  }
  return true;
}

// Distance from the camera to the nearest point of the box (0 inside it).
float distanceToBox(const Vector3& eye, const Bounds& box) {
  const Vector3 d = eye - box.center;
  const Vector3 out{std::max(std::fabs(d.x) - box.extents.x, 0.0f), std::max(std::fabs(d.y) - box.extents.y, 0.0f),
                    std::max(std::fabs(d.z) - box.extents.z, 0.0f)};
  return out.magnitude();
}

// How much of a surface's colour the fog has taken at this distance (0..1), as the lit
// shader works it out.
float fogAmount(const float fog[4], float distance) {
  if (fog[3] > 1.5f) return 1.0f - std::exp(-fog[2] * distance);
  if (fog[3] > 0.5f) return std::clamp((distance - fog[0]) / std::max(fog[1] - fog[0], 1e-3f), 0.0f, 1.0f);
  return 0.0f;
}

// A detail's cull distance is where it shrinks to the smallest size worth drawing; in fog it
// also fades, so it stops being worth drawing sooner: where its size, as a share of what it is
// at the cull distance, times the colour the fog leaves it, falls to one.
float fogFadedCullDistance(float cullDistance, const float fog[4]) {
  if (fogAmount(fog, cullDistance) <= 0) return cullDistance;
  float nearer = 0, further = cullDistance;
  for (int i = 0; i < 20; ++i) {
    const float d = (nearer + further) * 0.5f;
    (cullDistance * (1.0f - fogAmount(fog, d)) > d ? nearer : further) = d;
  }
  return further;
}

void setMatrix(GLint location, const Matrix4x4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.m); }

void setNormalMatrix(GLint location, const Matrix4x4& model) {
  Matrix4x4 inv = model.inverse();
  // Inverse transpose of the upper 3x3, column-major.
  float n[9] = {inv.at(0, 0), inv.at(0, 1), inv.at(0, 2), inv.at(1, 0), inv.at(1, 1),
                inv.at(1, 2), inv.at(2, 0), inv.at(2, 1), inv.at(2, 2)};
  glUniformMatrix3fv(location, 1, GL_FALSE, n);
}

// One prepared mesh with whatever program and state are set, counted in the frame's figures.
void drawMesh(const Mesh& mesh, Renderer::FrameStats* stats) {
  const Mesh::GpuBuffers& gpu = mesh.gpuBuffers();
  glBindVertexArray(gpu.vertexArray);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  if (stats) {
    ++stats->drawCalls;
    stats->triangles += gpu.indexCount / 3;
  }
}

// Where this camera stops drawing the renderer: its cull distance, drawn in when its material
// takes the fog.
float cullDistanceIn(const ViewSetup& view, const MeshRenderer& r) {
  return r.material->fog ? fogFadedCullDistance(r.cullDistance, view.fog) : r.cullDistance;
}

bool isIdentity(const Matrix4x4& m) {
  static const Matrix4x4 identity;
  return std::equal(std::begin(m.m), std::end(m.m), std::begin(identity.m));
}

}  // namespace

// [SECTION] The sun's shadow map

namespace {
// 512 texels over 128 units: a quarter of a unit a texel, enough for a car's outline, and a
// quarter of the fill a software rasteriser pays for a 1024 map.
constexpr int kShadowMapSize = 512;    // texels a side
constexpr float kShadowReach = 64.0f;  // half the side of the square it covers, world units
constexpr float kShadowAhead = 40.0f;  // the square's centre ahead of the camera
constexpr float kShadowDepth = 500.0f; // along the sun's rays
// The square's centre keeps to a grid this coarse (world units, a whole number of texels), so
// the scenery is drawn into it a few times a second rather than every frame. The reach leaves
// room for the centre to lag the camera by half a step.
constexpr float kShadowStep = 8.0f;
// Casters smaller than this (bounding radius, world units) would shade a few texels at most.
constexpr float kSmallestCaster = 0.6f;

bool makeDepthTarget(GLuint& framebuffer, GLuint& texture) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Nearest: one compare per lookup, where linear costs four in a software sampler.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool sameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::equal(std::begin(a.m), std::end(a.m), std::begin(b.m)); }
}  // namespace

void Renderer::GlBackend::freeShadowMap() {
  for (GLuint* framebuffer : {&shadowFramebuffer, &sceneryShadowFramebuffer})
    if (*framebuffer) glDeleteFramebuffers(1, framebuffer);
  for (GLuint* texture : {&shadowTexture, &sceneryShadowTexture})
    if (*texture) glDeleteTextures(1, texture);
  shadowFramebuffer = shadowTexture = sceneryShadowFramebuffer = sceneryShadowTexture = 0;
  drawnSceneryCasters.clear();
  drawnMovingCasters.clear();
}

bool Renderer::GlBackend::makeShadowMaps() {
  if (shadowFramebuffer) return true;
  if (makeDepthTarget(shadowFramebuffer, shadowTexture) && makeDepthTarget(sceneryShadowFramebuffer, sceneryShadowTexture))
    return true;
  freeShadowMap();
  litShadowed.id = 0;  // never again this run
  return false;
}

// Only what can throw a shadow into the square: inside the light's box, big enough to show, and
// drawn at all from this camera. Batched scenery sits in world space; anything placed by a
// transform may move.
void Renderer::GlBackend::collectShadowCasters(const ViewSetup& view) {
  const auto planes = frustumPlanes(shadowViewProj);
  const unsigned mask = view.camera->cullingMask;
  sceneryCasters.clear();
  movingCasters.clear();
  for (MeshRenderer* r : view.scene->findComponents<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || !r->material || r->material->blend != Material::Blend::Opaque) continue;
    if (!((mask >> r->gameObject().layer()) & 1u)) continue;
    const MeshRenderer::Sphere s = r->worldBounds();
    if (s.radius < kSmallestCaster) continue;
    if (r->cullDistance > 0 && distanceToBox(view.position, r->worldBox()) > cullDistanceIn(view, *r)) continue;
    if (!sphereVisible(planes, s.center, s.radius) || !boxVisible(planes, r->worldBox())) continue;
    const Matrix4x4& model = r->drawMatrix();
    (isIdentity(model) ? sceneryCasters : movingCasters).push_back({r->mesh.get(), r->mesh->version(), model});
  }
}

bool Renderer::GlBackend::drawShadowMap(const ViewSetup& view) {
  const RenderSettings& look = RenderSettings::of(*view.scene);
  const Vector3 rays = look.sunDirection.normalized();
  // A sun at the horizon or under it casts nothing worth the pass.
  if (!QualitySettings::current().shadowMap || look.sunIntensity <= 0 || rays.y > -0.1f || !makeShadowPrograms() ||
      !makeShadowMaps())
    return false;

  Vector3 ahead{view.forward.x, 0, view.forward.z};
  Vector3 centre = view.position + (ahead.sqrMagnitude() > 1e-6f ? ahead.normalized() * kShadowAhead : Vector3::zero());
  centre = {std::round(centre.x / kShadowStep) * kShadowStep, std::round(centre.y / kShadowStep) * kShadowStep,
            std::round(centre.z / kShadowStep) * kShadowStep};
  const Vector3 up = std::fabs(rays.y) > 0.99f ? Vector3{0, 0, 1} : Vector3::up();
  const Vector3 eye = centre - rays * (kShadowDepth * 0.5f);
  const Matrix4x4 lightView = Matrix4x4::TRS(eye, Quaternion::lookRotation(rays, up), Vector3::one()).inverse();
  Matrix4x4 ortho;  // light space looks along +z; depth 0..kShadowDepth maps to -1..1
  ortho.at(0, 0) = ortho.at(1, 1) = 1.0f / kShadowReach;
  ortho.at(2, 2) = 2.0f / kShadowDepth;
  ortho.at(2, 3) = -1.0f;
  shadowViewProj = ortho * lightView;

  collectShadowCasters(view);
  const bool sameSquare = sameMatrix(shadowViewProj, drawnShadowViewProj);
  const bool sceneryChanged = !sameSquare || sceneryCasters != drawnSceneryCasters;
  if (!sceneryChanged && movingCasters == drawnMovingCasters) return true;

  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Walls are open boxes and flat quads: both faces cast, pushed back against acne.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(depth.id);
  setMatrix(depth.viewProj, shadowViewProj);
  auto draw = [&](const std::vector<ShadowCaster>& casters) {
    for (const ShadowCaster& c : casters) {
      if (!gl_resources::prepareMesh(*c.mesh)) continue;
      setMatrix(depth.model, c.model);
      drawMesh(*c.mesh, stats);
    }
  };
  if (sceneryChanged) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneryShadowFramebuffer);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw(sceneryCasters);
    std::swap(drawnSceneryCasters, sceneryCasters);
    drawnShadowViewProj = shadowViewProj;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneryShadowFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer);
  glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize, kShadowMapSize, GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
  draw(movingCasters);
  std::swap(drawnMovingCasters, movingCasters);
  glBindVertexArray(0);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  return true;
}

// [SECTION] Surfaces

void Renderer::GlBackend::collectSurfaces(const ViewSetup& view) {
  opaqueItems.clear();
  transparentItems.clear();
  const auto planes = frustumPlanes(view.viewProj);
  const unsigned mask = view.camera->cullingMask;
  // Radius in pixels of a sphere of radius 1 at distance 1.
  const float pixelsPerUnit = view.projection.at(1, 1) * static_cast<float>(view.height) * 0.5f;
  const float minimumPixels = QualitySettings::current().minimumPixelSize;
  std::array<Plane, 6> shadowPlanes{};
  if (shadowed) shadowPlanes = frustumPlanes(shadowViewProj);
  for (MeshRenderer* r : view.scene->findComponents<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || !r->material) continue;
    if (!((mask >> r->gameObject().layer()) & 1u)) continue;
    MeshRenderer::Sphere s = r->worldBounds();
    const float distance = (s.center - view.position).magnitude();
    const bool tooSmall = distance > s.radius && s.radius / distance * pixelsPerUnit < minimumPixels;
    if (tooSmall || !sphereVisible(planes, s.center, s.radius)) {
      if (stats) ++stats->culled;
      continue;
    }
    // The cull distance is to the nearest point of the box: a batch of details along a street
    // goes as soon as all of it is that far, not when its bounding sphere's far side is.
    const Bounds box = r->worldBox();
    const float nearest = distanceToBox(view.position, box);
    const bool tooFar = r->cullDistance > 0 && nearest > cullDistanceIn(view, *r);
    if (tooFar || !boxVisible(planes, box)) {
      if (stats) ++stats->culled;
      continue;
    }
    DrawItem item{r->mesh.get(), r->material.get(), &r->drawMatrix(), distance * distance, nearest,
                  shadowed && boxVisible(shadowPlanes, box)};
    (r->material->blend == Material::Blend::Opaque ? opaqueItems : transparentItems).push_back(item);
  }
  // Opaque: near to far, so the depth test throws away most hidden fragments before they are
  // shaded (a software rasteriser shades every fragment it cannot reject). State changes cost
  // far less than that overdraw; within a band of distance, state still groups the draws.
  // What the shadow square touches goes first: it is the near part of the view anyway, and one
  // switch of program separates it from the rest.
  std::sort(opaqueItems.begin(), opaqueItems.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.inShadowSquare != b.inShadowSquare) return a.inShadowSquare;
    const int ba = static_cast<int>(a.nearestDistance / kSortBand), bb = static_cast<int>(b.nearestDistance / kSortBand);
    if (ba != bb) return ba < bb;
    int ka = a.material->stateKey(), kb = b.material->stateKey();
    if (ka != kb) return ka < kb;
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
  // Transparent: far to near.
  std::sort(transparentItems.begin(), transparentItems.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.distanceSq > b.distanceSq; });
}

void Renderer::GlBackend::drawSurfaces(const ViewSetup& view, bool transparent) {
  const std::vector<DrawItem>& items = transparent ? transparentItems : opaqueItems;
  for (size_t begin = 0; begin < items.size();) {
    size_t end = begin + 1;
    while (end < items.size() && items[end].inShadowSquare == items[begin].inShadowSquare) ++end;
    drawSurfaceRun(view, std::span(items).subspan(begin, end - begin), items[begin].inShadowSquare);
    begin = end;
  }
}

void Renderer::GlBackend::drawSurfaceRun(const ViewSetup& view, std::span<const DrawItem> items, bool inShadowSquare) {
  const gl_shaders::LitProgram& program = inShadowSquare ? litShadowed : lit;
  if (!program.id) return;
  const RenderSettings& look = RenderSettings::of(*view.scene);

  glUseProgram(program.id);
  setMatrix(program.viewProj, view.viewProj);
  Vector3 toSun = (-look.sunDirection).normalized();
  glUniform3f(program.lightDir, toSun.x, toSun.y, toSun.z);
  float si = std::max(look.sunIntensity, 0.0f);
  glUniform3f(program.lightColor, look.sunColor.r * si, look.sunColor.g * si, look.sunColor.b * si);
  glUniform3f(program.ambient, look.ambientLight.r, look.ambientLight.g, look.ambientLight.b);
  glUniform3f(program.cameraPos, view.position.x, view.position.y, view.position.z);
  glUniform1i(program.texture, 0);
  if (inShadowSquare) {
    setMatrix(program.shadowViewProj, shadowViewProj);
    glUniform1i(program.shadowMap, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glActiveTexture(GL_TEXTURE0);
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Meshes are wound clockwise seen from the front.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);

  const Material* current = nullptr;
  int currentKey = -1;
  const Matrix4x4* currentModel = nullptr;
  for (const DrawItem& item : items) {
    if (!gl_resources::prepareMesh(*item.mesh)) continue;
    const Material& m = *item.material;
    if (&m != current) {
      int key = m.stateKey();
      if (key != currentKey) {
        currentKey = key;
        if (m.doubleSided)
          glDisable(GL_CULL_FACE);
        else
          glEnable(GL_CULL_FACE);
        switch (m.blend) {
          case Material::Blend::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
          case Material::Blend::Transparent:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
          case Material::Blend::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
        }
        glUniform1f(program.unlit, m.unlit ? 1.0f : 0.0f);
        if (m.fog)
          glUniform4fv(program.fog, 1, view.fog);
        else
          glUniform4f(program.fog, 0, 0, 0, 0);
        // Added light fades to nothing in the fog rather than to the fog's colour.
        Color fc = m.blend == Material::Blend::Additive ? Color::black() : view.fogColor;
        glUniform3f(program.fogColor, fc.r, fc.g, fc.b);
      }
      current = &m;
      Color c = m.color(), e = m.emission();
      glUniform4f(program.color, c.r, c.g, c.b, c.a);
      glUniform3f(program.emission, e.r, e.g, e.b);
      glUniform1f(program.specular, Mathf::clamp01(m.getFloat(Material::kGlossiness)));
      float timer = m.getFloat(Material::kEnvTimer);
      glUniform4f(program.uvTransform, m.textureScale.x, m.textureScale.y,
                  m.textureOffset.x + m.scrollDirection.x * timer, m.textureOffset.y + m.scrollDirection.y * timer);
      if (!m.mainTexture || !gl_resources::bindTexture(*m.mainTexture)) gl_resources::bindTexture(*white);
    }
    if (item.model != currentModel) {
      currentModel = item.model;
      setMatrix(program.model, *item.model);
      if (isIdentity(*item.model)) {
        static const float identity3[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, identity3);
      } else {
        setNormalMatrix(program.normalMatrix, *item.model);
      }
    }
    drawMesh(*item.mesh, stats);
  }
  glBindVertexArray(0);
  if (inShadowSquare) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

void Renderer::GlBackend::drawSky(const ViewSetup& view) {
  if (!sky.id || !gl_resources::prepareMesh(*skyDome)) return;
  const RenderSettings& look = RenderSettings::of(*view.scene);
  glUseProgram(sky.id);
  // Direction only: the sky sits at infinity around the camera.
  Matrix4x4 viewRotation = view.view;
  viewRotation.at(0, 3) = viewRotation.at(1, 3) = viewRotation.at(2, 3) = 0;
  setMatrix(sky.viewRotationProj, view.projection * viewRotation);
  glUniform3f(sky.top, look.skyTopColor.r, look.skyTopColor.g, look.skyTopColor.b);
  glUniform3f(sky.horizon, look.skyHorizonColor.r, look.skyHorizonColor.g, look.skyHorizonColor.b);
  glUniform3f(sky.ground, look.groundColor.r, look.groundColor.g, look.groundColor.b);
  const Vector3 toSun = (-look.sunDirection).normalized();
  glUniform3f(sky.toSun, toSun.x, toSun.y, toSun.z);
  const Color& sun = look.sunDiscColor;
  glUniform3f(sky.sunColor, sun.r, sun.g, sun.b);
  glUniform1f(sky.sunDisc, look.sunDiscDegrees > 0 ? std::cos(look.sunDiscDegrees * Mathf::Deg2Rad) : 2.0f);
  const bool clouds = QualitySettings::current().skyClouds && look.cloudCover > 0 && look.cloudTexture &&
                      gl_resources::bindTexture(*look.cloudTexture);
  glUniform1i(sky.clouds, 0);
  glUniform4f(sky.cloudColor, look.cloudColor.r, look.cloudColor.g, look.cloudColor.b, clouds ? look.cloudCover : 0.0f);
  const bool skyline = look.skylineTexture && gl_resources::bindTexture(*look.skylineTexture, 1);
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(sky.skyline, 1);
  glUniform3f(sky.skylineBand, std::sin(std::clamp(look.skylineDegrees, 1.0f, 45.0f) * Mathf::Deg2Rad),
              Mathf::clamp01(look.skylineHaze), skyline ? 1.0f : 0.0f);
  glUniform3f(sky.horizonColor, look.skyHorizonColor.r, look.skyHorizonColor.g, look.skyHorizonColor.b);
  const float t = Time::time();
  glUniform2f(sky.cloudOffset, look.cloudDrift.x * t, look.cloudDrift.y * t);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const Mesh::GpuBuffers& gpu = skyDome->gpuBuffers();
  glBindVertexArray(gpu.vertexArray);
  glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
}

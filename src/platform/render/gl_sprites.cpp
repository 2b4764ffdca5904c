// Camera-facing quads: the particles of every particle system and the 3D text labels,
// written into one buffer per camera and drawn in a few batches by texture and blend.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/detail/font.h"
#include "platform/render/detail/gl_backend.h"
#include "platform/render/detail/gl_resources.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/text_label.h"

// One corner of a quad: 12 bytes of position, 8 of uv and 4 of colour, 24 in all. uploadSprites
// copies these structs to the GPU as they are and takes stride and offsets from them, so a changed
// field type also needs its attribute call changed there.
struct SpriteVertex {
  float position[3];
  float uv[2];
  uint8_t color[4];
};

// The quads of one texture and blend, drawn in one call.
struct SpriteBatch {
  // The four fields up to onTop are the key batchFor compares. The texture is borrowed, not owned,
  // and matched by address.
  const Texture* texture;
  bool additive;
  bool text;
  bool onTop;
  std::vector<SpriteVertex> vertices;
};

namespace {


uint8_t toByte(float v) { return static_cast<uint8_t>(Mathf::clamp01(v) * 255.0f + 0.5f); }

// New batches go to the end, so the draw order is the order of first use. The returned reference
// lasts until the next push_back on batches, so finish adding quads before asking for another
// batch.
SpriteBatch& batchFor(std::vector<SpriteBatch>& batches, const Texture* texture, bool additive, bool text, bool onTop) {
  for (SpriteBatch& b : batches)
    if (b.texture == texture && b.additive == additive && b.text == text && b.onTop == onTop) return b;
  batches.push_back({texture, additive, text, onTop, {}});
  return batches.back();
}

// A quad from its centre c with half-axes r and u, uvs (u0, v0) top-left to (u1, v1).
void addQuad(std::vector<SpriteVertex>& out, const Vector3& c, const Vector3& r, const Vector3& u, float u0, float v0,
             float u1, float v1, const Color& color) {
  uint8_t rgba[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
  auto vertex = [&](const Vector3& p, float s, float t) {
    SpriteVertex v{{p.x, p.y, p.z}, {s, t}, {rgba[0], rgba[1], rgba[2], rgba[3]}};
    out.push_back(v);
  };
  // There is no index buffer, so the two corners on the diagonal are written twice and a quad
  // takes six vertices: tl-tr-br, then tl-br-bl. With c at the origin, r (1, 0, 0) and u (0, 1,
  // 0), tl is (-1, 1, 0) and br is (1, -1, 0).
  Vector3 tl = c - r + u, tr = c + r + u, br = c + r - u, bl = c - r - u;
  vertex(tl, u0, v0);
  vertex(tr, u1, v0);
  vertex(br, u1, v1);
  vertex(tl, u0, v0);
  vertex(br, u1, v1);
  vertex(bl, u0, v1);
}

// The camera's mask holds one bit per layer: an object on layer 5 is seen when bit 5 (value 32) is
// set.
bool seesLayerOf(const ViewSetup& view, const Component& c) {
  return ((view.camera->cullingMask >> c.gameObject().layer()) & 1u) != 0;
}

}  // namespace

// Particles are collected before labels and the two never share a batch, as their text flags
// differ, so labels are drawn after particles. The upload must come before the draw: it leaves the
// vertex array bound that the draw uses.
void Renderer::GlBackend::drawSprites(const ViewSetup& view) {
  if (!sprite.id) return;
  std::vector<SpriteBatch> batches;
  collectParticleSprites(view, batches);
  collectLabelSprites(view, batches);
  if (batches.empty() || !uploadSprites(batches)) return;
  drawSpriteBatches(view, batches);
}

void Renderer::GlBackend::collectParticleSprites(const ViewSetup& view, std::vector<SpriteBatch>& batches) {
  const float budget = Mathf::clamp01(QualitySettings::current().particleBudget);
  for (ParticleSystem* ps : view.scene->findComponents<ParticleSystem>()) {
    if (!ps->enabled() || ps->particleCount() == 0 || !seesLayerOf(view, *ps)) continue;
    const Texture* tex = ps->texture ? ps->texture.get() : softSpot.get();
    SpriteBatch& b = batchFor(batches, tex, ps->blendMode == ParticleSystem::BlendMode::Additive, false, false);
    // Rounding up keeps at least one particle of a live system for any budget above 0: 10
    // particles at 0.25 give 3. A budget of 0 leaves the batch empty, which uploadSprites allows
    // for.
    const int drawn = static_cast<int>(std::ceil(ps->particleCount() * budget));
    const Matrix4x4 local = ps->worldSpace ? Matrix4x4::identity() : ps->transform().localToWorld();
    for (int i = 0; i < drawn; ++i) {
      const ParticleSystem::Particle& p = ps->particles()[i];
      // World-space particles already hold their final position. For the others the transform
      // moves the centre but does not scale the size.
      Vector3 c = ps->worldSpace ? p.position : local.multiplyPoint(p.position);
      float half = p.size * 0.5f;
      // The camera's own axes as half-axes keep the quad parallel to the picture plane.
      addQuad(b.vertices, c, view.right * half, view.up * half, 0, 0, 1, 1, p.color);
    }
    if (stats) stats->particles += drawn;
  }
}

void Renderer::GlBackend::collectLabelSprites(const ViewSetup& view, std::vector<SpriteBatch>& batches) {
  for (TextLabel3D* label : view.scene->findComponents<TextLabel3D>()) {
    if (!label->enabled() || label->text.empty() || !seesLayerOf(view, *label)) continue;
    // The bold flag picks between default fonts, so it has no effect once a fontPath is given.
    const std::string path = label->fontPath.empty() ? FontAtlas::defaultPath(label->bold) : label->fontPath;
    std::shared_ptr<FontAtlas> font = FontAtlas::load(path);
    if (!font) continue;
    const Transform& t = label->transform();
    Vector3 origin = t.position();
    Vector3 right = label->faceCamera ? view.right : t.right();
    Vector3 up = label->faceCamera ? view.up : t.up();
    const float scale = label->characterSize / font->pixelHeight();  // world units per pixel
    const float lineHeight = font->pixelHeight();
    // Glyphs are laid out in pixels and scaled afterwards. A centred label starts half its
    // measured width to the left with its line's top half a line above the origin; otherwise the
    // origin is the left end of the line's bottom.
    float penX = label->centered ? -font->measure(label->text) * 0.5f : 0.0f;
    const float top = label->centered ? lineHeight * 0.5f : lineHeight;
    SpriteBatch& b = batchFor(batches, font->texture().get(), false, true, label->alwaysOnTop);
    for (uint32_t cp : FontAtlas::decode(label->text)) {
      const FontAtlas::Glyph* g = font->glyph(cp);
      // A character without a glyph draws nothing and leaves the pen where it is.
      if (!g) continue;
      // Glyph box in pixels: x right, y down from the line's top.
      float gx0 = penX + g->x0, gx1 = penX + g->x1;
      float gy0 = font->ascent() + g->y0, gy1 = font->ascent() + g->y1;
      // Subtracting from top turns pixels counted downwards into a height above the origin. With
      // top 40, a box from 10 to 30 and a scale of 0.01, the centre lies (40 - 20) * 0.01 = 0.2
      // units up.
      Vector3 centre = origin + right * ((gx0 + gx1) * 0.5f * scale) + up * ((top - (gy0 + gy1) * 0.5f) * scale);
      addQuad(b.vertices, centre, right * ((gx1 - gx0) * 0.5f * scale), up * ((gy1 - gy0) * 0.5f * scale), g->u0,
              g->v0, g->u1, g->v1, label->color);
      penX += g->advance;
    }
    if (stats) ++stats->labels;
  }
}

bool Renderer::GlBackend::uploadSprites(const std::vector<SpriteBatch>& batches) {
  size_t total = 0;
  for (const SpriteBatch& b : batches) total += b.vertices.size();
  // Batches can exist without vertices, for example under a particle budget of 0.
  if (total == 0) return false;
  // The vertex array must be bound before the attribute calls, because it records them.
  glBindVertexArray(spriteVertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
  const size_t bytes = total * sizeof(SpriteVertex);
  // At least doubling keeps reallocations rare: a 1000-byte buffer that needs 1200 grows to 2000,
  // one that needs 5000 grows to 5000. Attributes are set up here alone, as the vertex array
  // remembers them while the buffer name stays the same.
  if (bytes > spriteBufferBytes) {
    spriteBufferBytes = std::max(bytes, spriteBufferBytes * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteBufferBytes), nullptr, GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(3);
    // GL_TRUE maps the bytes to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
  } else {
    // Orphan the old contents so the driver need not wait for the last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(spriteBufferBytes), nullptr, GL_STREAM_DRAW);
  }
  // Counted in vertices. drawSpriteBatches adds up the same sizes in the same order to find each
  // batch again, so both loops must walk the list alike.
  size_t offset = 0;
  for (const SpriteBatch& b : batches) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(SpriteVertex)),
                    static_cast<GLsizeiptr>(b.vertices.size() * sizeof(SpriteVertex)), b.vertices.data());
    offset += b.vertices.size();
  }
  return true;
}

void Renderer::GlBackend::drawSpriteBatches(const ViewSetup& view, const std::vector<SpriteBatch>& batches) {
  glUseProgram(sprite.id);
  glUniformMatrix4fv(sprite.viewProj, 1, GL_FALSE, view.viewProj.m);
  glUniform3f(sprite.cameraPos, view.position.x, view.position.y, view.position.z);
  glUniform4fv(sprite.fog, 1, view.fog);
  glUniform1i(sprite.texture, 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Sprites are tested against the scene's depth but do not write their own, so the transparent
  // edges of one quad cannot cut holes in another.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  size_t offset = 0;
  for (const SpriteBatch& b : batches) {
    if (b.onTop)
      glDisable(GL_DEPTH_TEST);
    else
      glEnable(GL_DEPTH_TEST);
    // Additive batches add their colour times alpha to the picture. For the others the alpha
    // channel has its own factors: alpha 0.5 over an opaque 1 stays 0.5 + 0.5 = 1, where
    // GL_SRC_ALPHA would give 0.75.
    if (b.additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Black adds nothing under additive blending, whereas the view's fog colour would be added to
    // the picture as light.
    Color fc = b.additive ? Color::black() : view.fogColor;
    glUniform3f(sprite.fogColor, fc.r, fc.g, fc.b);
    glUniform1f(sprite.alphaTexture, b.text ? 1.0f : 0.0f);
    if (!gl_resources::bindTexture(*b.texture)) gl_resources::bindTexture(*white);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset), static_cast<GLsizei>(b.vertices.size()));
    if (stats) ++stats->drawCalls;
    offset += b.vertices.size();
  }
  glBindVertexArray(0);
  // Depth writes must be back on before the next depth clear, since glClear obeys the mask.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

// The image effects of a camera: glow (bright pass, blur, add back) and motion blur (each
// picture blended into the ones kept from earlier frames).
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/detail/gl_backend.h"
#include "platform/render/image_effects.h"

namespace {
// Takes the first applied effect of the type in component order; further ones on the same camera
// have no influence. Null means the camera goes without that effect.
template <class T>
const T* appliedEffect(const Camera& camera) {
  for (T* e : camera.gameObject().getComponents<T>())
    if (e->isApplied()) return e;
  return nullptr;
}

void bindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

// Copies colour only, at the same size. It leaves the read and draw bindings on different
// framebuffers, which applyEffects ends by binding both to the destination.
void blit(GLuint from, int w, int h, GLuint to, int x, int y) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, w, h, x, y, x + w, y + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
}  // namespace

// The picture goes from the source through the glow and then the motion blur, and whichever runs
// last writes to the destination. With neither effect applied nothing is written there. Width and
// height are those of the source and of the area covered in the destination.
void Renderer::GlBackend::applyEffects(Camera& camera, GLuint sourceTexture, int width, int height,
                                      GLuint destination, int destX, int destY) {
  const GlowEffect* glow = appliedEffect<GlowEffect>(camera);
  const MotionBlurEffect* motion = appliedEffect<MotionBlurEffect>(camera);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // The scissor would clip the full-screen passes and the final blit alike.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_FALSE);

  GLuint picture = sourceTexture;
  if (glow) {
    // The glow is worked out at a quarter of the size: cheap, and the blur reaches further.
    const int gw = std::max(width / 4, 1), gh = std::max(height / 4, 1);
    // The small targets are shared by all cameras of this renderer and remade only when the size
    // changes, so cameras of different sizes that both glow remake them in turn.
    if (!glowA.matches(gw, gh, 0, false)) glowA.make(gw, gh, 0, false);
    if (!glowB.matches(gw, gh, 0, false)) glowB.make(gw, gh, 0, false);
    glViewport(0, 0, gw, gh);
    glBindFramebuffer(GL_FRAMEBUFFER, glowA.framebuffer);
    glUseProgram(post.brightPass);
    glUniform1i(post.brightTexture, 0);
    glUniform1f(post.brightThreshold, Mathf::clamp01(glow->threshold));
    bindTexture(0, sourceTexture);
    drawFullScreen(post.brightPass);

    glUseProgram(post.blur);
    glUniform1i(post.blurTexture, 0);
    const int iterations = std::clamp(glow->blurIterations, 1, 10);
    const float spread = std::clamp(glow->blurSpread, 0.5f, 1.0f);
    // Each round blurs sideways from A into B, then upright from B back into A, since a target
    // cannot be read while it is drawn to. The result is in glowA whatever the number of rounds.
    // The reach grows each round: a spread of 0.5 gives steps of 0.5, 1.0 and 1.5 texels, divided
    // by the target's size to get texture coordinates.
    for (int i = 0; i < iterations; ++i) {
      float reach = spread * (1.0f + static_cast<float>(i));
      glBindFramebuffer(GL_FRAMEBUFFER, glowB.framebuffer);
      glUniform2f(post.blurStep, reach / gw, 0.0f);
      bindTexture(0, glowA.colorTexture);
      drawFullScreen(post.blur);
      glBindFramebuffer(GL_FRAMEBUFFER, glowA.framebuffer);
      glUniform2f(post.blurStep, 0.0f, reach / gh);
      bindTexture(0, glowB.colorTexture);
      drawFullScreen(post.blur);
    }

    glUseProgram(post.composite);
    glUniform1i(post.compositeScene, 0);
    glUniform1i(post.compositeGlow, 1);
    const float k = std::clamp(glow->glowIntensity, 0.0f, 10.0f);
    // The intensity is folded into the tint: a tint of 0.5 at intensity 2 adds the glow at full
    // strength.
    glUniform3f(post.compositeTint, glow->glowTint.r * k, glow->glowTint.g * k, glow->glowTint.b * k);
    bindTexture(0, sourceTexture);
    bindTexture(1, glowA.colorTexture);
    // Motion blur has to sample the finished glow picture, so that goes to a texture of its own
    // first; without motion blur it is drawn straight into the destination.
    if (motion) {
      if (!effectOut.matches(width, height, 0, false)) effectOut.make(width, height, 0, false);
      glBindFramebuffer(GL_FRAMEBUFFER, effectOut.framebuffer);
      glViewport(0, 0, width, height);
      glUniform2i(post.compositeOrigin, 0, 0);
      drawFullScreen(post.composite);
      picture = effectOut.colorTexture;
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, destination);
      glViewport(destX, destY, width, height);
      glUniform2i(post.compositeOrigin, destX, destY);
      drawFullScreen(post.composite);
    }
    bindTexture(1, 0);
    glActiveTexture(GL_TEXTURE0);
  }

  if (motion) {
    // A change of size starts a new history, and the old one is left to pruneBlurHistories. The
    // effect pointer is only compared, so it may outlive its effect.
    auto it = std::find_if(blurHistories.begin(), blurHistories.end(), [&](const BlurHistory& h) {
      return h.effect == motion && h.width == width && h.height == height;
    });
    if (it == blurHistories.end()) {
      // A last frame of -10 makes a new history count as interrupted, so the undefined contents of
      // its fresh target are overwritten and not blended.
      blurHistories.push_back({motion, width, height, {}, -10});
      it = blurHistories.end() - 1;
      it->target.make(width, height, 0, false);
    }
    // Trails need the frame before; after a gap (effect just enabled) start from this one.
    const bool continuous = it->lastFrame >= frame - 1;
    it->lastFrame = frame;
    glBindFramebuffer(GL_FRAMEBUFFER, it->target.framebuffer);
    glViewport(0, 0, width, height);
    if (continuous) {
      glEnable(GL_BLEND);
      // The new picture is weighted by this alpha and the history by the rest: a blurAmount of 0.8
      // mixes 20% new with 80% old. The cap of 0.92 keeps at least 8% of the new picture, so the
      // image cannot freeze.
      glBlendColor(0, 0, 0, 1.0f - std::clamp(motion->blurAmount, 0.0f, 0.92f));
      glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    }
    bindTexture(0, picture);
    if (motion->extraBlur) {
      glUseProgram(post.blur);
      glUniform1i(post.blurTexture, 0);
      glUniform2f(post.blurStep, 1.0f / width, 1.0f / height);
      drawFullScreen(post.blur);
    } else {
      glUseProgram(post.copy);
      glUniform1i(post.copyTexture, 0);
      glUniform1f(post.copyAlpha, 1.0f);
      drawFullScreen(post.copy);
    }
    glDisable(GL_BLEND);
    // The history has to survive for the next frame, so the picture is built up there and then
    // copied out.
    blit(it->target.framebuffer, width, height, destination, destX, destY);
  }
  // Only depth writes are turned back on; depth test, culling, blending and scissor stay off for
  // whatever draws next.
  glDepthMask(GL_TRUE);
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

// GlTarget has no destructor that deletes its GL objects, so they are freed before the entries go,
// and both steps must use the same condition. At frame 10 a history last drawn in frame 7 is
// dropped and one from frame 8 stays.
void Renderer::GlBackend::pruneBlurHistories() {
  // A history not drawn for a few frames belongs to an effect that was disabled or destroyed.
  for (auto& h : blurHistories)
    if (h.lastFrame < frame - 2) h.target.free();
  std::erase_if(blurHistories, [&](const BlurHistory& h) { return h.lastFrame < frame - 2; });
}

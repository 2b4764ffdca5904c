/*
 * Draws a scene's cameras through OpenGL, or only counts them when there is no backend. For each
 * camera the backend works out the pixel rectangle and view, prepares shadows, binds and clears a
 * target, and draws surfaces, sky and sprites. When effects or multisampling are on, that drawing
 * goes to a shared off-screen target which finishOffscreen() then brings to the destination.
 * Off-screen targets and programs are made on demand and kept between cameras, and both public
 * drawing calls end by putting the GL state back to defaults.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/render/detail/gl_backend.h"
#include "platform/render/detail/gl_resources.h"
#include "platform/render/image_effects.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"

namespace {
Renderer* g_active = nullptr;
// Only ever counts up, so a context made after another was destroyed gets a new number and the two
// can be told apart.
uint64_t g_generation = 0;      // last context generation handed out
uint64_t g_liveGeneration = 0;  // generation of the renderer in use, 0 = none

std::shared_ptr<Texture> makeSoftSpot() {
  constexpr int n = 32;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      // The colour is white throughout and only alpha falls off. Squaring makes the edge soft:
      // halfway out f is 0.5 and alpha is 63.
      float f = Mathf::clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
      auto a = static_cast<uint8_t>(f * f * 255.0f);
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = a;
    }
  auto t = std::make_shared<Texture>(n, n, std::move(px), "soft spot");
  t->wrap = Texture::Wrap::Clamp;
  return t;
}

// Unit directions in rings of elevation, finer near the horizon where the gradient turns.
Mesh makeSkyDome() {
  // Each ring holds 25 vertices, since the last repeats the first direction to close the circle.
  // The indices below rely on that row length.
  constexpr int segments = 24;
  const float elevations[] = {-90, -20, -8, -3, 0, 3, 8, 15, 25, 40, 60, 90};
  MeshData d;
  for (float e : elevations)
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / segments * 2.0f * Mathf::PI, el = e * Mathf::Deg2Rad;
      d.vertices.push_back({std::cos(el) * std::sin(a), std::sin(el), std::cos(el) * std::cos(a)});
    }
  const uint32_t row = segments + 1;
  for (uint32_t r = 0; r + 1 < std::size(elevations); ++r)
    for (uint32_t s = 0; s < segments; ++s) {
      // a is on the lower ring and b directly above it: ring 1, segment 2 gives 27 and 52. At the
      // poles a ring falls together into one point, so one triangle of each quad there has no
      // area.
      uint32_t a = r * row + s, b = a + row;
      d.indices.insert(d.indices.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
  return Mesh(std::move(d));
}

// Whether a later camera paints over every pixel of the screen, hiding the earlier ones.
bool coversScreen(const Camera& c) {
  // Cameras that clear only depth, or nothing, let the earlier picture show through and so never
  // count as covering.
  return (c.clearFlags == Camera::ClearFlags::Sky || c.clearFlags == Camera::ClearFlags::SolidColor) &&
         c.viewport.x <= 0 && c.viewport.y <= 0 && c.viewport.xMax() >= 1 && c.viewport.yMax() >= 1;
}

// Camera drawing leaves its own framebuffer, program and switches behind; this gives the next user
// of the context a known start.
void restoreDefaultState(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glUseProgram(0);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}
}  // namespace

// [SECTION] Renderer

Renderer::Renderer(Backend backend) : backend_(backend) {
  if (g_active) Debug::log("A second renderer was made; the newest one is used");
  g_active = this;
  if (backend_ == Backend::OpenGL) {
    // Set before the backend is built, so its constructor already runs under the new generation.
    g_liveGeneration = ++g_generation;
    gl_ = std::make_unique<GlBackend>();
    // The backend writes into this renderer's counters, so it must not outlive the renderer; the
    // destructor drops it first.
    gl_->stats = &stats_;
  }
}

Renderer::~Renderer() {
  // The backend goes while the live generation still names its context. A renderer already
  // replaced by a newer one then leaves both globals alone.
  gl_.reset();
  if (g_active == this) {
    g_active = nullptr;
    g_liveGeneration = 0;
  }
}

Renderer* Renderer::active() { return g_active; }

uint64_t Renderer::contextGeneration() { return g_liveGeneration; }

void Renderer::renderFrame(Scene& scene, int width, int height) {
  stats_ = {};
  width = std::max(width, 1);
  height = std::max(height, 1);
  std::vector<Camera*> cameras = Camera::allCameras(scene);
  if (!gl_) {
    stats_.cameras = static_cast<int>(cameras.size());
    return;
  }
  // Kept for renderCamera() and readPixels(), which are not told the screen size.
  gl_->lastScreenWidth = width;
  gl_->lastScreenHeight = height;
  ++gl_->frame;
  if (Mesh::dropsArraysOnceUploaded()) gl_->uploadMeshesOf(scene);

  // Off-screen cameras first, so screen cameras drawn later may show their pictures.
  for (Camera* c : cameras)
    if (c->targetTexture && gl_resources::prepareTarget(*c->targetTexture))
      gl_->drawCamera(*c, scene, c->targetTexture->gpuTarget().framebuffer, c->targetTexture->width(),
                      c->targetTexture->height());

  std::vector<Camera*> onScreen;
  for (Camera* c : cameras)
    if (!c->targetTexture) onScreen.push_back(c);
  // Starts at the last camera that covers the screen: if the second of three does, the first is
  // not drawn at all. With none covering, all are drawn.
  size_t first = 0;
  for (size_t i = 0; i < onScreen.size(); ++i)
    if (coversScreen(*onScreen[i])) first = i;
  // With no camera to clear the screen the previous contents would stay, so it is filled with the
  // horizon colour.
  if (onScreen.empty()) {
    Color sky = RenderSettings::of(scene).skyHorizonColor;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (size_t i = first; i < onScreen.size(); ++i) gl_->drawCamera(*onScreen[i], scene, 0, width, height);

  gl_->pruneBlurHistories();
  restoreDefaultState(width, height);
}

// Draws one camera at once, outside the frame loop. The counters are not reset here, so its work
// adds to the last frame's until renderFrame() clears them.
void Renderer::renderCamera(Camera& camera) {
  if (!gl_) return;
  Scene& scene = camera.gameObject().scene();
  if (camera.targetTexture) {
    if (gl_resources::prepareTarget(*camera.targetTexture))
      gl_->drawCamera(camera, scene, camera.targetTexture->gpuTarget().framebuffer, camera.targetTexture->width(),
                      camera.targetTexture->height());
  } else {
    gl_->drawCamera(camera, scene, 0, gl_->lastScreenWidth, gl_->lastScreenHeight);
  }
  restoreDefaultState(gl_->lastScreenWidth, gl_->lastScreenHeight);
}

void Renderer::readPixels(const Rect& source, Picture& into, int destX, int destY) {
  if (!gl_) return;
  GLuint framebuffer = 0;
  int targetW = gl_->lastScreenWidth, targetH = gl_->lastScreenHeight;
  if (RenderTexture* t = RenderTexture::active()) {
    if (!gl_resources::prepareTarget(*t)) return;
    framebuffer = t->gpuTarget().framebuffer;
    targetW = t->width();
    targetH = t->height();
  }
  // Clip the source to the target and the destination to the picture.
  int sx = static_cast<int>(std::floor(source.x)), sy = static_cast<int>(std::floor(source.y));
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  // Cutting one side moves the other along: a source x of -5 with width 20 and destX 0 becomes x
  // 0, width 15, destX 5. The same holds below for a negative destination.
  if (sx < 0) { w += sx; destX -= sx; sx = 0; }
  if (sy < 0) { h += sy; destY -= sy; sy = 0; }
  if (destX < 0) { w += destX; sx -= destX; destX = 0; }
  if (destY < 0) { h += destY; sy -= destY; destY = 0; }
  w = std::min({w, targetW - sx, into.width() - destX});
  h = std::min({h, targetH - sy, into.height() - destY});
  // A rectangle wholly outside ends up with no size, and the picture stays as it was.
  if (w <= 0 || h <= 0) return;

  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 3);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // The screen is read from the back buffer, so the read belongs after drawing and before the
  // buffers are swapped.
  if (framebuffer == 0) glReadBuffer(GL_BACK);
  // Rows of 3-byte pixels are packed without gaps. With GL's default alignment of 4, a row 5
  // pixels wide would take 16 bytes instead of 15 and run past the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Turns the top-left origin into GL's bottom-left one: in a target 100 high, 20 rows from y 10
  // start at GL row 70.
  glReadPixels(sx, targetH - sy - h, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run from the bottom; the picture's from the top.
  std::vector<uint8_t>& out = into.rawData();
  for (int y = 0; y < h; ++y)
    std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * w * 3], static_cast<size_t>(w) * 3,
                &out[(static_cast<size_t>(destY + y) * into.width() + destX) * 3]);
}

// [SECTION] Off-screen targets

void GlTarget::make(int w, int h, int sampleCount, bool withDepth) {
  // Releases the old objects first, so the same target can be made again at another size without
  // leaking.
  free();
  width = std::max(w, 1);
  height = std::max(h, 1);
  samples = sampleCount;
  depth = withDepth;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // A multisampled target has a renderbuffer and no colour texture, so shaders cannot read it; it
  // must be resolved by a blit first.
  if (samples > 0) {
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
  } else {
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There are no mipmaps, and GL's default minifying filter expects them; without this the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  }
  if (depth) {
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    // Depth must have the same sample count as colour, or the framebuffer is incomplete.
    if (samples > 0)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  }
  // Failure is only logged; the objects are kept and the caller is not told.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::log("Off-screen target " + std::to_string(width) + "x" + std::to_string(height) + " with " +
               std::to_string(samples) + " samples is incomplete");
}

void GlTarget::free() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (colorTexture) glDeleteTextures(1, &colorTexture);
  if (colorBuffer) glDeleteRenderbuffers(1, &colorBuffer);
  if (depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  // Zeroed names make a second free() harmless and let make() call it on a target that was never
  // filled.
  framebuffer = colorTexture = colorBuffer = depthBuffer = 0;
}

// [SECTION] Backend

Renderer::GlBackend::GlBackend() {
  // A core profile context refuses to draw without a vertex array bound, even when no attributes
  // are read.
  glGenVertexArrays(1, &emptyVertexArray);
  glGenVertexArrays(1, &spriteVertexArray);
  glGenBuffers(1, &spriteBuffer);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  white = Texture::solid(2, 2, Color::white(), "white");
  white->mipmaps = false;
  softSpot = makeSoftSpot();
  skyDome = std::make_unique<Mesh>(makeSkyDome());
}

Renderer::GlBackend::~GlBackend() {
  // The shared textures were uploaded under this context; free them while it is current.
  gl_resources::freeTexture(white->gpuTexture());
  gl_resources::freeTexture(softSpot->gpuTexture());
  freeShadowMap();
  sceneTarget.free();
  resolveTarget.free();
  glowA.free();
  glowB.free();
  effectOut.free();
  for (auto& h : blurHistories) h.target.free();
  glDeleteBuffers(1, &spriteBuffer);
  glDeleteVertexArrays(1, &spriteVertexArray);
  glDeleteVertexArrays(1, &emptyVertexArray);
  // Programs are made on demand, so those never needed still have id 0 and are skipped.
  for (GLuint p : {lit.id, litShadowed.id, depth.id, sky.id, sprite.id, post.copy, post.brightPass, post.blur,
                   post.composite})
    if (p) glDeleteProgram(p);
}

void Renderer::GlBackend::makeScenePrograms() {
  if (sceneProgramsMade) return;
  // Set before the work, so the programs are attempted once and not again for every camera.
  sceneProgramsMade = true;
  lit = gl_shaders::makeLit(false);
  sky = gl_shaders::makeSky();
  sprite = gl_shaders::makeSprite();
  post = gl_shaders::makePost();
}

// The shadow programs are made apart from the others, so their cost comes only when shadows are
// first wanted. False means at least one has no id, and later calls return the same without trying
// again.
bool Renderer::GlBackend::makeShadowPrograms() {
  if (!shadowProgramsMade) {
    shadowProgramsMade = true;
    litShadowed = gl_shaders::makeLit(true);
    depth = gl_shaders::makeDepth();
  }
  return litShadowed.id && depth.id;
}

// Goes through the whole scene and not just what a camera sees; meshes of disabled renderers are
// left out.
void Renderer::GlBackend::uploadMeshesOf(const Scene& scene) {
  for (const MeshRenderer* r : scene.findComponents<MeshRenderer>())
    if (r->mesh && r->enabled()) gl_resources::prepareMesh(*r->mesh);
}

// No vertex data is supplied, so the program has to place the three corners itself.
void Renderer::GlBackend::drawFullScreen(GLuint program) {
  glUseProgram(program);
  glBindVertexArray(emptyVertexArray);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Draws one camera from start to finish into its part of the destination. The order matters: the
// view feeds the shadow map, the target is bound before it is cleared, and surfaces are collected
// once for both surface passes.
void Renderer::GlBackend::drawCamera(Camera& camera, Scene& scene, GLuint destination, int width, int height) {
  const PixelRect rect = pixelRectOf(camera, width, height);
  if (rect.width <= 0 || rect.height <= 0) return;
  if (stats) ++stats->cameras;
  makeScenePrograms();

  const RenderSettings& look = RenderSettings::of(scene);
  const ViewSetup view = viewOf(camera, scene, rect, look);
  // Comes before bindCameraTarget(), which then sets the framebuffer and viewport the surfaces
  // need.
  shadowed = drawShadowMap(view);
  const CameraTarget target = bindCameraTarget(camera, destination, rect, width, height);
  clearCamera(camera, look);

  collectSurfaces(view);
  drawSurfaces(view, false);
  // The sky goes after the opaque surfaces so only the pixels they left are shaded.
  if (camera.clearFlags == Camera::ClearFlags::Sky) drawSky(view);
  // This pass follows the sky, so what it draws lies over the sky instead of being painted out by
  // it.
  drawSurfaces(view, true);
  drawSprites(view);

  // The scissor also limits clears and blits, so left on it would cut into work on other targets.
  glDisable(GL_SCISSOR_TEST);
  if (target.offscreen) finishOffscreen(camera, target, rect, destination);
}

Renderer::GlBackend::PixelRect Renderer::GlBackend::pixelRectOf(const Camera& camera, int width, int height) {
  const Rect& v = camera.viewport;
  // Edges are rounded, not sizes, so neighbouring viewports meet without gap or overlap: a width
  // of 101 split at 0.5 gives 0 to 51 and 51 to 101.
  int x0 = static_cast<int>(std::lround(std::clamp(v.x, 0.0f, 1.0f) * width));
  int y0 = static_cast<int>(std::lround(std::clamp(v.y, 0.0f, 1.0f) * height));
  int x1 = static_cast<int>(std::lround(std::clamp(v.xMax(), 0.0f, 1.0f) * width));
  int y1 = static_cast<int>(std::lround(std::clamp(v.yMax(), 0.0f, 1.0f) * height));
  // Viewports count y from the top and GL from the bottom: the top quarter of 100 rows starts at
  // GL row 75.
  return {x0, height - y1, x1 - x0, y1 - y0};
}

ViewSetup Renderer::GlBackend::viewOf(Camera& camera, Scene& scene, const PixelRect& rect, const RenderSettings& look) {
  ViewSetup view;
  view.camera = &camera;
  view.scene = &scene;
  view.width = rect.width;
  view.height = rect.height;
  const Transform& t = camera.transform();
  view.position = t.position();
  view.right = t.right();
  view.up = t.up();
  view.forward = t.forward();
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix(static_cast<float>(rect.width) / rect.height);
  view.viewProj = view.projection * view.view;
  view.farClip = camera.effectiveFarClip();
  if (look.fog) {
    if (look.fogMode == RenderSettings::FogMode::Linear) {
      // A short draw distance pulls the fog in, so the far plane is hidden in it.
      float end = std::min(look.fogEndDistance, view.farClip);
      // Keeps the start at 60% of the end or nearer, so the fog always has a stretch to build up
      // in. With the default distances and a far plane at 200, it runs from 120 to 200.
      float start = std::min(look.fogStartDistance, end * 0.6f);
      view.fog[0] = start;
      view.fog[1] = end;
      // The last slot picks the formula: 1 reads start and end from the first two slots, 2 reads
      // the density from the third.
      view.fog[3] = 1;
    } else {
      view.fog[2] = std::max(look.fogDensity, 0.0f);
      view.fog[3] = 2;
    }
  }
  view.fogColor = look.fogColor;
  return view;
}

// Chooses between drawing straight into the destination and going through sceneTarget, then sets
// framebuffer, viewport and scissor to match. The returned choice must reach finishOffscreen(),
// which relies on the same samples and effects.
Renderer::GlBackend::CameraTarget Renderer::GlBackend::bindCameraTarget(Camera& camera, GLuint destination,
                                                                        const PixelRect& rect, int width, int height) {
  CameraTarget target;
  for (ImageEffect* e : camera.gameObject().getComponents<ImageEffect>()) target.effects = target.effects || e->isApplied();
  // At least 1 is passed because 0 would mean an unknown limit and lift the cap.
  target.samples = QualitySettings::effectiveAntiAliasing(std::max(maxSamples, 1));
  const bool keepsPicture =
      camera.clearFlags == Camera::ClearFlags::DepthOnly || camera.clearFlags == Camera::ClearFlags::Nothing;
  // Drawing over earlier cameras off screen needs their picture copied in, which a
  // multisampled target cannot take: such a camera draws without multisampling.
  if (keepsPicture) target.samples = 0;
  target.offscreen = target.effects || target.samples > 0;

  const int x0 = rect.x, glY = rect.y, w = rect.width, h = rect.height;
  if (target.offscreen) {
    // All cameras share this one target, which is kept as long as size and sample count still
    // match.
    if (!sceneTarget.matches(w, h, target.samples, true)) sceneTarget.make(w, h, target.samples, true);
    if (keepsPicture) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, destination);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneTarget.framebuffer);
      glBlitFramebuffer(x0, glY, x0 + w, glY + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.framebuffer);
    // Off screen the camera's picture starts at (0, 0); its place in the destination matters again
    // only when it is copied back.
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    glViewport(x0, glY, w, h);
    // Only a part of the destination needs the scissor; a scissored clear is slow in
    // software rasterisers, so the whole-screen case goes without.
    if (w != width || h != height) {
      glScissor(x0, glY, w, h);
      glEnable(GL_SCISSOR_TEST);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
  }
  return target;
}

void Renderer::GlBackend::clearCamera(const Camera& camera, const RenderSettings& look) {
  // Clearing obeys the write masks, so a mask left off by earlier drawing would leave old depth or
  // colour in place.
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  switch (camera.clearFlags) {
    case Camera::ClearFlags::Sky:
      glClearColor(look.skyHorizonColor.r, look.skyHorizonColor.g, look.skyHorizonColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::SolidColor:
      glClearColor(camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Camera::ClearFlags::Nothing:
      break;
  }
}

// Brings the off-screen picture to the camera's rectangle in the destination. Effects read a
// texture, so a multisampled picture is first resolved into resolveTarget; a single-sampled one is
// handed over as it is.
void Renderer::GlBackend::finishOffscreen(Camera& camera, const CameraTarget& target, const PixelRect& rect,
                                          GLuint destination) {
  const int x0 = rect.x, glY = rect.y, w = rect.width, h = rect.height;
  GLuint picture = sceneTarget.colorTexture;
  GLuint pictureFramebuffer = sceneTarget.framebuffer;
  if (target.samples > 0 && target.effects) {
    if (!resolveTarget.matches(w, h, 0, false)) resolveTarget.make(w, h, 0, false);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneTarget.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveTarget.framebuffer);
    // Resolving samples needs source and destination rectangles of equal size, which is why
    // resolveTarget is made w by h.
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    picture = resolveTarget.colorTexture;
    pictureFramebuffer = resolveTarget.framebuffer;
  }
  if (target.effects) {
    applyEffects(camera, picture, w, h, destination, x0, glY);
  } else {
    // Multisampled, no effects: the blit resolves straight into the destination.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer);
    // Getting here without effects means samples is above 0, as one of the two is needed to draw
    // off screen.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, w, h, x0, glY, x0 + w, glY + h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // The blit leaves reading and drawing bound to different framebuffers; this binds both to the
  // destination.
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

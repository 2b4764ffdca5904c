#pragma once
// Private to the render library: the GL side of Renderer. One per renderer; all calls on the
// main thread with the context current.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/detail/gl_shaders.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

class RenderSettings;
class Scene;
struct SpriteBatch;
class GlowEffect;
class MotionBlurEffect;

// A colour texture with an optional depth buffer, optionally multisampled (then colour is a
// renderbuffer and resolves into a plain one).
struct GlTarget {
  int width = 0, height = 0, samples = 0;
  bool depth = false;
  GLuint framebuffer = 0, colorTexture = 0, colorBuffer = 0, depthBuffer = 0;
  void make(int w, int h, int sampleCount, bool withDepth);
  void free();
  bool matches(int w, int h, int sampleCount, bool withDepth) const {
    return framebuffer && width == w && height == h && samples == sampleCount && depth == withDepth;
  }
};

// What the passes of one camera share.
struct ViewSetup {
  Camera* camera = nullptr;
  Scene* scene = nullptr;
  Matrix4x4 view, projection, viewProj;
  Vector3 position, right, up, forward;
  float farClip = 1000;
  float fog[4] = {0, 0, 0, 0};  // start, end, density, mode
  Color fogColor;
  int width = 0, height = 0;    // pixels drawn
};

// One mesh to draw with one material, after culling.
struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  const Matrix4x4* model;
  float distanceSq;       // from the camera to the centre, for sorting the transparent ones
  float nearestDistance;  // from the camera to the nearest point of the bounds, for the opaque ones
  bool inShadowSquare = false;  // touches the sun's shadow map: only these pay for its lookup
};

// What the shadow map was last drawn from: one caster, as far as redrawing is concerned.
struct ShadowCaster {
  const Mesh* mesh;
  uint64_t meshVersion;
  Matrix4x4 model;
  bool operator==(const ShadowCaster& o) const {
    return mesh == o.mesh && meshVersion == o.meshVersion && std::equal(std::begin(model.m), std::end(model.m), std::begin(o.model.m));
  }
};

struct Renderer::GlBackend {
  GlBackend();
  ~GlBackend();

  // Built when a camera first draws, the shadow pair when a shadow map is first wanted: a menu
  // of GUI alone never compiles them, which keeps the driver's compiler memory out of it.
  gl_shaders::LitProgram lit, litShadowed;
  gl_shaders::DepthProgram depth;
  gl_shaders::SkyProgram sky;
  gl_shaders::SpriteProgram sprite;
  gl_shaders::PostPrograms post;
  bool sceneProgramsMade = false, shadowProgramsMade = false;
  void makeScenePrograms();
  bool makeShadowPrograms();  // false when they do not build
  GLuint emptyVertexArray = 0;  // full-screen passes make their vertices in the shader
  std::shared_ptr<Texture> white, softSpot;
  std::unique_ptr<Mesh> skyDome;

  // Sprites (particles, text) are written here each camera and drawn in a few batches.
  GLuint spriteVertexArray = 0, spriteBuffer = 0;
  size_t spriteBufferBytes = 0;

  int maxSamples = 0;
  GlTarget sceneTarget;           // off-screen picture of a camera before its effects
  GlTarget resolveTarget;         // single-sample copy of a multisampled scene
  GlTarget glowA, glowB;          // small targets the glow is blurred in
  GlTarget effectOut;             // picture after the glow, before motion blur
  struct BlurHistory {
    const MotionBlurEffect* effect;
    int width, height;
    GlTarget target;
    int lastFrame;
  };
  std::vector<BlurHistory> blurHistories;
  int frame = 0;

  std::vector<DrawItem> opaqueItems, transparentItems;

  // The sun's shadow map (made at first use), and whether this camera's surfaces read it.
  // The still scenery has a map of its own, drawn again only when the square steps on; the one
  // the surfaces read is a copy of it with the moving casters (cars) added, redone only when
  // one of them has moved.
  GLuint shadowFramebuffer = 0, shadowTexture = 0;
  GLuint sceneryShadowFramebuffer = 0, sceneryShadowTexture = 0;
  Matrix4x4 shadowViewProj;
  bool shadowed = false;
  std::vector<ShadowCaster> sceneryCasters, movingCasters, drawnSceneryCasters, drawnMovingCasters;
  Matrix4x4 drawnShadowViewProj;

  int lastScreenWidth = 800, lastScreenHeight = 480;
  Renderer::FrameStats* stats = nullptr;

  // Draws one camera into the framebuffer `destination` (width x height pixels).
  void drawCamera(Camera& camera, Scene& scene, GLuint destination, int width, int height);
  // When uploads drop the CPU copies: uploads every mesh of the scene not yet uploaded, out of
  // view or not, so a new scene's arrays are gone before drawing it takes the driver's memory.
  void uploadMeshesOf(const Scene& scene);

  // drawCamera's phases. A camera's part of the destination, in GL's bottom-up pixels.
  struct PixelRect {
    int x, y, width, height;
  };
  // Where the camera draws: off screen when it has effects or multisamples.
  struct CameraTarget {
    bool effects = false;
    int samples = 0;
    bool offscreen = false;
  };
  static PixelRect pixelRectOf(const Camera& camera, int width, int height);
  static ViewSetup viewOf(Camera& camera, Scene& scene, const PixelRect& rect, const RenderSettings& look);
  CameraTarget bindCameraTarget(Camera& camera, GLuint destination, const PixelRect& rect, int width, int height);
  static void clearCamera(const Camera& camera, const RenderSettings& look);
  // The off-screen picture, resolved and through the effects, into the destination.
  void finishOffscreen(Camera& camera, const CameraTarget& target, const PixelRect& rect, GLuint destination);

  // Passes, in gl_scene_pass.cpp / gl_sprites.cpp / gl_effects.cpp.
  // Draws the sun's view of the opaque surfaces around the camera when the quality asks for
  // shadows; returns whether it did. Leaves the framebuffer to the caller to bind.
  bool drawShadowMap(const ViewSetup& view);
  bool makeShadowMaps();
  void collectShadowCasters(const ViewSetup& view);
  void freeShadowMap();
  void collectSurfaces(const ViewSetup& view);
  void drawSurfaces(const ViewSetup& view, bool transparent);
  // Items that all touch the shadow square, or all miss it, with the program that suits them.
  void drawSurfaceRun(const ViewSetup& view, std::span<const DrawItem> items, bool inShadowSquare);
  void drawSky(const ViewSetup& view);
  void drawSprites(const ViewSetup& view);
  // drawSprites' phases: the particles and labels the camera sees into batches, one upload of
  // every batch (false when there is nothing to draw), then a draw per batch.
  void collectParticleSprites(const ViewSetup& view, std::vector<SpriteBatch>& batches);
  void collectLabelSprites(const ViewSetup& view, std::vector<SpriteBatch>& batches);
  bool uploadSprites(const std::vector<SpriteBatch>& batches);
  void drawSpriteBatches(const ViewSetup& view, const std::vector<SpriteBatch>& batches);
  // Applies the effects to `source` (a single-sample colour texture) and writes the result to
  // `destination` at the viewport given; returns false when nothing was written.
  void applyEffects(Camera& camera, GLuint sourceTexture, int width, int height, GLuint destination,
                    int destX, int destY);
  void drawFullScreen(GLuint program);
  void pruneBlurHistories();
};

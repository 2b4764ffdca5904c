#pragma once
// Draws a scene each frame. The driver makes one Renderer after it made the window and the
// GL 3.3 core context (OpenGL) or none at all (headless, Backend::None), and calls
//   renderer.renderFrame(scene, drawableWidth, drawableHeight);
// before the GUI pass, which draws on top of the same frame. Everything runs on the main
// thread, with the context current. Only one Renderer may exist at a time. Make the window
// without multisample buffers: the renderer multisamples off screen and resolves into it.
#include <cstdint>
#include <memory>

class Scene;
class Camera;
class Picture;
struct Rect;

class Renderer {
 public:
  enum class Backend { None, OpenGL };

  explicit Renderer(Backend backend);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // Frees the GL objects of its own (shaders, effect targets). Destroy the scenes first: a
  // mesh, texture or render texture freed while a GL renderer exists frees its GL objects;
  // one that outlives the renderer leaves them to the context and uploads again under the
  // next renderer.
  ~Renderer();

  // The renderer in use; nullptr when none exists.
  static Renderer* active();
  bool hasGraphics() const { return backend_ == Backend::OpenGL; }

  // Draws every enabled camera of the scene in depth order, each with its effects; cameras
  // with a target texture draw into it, the others to the screen (the default framebuffer,
  // width x height pixels). With no camera the screen shows the sky colour. Leaves the
  // default framebuffer bound with a full viewport for the GUI.
  void renderFrame(Scene& scene, int width, int height);

  // Draws one camera now into its target (or the screen at the last frame's size).
  void renderCamera(Camera& camera);

  // Reads pixels of the active render target (RenderTexture::active()) or the screen (the
  // back buffer: read it before the swap). Picture::readPixels calls this.
  void readPixels(const Rect& source, Picture& into, int destX, int destY);

  struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;     // renderers outside the view
    int particles = 0;
    int labels = 0;
  };
  // Counts of the last renderFrame (summed over its cameras).
  const FrameStats& lastFrameStats() const { return stats_; }

  // The generation of the GL context in use: GPU objects of meshes and textures record it,
  // so names from an earlier context are never deleted or drawn. 0 = no context.
  static uint64_t contextGeneration();

  struct GlBackend;  // the GL side, defined in the sources

 private:
  Backend backend_;
  std::unique_ptr<GlBackend> gl_;
  FrameStats stats_;
};

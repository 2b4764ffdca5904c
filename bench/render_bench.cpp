// Frame time of a race-like scene of about 100k triangles at 800x480, for each quality level,
// under whatever GL the display offers (CI: Mesa llvmpipe under Xvfb). Run with
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./render_bench
// The frame includes the buffer swap and waits for the rasteriser (glFinish).
// BM_StillFrameSignature is what a paused race costs the windowed driver each frame it leaves
// undrawn (the scene's signature, no GL): budget 0.5 ms, about 0.04 ms on the shared machine.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/image_effects.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_signature.h"
#include "platform/render/static_batch.h"
#include "platform/render/text_label.h"

namespace {

constexpr int kWidth = 800, kHeight = 480;

// A hidden window with a GL 3.3 core context, shared by the GL benchmarks. A failed step leaves
// context null, and callers must test that before they make a Renderer. SDL reads the GL
// attributes when the window is created, so they are set first.
struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Window() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window = SDL_CreateWindow("render bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    // No waiting for the display's refresh in the swap, which would otherwise round frame times up
    // to its period.
    if (context) SDL_GL_SetSwapInterval(0);
  }
  static Window& get() {
    // Built on the first call, so a benchmark that never asks for the window needs no display.
    static Window w;
    return w;
  }
};

// Makes a 64 x 64 opaque texture of cells x cells squares. Integer division finds the square: with
// 8 cells, pixel (10, 3) is in column 1, row 0, and the odd sum picks colour a. An even cell count
// lets the pattern repeat without a seam. Channels must lie in 0..1 to fit a byte.
std::shared_ptr<Texture> checker(Color a, Color b, int cells) {
  const int n = 64;
  std::vector<uint8_t> px(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      Color c = ((x * cells / n + y * cells / n) % 2) ? a : b;
      uint8_t* p = &px[(y * n + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = 255;
    }
  return std::make_shared<Texture>(n, n, std::move(px));
}

void addRenderer(Scene& s, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> mat,
                 bool isStatic) {
  auto& r = s.createObject(name).addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
  r.isStatic = isStatic;
}

// A circuit through a city: ground, road with kerbs, barriers, blocks, lamps, six cars with
// labels, two spark emitters. Returns the triangle count of the scene.
int buildRaceScene(Scene& s, Transform*& chaseCar) {
  int triangles = 0;
  // Adds up the meshes for the scene_tris counter. Labels and sparks are not counted, so
  // drawn_tris need not equal it even with everything in view.
  auto count = [&](const Mesh& m) { triangles += m.triangleCount(); };

  auto ground = std::make_shared<Material>("ground", Color(0.35f, 0.45f, 0.3f));
  ground->mainTexture = checker({0.9f, 0.9f, 0.9f}, {0.75f, 0.8f, 0.75f}, 4);
  ground->textureScale = {60, 60};
  auto groundMesh = std::make_shared<Mesh>(MeshBuilder::plane(2400, 2400, 40, 40));
  count(*groundMesh);
  addRenderer(s, "Ground", groundMesh, ground, true);

  std::vector<Vector3> centre;
  // The angle stops one step short of a full turn, because the path is closed below and a repeated
  // first point would give a segment of no length. The height of 0.02 keeps the road from
  // flickering against the ground.
  for (int i = 0; i < 400; ++i) {
    float a = i / 400.0f * 2 * Mathf::PI;
    centre.push_back({std::sin(a) * 420 + std::sin(a * 3) * 60, 0.02f, std::cos(a) * 300});
  }
  auto frames = MeshBuilder::framesAlong(centre, true);
  auto road = std::make_shared<Material>("road", Color(0.45f, 0.45f, 0.47f));
  road->mainTexture = checker({0.5f, 0.5f, 0.5f}, {0.55f, 0.55f, 0.55f}, 8);
  // The cross-section from left to right, each entry an offset, a height and a texture coordinate:
  // a kerb 0.15 high, a slope down to the 13-unit roadway, and the same mirrored.
  auto roadMesh = std::make_shared<Mesh>(MeshBuilder::sweep(
      {{{-8, 0.15f}, 0}, {{-7, 0.15f}, 0.05f}, {{-6.5f, 0}, 0.1f}, {{6.5f, 0}, 0.9f}, {{7, 0.15f}, 0.95f}, {{8, 0.15f}, 1}},
      frames));
  count(*roadMesh);
  addRenderer(s, "Road", roadMesh, road, true);
  auto barrier = std::make_shared<Material>("barrier", Color(0.85f, 0.85f, 0.9f));
  for (float side : {-1.0f, 1.0f}) {
    float x = side * 10;
    auto m = std::make_shared<Mesh>(MeshBuilder::sweep(
        {{{x - 0.3f * side, 0}, 0}, {{x - 0.3f * side, 1.1f}, 0.4f}, {{x + 0.3f * side, 1.1f}, 0.6f}, {{x + 0.3f * side, 0}, 1}},
        frames));
    count(*m);
    addRenderer(s, "Barrier", m, barrier, true);
  }

  // City blocks and lamps, batched per material and cell.
  std::vector<std::shared_ptr<Material>> facades;
  auto windows = checker({1, 0.9f, 0.6f}, {0.2f, 0.2f, 0.25f}, 8);
  for (int i = 0; i < 4; ++i) {
    auto m = std::make_shared<Material>("facade", Color(0.6f + 0.1f * i, 0.6f, 0.65f - 0.05f * i));
    m->mainTexture = windows;
    m->textureScale = {2, 4};
    facades.push_back(m);
  }
  auto lampMat = std::make_shared<Material>("lamp", Color(0.3f, 0.3f, 0.32f));
  auto glowMat = std::make_shared<Material>("bulb", Color(1, 0.9f, 0.7f));
  glowMat->setEmission({1, 0.9f, 0.6f});
  auto box = std::make_shared<Mesh>(MeshBuilder::box());
  auto pole = std::make_shared<Mesh>(MeshBuilder::cylinder(0.15f, 6, 10));
  auto bulb = std::make_shared<Mesh>(MeshBuilder::sphere(0.4f, 6, 12));
  std::vector<StaticBatch::Piece> pieces;
  // A fixed seed gives the same city on each run, so that timings can be compared.
  uint32_t seed = 7;
  auto rnd = [&] {
    // The multiplication wraps at 32 bits by design. The top 24 bits are kept and divided by 2^24,
    // which a float holds exactly, so the result is at least 0 and always below 1.
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) / static_cast<float>(1u << 24);
  };
  for (size_t i = 0; i < centre.size(); ++i) {
    const auto& f = frames[i];
    Vector3 right = Vector3::cross(f.up, f.tangent).normalized();
    for (float side : {-1.0f, 1.0f}) {
      for (int row = 0; row < 2; ++row) {
        float h = 12 + rnd() * 40, w = 10 + rnd() * 8;
        // The front row stands 30 to 36 units from the centre line and the back row 54 to 60. With
        // blocks at most 18 wide, the front row ends before 45 and the back row starts after it,
        // so the two do not overlap here.
        Vector3 p = f.position + right * (side * (30 + row * 24 + rnd() * 6));
        pieces.push_back({box, facades[(i + row) % 4],
                          Matrix4x4::TRS(p + Vector3{0, h / 2, 0}, Quaternion::lookRotation(f.tangent), {w, h, w})});
      }
      if (i % 2 == 0) {
        Vector3 p = f.position + right * (side * 11.5f);
        // Street furniture is small: not drawn past 250 units.
        pieces.push_back({pole, lampMat, Matrix4x4::translate(p + Vector3{0, 3, 0}), 250.0f});
        // The pole is 6 high and centred at 3, so its top is at 6; a bulb of radius 0.4 at 6.2
        // reaches down to 5.8 and leaves no gap.
        pieces.push_back({bulb, glowMat, Matrix4x4::translate(p + Vector3{0, 6.2f, 0}), 250.0f});
      }
    }
  }
  for (const auto& b : StaticBatch::combine(pieces, 150.0f)) {
    count(*b.mesh);
    auto& r = s.createObject("Block").addComponent<MeshRenderer>(b.mesh, b.material);
    r.isStatic = true;
    // The limit given with the pieces acts on the renderer, so it has to be carried over from the
    // batch.
    r.cullDistance = b.cullDistance;
  }

  // Cars: a body, a cabin and four wheels each, a label above.
  auto wheelMesh = std::make_shared<Mesh>(MeshBuilder::cylinder(0.35f, 0.3f, 16));
  auto cabinMesh = std::make_shared<Mesh>(MeshBuilder::sphere(1.0f, 16, 32));
  auto bodyMesh = std::make_shared<Mesh>(MeshBuilder::box({1.9f, 0.7f, 4.2f}));
  auto tyre = std::make_shared<Material>("tyre", Color(0.1f, 0.1f, 0.1f));
  for (int c = 0; c < 6; ++c) {
    auto paint = std::make_shared<Material>("paint", Color(0.2f + 0.15f * c, 0.3f, 0.9f - 0.12f * c));
    paint->setFloat(Material::kGlossiness, 0.7f);
    // Car 0 stands at frame 2 and car 5 at frame 12, so a camera behind car 0 looking forward has
    // the other five ahead of it.
    const auto& f = frames[2 + c * 2];
    Vector3 right = Vector3::cross(f.up, f.tangent).normalized();
    GameObject& car = s.createObject("Car");
    // The height puts the tyres on the road: 0.6 for the body, less 0.25 for the wheel's offset
    // and 0.35 for its radius, is 0.
    car.transform().setPosition(f.position + right * ((c % 2 ? 2.5f : -2.5f)) + Vector3{0, 0.6f, 0});
    car.transform().setRotation(Quaternion::lookRotation(f.tangent));
    car.addComponent<MeshRenderer>(bodyMesh, paint);
    GameObject& cabin = s.createObject("Cabin", &car.transform());
    cabin.transform().setLocalPosition({0, 0.5f, -0.3f});
    cabin.transform().setLocalScale({0.8f, 0.5f, 1.2f});
    cabin.addComponent<MeshRenderer>(cabinMesh, paint);
    for (int w = 0; w < 4; ++w) {
      GameObject& wheel = s.createObject("Wheel", &car.transform());
      wheel.transform().setLocalPosition({w % 2 ? 0.95f : -0.95f, -0.25f, w < 2 ? 1.4f : -1.4f});
      wheel.transform().setLocalEulerAngles({0, 0, 90});
      wheel.addComponent<MeshRenderer>(wheelMesh, tyre);
    }
    GameObject& label = s.createObject("Label", &car.transform());
    label.transform().setLocalPosition({0, 2.2f, 0});
    label.addComponent<TextLabel3D>(std::to_string(c + 1));
    triangles += bodyMesh->triangleCount() + cabinMesh->triangleCount() + 4 * wheelMesh->triangleCount();
    // Must be set before the emitters below, which are attached to this car.
    if (c == 0) chaseCar = &car.transform();
  }
  for (int e = 0; e < 2; ++e) {
    GameObject& sparks = s.createObject("Sparks", chaseCar);
    sparks.transform().setLocalPosition({e ? 0.9f : -0.9f, -0.3f, -2.0f});
    auto& ps = sparks.addComponent<ParticleSystem>();
    // 120 a second living 0.6 s means about 72 live sparks per emitter. The warm-up in RaceScene,
    // 30 frames of 0.02 s, lasts just that long; a longer lifetime needs more frames there.
    ps.emissionRate = 120;
    ps.startLifetime = 0.6f;
    ps.startSize = 0.25f;
    ps.startColor = {1, 0.7f, 0.3f, 1};
  }
  return triangles;
}

// Fills the one shared Engine with the race scene and keeps pointers into it. They hold until the
// Engine is reset, which is left to the caller, so two of these cannot be in use at once.
struct RaceScene {
  Transform* car = nullptr;
  Camera* camera = nullptr;
  int triangles = 0;
  RaceScene(bool overview) {
    Engine::instance().reset();
    Engine::instance().loadSceneNow("Bench", nullptr);
    Scene& s = Engine::instance().scene();
    triangles = buildRaceScene(s, car);
    GameObject& camObject = s.createObject("Main Camera");
    camera = &camObject.addComponent<Camera>();
    camera->isMain = true;
    camera->farClipPlane = 1500;
    // Added switched off, so that applyQuality can find it and turn it on by level.
    camObject.addComponent<GlowEffect>().setEnabled(false);
    if (overview) {
      // Everything in view: every triangle of the scene is drawn.
      camObject.transform().setPosition({0, 700, -700});
      camObject.transform().lookAt({0, 0, 0});
    } else {
      camObject.transform().setPosition(car->position() - car->forward() * 6 + Vector3{0, 2.2f, 0});
      camObject.transform().lookAt(car->position() + car->forward() * 10);
    }
    // Let the emitters fill up.
    for (int i = 0; i < 30; ++i) runFrame({}, 0.02f);
  }
};

// The settings the race applies for each quality choice: Simple multisamples twice,
// Fantastic adds the glow.
void applyQuality(int level, Camera& camera) {
  QualitySettings::setQualityLevel(level);
  // After setQualityLevel, so that the value chosen here stands whatever the level itself brings.
  // Levels 0 and 2 run without multisampling.
  QualitySettings::setAntiAliasing(level == 1 ? 2 : 0);
  if (auto* glow = camera.gameObject().getComponent<GlowEffect>()) {
    glow->setEnabled(level == 2);
    glow->blurIterations = 3;
  }
}

// Times drawing alone: the game is not stepped between passes, so each one draws the same still
// scene. The counters come from the last frame, and comparing drawn_tris with scene_tris shows how
// much was culled.
void measure(benchmark::State& state, Renderer& renderer, const RaceScene& scene) {
  Window& w = Window::get();
  // Warm up: uploads and shader variants.
  for (int i = 0; i < 5; ++i) renderer.renderFrame(Engine::instance().scene(), kWidth, kHeight);
  // Finishes the warm-up's queued work, which would otherwise be charged to the first timed frame.
  glFinish();
  for (auto _ : state) {
    renderer.renderFrame(Engine::instance().scene(), kWidth, kHeight);
    SDL_GL_SwapWindow(w.window);
    glFinish();
  }
  const auto& stats = renderer.lastFrameStats();
  state.counters["scene_tris"] = scene.triangles;
  state.counters["drawn_tris"] = stats.triangles;
  state.counters["draws"] = stats.drawCalls;
}

// The race's view: behind the leading car, at each quality level as the race sets it.
void BM_ChaseView(benchmark::State& state) {
  if (!Window::get().context) {
    state.SkipWithError("no GL 3.3 context");
    return;
  }
  {
    RaceScene scene(false);
    Renderer renderer(Renderer::Backend::OpenGL);
    // Before measure(), so that its warm-up frames prepare the shaders and buffers this level
    // uses.
    applyQuality(static_cast<int>(state.range(0)), *scene.camera);
    state.SetLabel(QualitySettings::current().name);
    measure(state, renderer, scene);
    Engine::instance().reset();
  }
  // Quality settings are global and outlive the scene, so they are put back for the next
  // benchmark.
  QualitySettings::reset();
}

// The worst case: the whole city from above with nothing culled by distance or size, at the
// longest draw distance and without effects, so every triangle of the scene is drawn.
void BM_WholeSceneInView(benchmark::State& state) {
  if (!Window::get().context) {
    state.SkipWithError("no GL 3.3 context");
    return;
  }
  {
    RaceScene scene(true);
    Renderer renderer(Renderer::Backend::OpenGL);
    applyQuality(2, *scene.camera);
    // Has to follow applyQuality, which turns the glow on at level 2. The pointer needs no test
    // because RaceScene always adds the effect.
    scene.camera->gameObject().getComponent<GlowEffect>()->setEnabled(false);
    QualitySettings::setAntiAliasing(0);
    // Zero lifts the distance limit, including the 250 units of the lamps.
    for (MeshRenderer* r : Engine::instance().scene().findComponents<MeshRenderer>()) r->cullDistance = 0;
    measure(state, renderer, scene);
    Engine::instance().reset();
  }
  QualitySettings::reset();
}

void BM_StillFrameSignature(benchmark::State& state) {
  {
    RaceScene scene(false);
    uint64_t signature = 0;
    // Folding each result into signature keeps the calls from being optimised away; the final
    // value has no meaning.
    for (auto _ : state) benchmark::DoNotOptimize(signature ^= sceneSignature(Engine::instance().scene()));
    state.counters["scene_tris"] = scene.triangles;
    Engine::instance().reset();
  }
}

}  // namespace

BENCHMARK(BM_StillFrameSignature)->Unit(benchmark::kMicrosecond);
// The range gives quality levels 0, 1 and 2. Wall time is used because a software rasteriser works
// on its own threads, and the main thread's CPU time would miss the wait in glFinish.
BENCHMARK(BM_ChaseView)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_WholeSceneInView)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

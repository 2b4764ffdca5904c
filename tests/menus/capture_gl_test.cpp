// "k" and "v" in a scene drawn by the GL renderer: the files hold the main camera's view.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "menus/capture_naming.h"
#include "menus/screen_capture.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "support/gl_context.h"

namespace {

// The window is 4:3 and the shot 16:9, so a picture taken at the window's size could not pass the
// size checks.
constexpr int kWindowWidth = 320, kWindowHeight = 240;
constexpr int kShotWidth = 160, kShotHeight = 90;

struct Rgb {
  int r, g, b;
};

// Holds a real renderer and a small scene whose colours tell where each part of a picture came
// from. Each frame runs the simulation, in which the tool captures, and then the window's own
// render, so the tests also cover the camera being used for both.
class CaptureGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here skips the test body, but TearDown still runs, with renderer null and
    // folder empty; it has to cope with both.
    if (!GlContext::ready(kWindowWidth, kWindowHeight)) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    // The process id and the test's name keep runs at the same time out of each other's folders.
    // Leftovers under the same name are removed, since existing files would shift the numbering.
    folder = (std::filesystem::temp_directory_path() /
              ("circuitsix_capture_gl_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
    std::filesystem::remove_all(folder);
    Debug::setEcho(false);
    Engine::instance().resetAll();
    QualitySettings::setAntiAliasing(0);
    Screen::setSize(kWindowWidth, kWindowHeight);
    Engine::instance().loadSceneNow("SLevel_0", nullptr);
    // Created only once the GL context is known to be ready, and before any frame is run.
    renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
    buildScene();
  }
  void TearDown() override {
    // The scene first: the tool joins its writers and frees its target while the renderer lives.
    Engine::instance().resetAll();
    renderer.reset();
    Debug::setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  Scene& scene() { return Engine::instance().scene(); }

  // Every box gets its own mesh and material. The scene owns the object; the reference is valid
  // until the scene is reset.
  GameObject& box(const Vector3& at, Color color, const Vector3& size) {
    GameObject& o = scene().createObject("Box");
    o.transform().setPosition(at);
    o.addComponent<MeshRenderer>(std::make_shared<Mesh>(MeshBuilder::box(size)), std::make_shared<Material>("box", color));
    return o;
  }
  // A red box lit from the camera's side on a black background, a green one above it (the top
  // of the picture), and a small blue box in front that the tool hides while it takes a picture.
  void buildScene() {
    RenderSettings& look = RenderSettings::of(scene());
    look.fog = false;
    // The light travels along +z, the way the camera at z = -6 looks, so the faces turned to the
    // camera are fully lit.
    look.sunDirection = {0, 0, 1};
    look.ambientLight = {0.2f, 0.2f, 0.2f, 1};
    box({0, 0, 0}, Color(1, 0, 0), {2, 2, 2});
    box({0, 2.5f, 0}, Color(0, 1, 0), {0.8f, 0.8f, 0.8f});
    // Halfway between the camera and the centre of the red box and in line with both: if it were
    // not hidden, it would cover the very pixel that is checked for red.
    occluder = &box({0, 0, -3}, Color(0, 0, 1), {0.3f, 0.3f, 0.3f});
    GameObject& cameraObject = scene().createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -6});
    cameraObject.transform().lookAt({0, 0, 0});
    camera = &cameraObject.addComponent<Camera>();
    camera->isMain = true;
    // A plain black clear makes the corner and the lower edge predictable.
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::black();
    tool = &scene().createObject("ScreenCapture").addComponent<ScreenCapture>();
    tool->captureWidth = kShotWidth;
    tool->captureHeight = kShotHeight;
    tool->folder = folder;
    tool->hideObject = occluder;
  }

  // One windowed frame with these keys held: input, simulation (the tool captures in it),
  // the frame's own render.
  void frame(std::vector<KeyCode> held = {}) {
    // Starts with no key held, so a key left out of the list counts as released. The hook refers
    // to this local, which is fine because it runs inside runFrame.
    InputFrame input;
    for (KeyCode k : held) input.key(k) = true;
    FrameHooks hooks;
    hooks.beginInput = [&input] { Input::beginFrame(input); };
    runFrame(hooks, 0.02f, {kWindowWidth, kWindowHeight, [this] { renderer->renderFrame(scene(), kWindowWidth, kWindowHeight); }, nullptr});
  }
  // The second frame releases the key; without it a following pressK would look like K still held
  // and take no picture.
  void pressK() {
    frame({KeyCode::K});
    frame();
  }
  // The path expected for a given number, built by the tool's own naming rule at the shot size
  // every test here uses.
  std::string shot(int number, std::string_view extension) const {
    return CaptureNaming::fileName(folder, kShotWidth, kShotHeight, number, extension);
  }
  static std::vector<uint8_t> readFile(const std::string& path) {
    std::error_code ec;
    // With an error code a missing file yields an empty vector instead of an exception, so the
    // caller's size check reports it.
    const auto size = std::filesystem::file_size(path, ec);
    std::vector<uint8_t> bytes(ec ? 0 : size);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
  // Decodes a PNG or JPEG file to RGB; the size comes back in width and height.
  static std::vector<uint8_t> decode(const std::string& path, int& width, int& height) {
    const std::vector<uint8_t> bytes = readFile(path);
    int channels = 0;
    width = height = 0;
    // The final 3 asks for RGB whatever the file stores, so the result has three bytes per pixel
    // for both formats.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 3);
    // Undecodable or missing data gives an empty vector; the caller then prints the decoder's
    // reason.
    if (!pixels) return {};
    // Copied out before the decoder's buffer is freed.
    std::vector<uint8_t> rgb(pixels, pixels + static_cast<size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return rgb;
  }
  // Rows follow each other without padding. At width 160, pixel (80, 45) starts at (45 * 160 + 80)
  // * 3 = 21840. Nothing is checked here, so the buffer's size must be known beforehand.
  static Rgb pixel(const uint8_t* rgb, int width, int x, int y) {
    const uint8_t* p = rgb + (static_cast<size_t>(y) * width + x) * 3;
    return {p[0], p[1], p[2]};
  }
  // The red box fills the middle, the green one is near the top, the background is black.
  static void expectTheScene(const uint8_t* rgb, int width, int height) {
    // Limits instead of exact colours leave room for shading and for JPEG loss.
    const Rgb centre = pixel(rgb, width, width / 2, height / 2);
    EXPECT_GT(centre.r, 150) << "the lit red box at the centre";
    EXPECT_LT(centre.g, 60);
    EXPECT_LT(centre.b, 60) << "the blue box in front was hidden";
    const Rgb corner = pixel(rgb, width, 2, 2);
    EXPECT_LT(corner.r + corner.g + corner.b, 40) << "the black background in the corner";
    // Two rows at mirrored heights: for 90 rows these are 12 and 77, each with 12 rows beyond it.
    // A picture written upside down would have green at the bottom and black at the top, failing
    // both checks.
    const Rgb top = pixel(rgb, width, width / 2, height * 14 / 100), bottom = pixel(rgb, width, width / 2, height * 86 / 100);
    EXPECT_GT(top.g, 120) << "rows run from the top";
    EXPECT_LT(top.r, 60);
    EXPECT_LT(bottom.r + bottom.g + bottom.b, 40);
  }

  std::string folder;
  std::unique_ptr<Renderer> renderer;
  // This and the two pointers below refer to things the scene owns; they dangle once TearDown has
  // reset the engine.
  Camera* camera = nullptr;
  GameObject* occluder = nullptr;
  ScreenCapture* tool = nullptr;
};

TEST_F(CaptureGlTest, KeyKWritesAPpmOfTheMainCamerasView) {
  frame();
  pressK();
  tool->waitForWrites();
  const std::vector<uint8_t> bytes = readFile(shot(0, "ppm"));
  const std::string header = "P6\n160 90\n255\n";
  // 14 header bytes and 160 * 90 * 3 = 43,200 data bytes. It must be an ASSERT, since the pixel
  // checks below read without a bounds check.
  ASSERT_EQ(bytes.size(), header.size() + kShotWidth * kShotHeight * 3);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(header.size())), header);
  expectTheScene(bytes.data() + header.size(), kShotWidth, kShotHeight);
  // The camera draws to the screen again, and the occluder is back.
  EXPECT_EQ(camera->targetTexture, nullptr);
  // The capture must also leave no render texture active, or later drawing would go into it
  // instead of the window.
  EXPECT_EQ(RenderTexture::active(), nullptr);
  EXPECT_TRUE(occluder->activeSelf());
}

// Both pictures share one numbering, so the PNG is 0 and the JPG is 1.
TEST_F(CaptureGlTest, PngAndJpgDecodeToTheScene) {
  frame();
  tool->format = ScreenCapture::Format::PNG;
  pressK();
  // The format changes while the PNG may still be being written; the first picture must already
  // hold its own format by then.
  tool->format = ScreenCapture::Format::JPG;
  pressK();
  tool->waitForWrites();
  for (const std::string& path : {shot(0, "png"), shot(1, "jpg")}) {
    SCOPED_TRACE(path);
    int w = 0, h = 0;
    const std::vector<uint8_t> rgb = decode(path, w, h);
    // An empty result would leave the pixel checks without data to read.
    ASSERT_FALSE(rgb.empty()) << stbi_failure_reason();
    EXPECT_EQ(w, kShotWidth);
    EXPECT_EQ(h, kShotHeight);
    expectTheScene(rgb.data(), w, h);
  }
}

// V captures on every frame it is held, the first included, so ten frames give numbers 0 to 9 with
// no gap and no extra file.
TEST_F(CaptureGlTest, TenFramesOfVGiveTenConsecutiveNumbers) {
  frame();
  for (int i = 0; i < 10; ++i) frame({KeyCode::V});
  frame();
  tool->waitForWrites();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory is listed in no particular order, so both lists are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i) expected.push_back(std::filesystem::path(shot(i, "ppm")).filename().string());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // The tenth picture is checked in full, to see that repeated captures still hold the scene and
  // not just the right number of bytes.
  const std::vector<uint8_t> last = readFile(shot(9, "ppm"));
  // 14 is the length of the header "P6\n160 90\n255\n": 3 + 7 + 4 bytes.
  ASSERT_EQ(last.size(), 14 + kShotWidth * kShotHeight * 3);
  expectTheScene(last.data() + 14, kShotWidth, kShotHeight);
}

}  // namespace

// Cost of the retained UI with 200 widgets per frame: headless (layout, animators, hit test)
// and drawn under GL (Mesa's llvmpipe under Xvfb); and one HUD-like pass of the immediate-mode
// GUI. The GL cases skip themselves when no display can be opened. Budgets: 0.1 ms a
// headless frame of the 200 widgets; drawn at 800x480, 2 ms of the main thread's time (the
// menu's frame is held to the display's rate, so this is what an idle menu costs); the HUD's
// pass 0.5 ms of the main thread.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace {
// A solid picture uploaded on first use; size only, headless.
class BenchImage : public ImageSource {
 public:
  ~BenchImage() override {
    if (name_) glDeleteTextures(1, &name_);
  }
  int width() const override { return 16; }
  int height() const override { return 16; }
  uintptr_t nativeHandle() const override {
    if (!name_ && Gui::isWindowed()) {
      std::vector<uint8_t> px(16 * 16 * 4, 200);
      glGenTextures(1, &name_);
      glBindTexture(GL_TEXTURE_2D, name_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    return name_;
  }

 private:
  mutable GLuint name_ = 0;
};

// 200 widgets on one canvas: 100 buttons (picture), 60 texts, 40 filled bars, in a 20 x 10 grid.
void buildScreen(Scene& s, const ImageSource* picture) {
  GameObject& root = s.createObject("Canvas");
  root.addComponent<Canvas>();
  for (int i = 0; i < 200; ++i) {
    GameObject& o = s.createObject("w" + std::to_string(i), &root.transform());
    o.addComponent<UIRect>().setRect({static_cast<float>(i % 20) * 40.0f, static_cast<float>(i / 20) * 48.0f, 38, 44});
    if (i % 5 < 2 || i % 5 == 4) {
      if (i % 5 == 4 && i % 10 == 9) {
        Image& bar = o.addComponent<Image>();
        bar.sprite = picture;
        bar.type = Image::Type::Filled;
        bar.fillAmount = 0.6f;
      } else {
        o.addComponent<Image>().sprite = picture;
        o.addComponent<Button>().onClick = [] {};
      }
    } else {
      Text& t = o.addComponent<Text>();
      t.text = "Item " + std::to_string(i);
      t.fontSize = 14;
    }
  }
}

// The GUI backend's frame around the GUI pass.
FrameHooks guiHooks() {
  FrameHooks hooks;
  hooks.beginGui = [](int width, int height) { Gui::beginFrame(width, height); };
  hooks.endGui = [] { Gui::endFrame(); };
  return hooks;
}

PointerFrame heldAt(float x, float y) {
  PointerFrame f;
  f.mouseHeld = true;
  f.mousePosition = {x, static_cast<float>(GuiScreen::height()) - y};
  return f;
}

void BM_Ui200WidgetsHeadless(benchmark::State& state) {
  const bool pointerHeld = state.range(0) != 0;
  Engine& engine = Engine::instance();
  engine.resetAll();
  Gui::initHeadless(800, 480);
  BenchImage picture;
  engine.loadSceneNow("UiBench", [&](Scene& s) { buildScreen(s, &picture); });
  FrameHooks hooks = guiHooks();
  hooks.beginInput = [pointerHeld] { Pointer::beginFrame(pointerHeld ? heldAt(410, 250) : PointerFrame{}); };
  for (auto _ : state) runFrame(hooks, 1.0f / 60.0f);
  engine.resetAll();
}
BENCHMARK(BM_Ui200WidgetsHeadless)->Arg(0)->Arg(1)->ArgName("pointerHeld")->Unit(benchmark::kMicrosecond);

struct GlWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint fbo = 0, colour = 0;
  bool open(int w, int h) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    window = SDL_CreateWindow("ui bench", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return false;
    context = SDL_GL_CreateContext(window);
    if (!context || !Gui::initWindowed(window, context)) return false;
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glViewport(0, 0, w, h);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~GlWindow() {
    if (context) {
      if (fbo) glDeleteFramebuffers(1, &fbo);
      if (colour) glDeleteRenderbuffers(1, &colour);
    }
    Gui::shutdown();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

void BM_Ui200WidgetsDrawnGl(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  auto gl = std::make_unique<GlWindow>();
  if (!gl->open(w, h)) {
    state.SkipWithError("no GL display (run under xvfb-run)");
    return;
  }
  Engine& engine = Engine::instance();
  engine.reset();
  Pointer::reset();
  {
    BenchImage picture;
    engine.loadSceneNow("UiBench", [&](Scene& s) { buildScreen(s, &picture); });
    FrameHooks hooks = guiHooks();
    hooks.beginInput = [] { Pointer::beginFrame({}); };
    const FrameView view{w, h, [] { glClear(GL_COLOR_BUFFER_BIT); }, [] { glFinish(); }};
    for (auto _ : state) runFrame(hooks, 1.0f / 60.0f, view);
    engine.reset();
  }
}
BENCHMARK(BM_Ui200WidgetsDrawnGl)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// A pass shaped like the race display: a dozen pictures, a clipped gauge, six labels.
void BM_HudGuiPassDrawnGl(benchmark::State& state) {
  auto gl = std::make_unique<GlWindow>();
  if (!gl->open(1920, 1080)) {
    state.SkipWithError("no GL display (run under xvfb-run)");
    return;
  }
  {
    BenchImage picture;
    GUIStyle style = GUI::skin().label;
    for (auto _ : state) {
      Pointer::beginFrame({});
      glClear(GL_COLOR_BUFFER_BIT);
      Gui::beginFrame(1920, 1080);
      GUI::setMatrix(GUI::referenceMatrix());
      for (int i = 0; i < 12; ++i) GUI::drawTexture({static_cast<float>(i) * 60, 10, 50, 50}, &picture);
      GUI::beginGroup({270, 0, 120, 30});
      GUI::drawTexture({0, 0, 200, 30}, &picture);
      GUI::endGroup();
      style.fontSize = 25;
      GUI::label({370, 35, 100, 100}, "287", style);
      GUI::label({180, 50, 200, 100}, "2/6", style);
      GUI::label({575, 50, 200, 50}, "3/3", style);
      style.fontSize = 30;
      GUI::label({385, 80, 100, 100}, "1:27", style);
      style.fontSize = 60;
      GUI::label({160, 200, 500, 200}, "Wrong Way", style);
      GUI::button({650, 330, 100, 100}, &picture, GUIStyle::none());
      Gui::endFrame();
      glFinish();
    }
  }
}
BENCHMARK(BM_HudGuiPassDrawnGl)->Unit(benchmark::kMicrosecond);
}  // namespace

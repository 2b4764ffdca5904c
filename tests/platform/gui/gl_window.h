#pragma once
// A hidden SDL window with a GL 3.3 core context and an offscreen target of any size, for the
// tests that look at drawn pixels. Run under Xvfb with Mesa's software GL.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/image_source.h"
#include "support/gl_context.h"

// A picture of solid colours: the left part one colour, the rest another, uploaded on first use.
class TwoColourImage : public ImageSource {
 public:
  TwoColourImage(int w, int h, Color left, Color right, int split = -1)
      : w_(w), h_(h), left_(left), right_(right), split_(split < 0 ? w : split) {}
  ~TwoColourImage() override {
    if (name_) glDeleteTextures(1, &name_);
  }
  int width() const override { return w_; }
  int height() const override { return h_; }
  uintptr_t nativeHandle() const override {
    if (!name_) {
      std::vector<uint8_t> px(static_cast<size_t>(w_ * h_ * 4));
      for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
          const Color& c = x < split_ ? left_ : right_;
          uint8_t* p = &px[static_cast<size_t>((y * w_ + x) * 4)];
          p[0] = static_cast<uint8_t>(c.r * 255);
          p[1] = static_cast<uint8_t>(c.g * 255);
          p[2] = static_cast<uint8_t>(c.b * 255);
          p[3] = static_cast<uint8_t>(c.a * 255);
        }
      glGenTextures(1, &name_);
      glBindTexture(GL_TEXTURE_2D, name_);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w_, h_, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    return name_;
  }

 private:
  int w_, h_;
  Color left_, right_;
  int split_;
  mutable GLuint name_ = 0;
};

struct Rgb {
  int r, g, b;
};

// Pixels read back from a drawn frame, addressed from the top-left corner.
class Frame {
 public:
  Frame(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h * 4)) {
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px_.data());
  }
  int width() const { return w_; }
  int height() const { return h_; }
  Rgb at(int x, int y) const {
    const uint8_t* p = &px_[static_cast<size_t>(((h_ - 1 - y) * w_ + x) * 4)];
    return {p[0], p[1], p[2]};
  }
  int brightness(int x, int y) const {
    Rgb c = at(x, y);
    return std::max({c.r, c.g, c.b});
  }
  // Pixels in [x0, x1) x [y0, y1) brighter than a threshold.
  int countLit(int x0, int y0, int x1, int y1, int threshold = 40) const {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x)
        if (brightness(x, y) > threshold) n++;
    return n;
  }

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

class GlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    ASSERT_TRUE(GlContext::ready(64, 64)) << SDL_GetError();
    ASSERT_TRUE(Gui::initWindowed(GlContext::window(), GlContext::context()));
  }
  void TearDown() override {
    releaseTarget();
    Engine::instance().resetAll();  // the GUI backend goes while its context is there
  }

  // Draws one GUI frame of w x h pixels over black and reads it back.
  Frame frame(int w, int h, const std::function<void()>& draw) {
    clearTarget(w, h);
    Gui::beginFrame(w, h);
    draw();
    Gui::endFrame();
    return readTarget(w, h);
  }
  // A w x h target cleared to black and bound for drawing.
  void clearTarget(int w, int h) {
    target(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // What was drawn into the target since clearTarget.
  Frame readTarget(int w, int h) {
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    Frame f(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return f;
  }

 private:
  void target(int w, int h) {
    if (fbo_ && w == w_ && h == h_) return;
    releaseTarget();
    w_ = w;
    h_ = h;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  void releaseTarget() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    fbo_ = colour_ = 0;
  }

  GLuint fbo_ = 0, colour_ = 0;
  int w_ = 0, h_ = 0;
};

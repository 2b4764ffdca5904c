#pragma once
// A fresh engine scene with a ScreenCapture whose pictures come from a stand-in source (no GL
// needed), a temporary folder per test, the keys of the next frame, and the log lines.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "menus/screen_capture.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/render_texture.h"

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::temp_directory_path() /
           ("circuitsix_capture_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    Debug::setEcho(false);
    listener = Debug::addListener([this](std::string_view line) {
      // Writer threads log too.
      std::lock_guard lock(logMutex);
      logLines.emplace_back(line);
    });
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("SLevel_0", nullptr);
  }
  void TearDown() override {
    // The scene goes first: the tool joins its writers, which log, before the listener goes.
    Engine::instance().resetAll();
    Debug::removeListener(listener);
    Debug::setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }

  Scene& scene() { return Engine::instance().scene(); }

  // A tool writing small pictures into folder; each picture is filled with the number of the
  // draw (0, 1, 2...), so a file shows which frame it came from.
  ScreenCapture& makeTool(std::string toFolder, int width = 8, int height = 4) {
    ScreenCapture& t = scene().createObject("ScreenCapture").addComponent<ScreenCapture>();
    t.captureWidth = width;
    t.captureHeight = height;
    t.folder = std::move(toFolder);
    t.pictureSource = [this](const std::shared_ptr<RenderTexture>& target, const Rect&, Picture& picture) {
      targets.push_back(target);
      for (uint8_t& b : picture.rawData()) b = static_cast<uint8_t>(draws);
      ++draws;
      return true;
    };
    tool = &t;
    return t;
  }
  std::string folder() const { return (root / "shots").string(); }

  // One frame with these keys held (edges against the frame before).
  void frame(std::vector<KeyCode> held = {}) {
    InputFrame input;
    for (KeyCode k : held) input.key(k) = true;
    FrameHooks hooks;
    hooks.beginInput = [&input] { Input::beginFrame(input); };
    runFrame(hooks, 0.02f);
  }
  // "k" pressed and released: one capture.
  void pressK() {
    frame({KeyCode::K});
    frame();
  }

  static std::vector<uint8_t> readFile(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::vector<uint8_t> bytes(ec ? 0 : size);
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
  }
  static void touch(const std::filesystem::path& path) { std::ofstream(path) << "x"; }
  // File names directly in a folder, sorted.
  static std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  int logLinesContaining(std::string_view part) {
    std::lock_guard lock(logMutex);
    int n = 0;
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) ++n;
    return n;
  }

  int logLinesEqual(std::string_view whole) {
    std::lock_guard lock(logMutex);
    return static_cast<int>(std::count(logLines.begin(), logLines.end(), whole));
  }

  std::filesystem::path root;
  ScreenCapture* tool = nullptr;
  int draws = 0;
  std::vector<std::weak_ptr<RenderTexture>> targets;  // the target handed to each draw
  std::mutex logMutex;
  std::vector<std::string> logLines;
  int listener = 0;
};

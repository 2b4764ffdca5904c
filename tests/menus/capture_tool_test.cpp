// The capture tool in a scene: keys, numbering over frames, buffers, the hidden object,
// folders that cannot be written, no renderer, Escape and the random chase target.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "capture_fixture.h"
#include "hud/menu_renderer.h"
#include "menus/capture_naming.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "race/car_manager.h"
#include "race/game.h"

namespace {

using CaptureToolTest = CaptureTest;

// K acts on the press, not on the key being down, so the second frame adds nothing.
TEST_F(CaptureToolTest, KeyKTakesOnePicturePerPress) {
  makeTool(folder());
  frame({KeyCode::K});
  frame({KeyCode::K});  // still held: no new press
  frame();
  // Needed before the folder is listed: the picture is taken in the frame, but its file is written
  // on another thread.
  tool->waitForWrites();
  EXPECT_EQ(filesIn(folder()), std::vector<std::string>{"screen_8x4_0.ppm"});
  pressK();
  tool->waitForWrites();
  EXPECT_EQ(filesIn(folder()), (std::vector<std::string>{"screen_8x4_0.ppm", "screen_8x4_1.ppm"}));
}

// The call only leaves a request: nothing is drawn until the next frame, and the frame after that
// shows the request is used up once served.
TEST_F(CaptureToolTest, CaptureScreenshotTakesOneOnTheNextFrame) {
  makeTool(folder());
  tool->CaptureScreenshot();
  EXPECT_EQ(draws, 0);
  frame();
  frame();
  EXPECT_EQ(draws, 1);
}

// Two files are already there, so the ten pictures take numbers 2 to 11 and join them to make 12.
TEST_F(CaptureToolTest, HoldingVForTenFramesWritesTenConsecutiveNumbers) {
  std::filesystem::create_directories(folder());
  touch(CaptureNaming::fileName(folder(), 8, 4, 0, "ppm"));
  touch(CaptureNaming::fileName(folder(), 8, 4, 1, "ppm"));
  makeTool(folder());
  for (int i = 0; i < 10; ++i) frame({KeyCode::V});
  frame();  // released
  frame();
  tool->waitForWrites();
  ASSERT_EQ(draws, 10);
  EXPECT_EQ(filesIn(folder()).size(), 12u);
  // The header's length is also the index of the first picture byte. Here it is 11, so each file
  // has 11 + 8 * 4 * 3 = 107 bytes.
  const size_t header = ppmHeader(8, 4).size();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    const std::vector<uint8_t> bytes = readFile(CaptureNaming::fileName(folder(), 8, 4, 2 + i, "ppm"));
    ASSERT_EQ(bytes.size(), header + 8 * 4 * 3);
    // The buffer is reused every frame: each file still holds its own frame's picture.
    EXPECT_EQ(bytes[header], static_cast<uint8_t>(i));
    EXPECT_EQ(bytes.back(), static_cast<uint8_t>(i));
  }
  EXPECT_EQ(logLinesContaining("Wrote screenshot "), 10);
}

// The fixture keeps only weak pointers to the targets, so one that has not expired is being held
// by the tool itself.
TEST_F(CaptureToolTest, RenderTargetIsKeptOnlyWhenOptimizingForManyScreenshots) {
  makeTool(folder());
  for (int i = 0; i < 3; ++i) frame({KeyCode::V});
  ASSERT_EQ(targets.size(), 3u);
  ASSERT_FALSE(targets[0].expired());
  EXPECT_EQ(targets[0].lock(), targets[2].lock()) << "one target for every capture";
  EXPECT_EQ(targets[0].lock()->width(), 8);
  EXPECT_EQ(targets[0].lock()->height(), 4);
  EXPECT_EQ(targets[0].lock()->depthBits(), 24);

  tool->optimizeForManyScreenshots = false;
  // Drops the first three entries so that only targets made after the switch are looked at. V is
  // still held from the frame before, which does not matter, since it captures on each held frame.
  targets.clear();
  for (int i = 0; i < 3; ++i) frame({KeyCode::V});
  ASSERT_EQ(targets.size(), 3u);
  for (const auto& target : targets) EXPECT_TRUE(target.expired()) << "released after its capture";
  tool->waitForWrites();
  EXPECT_EQ(filesIn(folder()).size(), 6u);
}

TEST_F(CaptureToolTest, HideObjectIsHiddenWhileThePictureIsTaken) {
  GameObject& controls = scene().createObject("Controls");
  GameObject& alreadyHidden = scene().createObject("Hidden");
  alreadyHidden.setActive(false);
  makeTool(folder());
  std::vector<bool> activeWhileDrawn;
  // The fixture's source is copied before it is replaced; the wrapper calls that copy, as calling
  // the field would make it call itself.
  ScreenCapture::PictureSource draw = tool->pictureSource;
  tool->pictureSource = [&](const std::shared_ptr<RenderTexture>& target, const Rect& rect, Picture& picture) {
    activeWhileDrawn.push_back(tool->hideObject->activeSelf());
    return draw(target, rect, picture);
  };
  tool->hideObject = &controls;
  pressK();
  // The field is read at each capture, so it can be changed between presses. The wrapper reads it
  // too and sees the new object.
  tool->hideObject = &alreadyHidden;
  pressK();
  EXPECT_EQ(activeWhileDrawn, (std::vector<bool>{false, false}));
  EXPECT_TRUE(controls.activeSelf()) << "shown again";
  EXPECT_FALSE(alreadyHidden.activeSelf()) << "an object hidden before stays hidden";
}

TEST_F(CaptureToolTest, WithoutARendererTheToolSaysSoOnceAndWritesNothing) {
  makeTool(folder());
  tool->pictureSource = nullptr;  // the main camera through the renderer, which headless lacks
  scene().createObject("Camera").addComponent<Camera>();
  pressK();
  pressK();
  for (int i = 0; i < 5; ++i) frame({KeyCode::V});
  // Two presses and five held frames make seven attempts, but the message appears once, so holding
  // V does not fill the log.
  EXPECT_EQ(logLinesContaining("screen capture needs the GL renderer"), 1);
  // The folder is not made either: the missing renderer is noticed before anything touches the
  // disk.
  EXPECT_FALSE(std::filesystem::exists(folder()));
  EXPECT_FALSE(Device::quitRequested());
}

TEST_F(CaptureToolTest, FolderThatCannotBeMadeIsLoggedAndTheFramesGoOn) {
  // An ordinary file stands where a parent folder is needed, so creation fails for every user,
  // root included, which permissions alone would not do.
  touch(root / "file");
  const std::string blocked = (root / "file" / "shots").string();
  makeTool(blocked);
  pressK();
  pressK();
  tool->waitForWrites();
  // Pictures are still drawn. The folder's failure is logged once, while each lost file gets its
  // own line and the numbers go on from 0 to 1.
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(logLinesEqual("cannot create the screenshot folder " + blocked), 1);
  EXPECT_EQ(logLinesEqual("cannot write the screenshot " + blocked + "/screen_8x4_0.ppm"), 1);
  EXPECT_EQ(logLinesEqual("cannot write the screenshot " + blocked + "/screen_8x4_1.ppm"), 1);
  EXPECT_EQ(logLinesContaining("Wrote screenshot"), 0);
  frame();
  // The tool's object is still in the scene and frames still run after the failed writes.
  EXPECT_EQ(scene().find("ScreenCapture"), &tool->gameObject());
}

TEST_F(CaptureToolTest, ReadOnlyFolderIsLoggedAndNothingIsWritten) {
  std::filesystem::create_directories(folder());
  ::chmod(folder().c_str(), 0555);
  // Permissions do not hold root back, so the test tries a write first. If it succeeds, it removes
  // the probe, restores the mode and skips.
  if (std::ofstream(folder() + "/probe")) {
    std::filesystem::remove(folder() + "/probe");
    ::chmod(folder().c_str(), 0755);
    GTEST_SKIP() << "this user writes into read-only folders (root)";
  }
  makeTool(folder());
  pressK();
  // Must finish before the mode is put back, or a late writer would find the folder writable and
  // create the file.
  tool->waitForWrites();
  ::chmod(folder().c_str(), 0755);
  EXPECT_EQ(logLinesEqual("cannot write the screenshot " + folder() + "/screen_8x4_0.ppm"), 1);
  EXPECT_TRUE(filesIn(folder()).empty());
}

// A single frame with Escape is enough to ask for the quit, and it takes no picture.
TEST_F(CaptureToolTest, EscapeQuitsTheGame) {
  makeTool(folder());
  frame();
  EXPECT_FALSE(Device::quitRequested());
  frame({KeyCode::Escape});
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_EQ(draws, 0);
}

TEST_F(CaptureToolTest, QuittingFinishesThePicturesAlreadyStarted) {
  // Each picture is 1280 * 720 * 3 = 2,764,800 bytes, so a write is more likely to be still
  // running when the quit comes.
  makeTool(folder(), 1280, 720);
  frame({KeyCode::V});
  frame({KeyCode::V, KeyCode::Escape});  // a last picture in the frame that quits
  // No waitForWrites: the game may end right after this frame.
  EXPECT_EQ(filesIn(folder()).size(), 2u);
  // Both writes must also have been reported by now, the one started in the quitting frame
  // included.
  EXPECT_EQ(logLinesContaining("Wrote screenshot "), 2);
}

// Records the "setTarget" messages the camera object gets.
class TargetRecorder : public Component {
 public:
  void awake() override {
    // Registered in awake so that the handler is in place before any message is sent.
    handle("setTarget", [this](const MessageArg& arg) {
      // Arguments of another type are ignored: only a Transform pointer is recorded, in the order
      // received.
      if (auto* const* t = std::get_if<Transform*>(&arg)) targets.push_back(*t);
    });
  }
  // Borrowed pointers to the cars' transforms; nothing here owns them.
  std::vector<Transform*> targets;
};

// Builds just enough of a race for the tool to reach the cars: the menu renderer leads to the
// game, and the game to its car manager.
TEST_F(CaptureToolTest, RandomTargetPointsTheMainCameraAtEachCarOfTheRace) {
  Game& game = scene().createObject(Game::OBJECT_NAME).addComponent<Game>();
  MenuRenderer& menu = scene().createObject("MenuRenderer").addComponent<MenuRenderer>();
  menu.game = &game;
  std::vector<GameObject*> cars;
  for (int i = 0; i < 4; ++i) cars.push_back(&scene().createObject("Car_" + std::to_string(i)));
  game.carManager = std::make_unique<CarManager>(&game, cars);
  GameObject& cameraObject = scene().createObject("Main Camera");
  cameraObject.addComponent<Camera>().isMain = true;
  TargetRecorder& camera = cameraObject.addComponent<TargetRecorder>();

  makeTool(folder());
  tool->menuRenderer = &menu;
  // A fixed seed makes the picks the same on every run. With even picks among four cars, the
  // chance that 61 of them leave one out is about one in ten million.
  Random::seed(7);
  for (int i = 0; i < 60; ++i) tool->setRandomTarget();
  // ChangeTarget sends one more message of the same kind, which makes 60 + 1 = 61.
  tool->ChangeTarget();
  ASSERT_EQ(camera.targets.size(), 61u);
  std::vector<int> picked(cars.size(), 0);
  for (Transform* t : camera.targets) {
    auto it = std::find_if(cars.begin(), cars.end(), [t](GameObject* car) { return &car->transform() == t; });
    // Must be an ASSERT: for a transform that is no car's, the index below would point past the
    // end of the counts.
    ASSERT_NE(it, cars.end()) << "only the race's cars";
    ++picked[static_cast<size_t>(it - cars.begin())];
  }
  for (int n : picked) EXPECT_GT(n, 0) << "every car, the player's and the last one included";
}

// Both ways of having no cars are tried, a missing race and an empty list, where there is no valid
// index to pick at random.
TEST_F(CaptureToolTest, RandomTargetWithoutCarsSendsNothing) {
  GameObject& cameraObject = scene().createObject("Main Camera");
  cameraObject.addComponent<Camera>();
  TargetRecorder& camera = cameraObject.addComponent<TargetRecorder>();
  makeTool(folder());
  tool->setRandomTarget();  // no race at all
  Game& game = scene().createObject(Game::OBJECT_NAME).addComponent<Game>();
  game.carManager = std::make_unique<CarManager>(&game, std::vector<GameObject*>{});
  tool->setRandomTarget();  // a race with an empty car list
  EXPECT_TRUE(camera.targets.empty());
  // One line per call, unlike the renderer message, which appears only once.
  EXPECT_EQ(logLinesContaining("no cars to follow"), 2);
}

// The helper returns null and adds nothing unless the development flag is set; otherwise it
// returns the tool, already linked to the scene's menu renderer.
TEST_F(CaptureToolTest, OnlyADevelopmentBuildsRaceCarriesTheTool) {
  MenuRenderer& menu = scene().createObject("MenuRenderer").addComponent<MenuRenderer>();
  Device::setDevelopmentBuild(false);
  EXPECT_EQ(addScreenCaptureIfDevelopment(scene()), nullptr);
  EXPECT_TRUE(scene().findComponents<ScreenCapture>().empty());
  Device::setDevelopmentBuild(true);
  ScreenCapture* added = addScreenCaptureIfDevelopment(scene());
  // The flag is shared by the whole process, so it goes back to false before the ASSERT, which
  // could leave the test early.
  Device::setDevelopmentBuild(false);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->menuRenderer, &menu);
  // From here on the tool's starting values are pinned: PPM at 1920x1080 with its target and
  // buffer kept between captures.
  EXPECT_EQ(added->format, ScreenCapture::Format::PPM);
  EXPECT_EQ(added->captureWidth, 1920);
  EXPECT_EQ(added->captureHeight, 1080);
  EXPECT_TRUE(added->optimizeForManyScreenshots);
}

// Six pictures of 640 * 480 * 3 = 921,600 bytes are started on consecutive frames and not waited
// for.
TEST_F(CaptureToolTest, SceneEndWaitsForPendingWrites) {
  makeTool(folder(), 640, 480);
  for (int i = 0; i < 6; ++i) frame({KeyCode::V});
  // This destroys the tool, so its pointer must not be used afterwards; only the folder and the
  // log are looked at. The log listener is still in place, since TearDown has not run yet.
  Engine::instance().reset();  // no waitForWrites: the tool's end joins its writers
  EXPECT_EQ(filesIn(folder()).size(), 6u);
  EXPECT_EQ(logLinesContaining("Wrote screenshot "), 6);
}

}  // namespace

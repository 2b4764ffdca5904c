#pragma once
// A race scene made by hand for the display: a "GameManager" with the real Game, a map with a
// square main path and a far corner, car templates the car manager spawns (a body without
// gravity and the vehicle model), and the display object with a MenuRenderer whose pictures
// are plain sized stand-ins. Every frame and pass is recorded through HudDraw.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_frame.h"
#include "hud/hud_draw.h"
#include "hud/info_renderer.h"
#include "hud/menu_renderer.h"
#include "hud/play_menu.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_backend.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/pointer.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/player_prefs.h"
#include "profile/profile_manager.h"
#include "profile/quality_levels.h"
#include "race/car_manager.h"
#include "race/game.h"
#include "race/game_data.h"
#include "race/map.h"
#include "race/path.h"
#include "vehicles/car_data.h"
#include "vehicles/player_car_controller.h"

// A picture with a size and nothing to draw.
struct SizedImage final : ImageSource {
  SizedImage(int w_, int h_) : w(w_), h(h_) {}
  int width() const override { return w; }
  int height() const override { return h; }
  uintptr_t nativeHandle() const override { return 0; }
  int w, h;
};

class HudTest : public ::testing::Test {
 protected:
  // The map's far corner: with the 200 x 140 minimap, half a reference unit per world unit.
  static constexpr Vector3 WORLD_END{400, 0, 280};

  void SetUp() override {
    Debug::setEcho(false);
    listener = Debug::addListener([this](std::string_view line) { logLines.emplace_back(line); });
    Engine::instance().resetAll();
    Gui::initHeadless(800, 480);
    QualityLevels::use(&quality);
    registerCarTemplates();
    Engine::instance().loadSceneNow("SLevel_0", nullptr);
    ProfileManager::init();
  }
  void TearDown() override {
    Engine::instance().resetAll();
    Debug::removeListener(listener);
    Debug::setEcho(true);
  }

  static Scene& scene() { return Engine::instance().scene(); }

  // Builds the race scene; the first frame starts the Game, which spawns the cars and lets
  // the display make its panels.
  void buildRace() {
    GameObject& mapObject = scene().createObject("Map");
    map = &mapObject.addComponent<Map>();
    Path& path = scene().createObject("MainPath").addComponent<Path>();
    for (const Vector3& p : std::vector<Vector3>{{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}})
      path.waypointList.emplace_back(p);
    map->pathList.push_back(&path);
    for (int i = 0; i < 6; ++i) {
      GameObject& point = scene().createObject("Grid_" + std::to_string(i), &mapObject.transform());
      point.transform().setPosition({static_cast<float>(i % 2) * 6, 0, -10.0f - 6.0f * static_cast<float>(i / 2)});
      map->spawnPointsList.push_back(&point.transform());
    }
    GameObject& end = scene().createObject("WorldEnd", &mapObject.transform());
    end.transform().setPosition(WORLD_END);
    map->worldEnd = &end.transform();

    pausedWindow = &scene().createObject("PausedWindow");
    pausedWindow->setActive(false);
    game = &scene().createObject(Game::OBJECT_NAME).addComponent<Game>();
    game->map = map;
    game->PausedWindow = pausedWindow;

    menu = &scene().createObject("Display").addComponent<MenuRenderer>();
    menu->game = game;
    assignPictures(*menu);
    game->menuRenderer = menu;
    frame();
  }

  // Stand-ins with the catalogue's sizes, except odd widths for the two centred pictures.
  static void assignPictures(MenuRenderer& m) {
    auto sized = [](int w, int h) { return std::make_shared<SizedImage>(w, h); };
    m.miniMap = sized(200, 140);
    m.enemyIndicator = sized(16, 16);
    m.playerIndicator = sized(16, 16);
    m.topMenu = sized(521, 92);
    m.speedMeter = sized(127, 112);
    m.posImage = sized(40, 28);
    m.lapImage = sized(42, 30);
    m.checksImage = sized(36, 26);
    m.nitroBar = sized(260, 18);
    m.nitroUp = sized(128, 128);
    m.nitroDown = sized(128, 128);
    m.brakeUp = sized(120, 124);
    m.brakeDown = sized(120, 124);
    m.pauseUp = sized(64, 60);
    m.pauseDown = sized(64, 64);
    m.respawnUp = sized(161, 64);
    m.respawnDown = sized(161, 64);
    m.hintPlate = sized(740, 40);
  }

  // One whole frame as the game runs it, with its GUI pass recorded into calls.
  void frame(float dt = 0.1f) {
    runFrame(hooks(), dt, {screenWidth, screenHeight, nullptr, nullptr});
    clearEdges();
  }
  // A GUI pass alone, with this frame's input: nothing updates, so what a test set on the
  // display is what the pass draws (a frame's update would put the race's standings back).
  void pass() {
    const FrameHooks h = hooks();
    h.beginInput();
    h.beginGui(screenWidth, screenHeight);
    Engine::instance().guiPass();
    h.endGui();
    clearEdges();
  }
  // Frames until the countdown is over.
  void startRace() {
    for (int i = 0; i < 100 && Game::GameState() == GAME_STATE::START; ++i) frame();
    ASSERT_EQ(Game::GameState(), GAME_STATE::RUNNING);
  }

  // Input for the next frame or pass. Touch positions are screen pixels from the bottom-left.
  void touch(int finger, TouchPhase phase, float x, float y) { input.touches.push_back({finger, {x, y}, phase}); }
  // A reference point as the screen pixel (bottom-left origin) that lands on it.
  Vector2 screenOf(float rx, float ry) const {
    return {rx * static_cast<float>(screenWidth) / 800.0f, static_cast<float>(screenHeight) - ry * static_cast<float>(screenHeight) / 480.0f};
  }
  void touchAt(int finger, TouchPhase phase, float rx, float ry) {
    Vector2 s = screenOf(rx, ry);
    touch(finger, phase, s.x, s.y);
  }
  // A tap in reference units: down in one pass, up in the next.
  void tap(float rx, float ry) {
    touchAt(9, TouchPhase::Began, rx, ry);
    pass();
    touchAt(9, TouchPhase::Ended, rx, ry);
    pass();
  }

  CarManager& manager() const { return *game->carManager; }
  GameObject& playerCar() const { return *manager().carList[0]; }
  CarData& playerData() const { return *playerCar().getComponent<CarData>(); }
  PlayerCarController& playerController() const { return *manager().playerCarController; }
  PlayMenu& playMenu() const { return *menu->getPlayMenu(); }
  InfoRenderer& info() const { return *menu->getInfoRenderer(); }

  // The recorded calls of the last pass with this picture, or with this kind.
  std::vector<HudDrawCall> drawsOf(const std::shared_ptr<ImageSource>& image) const {
    std::vector<HudDrawCall> found;
    for (const HudDrawCall& c : calls)
      if (c.image == image.get()) found.push_back(c);
    return found;
  }
  std::vector<HudDrawCall> labels() const {
    std::vector<HudDrawCall> found;
    for (const HudDrawCall& c : calls)
      if (c.kind == HudDrawCall::Kind::Label) found.push_back(c);
    return found;
  }
  // The label drawn at this rectangle in the last pass; fails the test when there is none.
  HudDrawCall labelAt(const Rect& position) const {
    for (const HudDrawCall& c : labels())
      if (c.position == position) return c;
    ADD_FAILURE() << "no label at " << position.x << ", " << position.y;
    return {};
  }
  bool hasLabelAt(const Rect& position) const {
    for (const HudDrawCall& c : labels())
      if (c.position == position) return true;
    return false;
  }
  bool drawn(const std::shared_ptr<ImageSource>& image) const { return !drawsOf(image).empty(); }
  bool logged(std::string_view part) const {
    for (const auto& line : logLines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  int screenWidth = 800, screenHeight = 480;
  InputFrame input;
  std::vector<HudDrawCall> calls;  // the last pass
  Map* map = nullptr;
  Game* game = nullptr;
  MenuRenderer* menu = nullptr;
  GameObject* pausedWindow = nullptr;
  HeadlessQualityLevels quality;
  std::vector<std::string> logLines;
  int listener = 0;

 private:
  static void registerCarTemplates() {
    for (int i = 0; i < GameData::CAR_COUNT; ++i) {
      const std::string name = BaseCarManager::getCarTemplateName(static_cast<CAR_NAME>(i));
      Resources::registerTemplate(BaseCarManager::getCarTemplate(static_cast<CAR_NAME>(i)),
                                  [name](Scene& s, const Vector3& p, const Quaternion& r) -> GameObject& {
                                    GameObject& car = s.createObject(name);
                                    car.transform().setPosition(p);
                                    car.transform().setRotation(r);
                                    car.addComponent<Rigidbody>().setUseGravity(false);
                                    car.addComponent<CarData>();
                                    return car;
                                  });
    }
  }
  // The game's frame hooks with this fixture's input and screen, recording the GUI pass.
  FrameHooks hooks() {
    FrameHooks h = gameFrameHooks([this] {
      GuiScreen::setSize(screenWidth, screenHeight);
      return input;
    });
    h.beginGui = [this](int width, int height) {
      calls.clear();
      Gui::beginFrame(width, height);
      HudDraw::record(&calls);
    };
    h.endGui = [] {
      HudDraw::record(nullptr);
      Gui::endFrame();
    };
    return h;
  }
  // Touches last one frame; keys and the mouse stay as the test set them.
  void clearEdges() { input.touches.clear(); }
};

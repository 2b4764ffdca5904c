// Each circuit seen from behind the grid, drawn by the real renderer with Mesa's software GL:
// the pictures land in the build's screenshots folder. Run under
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./content_world_gl_test
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/quality_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "race/car_manager.h"
#include "race/map.h"
#include "platform/physics/rigidbody.h"
#include "content/world/car_paints.h"
#include "vehicles/camera_controller.h"
#include "vehicles/car_data.h"
#include "support/gl_context.h"
#include "world_fixture.h"

namespace {

constexpr int WIDTH = 800, HEIGHT = 480;

struct Shot {
  Picture picture{WIDTH, HEIGHT};
  Renderer::FrameStats stats;
  double frameMilliseconds = 0;
};

// Mean of each channel and the spread of brightness over the picture.
struct Summary {
  double r = 0, g = 0, b = 0, spread = 0;
};
Summary summarise(const Picture& p) {
  Summary s;
  const auto& d = p.rawData();
  const size_t n = d.size() / 3;
  double sumSq = 0;
  for (size_t i = 0; i < n; ++i) {
    s.r += d[i * 3];
    s.g += d[i * 3 + 1];
    s.b += d[i * 3 + 2];
    double y = (d[i * 3] + d[i * 3 + 1] + d[i * 3 + 2]) / 3.0;
    sumSq += y * y;
  }
  s.r /= static_cast<double>(n);
  s.g /= static_cast<double>(n);
  s.b /= static_cast<double>(n);
  double mean = (s.r + s.g + s.b) / 3.0;
  s.spread = std::sqrt(std::max(0.0, sumSq / static_cast<double>(n) - mean * mean));
  return s;
}

// Mean absolute difference per channel value between two pictures of one size, 0..255.
double difference(const Picture& a, const Picture& b) {
  const auto& x = a.rawData();
  const auto& y = b.rawData();
  double sum = 0;
  for (size_t i = 0; i < x.size(); ++i) sum += std::abs(static_cast<int>(x[i]) - static_cast<int>(y[i]));
  return sum / static_cast<double>(x.size());
}

class WorldScreenshotTest : public WorldTest {
 protected:
  void SetUp() override {
    if (!GlContext::ready()) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    WorldTest::SetUp();
    QualitySettings::setAntiAliasing(0);
    Screen::setSize(WIDTH, HEIGHT);
    renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
  }
  void TearDown() override {
    renderer.reset();
    WorldTest::TearDown();
  }

  // The race of a map started as the game starts it, looked at from behind the player's car.
  Shot shoot(int mapNumber) {
    // A checkpoint race, so the gates show too.
    GameData::selectedMode = GAME_MODE::CHECK_POINT;
    RaceWorld world = load(mapNumber);
    simulate(1.5f);  // the cars spawn and settle on the grid
    Camera& camera = *world.mainCamera;
    camera.gameObject().getComponent<CameraController>()->setEnabled(false);
    GameObject* car = world.game->carManager ? world.game->carManager->playerCar() : nullptr;
    Transform* grid = world.map->spawnPointsList.front();
    Vector3 at = car ? car->transform().position() : grid->position();
    Vector3 forward = grid->forward();
    camera.transform().setPosition(at - forward * 9.0f + Vector3{0, 3.2f, 0});
    camera.transform().lookAt(at + forward * 14.0f + Vector3{0, 1.0f, 0});
    camera.targetTexture = std::make_shared<RenderTexture>(WIDTH, HEIGHT, 24);

    Shot shot = capture(camera);
    camera.targetTexture.reset();

    // The race as the player sees it: the countdown, then the chase camera behind the car.
    auto* chase = camera.gameObject().getComponent<CameraController>();
    chase->setEnabled(true);
    simulate(Game::COUNTDOWN_END * Game::COUNTDOWN_DIVISOR + 2.5f);
    camera.targetTexture = std::make_shared<RenderTexture>(WIDTH, HEIGHT, 24);
    save(capture(camera, 1).picture, cityOf(mapNumber) + "_race.png");
    chase->setEnabled(false);
    // Somewhere round the lap (on a bridge where there is one), low over the road.
    const MapData& data = WorldData::map(mapNumber);
    const RoadData& road = data.circuit();
    float s = road.bridges.empty() ? data.circuitLine().length * 0.4f : road.bridges.front().fromS - 25.0f;
    RoadSample here = sampleAt(data.circuitLine(), s), ahead = sampleAt(data.circuitLine(), s + 30.0f);
    camera.transform().setPosition(here.position + Vector3{0, 3.5f, 0} - here.right * 2.0f);
    camera.transform().lookAt(ahead.position + Vector3{0, 1.5f, 0});
    save(capture(camera, 1).picture, cityOf(mapNumber) + "_lap.png");

    // Where a side road leaves the circuit, from above.
    if (!data.pathChangers.empty()) {
      Vector3 junction = data.pathChangers.front().position;
      camera.transform().setPosition(junction + Vector3{-30, 35, -30});
      camera.transform().lookAt(junction);
      save(capture(camera, 1).picture, cityOf(mapNumber) + "_junction.png");
    }

    // A bridge from the river bank.
    if (!road.bridges.empty()) {
      RoadSample mid = sampleAt(data.circuitLine(), (road.bridges.front().fromS + road.bridges.front().toS) * 0.5f);
      camera.transform().setPosition(mid.position + mid.right * 55.0f + mid.tangent * 20.0f + Vector3{0, 3, 0});
      camera.transform().lookAt(mid.position - Vector3{0, 2, 0});
      save(capture(camera, 1).picture, cityOf(mapNumber) + "_bridge.png");
    }

    // The first checkpoint gate and the first pick-up, from a little way before them.
    if (!world.map->checkPointList.empty() && !world.items.empty()) {
      Vector3 gate = world.map->checkPointList.front()->transform().position();
      Vector3 along = world.map->checkPointList.front()->transform().forward();
      camera.transform().setPosition(gate - along * 22.0f + Vector3{0, 2.0f, 0});
      camera.transform().lookAt(gate);
      save(capture(camera, 1).picture, cityOf(mapNumber) + "_checkpoint.png");
      Vector3 item = world.items.front()->transform().position();
      RoadSample near = sampleAt(data.circuitLine(), projectOntoRoad(data.circuitLine(), item).s - 12.0f);
      camera.transform().setPosition(near.position + Vector3{0, 2.2f, 0});
      camera.transform().lookAt(item);
      save(capture(camera, 1).picture, cityOf(mapNumber) + "_item.png");
    }

    // And the whole city from above its south side, for a look at the layout.
    camera.transform().setPosition(Vector3{data.worldEnd.x * 0.5f, 650, -250});
    camera.transform().lookAt(Vector3{data.worldEnd.x * 0.5f, 0, data.worldEnd.z * 0.5f});
    RenderSettings::of(scene()).fog = false;
    camera.farClipPlane = 5000;
    const int level = QualitySettings::getQualityLevel();
    QualitySettings::setQualityLevel(2);  // the farthest draw distance
    Shot overview = capture(camera);
    QualitySettings::setQualityLevel(level);
    save(overview.picture, cityOf(mapNumber) + "_overview.png");
    return shot;
  }

  Shot capture(Camera& camera, int timed = 8) {
    Shot shot;
    renderer->renderFrame(scene(), WIDTH, HEIGHT);  // uploads everything once
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < timed; ++i) renderer->renderFrame(scene(), WIDTH, HEIGHT);
    RenderTexture::setActive(camera.targetTexture.get());
    shot.picture.readPixels(Rect(0, 0, WIDTH, HEIGHT), 0, 0);
    RenderTexture::setActive(nullptr);
    auto t1 = std::chrono::steady_clock::now();
    shot.frameMilliseconds = std::chrono::duration<double, std::milli>(t1 - t0).count() / timed;
    shot.stats = renderer->lastFrameStats();
    return shot;
  }

  static void save(const Picture& picture, const std::string& name) {
    std::vector<uint8_t> png = picture.encodeToPNG();
    ASSERT_FALSE(png.empty());
    std::ofstream(std::string(CIRCUITSIX_SCREENSHOT_DIR) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  std::unique_ptr<Renderer> renderer;
};

TEST_F(WorldScreenshotTest, EveryCircuitIsDrawnLitAndLooksItsOwn) {
  std::filesystem::create_directories(CIRCUITSIX_SCREENSHOT_DIR);
  std::vector<Shot> shots;
  for (int map = 0; map < GameData::MAP_COUNT; ++map) {
    shots.push_back(shoot(map));
    const Shot& shot = shots.back();
    save(shot.picture, cityOf(map) + ".png");
    Summary s = summarise(shot.picture);
    std::printf("%-8s triangles %6d  draw calls %4d  culled %4d  frame %6.1f ms  mean (%.0f %.0f %.0f) spread %.0f\n",
                cityOf(map).c_str(), shot.stats.triangles, shot.stats.drawCalls, shot.stats.culled,
                shot.frameMilliseconds, s.r, s.g, s.b, s.spread);
    // Not a blank or flat frame: a lit scene has shapes, and no channel is pegged.
    EXPECT_GT(s.spread, 12.0) << cityOf(map);
    EXPECT_GT(s.r + s.g + s.b, 3 * 20.0) << cityOf(map) << " is black";
    EXPECT_LT(s.r + s.g + s.b, 3 * 235.0) << cityOf(map) << " is washed out";
    EXPECT_GT(shot.stats.triangles, 1000) << cityOf(map);
  }
  for (int a = 0; a < GameData::MAP_COUNT; ++a)
    for (int b = a + 1; b < GameData::MAP_COUNT; ++b)
      EXPECT_GT(difference(shots[static_cast<size_t>(a)].picture, shots[static_cast<size_t>(b)].picture), 10.0)
          << cityOf(a) << " looks like " << cityOf(b);
}

// Every car template side by side in the desert daylight, three-quarter view from the front.
TEST_F(WorldScreenshotTest, EveryCarTemplateIsDrawnWithItsOwnShape) {
  std::filesystem::create_directories(CIRCUITSIX_SCREENSHOT_DIR);
  RaceWorld world = load(3, false);
  const auto& cars = WorldData::cars();
  const Vector3 origin{-150, 0, -150};  // open desert beyond the circuit
  for (size_t i = 0; i < cars.size(); ++i) {
    // The root stands at the pivot height: at ground level it would bury the wheels.
    Vector3 at = origin + Vector3{static_cast<float>(i % 4) * 3.2f, carPivotHeight(cars[i].carName),
                                  static_cast<float>(i / 4) * -6.5f};
    GameObject& car = buildCar(scene(), cars[i], at, Quaternion::euler(0, 200, 0));
    car.getComponent<Rigidbody>()->setKinematic(true);
  }
  Camera& camera = *world.mainCamera;
  camera.gameObject().getComponent<CameraController>()->setEnabled(false);
  camera.transform().setPosition(origin + Vector3{-4.5f, 4.0f, -19.0f});
  camera.transform().lookAt(origin + Vector3{4.5f, 0.3f, -6.0f});
  camera.fieldOfView = 40;
  camera.targetTexture = std::make_shared<RenderTexture>(WIDTH, HEIGHT, 24);
  frames(1);
  renderer->renderFrame(scene(), WIDTH, HEIGHT);
  Picture picture(WIDTH, HEIGHT);
  RenderTexture::setActive(camera.targetTexture.get());
  picture.readPixels(Rect(0, 0, WIDTH, HEIGHT), 0, 0);
  RenderTexture::setActive(nullptr);
  save(picture, "cars.png");
  EXPECT_GT(summarise(picture).spread, 12.0);
}

// One car alone in the desert, looked at from the chase camera's place and from its side.
class CarLookTest : public WorldScreenshotTest {
 protected:
  static constexpr Vector3 SPOT{-150, 0, -150};

  GameObject& place(const CarTemplateData& car) {
    GameObject& root = buildCar(scene(), car, SPOT + Vector3{0, carPivotHeight(car.carName), 0}, Quaternion::identity());
    root.getComponent<Rigidbody>()->setKinematic(true);
    return root;
  }
  Picture look(Camera& camera, const Vector3& from, const Vector3& at) {
    camera.transform().setPosition(SPOT + from);
    camera.transform().lookAt(SPOT + at);
    frames(1);
    renderer->renderFrame(scene(), WIDTH, HEIGHT);
    Picture picture(WIDTH, HEIGHT);
    RenderTexture::setActive(camera.targetTexture.get());
    picture.readPixels(Rect(0, 0, WIDTH, HEIGHT), 0, 0);
    RenderTexture::setActive(nullptr);
    return picture;
  }
  Camera& camera(RaceWorld& world) {
    Camera& c = *world.mainCamera;
    c.gameObject().getComponent<CameraController>()->setEnabled(false);
    c.targetTexture = std::make_shared<RenderTexture>(WIDTH, HEIGHT, 24);
    return c;
  }
  // Pixels whose colour differs between two pictures by more than a faint shade.
  static std::vector<bool> changed(const Picture& a, const Picture& b) {
    const auto& x = a.rawData();
    const auto& y = b.rawData();
    std::vector<bool> out(x.size() / 3);
    for (size_t i = 0; i < out.size(); ++i) {
      int d = 0;
      for (size_t c = 0; c < 3; ++c) d += std::abs(static_cast<int>(x[i * 3 + c]) - static_cast<int>(y[i * 3 + c]));
      out[i] = d > 30;
    }
    return out;
  }
  static long count(const std::vector<bool>& mask) { return std::count(mask.begin(), mask.end(), true); }
  static void showWheels(CarData& data, bool shown) {
    for (Transform* w : {data.wheelFLtrans, data.wheelFRtrans, data.wheelRLtrans, data.wheelRRtrans}) w->gameObject().setActive(shown);
  }
};

// From the chase camera the tyres show beside the tail, and from the side the rims fill the
// arches; a tyre sunk inside the body, or a car sunk into the ground, shows neither.
TEST_F(CarLookTest, EveryCarShowsItsWheelsFromBehindAndFromTheSide) {
  RaceWorld world = load(3, false);
  Camera& cam = camera(world);
  for (const CarTemplateData& car : WorldData::cars()) {
    GameObject& root = place(car);
    CarData& data = *root.getComponent<CarData>();
    const float pivot = carPivotHeight(car.carName);
    // The chase camera (one unit over the root, five behind it, looking at the root) swung a
    // little way round, as it lags in a bend: straight behind, the tail hides any car's tyres.
    const Vector3 target{0, pivot, 0}, chase = target + Quaternion::euler(0, 25, 0) * Vector3{0, 1.0f, -5.0f};
    const Vector3 side{-7.0f, 0.6f, 0}, middle{0, 0.5f, 0};
    Picture behind = look(cam, chase, target), fromSide = look(cam, side, middle);
    showWheels(data, false);
    Picture behindBare = look(cam, chase, target), sideBare = look(cam, side, middle);
    const long chasePixels = count(changed(behind, behindBare)), sidePixels = count(changed(fromSide, sideBare));
    std::printf("%-28s wheel pixels: behind %5ld  side %5ld\n", car.name.c_str(), chasePixels, sidePixels);
    // Tyres sunk inside the body's sides showed 1200 to 2100 pixels from here.
    EXPECT_GT(chasePixels, 2400) << car.name << ": the tyres hide in the body from the chase camera";
    EXPECT_GT(sidePixels, 2500) << car.name << ": the wheels do not show in their arches";
    if (&car == &WorldData::cars().front()) save(behind, "car_chase.png");
    destroy(root);
    frames(1);
  }
}

// The first-run paint is pure black, which the sun's light leaves black: the sheen gives the
// body light and shade, so its faces still read apart.
TEST_F(CarLookTest, ABlackCarShowsItsShape) {
  RaceWorld world = load(3, false);
  Camera& cam = camera(world);
  const CarTemplateData& car = WorldData::cars().front();
  GameObject& root = place(car);
  CarPaints::of(scene()).paint(car.carName)->setColor(Material::kColor, Color::black());
  const Vector3 view{-4.5f, 2.6f, -5.5f}, at{0, 0.6f, 0};
  save(look(cam, view, at), "car_black.png");
  // Only the painted body: glass, trim, lamps, livery, shadow and wheels off.
  for (const char* part : {"Body/Glass", "Body/Trim", "Body/Lamps", "Body/Livery", "Body/Shadow"})
    root.transform().find(part)->gameObject().setActive(false);
  showWheels(*root.getComponent<CarData>(), false);
  Picture body = look(cam, view, at);
  root.setActive(false);
  Picture empty = look(cam, view, at);
  std::vector<bool> mask = changed(body, empty);
  // Share of the body's pixels left pure black, where the eye finds no face at all.
  const auto& d = body.rawData();
  long n = 0, black = 0;
  double sum = 0;
  for (size_t i = 0; i < mask.size(); ++i) {
    if (!mask[i]) continue;
    const int y = (d[i * 3] + d[i * 3 + 1] + d[i * 3 + 2]) / 3;
    sum += y;
    ++n;
    if (y < 8) ++black;
  }
  ASSERT_GT(n, 5000) << "the car is in view";
  const double blackShare = static_cast<double>(black) / static_cast<double>(n), mean = sum / static_cast<double>(n);
  std::printf("black body: %ld pixels, %.0f%% pure black, mean %.1f\n", n, blackShare * 100, mean);
  EXPECT_LT(blackShare, 0.1) << "the black body is a flat silhouette";
  EXPECT_LT(mean, 60.0) << "the black car no longer reads as black";
}

}  // namespace

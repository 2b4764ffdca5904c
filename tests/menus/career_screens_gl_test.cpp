// Pictures of the career, quick race, boosts, garage and achievements screens, drawn by the
// real renderer and GUI backend with Mesa's software GL at 800 x 480 and 1920 x 1080, into the
// build's screenshots folder to be looked at. Run under
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./menus_career_screens_gl_test
#include <SDL.h>
#include <epoxy/gl.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "career_fixture.h"
#include "content/world/car_templates.h"
#include "menus/career_mod.h"
#include "platform/render/image_encoding.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "shop/buy.h"
#include "shop/show_room.h"

namespace {

constexpr int kLargeWidth = 1920, kLargeHeight = 1080;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // rows from the top
  std::array<int, 3> at(int x, int y) const {
    const uint8_t* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
    return {p[0], p[1], p[2]};
  }
  int distinctColours() const {
    std::set<int> seen;
    for (int y = 0; y < height; y += 8)
      for (int x = 0; x < width; x += 8) {
        auto c = at(x, y);
        seen.insert((c[0] / 16) << 8 | (c[1] / 16) << 4 | (c[2] / 16));
      }
    return static_cast<int>(seen.size());
  }
  // Mean colour of a rectangle given in reference units (800 x 480).
  std::array<double, 3> mean(const Rect& r) const {
    std::array<double, 3> sum{};
    int n = 0;
    const float sx = static_cast<float>(width) / 800.0f, sy = static_cast<float>(height) / 480.0f;
    for (int y = static_cast<int>(r.y * sy); y < static_cast<int>((r.y + r.height) * sy); y += 2)
      for (int x = static_cast<int>(r.x * sx); x < static_cast<int>((r.x + r.width) * sx); x += 2) {
        auto c = at(x, y);
        for (int k = 0; k < 3; ++k) sum[static_cast<size_t>(k)] += c[static_cast<size_t>(k)];
        ++n;
      }
    for (double& v : sum) v /= n > 0 ? n : 1;
    return sum;
  }
};

class CareerScreensGlTest : public CareerScreenTest {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_FAIL() << "no display: " << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Big enough for the largest picture; smaller ones use its lower-left corner.
    window = SDL_CreateWindow("screens", 0, 0, kLargeWidth, kLargeHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    registerCarTemplates();
    CareerScreenTest::SetUp();
    QualitySettings::setAntiAliasing(0);
    renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
    ASSERT_TRUE(Gui::initWindowed(window, context));
    std::filesystem::create_directories(CIRCUITSIX_SCREENSHOT_DIR);
  }
  void TearDown() override {
    if (!context) return;
    CareerScreenTest::TearDown();  // the scenes go while the renderer and context are there
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }

  // The current scene drawn at w x h (3D, then the UI over it) and read back.
  Picture shoot(int w, int h) {
    GuiScreen::setSize(w, h);
    Screen::setSize(w, h);
    frame();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    renderer->renderFrame(scene(), w, h);
    Gui::beginFrame(w, h);
    Engine::instance().guiPass();
    Gui::endFrame();
    glFinish();
    Picture p;
    p.width = w;
    p.height = h;
    std::vector<uint8_t> upsideDown(static_cast<size_t>(w * h * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, upsideDown.data());
    p.rgb.resize(upsideDown.size());
    const size_t stride = static_cast<size_t>(w) * 3;
    for (int y = 0; y < h; ++y)
      std::copy_n(upsideDown.begin() + static_cast<long>(stride * (h - 1 - y)), stride,
                  p.rgb.begin() + static_cast<long>(stride * y));
    GuiScreen::setSize(800, 480);
    Screen::setSize(800, 480);
    return p;
  }
  void save(const Picture& p, const std::string& name) {
    const std::string file = std::string(CIRCUITSIX_SCREENSHOT_DIR) + "/" + name + "_" + std::to_string(p.width) + "x" +
                             std::to_string(p.height) + ".png";
    std::vector<uint8_t> png = ImageEncoding::encodePNG(p.rgb.data(), p.width, p.height, 3);
    ASSERT_FALSE(png.empty());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // Both sizes, saved; each must show a picture, not a blank frame.
  void shootBoth(const std::string& name) {
    for (auto [w, h] : {std::pair{800, 480}, std::pair{kLargeWidth, kLargeHeight}}) {
      Picture p = shoot(w, h);
      EXPECT_GT(p.distinctColours(), 40) << name << " " << w << "x" << h << " looks blank";
      save(p, name);
    }
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<Renderer> renderer;
};

TEST_F(CareerScreensGlTest, CareerCarouselAtRestAndMidSlide) {
  loadProfiles();
  user().setCash(48250);
  user().MapProfile()[0].setLastReward(3);
  user().MapProfile()[1].setLastReward(1);
  user().calculateStar();
  user().setSelectedMap(1);
  open("CareerMod");
  seconds(1.0f);
  shootBoth("career");
  CareerMod::Instance->SlideToRight();
  seconds(0.15f);
  Picture mid = shoot(800, 480);
  save(mid, "career_mid_slide");
  seconds(0.5f);
  Picture after = shoot(800, 480);
  save(after, "career_after_slide");
  // The centre tile changed: its picture area differs mid-slide and after.
  auto a = mid.mean({290, 140, 220, 120}), b = after.mean({290, 140, 220, 120});
  EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 6.0);
  CareerMod::Instance->Maps[3]->getComponent<MapCM>()->showLockedLevelWindow();
  shootBoth("career_locked_alert");
}

TEST_F(CareerScreensGlTest, QuickRaceWithTimeTrialChosen) {
  open("QuickRace");
  clickOn(scene().find("BtnTIMETRIAL"));
  shootBoth("quick_race");
}

TEST_F(CareerScreensGlTest, BoostsScreenWithABoostBoughtAndTheCoinShop) {
  GameData::selectedMap = MAP_NAME::PARIS;
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  GameData::duration = 120;
  loadProfiles();
  user().setCash(4000);
  open("Buy");
  Buy& buy = *scene().findComponents<Buy>().front();
  buy.OnClick("BUY_2X_REWARD");
  shootBoth("buy");
  buy.OnClick("BUY_1ST_POS");
  shootBoth("buy_out_of_cash");
  buy.openPayment();
  shootBoth("buy_coin_shop");
}

TEST_F(CareerScreensGlTest, GarageShowsThePaintedCarOnItsStand) {
  loadProfiles();
  user().setCash(75000);
  open("Showroom");
  ShowRoom& garage = *scene().findComponents<ShowRoom>().front();
  seconds(1.0f);
  shootBoth("showroom");
  // The car in the middle takes its paint: red and then blue change the middle's colour.
  garage.SetCarColor(6);
  Picture red = shoot(800, 480);
  garage.SetCarColor(8);
  Picture blue = shoot(800, 480);
  auto r = red.mean({300, 190, 200, 80}), b = blue.mean({300, 190, 200, 80});
  EXPECT_GT(r[0] - r[2], b[0] - b[2] + 10) << "the car is not drawn with its paint";
  garage.NextCar();
  seconds(0.5f);
  shootBoth("showroom_car_for_sale");
  garage.OnClick("FREE_COINS");
  shootBoth("showroom_free_coins");
  garage.OnClick("WATCH");
  shootBoth("showroom_coins_granted");
}

TEST_F(CareerScreensGlTest, AchievementsBrightAndGrey) {
  loadProfiles();
  user().CarProfile()[1].setIsBought(true);
  user().MapProfile()[0].setLastReward(2);
  ProfileManager::achievementProfile->setNumberQuickRaceWon(12);
  open("Achievement");
  shootBoth("achievements");
}

}  // namespace

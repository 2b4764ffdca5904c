// Pictures of the career, quick race, boosts, garage and achievements screens, drawn by the
// real renderer and GUI backend with Mesa's software GL at 800 x 480 and 1920 x 1080, into the
// build's screenshots folder to be looked at. Run under
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" ./menus_career_screens_gl_test
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "career_fixture.h"
#include "content/world/car_templates.h"
#include "menus/achievement.h"
#include "menus/career_mod.h"
#include "platform/render/image_encoding.h"
#include "platform/render/quality_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "shop/buy.h"
#include "shop/show_room.h"
#include "support/gl_context.h"
#include "support/shot.h"

namespace {

constexpr int kLargeWidth = 1920, kLargeHeight = 1080;

// A shot with its regions given in reference units (800 x 480).
struct Picture : Shot {
  // The picture's pixels under a rectangle given in reference units (800 x 480), cut to the picture.
  struct Span {
    int x0, y0, x1, y1;
  };
  Span span(const Rect& r) const {
    const float sx = static_cast<float>(width) / 800.0f, sy = static_cast<float>(height) / 480.0f;
    auto clampTo = [](float v, int limit) { return std::clamp(static_cast<int>(v), 0, limit); };
    return {clampTo(r.x * sx, width), clampTo(r.y * sy, height), clampTo((r.x + r.width) * sx, width),
            clampTo((r.y + r.height) * sy, height)};
  }
  // Mean colour of a rectangle given in reference units.
  std::array<double, 3> mean(const Rect& r) const {
    std::array<double, 3> sum{};
    int n = 0;
    const Span s = span(r);
    for (int y = s.y0; y < s.y1; y += 2)
      for (int x = s.x0; x < s.x1; x += 2) {
        auto c = at(x, y);
        for (int k = 0; k < 3; ++k) sum[static_cast<size_t>(k)] += c[static_cast<size_t>(k)];
        ++n;
      }
    for (double& v : sum) v /= n > 0 ? n : 1;
    return sum;
  }
  double brightness(const Rect& r) const {
    const auto m = mean(r);
    return (m[0] + m[1] + m[2]) / 3;
  }
  // Pixels of a rectangle (reference units) that are near white: lit text, not grey text.
  int whitePixels(const Rect& r) const {
    int n = 0;
    const Span s = span(r);
    for (int y = s.y0; y < s.y1; ++y)
      for (int x = s.x0; x < s.x1; ++x) {
        auto c = at(x, y);
        n += std::min({c[0], c[1], c[2]}) >= 200 ? 1 : 0;
      }
    return n;
  }
};

class CareerScreensGlTest : public CareerScreenTest {
 protected:
  void SetUp() override {
    // The window is big enough for the largest picture; smaller ones use its lower-left corner.
    if (!GlContext::ready(kLargeWidth, kLargeHeight)) GTEST_FAIL() << "no GL 3.3 context: " << SDL_GetError();
    registerCarTemplates();
    CareerScreenTest::SetUp();
    QualitySettings::setAntiAliasing(0);
    renderer = std::make_unique<Renderer>(Renderer::Backend::OpenGL);
    ASSERT_TRUE(Gui::initWindowed(GlContext::window(), GlContext::context()));
    std::filesystem::create_directories(CIRCUITSIX_SCREENSHOT_DIR);
  }
  void TearDown() override {
    if (!GlContext::ready()) return;
    CareerScreenTest::TearDown();  // the scenes go while the renderer is there
    renderer.reset();
  }

  // The current scene drawn at w x h (3D, then the UI over it) and read back.
  Picture shoot(int w, int h) {
    GuiScreen::setSize(w, h);
    Screen::setSize(w, h);
    Picture p;
    const auto draw = [&] {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glViewport(0, 0, w, h);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      renderer->renderFrame(scene(), w, h);
    };
    const auto readBack = [&] { static_cast<Shot&>(p) = readShot(w, h); };
    frame({}, {w, h, draw, readBack});
    GuiScreen::setSize(800, 480);
    Screen::setSize(800, 480);
    return p;
  }
  void save(const Picture& p, const std::string& name) {
    const std::string file = std::string(CIRCUITSIX_SCREENSHOT_DIR) + "/" + name + "_" + std::to_string(p.width) + "x" +
                             std::to_string(p.height) + ".png";
    EXPECT_TRUE(saveShot(p, file)) << file;
  }
  // Both sizes, saved; each must show a picture, not a blank frame.
  void shootBoth(const std::string& name) {
    for (auto [w, h] : {std::pair{800, 480}, std::pair{kLargeWidth, kLargeHeight}}) {
      Picture p = shoot(w, h);
      EXPECT_GT(p.distinctColours(), 40) << name << " " << w << "x" << h << " looks blank";
      save(p, name);
    }
  }

  // Where an object of the current screen is drawn in a picture of w x h, in reference units.
  Rect rectOf(GameObject* o, int w = 800, int h = 480) {
    const int oldWidth = GuiScreen::width(), oldHeight = GuiScreen::height();
    GuiScreen::setSize(w, h);
    UiGeometry g;
    const bool shown = o && scene().system<UiSystem>().geometryOf(*o, g);
    GuiScreen::setSize(oldWidth, oldHeight);
    if (!shown) {
      ADD_FAILURE() << (o ? o->name() : "no object") << " is not shown";
      return {};
    }
    const Rect r = g.screen();
    const float kx = 800.0f / static_cast<float>(w), ky = 480.0f / static_cast<float>(h);
    return {r.x * kx, r.y * ky, r.width * kx, r.height * ky};
  }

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
  // The icon end of each mode button; the caption sits on a plate of its own.
  auto icon = [this](const char* button) {
    const Rect r = rectOf(scene().find(button));
    return Rect{r.x + 4, r.y + 4, r.height * 0.85f - 8, r.height - 8};
  };
  const Rect normalIcon = icon("BtnNORMAL"), timeTrialIcon = icon("BtnTIMETRIAL");
  Picture before = shoot(800, 480);
  clickOn(scene().find("BtnTIMETRIAL"));
  shootBoth("quick_race");
  Picture after = shoot(800, 480);
  // The chosen mode is the lit button: the light moves from NORMAL to TIME TRIAL.
  EXPECT_GT(after.brightness(timeTrialIcon), before.brightness(timeTrialIcon) + 20);
  EXPECT_LT(after.brightness(normalIcon), before.brightness(normalIcon) - 20);
  EXPECT_GT(after.brightness(timeTrialIcon), after.brightness(normalIcon) + 20);
}

TEST_F(CareerScreensGlTest, BoostsScreenWithABoostBoughtAndTheCoinShop) {
  GameData::selectedMap = MAP_NAME::PARIS;
  GameData::selectedMode = GAME_MODE::TIME_TRIAL;
  GameData::duration = 120;
  loadProfiles();
  user().setCash(3000);  // the doubled reward, and then too little for starting first
  open("Buy");
  Buy& buy = *scene().findComponents<Buy>().front();
  const Rect doubled = rectOf(scene().find("BtnBUY_2X_REWARD")), nitro = rectOf(scene().find("BtnBUY_FULL_NITRO"));
  const Rect title{60, 8, 300, 44};  // the screen's title, under any window's backdrop
  Picture fresh = shoot(800, 480);
  buy.OnClick("BUY_2X_REWARD");
  shootBoth("buy");
  Picture bought = shoot(800, 480);
  // A bought boost's card is greyed out; the others stay as they were.
  EXPECT_LT(bought.brightness(doubled), fresh.brightness(doubled) - 15);
  EXPECT_NEAR(bought.brightness(nitro), fresh.brightness(nitro), 3);

  // A window over the screen: its panel drawn where the screen was, the rest dimmed behind it.
  auto expectWindowOver = [&](const Picture& under, const Picture& with, GameObject* window, const char* what) {
    const Rect panel = rectOf(child(window, "Panel"));
    const auto a = under.mean(panel), b = with.mean(panel);
    EXPECT_GT(std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]), 30.0) << what;
    EXPECT_LT(with.brightness(title), under.brightness(title) - 15) << what;
  };
  buy.OnClick("BUY_1ST_POS");
  ASSERT_TRUE(isShown(buy.OutOfCashWindow));
  shootBoth("buy_out_of_cash");
  expectWindowOver(bought, shoot(800, 480), buy.OutOfCashWindow, "out of cash");
  buy.OnClick("CLOSE");
  buy.openPayment();
  shootBoth("buy_coin_shop");
  expectWindowOver(bought, shoot(800, 480), buy.IAPWindow, "coin shop");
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
  // Reached: first blood, new-car smell, hot hand. Their names and descriptions are lit white,
  // the others' grey: no near-white pixel in them at either size.
  const std::set<size_t> reached = {0, 1, 8};
  Achievement& screen = *scene().findComponents<Achievement>().front();
  ASSERT_EQ(screen.aTitle.size(), 17u);
  for (auto [w, h] : {std::pair{800, 480}, std::pair{kLargeWidth, kLargeHeight}}) {
    Picture p = shoot(w, h);
    for (size_t i = 0; i < screen.aTitle.size(); ++i)
      for (Text* text : {screen.aTitle[i], screen.aText[i]}) {
        const int lit = p.whitePixels(rectOf(&text->gameObject(), w, h));
        if (reached.count(i))
          EXPECT_GT(lit, 20) << "row " << i << " " << text->text << " at " << w << "x" << h;
        else
          EXPECT_EQ(lit, 0) << "row " << i << " " << text->text << " at " << w << "x" << h;
      }
  }
}

}  // namespace

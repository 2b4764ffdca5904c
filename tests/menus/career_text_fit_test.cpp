// Every text of the career, quick race, boosts, garage and achievements screens fits its box at
// its own size on an 800 x 480 and a 1920 x 1080 screen, with the longest values they show.
#include <gtest/gtest.h>

#include "career_fixture.h"
#include "menus/career_mod.h"
#include "shop/buy.h"
#include "shop/show_room.h"

namespace {

// Measures the texts of the menu screens against their boxes and reports each one that overflows
// or had to shrink. SetUp gives the profile long values to show: eight digits of cash and a last
// reward of 3 on each level. A test opens a screen, usually switches its hidden objects on with
// showEverything and runs a frame, then calls expectAllFit. That lays the texts out at two screen
// sizes through misfits and turns each entry of its list into a separate failure.
class CareerTextFitTest : public CareerScreenTest {
 protected:
  void SetUp() override {
    CareerScreenTest::SetUp();
    loadProfiles();
    user().setCash(99999999);
    for (auto& level : user().MapProfile()) level.setLastReward(3);
    user().calculateStar();
  }
  std::vector<std::string> misfits(float pixelsPerUnit) {
    std::vector<std::string> bad;
    for (const UiNode& node : scene().system<UiSystem>().nodes())
      for (Text* t : node.object->getComponents<Text>()) {
        if (t->text.empty() || !t->enabled()) continue;
        const Rect box = node.geometry.local;
        const TextLayout l = t->layout(box, pixelsPerUnit);
        // Shrinking to fit counts as a misfit too: a text of font size 20 laid out at 18 fails
        // even when it lies inside its box. The small margins absorb float rounding.
        const bool fits = l.size >= static_cast<float>(t->fontSize) - 0.01f && l.width <= box.width + 0.5f &&
                          l.height <= box.height + 0.5f;
        if (!fits)
          bad.push_back(node.object->name() + " '" + t->text + "': " + std::to_string(l.width) + " x " +
                        std::to_string(l.height) + " at size " + std::to_string(l.size) + " in " +
                        std::to_string(box.width) + " x " + std::to_string(box.height));
      }
    return bad;
  }
  void expectAllFit(const std::string& what) {
    int texts = 0;
    for (const UiNode& node : scene().system<UiSystem>().nodes())
      texts += static_cast<int>(node.object->getComponents<Text>().size());
    // A screen that came up empty would have no misfits and pass, so a minimum number of texts is
    // asked for first.
    EXPECT_GT(texts, 5) << what;
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
      GuiScreen::setSize(w, h);
      // The scale follows the height alone: 1 at 480 and 1080 / 480 = 2.25 at 1080.
      for (const std::string& m : misfits(static_cast<float>(h) / 480.0f))
        ADD_FAILURE() << what << " at " << w << "x" << h << ": " << m;
    }
    GuiScreen::setSize(800, 480);
  }
  // Every window and tile up at once (not the loading panel, which would leave).
  void showEverything() {
    for (GameObject* o : scene().objects())
      if (!o->activeSelf() && o->name() != "LoadingWindow") o->setActive(true);
  }
};

TEST_F(CareerTextFitTest, CareerAndQuickRaceWithEveryTileAndTheLockMessages) {
  // Undoes the rewards of 3 from SetUp before the screen opens, so that the alerts for levels 4,
  // 10 and 35 are measured on a player without rewards.
  for (auto& level : user().MapProfile()) level.setLastReward(0);
  user().calculateStar();
  open("CareerMod");
  showEverything();
  for (int level : {4, 10, 35}) {
    GameObject* tile = scene().findIncludingInactive("Level" + std::to_string(level));
    ASSERT_NE(tile, nullptr);
    tile->getComponent<MapCM>()->showLockedLevelWindow();
    frame();
    expectAllFit("career, alert of level " + std::to_string(level));
  }
  open("QuickRace");
  showEverything();
  frame();
  expectAllFit("quick race");
}

TEST_F(CareerTextFitTest, BoostsScreenInEveryModeWithItsWindows) {
  for (GAME_MODE mode : {GAME_MODE::NORMAL, GAME_MODE::TIME_TRIAL, GAME_MODE::CHECK_POINT}) {
    GameData::selectedMode = mode;
    GameData::numberRaces = 10;
    GameData::duration = 150.5f;
    GameData::numberEnemies = 10;
    open("Buy");
    Buy& buy = *scene().findComponents<Buy>().front();
    buy.OnClick("BUY_2X_REWARD");
    buy.HandelFreeCashSuccess();
    showEverything();
    frame();
    expectAllFit("boosts");
    buy.HandelFailed();
    frame();
    expectAllFit("boosts, failed video");
  }
}

TEST_F(CareerTextFitTest, GarageWithEveryCarName) {
  open("Showroom");
  ShowRoom& garage = *scene().findComponents<ShowRoom>().front();
  garage.openPayment();
  showEverything();
  // The check comes before NextCar, so the first pass measures the car the garage opened on, and
  // the frame at the top of the next pass shows the change.
  for (int car = 0; car < 10; ++car) {
    frame();
    expectAllFit("garage, car " + std::to_string(car));
    garage.NextCar();
  }
}

TEST_F(CareerTextFitTest, AchievementRows) {
  open("Achievement");
  expectAllFit("achievements");
}

}  // namespace

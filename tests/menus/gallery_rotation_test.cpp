// The rotating gallery: which items stand in the left, centre and right slot, which are shown,
// and where their animators are told to go, after each button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/rotation_gallery.h"
#include "menus/show_or_hide_later.h"
#include "platform/core/engine.h"
#include "platform/core/frame.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/ui_rect.h"

namespace {

class GalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::instance().resetAll();
    Engine::instance().loadSceneNow("Gallery", nullptr);
  }
  void TearDown() override { Engine::instance().resetAll(); }

  RotationGallery& make(const std::string& names) {
    Scene& scene = Engine::instance().scene();
    GameObject& root = scene.createObject("Gallery");
    RotationGallery& g = root.addComponent<RotationGallery>();
    for (char n : names) {
      GameObject& item = scene.createObject(std::string(1, n), &root.transform());
      item.addComponent<UIRect>();
      item.addComponent<Animator>();
      g.galleryItems.push_back(&item);
    }
    frames(1);  // start
    return g;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runFrame({}, 0.02f);
  }
  // Long enough for the 0.29 s swaps.
  void settle() { frames(20); }

  // "left centre right", and the shown items with their "Index" in item order.
  static std::string slots(const RotationGallery& g) {
    std::string s;
    for (GameObject* o : g.slotItems()) s += o ? o->name() : "-";
    return s;
  }
  static std::string shown(const RotationGallery& g) {
    std::string s;
    for (GameObject* o : g.galleryItems)
      if (o->activeSelf()) s += o->name() + std::to_string(o->getComponent<Animator>()->getInteger(CAROUSEL_PARAMETER));
    return s;
  }
};

TEST_F(GalleryTest, ThreeItemsStartWithLastOnTheLeft) {
  RotationGallery& g = make("abc");
  EXPECT_EQ(slots(g), "cab");
  EXPECT_EQ(shown(g), "a2b3c1");
}

TEST_F(GalleryTest, ThreeItemsRotateBothWays) {
  RotationGallery& g = make("abc");
  g.RightButtonClicked();
  EXPECT_EQ(slots(g), "abc");
  settle();
  // c left the left slot and came back on the right: the hide and the show ran in that order.
  EXPECT_EQ(shown(g), "a1b2c3");

  g.LeftButtonClicked();
  EXPECT_EQ(slots(g), "cab");
  settle();
  EXPECT_EQ(shown(g), "a2b3c1");

  g.LeftButtonClicked();
  EXPECT_EQ(slots(g), "bca");
  settle();
  EXPECT_EQ(shown(g), "a3b1c2");
}

TEST_F(GalleryTest, LeavingItemGoesAfterTheSwapDelay) {
  RotationGallery& g = make("abcde");
  g.RightButtonClicked();
  frames(10);  // 0.2 s: both still as they were
  EXPECT_TRUE(g.galleryItems[4]->activeSelf());
  EXPECT_FALSE(g.galleryItems[2]->activeSelf());
  frames(5);
  EXPECT_FALSE(g.galleryItems[4]->activeSelf());
  EXPECT_TRUE(g.galleryItems[2]->activeSelf());
  EXPECT_EQ(shown(g), "a1b2c3");
}

TEST_F(GalleryTest, FiveItemsLeftBringsInTheItemBeforeTheLeftOne) {
  RotationGallery& g = make("abcde");
  EXPECT_EQ(slots(g), "eab");
  g.LeftButtonClicked();
  settle();
  EXPECT_EQ(slots(g), "dea");
  EXPECT_EQ(shown(g), "a3d1e2");
  g.LeftButtonClicked();
  settle();
  EXPECT_EQ(slots(g), "cde");
  EXPECT_EQ(shown(g), "c1d2e3");
  g.RightButtonClicked();
  settle();
  g.RightButtonClicked();
  settle();
  EXPECT_EQ(slots(g), "eab");
  EXPECT_EQ(shown(g), "a2b3e1");
}

TEST_F(GalleryTest, FiveItemsGoRightAllTheWayRound) {
  RotationGallery& g = make("abcde");
  const char* expected[] = {"abc", "bcd", "cde", "dea", "eab"};
  for (const char* e : expected) {
    g.RightButtonClicked();
    settle();
    EXPECT_EQ(slots(g), e);
  }
  EXPECT_EQ(shown(g), "a2b3e1");
  // And left all the way round back to the start.
  const char* back[] = {"dea", "cde", "bcd", "abc", "eab"};
  for (const char* e : back) {
    g.LeftButtonClicked();
    settle();
    EXPECT_EQ(slots(g), e);
  }
  EXPECT_EQ(shown(g), "a2b3e1");
}

TEST_F(GalleryTest, EmptyGalleryIgnoresItsButtons) {
  RotationGallery& g = make("");
  g.RightButtonClicked();
  g.LeftButtonClicked();
  EXPECT_EQ(slots(g), "---");
}

}  // namespace

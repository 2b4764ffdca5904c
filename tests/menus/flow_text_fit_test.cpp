// Every text of these screens fits its box at its own size, on an 800 x 480 screen and on a
// 1920 x 1080 one (the canvas stretches; glyphs are laid out at the screen's pixel size).
#include "result_fixture.h"

namespace {
// Walks the current scene's UI nodes, lays out each enabled, non-empty text in its own box, and
// reports those that come out below their font size or larger than the box. The tests bring up a
// screen or a finished race with extreme values, activate what is hidden, run a frame, and only
// then measure, once per screen size. Each misfit becomes its own failure, so one run lists them
// all.
class TextFitTest : public ResultTest {
 protected:
  // Texts that would need shrinking or overflow their box, on the current scene.
  std::vector<std::string> misfits(float pixelsPerUnit) {
    std::vector<std::string> bad;
    for (const UiNode& node : scene().system<UiSystem>().nodes())
      for (Text* t : node.object->getComponents<Text>()) {
        if (t->text.empty() || !t->enabled()) continue;
        const Rect box = node.geometry.local;
        const TextLayout l = t->layout(box, pixelsPerUnit);
        // The margins tolerate rounding: at font size 20 a layout size of 19.98 fails, while a
        // text 100.4 wide passes in a box of 100.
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
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}}) {
      GuiScreen::setSize(w, h);
      // Height alone sets the scale: 480 gives 1 and 1080 gives 2.25, although the width grows 2.4
      // times.
      const float pixelsPerUnit = static_cast<float>(h) / 480.0f;
      for (const std::string& m : misfits(pixelsPerUnit)) ADD_FAILURE() << what << " at " << w << "x" << h << ": " << m;
    }
    // The size is static state and would otherwise carry over into whatever runs next.
    GuiScreen::setSize(800, 480);
  }
  void showEverything() {
    for (GameObject* o : scene().objects())
      if (!o->activeSelf() && o->name() != "loadga") o->setActive(true);
  }
  int textCount() {
    int n = 0;
    for (const UiNode& node : scene().system<UiSystem>().nodes()) n += static_cast<int>(node.object->getComponents<Text>().size());
    return n;
  }
};
}  // namespace

TEST_F(TextFitTest, MenuScreensInBothLanguagesWithLargeCounts) {
  ProfileManager::userProfile->setCash(9999999);
  ProfileManager::userProfile->setStar(108);
  for (bool vietnamese : {false, true}) {
    // English has to come first, because nothing in the loop switches the language back.
    if (vietnamese) Language::ChangeLangToVn();
    for (const char* name : {"Startup", "MainMenu", "Setting"}) {
      start(name);
      frame();
      showEverything();
      frame();
      // Without texts there would be no misfits either, and the fit check would pass on an empty
      // screen.
      EXPECT_GT(textCount(), 3) << name;
      expectAllFit(std::string(name) + (vietnamese ? " (vi)" : " (en)"));
    }
  }
}

TEST_F(TextFitTest, RacePanelsWithLongResults) {
  ProfileManager::userProfile->setCash(9999999);
  GameData::numberRaces = 10;
  // 3599 seconds is 59 x 60 + 59, the longest time that still reads as two digits of minutes and
  // two of seconds.
  Game& game = race(3599);
  standings(game, 6, -1);
  game.setReward(99999);
  showEverything();
  frame();
  EXPECT_EQ(panelText("CompleteWindow", "m_TextTime"), "59:59");
  EXPECT_GT(textCount(), 20);
  expectAllFit("race panels");
}

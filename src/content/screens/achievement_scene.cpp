// "Achievement": the seventeen achievements in two columns of rows (icon, name, description),
// the top bar and the loading panel.
#include <string>

#include "content/art/art_library.h"
#include "content/screens/career_layout.h"
#include "content/screens/career_screens.h"
#include "menus/achievement.h"
#include "menus/loading_screen.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/core/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "profile/achievement_list.h"

namespace {
// Ids 0 to 8 fill the left column and later ids the right one.
constexpr int kRowsPerColumn = 9;
// The ninth row starts at 68 + 8 * 45.2 = 429.6 and ends at 473.6, just inside the 480 units of
// screen height.
constexpr float kTop = 68, kRowHeight = 44, kRowGap = 1.2f, kRowWidth = 388;
}  // namespace

void buildAchievementScene(Scene& scene) {
  Achievement& screen = scene.createObject("Achievement").addComponent<Achievement>();
  Achievement* target = &screen;
  // The handler outlives this function, so it holds the component's pointer by value; the
  // component must live as long as the buttons do.
  auto onClick = [target](const std::string& a) { target->OnClick(a); };

  ScreenBuilder ui(scene, "Canvas");
  CareerLayout::TopBar bar = CareerLayout::addTopBar(ui, "menuBackground", "ACHIEVEMENTS", onClick, false);
  screen.m_TxtCash = bar.cash;
  screen.m_TxtStar = bar.star;
  // A list to read: the one thing to do is go back.
  if (GameObject* back = scene.find("BtnBack"))
    if (Button* b = back->getComponent<Button>()) b->mainAction = true;

  for (int id = 0; id < AchievementList::COUNT; ++id) {
    // The left column ends at 8 + 388 = 396 and the right one at 792, which leaves 8 units between
    // them and at the right edge.
    const float x = id < kRowsPerColumn ? 8 : 404;
    // Id 10 is the second row of the right column: 10 % 9 = 1, so y is 68 + 45.2 = 113.2.
    const float y = kTop + static_cast<float>(id % kRowsPerColumn) * (kRowHeight + kRowGap);
    Image& row = ui.picture("Row" + std::to_string(id), {x, y, kRowWidth, kRowHeight}, "achievementRow");
    row.raycastTarget = false;
    ScreenBuilder::pinX(row, 0.5f);  // the two columns keep together in the middle
    GameObject* r = &row.gameObject();
    // From here on positions count from the row's corner, because the row is the parent.
    Image& icon = ui.picture("Icon", {5, 4, 36, 36}, art::achievementIconName(id), r);
    icon.raycastTarget = false;
    Text& title = ui.text("Title", {50, 2, kRowWidth - 58, 22}, "", 17, TextAnchor::MiddleLeft, r);
    title.fontStyle = FontStyle::Bold;
    Text& text = ui.text("Text", {50, 23, kRowWidth - 58, 19}, "", 13, TextAnchor::MiddleLeft, r);
    // The three lists grow together, so one achievement id finds its icon, title and text in all
    // of them.
    screen.aIcon.push_back(&icon);
    screen.aTitle.push_back(&title);
    screen.aText.push_back(&text);
  }

  screen.LoadingWindow = &addLoadingPanel(scene).gameObject();
  screen.audioSource = &ui.music("menuMusic");
}

void registerAchievementScreen() { SceneManager::registerScene("Achievement", buildAchievementScene); }

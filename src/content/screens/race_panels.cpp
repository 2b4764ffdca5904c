// The race scene's win, lose and pause panels, laid out over the race.
#include "content/screens/race_panels.h"

#include <string>
#include <string_view>

#include "content/screens/flow_widgets.h"
#include "menus/loading_screen.h"
#include "menus/game_over_menu.h"
#include "menus/pause_menu.h"
#include "menus/level_complete.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/game.h"

namespace {
// One button of a row. The action is used as the object's name and as the handler's argument, art
// names the picture, and the caption is the text below it.
struct PanelAction {
  const char* action;
  const char* art;
  const char* caption;
};

// A hidden full-screen panel: backdrop, window and title. Returns the window.
GameObject& window(ScreenBuilder& ui, GameObject& panel, const Rect& rect, const std::string& title, const Color& color) {
  // The backdrop is added before the window so that it dims the race without covering the window.
  ui.fill("Backdrop", {0, 0, 800, 480}, FlowColors::backdrop, &panel);
  GameObject& w = ui.box("Window", rect, &panel);
  w.addComponent<Image>().sprite = FlowArt::picture("panelWindow");
  // The picture's header band is the top 18 % of it, whatever the window's height.
  const float header = rect.height * 0.18f;
  // The title fills the header band: 79.2 high in a window of 440, and 54 in one of 300.
  ui.shadowedText("Title", {16, 6, rect.width - 32, header}, title, 32, TextAnchor::MiddleCenter, color, &w);
  return w;
}

// A row of icon buttons with captions, centred in the window.
void buttons(ScreenBuilder& ui, GameObject& w, float windowWidth, float y, std::initializer_list<PanelAction> actions,
             const ScreenBuilder::Handler& click) {
  // Three buttons take 3 * 72 + 2 * 56 = 328. In a window 500 wide they start at (500 - 328) / 2 =
  // 86, and in one 460 wide at 66.
  constexpr float kSide = 72, kGap = 56;
  const float total = static_cast<float>(actions.size()) * kSide + static_cast<float>(actions.size() - 1) * kGap;
  float x = (windowWidth - total) / 2;
  for (const PanelAction& a : actions) {
    Button& b = ui.button(a.action, {x, y, kSide, kSide}, a.art, click, a.action, "", 22, &w);
    // The way on: the next race, or back into this one.
    b.mainAction = std::string_view(a.action) == "NEXT" || std::string_view(a.action) == "RESUME";
    // The caption reaches 34 past the icon on both sides, 140 in all, while the buttons are 128
    // apart. Neighbouring caption boxes therefore overlap by 12, and a caption should stay short
    // enough not to use its full width.
    ui.text(std::string(a.action) + "Caption", {x - 34, y + kSide + 2, kSide + 68, 24}, a.caption, 18,
            TextAnchor::MiddleCenter, &w)
        .fontStyle = FontStyle::Bold;
    x += kSide + kGap;
  }
}

// Place, laps, time and reward rows, then the coins and stars.
void resultRows(ScreenBuilder& ui, GameObject& w, ResultScreen& screen) {
  // Ties a row's label to the address of the screen field that receives its value text, so that
  // one loop can fill all the fields; name becomes the value object's name.
  struct Row {
    const char* label;
    Text** field;
    const char* name;
  };
  const Row rows[] = {{"PLACE", &screen.m_TextRank, "m_TextRank"},
                      {"LAPS", &screen.m_TextLaps, "m_TextLaps"},
                      {"TIME", &screen.m_TextTime, "m_TextTime"},
                      {"REWARD", &screen.m_TextReward, "m_TextReward"}};
  // The rows start at 96, 136, 176 and 216, and the last ends at 250, above the counters at 262. A
  // fifth row would cover them.
  float y = 96;
  for (const Row& row : rows) {
    ui.fill(std::string(row.name) + "Row", {48, y, 404, 34}, Color(1, 1, 1, 0.06f), &w).raycastTarget = false;
    Text& label = ui.text(std::string(row.name) + "Label", {60, y, 180, 34}, row.label, 20, TextAnchor::MiddleLeft, &w);
    label.color = FlowColors::dim;
    // The value starts empty; the screen writes it later through the field set below.
    Text& value = ui.text(row.name, {240, y, 200, 34}, "", 22, TextAnchor::MiddleRight, &w);
    value.fontStyle = FontStyle::Bold;
    *row.field = &value;
    y += 40;
  }
  // The two counters and the gap of 28 between them are centred in a window 500 wide, with 76 free
  // on each side.
  screen.m_TxtCash = &ui.counter("m_TxtCash", {76, 262, 160, 40}, "iconCoin", &w);
  screen.m_TxtStar = &ui.counter("m_TxtStar", {264, 262, 160, 40}, "iconStar", &w);
}

// Makes the common part of a race panel for any Screen type that has menuRenderer and
// LoadingWindow. The caller adds the window and its contents to the screen's object afterwards.
template <class Screen>
Screen& panelScreen(ScreenBuilder& ui, const std::string& name, Game& game, GameObject& loading) {
  GameObject& panel = ui.fullScreen(name);
  // Hidden before the component is added, so the panel is not active while it is being built.
  panel.setActive(false);
  Screen& screen = panel.addComponent<Screen>();
  // Read from the game at this moment, so game.menuRenderer must be set before buildRacePanels is
  // called.
  screen.menuRenderer = game.menuRenderer;
  screen.LoadingWindow = &loading;
  return screen;
}
}  // namespace

// Builds the loading panel first, because each of the three screens keeps a pointer to it, and
// then the win, lose and pause panels on one shared canvas. The panels start hidden and are handed
// to the game at the end.
RacePanels buildRacePanels(Scene& scene, Game& game) {
  RacePanels panels;
  GameObject& loading = addLoadingPanel(scene).gameObject();
  panels.loading = &loading;
  // Order 10 puts this canvas over those with the default order 0 and under the loading panel's
  // 100.
  ScreenBuilder ui(scene, "RacePanels", 10);

  LevelComplete& win = panelScreen<LevelComplete>(ui, "CompleteWindow", game, loading);
  // Refers to the component, not to a local object, so the buttons can call it after this function
  // has returned.
  ScreenBuilder::Handler winClick = [&win](const std::string& a) { win.OnClick(a); };
  GameObject& winWindow = window(ui, win.gameObject(), {150, 20, 500, 440}, "RACE WON!", FlowColors::title);
  resultRows(ui, winWindow, win);
  buttons(ui, winWindow, 500, 318,
          {{"HOME", "buttonHome", "HOME"}, {"RESTART", "buttonRestart", "RESTART"}, {"NEXT", "buttonNext", "NEXT"}},
          winClick);

  GameOverMenu& lose = panelScreen<GameOverMenu>(ui, "FailedWindow", game, loading);
  ScreenBuilder::Handler loseClick = [&lose](const std::string& a) { lose.OnClick(a); };
  GameObject& loseWindow =
      window(ui, lose.gameObject(), {150, 20, 500, 440}, "RACE LOST", Color(1.0f, 0.45f, 0.4f, 1));
  // The win and lose screens are both ResultScreens, so they share the same rows and differ in
  // title, colour and click handler.
  resultRows(ui, loseWindow, lose);
  buttons(ui, loseWindow, 500, 318,
          {{"HOME", "buttonHome", "HOME"}, {"RESTART", "buttonRestart", "RESTART"}, {"NEXT", "buttonNext", "NEXT"}},
          loseClick);

  PauseMenu& pause = panelScreen<PauseMenu>(ui, "PausedWindow", game, loading);
  ScreenBuilder::Handler pauseClick = [&pause](const std::string& a) { pause.OnClick(a); };
  GameObject& pauseWindow = window(ui, pause.gameObject(), {170, 90, 460, 300}, "PAUSED", FlowColors::text);
  // The pause window is 460 wide, so its counters start at 56 instead of 76 to stay centred.
  pause.m_TxtCash = &ui.counter("m_TxtCash", {56, 80, 160, 40}, "iconCoin", &pauseWindow);
  pause.m_TxtStar = &ui.counter("m_TxtStar", {244, 80, 160, 40}, "iconStar", &pauseWindow);
  buttons(ui, pauseWindow, 460, 152,
          {{"RESUME", "buttonResume", "RESUME"}, {"RESTART", "buttonRestart", "RESTART"}, {"HOME", "buttonHome", "HOME"}},
          pauseClick);

  // The game and the returned struct point to the same three objects; the scene holds them, and
  // neither of the two owns them.
  game.CompleteWindow = panels.complete = &win.gameObject();
  game.FailedWindow = panels.failed = &lose.gameObject();
  game.PausedWindow = panels.paused = &pause.gameObject();
  return panels;
}

// The main menu's layout.
#include "content/screens/flow_screens.h"
#include "content/screens/flow_widgets.h"
#include "menus/language.h"
#include "menus/loading_screen.h"
#include "menus/main_menu.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
// The quit dialog, hidden: coins and stars, YES and NO.
GameObject& buildExitWindow(ScreenBuilder& ui, MainMenu& menu, const ScreenBuilder::Handler& click) {
  GameObject& window = ui.fullScreen("ExitWindow");
  // The window is hidden first and filled afterwards; it is reached later through the menu's
  // ExitWindow.
  window.setActive(false);
  ui.fill("Backdrop", {0, 0, 800, 480}, FlowColors::backdrop, &window);
  // The window picture lets a little through; the menu's texts must not show in it.
  ui.fill("PanelBacking", {166, 90, 468, 308}, Color(0.05f, 0.07f, 0.13f, 0.92f), &window);
  // The backing fill lies 6 units inside this box on every side: 166 against 160 at the left, 634
  // against 640 at the right. Move or resize the two together, or the fill will show past the
  // frame.
  GameObject& panel = ui.box("Panel", {160, 84, 480, 320}, &window);
  panel.addComponent<Image>().sprite = FlowArt::picture("panelWindow");
  ui.shadowedText("Title", {16, 6, 448, 40}, "QUIT THE GAME?", 26, TextAnchor::MiddleCenter, FlowColors::title, &panel);
  ui.text("Message", {20, 66, 440, 30}, "Your coins and stars are kept.", 20, TextAnchor::MiddleCenter, &panel).color =
      FlowColors::dim;
  // The second pair of counters belongs to the dialog; the menu keeps separate fields for them and
  // for those in its top bar.
  menu.m_TxtCash1 = &ui.counter("m_TxtCash1", {64, 120, 160, 40}, "iconCoin", &panel);
  menu.m_TxtStar1 = &ui.counter("m_TxtStar1", {256, 120, 160, 40}, "iconStar", &panel);
  ui.button("YES", {80, 226, 140, 48}, "buttonSmall", click, "YES", "YES", 22, &panel);
  // NO, not YES, is both the menu's exitDefault and the window's main action.
  menu.exitDefault = &ui.button("NO", {260, 226, 140, 48}, "buttonSmall", click, "NO", "NO", 22, &panel);
  menu.exitDefault->mainAction = true;
  return window;
}

// A round icon button with its caption underneath.
void iconButton(ScreenBuilder& ui, float x, const std::string& art, const std::string& action, const std::string& caption,
                const ScreenBuilder::Handler& click) {
  // The action doubles as the object's name and as the string given to OnClick.
  ui.button(action, {x, 318, 72, 72}, art, click, action);
  // The caption box is 140 wide under a 72-wide icon, so starting (140 - 72) / 2 = 34 further left
  // centres it.
  ui.shadowedText(action + "Caption", {x - 34, 392, 140, 26}, caption, 18, TextAnchor::MiddleCenter, FlowColors::text);
}
}  // namespace

void buildMainMenuScene(Scene& scene) {
  ScreenBuilder ui(scene, "Canvas");
  MainMenu& menu = scene.createObject("MainMenu").addComponent<MainMenu>();
  // The handler refers to the component itself, so the copies kept by the buttons stay usable
  // after this function returns, for as long as the MainMenu object exists.
  ScreenBuilder::Handler click = [&menu](const std::string& action) { menu.OnClick(action); };

  ui.fullScreen("Background").addComponent<Image>().sprite = FlowArt::picture("menuBackground");
  ui.shadowedText("Title", {24, 12, 380, 56}, "CIRCUIT SIX", 44, TextAnchor::MiddleLeft, FlowColors::title);
  menu.m_TxtCash = &ui.counter("m_TxtCash", {440, 20, 160, 40}, "iconCoin");
  ScreenBuilder::pinX(*menu.m_TxtCash, 1);  // beside the stars
  menu.m_TxtStar = &ui.counter("m_TxtStar", {616, 20, 160, 40}, "iconStar");

  ui.button("PLAY", {300, 160, 200, 72}, "buttonPlay", click, "PLAY").mainAction = true;
  ui.shadowedText("PLAYCaption", {220, 236, 360, 32}, "CAREER MODE", 24, TextAnchor::MiddleCenter,
                  FlowColors::text);

  // The icons are 130 apart and the last one ends at 559 + 72 = 631, which leaves 169 free on both
  // sides of the 800-wide design.
  iconButton(ui, 169, "buttonSetting", "SETTING", "SETTING", click);
  // The action string reaches OnClick exactly as spelled here, so it has to match the text
  // compared there; the caption is only for display.
  iconButton(ui, 299, "buttonAchievement", "ACHIVEMENTS", "ACHIEVEMENT", click);
  iconButton(ui, 429, "buttonShop", "SHOP", "SHOP", click);
  iconButton(ui, 559, "buttonExit", "EXIT", "EXIT", click);

  // Shown for the first seconds of the menu: how to work it without a pointer.
  GameObject& hint = ui.box("loadga", {0, 440, 800, 40});
  hint.addComponent<Image>().color = FlowColors::panel;
  ui.text("Hint", {0, 0, 800, 40}, "Arrow keys or pad to choose  \xC2\xB7  Enter or A to press  \xC2\xB7  Esc or B to go back",
          16, TextAnchor::MiddleCenter, &hint)
      .color = FlowColors::dim;
  menu.loadga = &hint;

  // Built after the menu's own widgets so that it lies over them on the same canvas. The call also
  // fills in the dialog's counters and exitDefault.
  menu.ExitWindow = &buildExitWindow(ui, menu, click);
  menu.LoadingWindow = &addLoadingPanel(scene).gameObject();
  menu.audioSource = &ui.music("menuMusic");
}

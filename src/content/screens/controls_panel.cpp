/*
 * Builds a hidden window that gives each driving action a row with one button per input column,
 * and hands those buttons to a ControlsMenu on the same window object. addControlsPanel walks
 * ControlBindings::ACTIONS, and addBinding makes each button, wires its click to StartBinding and
 * returns the record stored in menu.bindings. The menu component has to exist before the buttons
 * do, because their click handlers keep its address.
 */
#include "content/screens/controls_panel.h"

#include <string>

#include "content/screens/flow_widgets.h"
#include "menus/controls_menu.h"
#include "platform/core/game_object.h"
#include "platform/input/key_names.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr float kLabelX = 20, kKeyboardX = 250, kControllerX = 430, kColumnWidth = 160;
// The sixth row starts at 86 + 5 * 44 = 306 and ends at 344, just above the status line at 350; a
// further row would run into it.
constexpr float kFirstRow = 86, kRowStep = 44, kRowHeight = 38;

ControlsMenu::Binding addBinding(ScreenBuilder& ui, ControlsMenu& menu, GameObject& panel, DriveAction action,
                                 BindingColumn column, float x, float y) {
  const std::string name = std::string(ControlBindings::columnWord(column)) + "." +
                           std::string(ControlBindings::actionWord(action));
  Button& b = ui.button(
      name, {x, y, kColumnWidth, kRowHeight}, "buttonSmall", [](const std::string&) {}, "BIND",
      std::string(keyName(ControlBindings::current().key(action, column))), 18, &panel);
  ControlsMenu* target = &menu;
  // StartBinding takes the typed action and column, which a Handler's string argument does not
  // carry, so the click is set directly and the handler passed above stays empty.
  b.onClick = [target, action, column] { target->StartBinding(action, column); };
  Text* caption = b.gameObject().getComponentInChildren<Text>();
  caption->message.clear();  // a key's name, not a catalogue message
  return {action, column, &b, caption};
}
}  // namespace

ControlsMenu& addControlsPanel(ScreenBuilder& ui, Selectable* opener) {
  GameObject& window = ui.fullScreen("ControlsWindow");
  window.addComponent<Image>().color = FlowColors::backdrop;  // takes the presses meant for the screen
  ControlsMenu& menu = window.addComponent<ControlsMenu>();
  menu.opener = opener;
  ControlsMenu* target = &menu;

  // Opaque: the settings rows must not read through it.
  GameObject& panel = ui.fill("ControlsPanel", {90, 30, 620, 420}, Color(0.05f, 0.07f, 0.13f, 0.97f), &window).gameObject();
  ui.shadowedText("ControlsTitle", {kLabelX, 10, 320, 40}, "CONTROLS", 28, TextAnchor::MiddleLeft, FlowColors::title,
                  &panel);
  for (auto [x, heading] : {std::pair{kKeyboardX, "KEYBOARD"}, std::pair{kControllerX, "CONTROLLER"}}) {
    Text& t = ui.text(std::string(heading) + "Heading", {x, 56, kColumnWidth, 24}, heading, 16, TextAnchor::MiddleCenter,
                      &panel);
    t.color = FlowColors::dim;
    t.fontStyle = FontStyle::Bold;
  }
  // Both buttons of a row share one y, and the keyboard one is pushed first, so bindings runs in
  // pairs: keyboard, controller, then the next action.
  float y = kFirstRow;
  for (DriveAction action : ControlBindings::ACTIONS) {
    Text& label = ui.text(std::string(ControlBindings::actionWord(action)) + "Label", {kLabelX, y, 220, kRowHeight},
                          driveActionLabel(action), 18, TextAnchor::MiddleLeft, &panel);
    label.fontStyle = FontStyle::Bold;
    menu.bindings.push_back(addBinding(ui, menu, panel, action, BindingColumn::Keyboard, kKeyboardX, y));
    menu.bindings.push_back(addBinding(ui, menu, panel, action, BindingColumn::Controller, kControllerX, y));
    y += kRowStep;
  }
  // front() needs at least one entry, so this has to come after the loop.
  menu.bindings.front().button->mainAction = true;  // the panel opens on the first key

  menu.status = &ui.text("ControlsStatus", {kLabelX, 350, 580, 26}, "", 15, TextAnchor::MiddleCenter, &panel);
  menu.status->color = FlowColors::dim;
  ui.button(
      "ResetControls", {kLabelX, 380, 250, 36}, "buttonSmall", [target](const std::string&) { target->ResetToDefaults(); },
      "RESET", "RESET TO DEFAULTS", 17, &panel);
  ui.button(
      "ControlsBack", {440, 380, 160, 36}, "buttonSmall", [target](const std::string&) { target->Close(); }, "BACK",
      "BACK", 18, &panel);
  window.setActive(false);
  return menu;
}

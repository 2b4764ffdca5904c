/*
 * Lets the player rebind a command by choosing a slot and pressing its new key. StartBinding
 * records the slot in waiting_, and update then polls the input until a key fits the slot's
 * column. The changed copy goes through apply, which makes it current, saves it and redraws.
 * refresh derives captions, colours and status from waiting_ and the current bindings, so it has
 * to run after either changes.
 */
#include "menus/controls_menu.h"

#include "menus/control_bindings_file.h"
#include "menus/menu_focus.h"
#include "menus/settings_file.h"
#include "platform/core/game_object.h"
#include "platform/input/key_names.h"
#include "platform/ui/button.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

std::string driveActionLabel(DriveAction action) {
  switch (action) {
    case DriveAction::SteerLeft: return "STEER LEFT";
    case DriveAction::SteerRight: return "STEER RIGHT";
    case DriveAction::Brake: return "BRAKE / REVERSE";
    case DriveAction::Nitro: return "NITRO";
    case DriveAction::Pause: return "PAUSE";
    case DriveAction::Respawn: return "RESPAWN";
  }
  // Reached only by a value outside the cases above.
  return "";
}

void ControlsMenu::Open() {
  gameObject().setActive(true);
  refresh();
  if (!bindings.empty()) MenuFocus::focusIfKeyboard(bindings.front().button);
}

void ControlsMenu::Close() {
  // Hiding the panel may call this again through onDisable; a repeat changes nothing.
  stopWaiting();
  gameObject().setActive(false);
  MenuFocus::focusIfKeyboard(opener);
}

void ControlsMenu::StartBinding(DriveAction action, BindingColumn column) {
  // Choosing another slot during a wait simply moves the wait there.
  waiting_ = std::pair{action, column};
  // The press that chose the slot (Enter, a pad's A) is not its new key: the next update,
  // which still sees it, is skipped.
  skipNextUpdate_ = true;
  // stopWaiting turns this off again, and each end of a wait goes through it: a key bound, back,
  // closing, a reset or the panel being disabled.
  gameObject().scene().system<UiSystem>().captureKeys(true);
  refresh();
}

void ControlsMenu::ResetToDefaults() {
  stopWaiting();
  apply(ControlBindings{});
}

void ControlsMenu::stopWaiting() {
  waiting_.reset();
  // This also runs from onDisable, so the UiSystem is looked up first and left alone when the
  // scene has none.
  if (gameObject().scene().findSystem<UiSystem>()) gameObject().scene().system<UiSystem>().captureKeys(false);
}

void ControlsMenu::onDisable() { stopWaiting(); }

void ControlsMenu::apply(const ControlBindings& chosen) {
  // Comes before refresh, which reads current(). The choice holds for this run even if the save
  // fails.
  ControlBindings::current() = chosen;
  ControlBindingsFile::save(SettingsFile::directory(), chosen);
  refresh();
}

void ControlsMenu::update() {
  // Back cancels a wait, else closes the panel (never the settings screen behind it).
  if (MenuFocus::takeBack()) {
    if (waiting_) {
      stopWaiting();
      refresh();
    } else {
      Close();
    }
    return;
  }
  if (!waiting_) return;
  if (skipNextUpdate_) {
    skipNextUpdate_ = false;
    return;
  }
  // Starts at 1 to pass over the enum's zero value. If two suitable keys go down in the same
  // update, the lower enum value wins.
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
    const KeyCode key = static_cast<KeyCode>(k);
    // A key that does not suit the column is ignored and the wait goes on, as with a keyboard key
    // pressed for a controller slot.
    if (!Input::getKeyDown(key) || !ControlBindings::bindable(key, waiting_->second)) continue;
    ControlBindings changed = ControlBindings::current();
    // Must come before stopWaiting, which empties waiting_. That in turn precedes apply, so the
    // redraw shows the new key and not "...".
    changed.bind(waiting_->first, waiting_->second, key);
    stopWaiting();
    apply(changed);
    return;
  }
}

void ControlsMenu::refresh() {
  const ControlBindings& current = ControlBindings::current();
  for (const Binding& b : bindings) {
    if (!b.caption) continue;
    const bool isWaiting = waiting_ && waiting_->first == b.action && waiting_->second == b.column;
    b.caption->text = isWaiting ? "..." : std::string(keyName(current.key(b.action, b.column)));
    // Waiting outranks a conflict: a slot with both shows the waiting colour until the wait ends.
    b.caption->color = isWaiting                             ? WAITING_COLOR
                       : current.conflicts(b.action, b.column) ? CONFLICT_COLOR
                                                               : Color::white();
  }
  if (!status) return;
  // The first match wins: a wait, then a conflict, then the damaged file. The damaged flag
  // outlasts a save, so the comparison with the defaults is what drops that message once a binding
  // differs.
  if (waiting_)
    status->text = Messages::format(waiting_->second == BindingColumn::Keyboard
                                        ? "Press a key for {0}  \xC2\xB7  Esc cancels"
                                        : "Press a controller button for {0}  \xC2\xB7  Esc or B cancels",
                                    {Messages::tr(driveActionLabel(waiting_->first))});
  else if (current.anyConflict())
    status->text = Messages::tr("Two commands share a key: change one of the red ones");
  else if (ControlBindingsFile::savedFileWasDamaged() && current == ControlBindings{})
    status->text = Messages::tr("The saved controls could not be read: the defaults are in use");
  else
    status->text = Messages::tr("Choose a command's key or button, then press the new one");
}

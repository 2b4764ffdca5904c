#pragma once
// The controls panel of the settings screen: for each driving command its key and its
// controller button, pressed to bind (the next key or button in that column becomes it; back
// cancels), conflicts in red, reset to the defaults. Every change is saved to controls.ini at
// once. The component sits on the panel's window object, so it works only while shown.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "vehicles/control_bindings.h"

class Button;
class Selectable;
class Text;

class ControlsMenu : public Component {
 public:
  static constexpr Color CONFLICT_COLOR{1.0f, 0.35f, 0.3f, 1};
  static constexpr Color WAITING_COLOR{1.0f, 0.86f, 0.35f, 1};

  struct Binding {
    DriveAction action;
    BindingColumn column;
    Button* button = nullptr;
    Text* caption = nullptr;
  };
  // Set by the scene builder.
  std::vector<Binding> bindings;
  Text* status = nullptr;
  Selectable* opener = nullptr;  // focused again when the panel closes

  // Bound to the settings screen's CONTROLS button and the panel's own buttons.
  void Open();
  void Close();
  void StartBinding(DriveAction action, BindingColumn column);
  void ResetToDefaults();

  // The slot waiting for its key, if any.
  std::optional<std::pair<DriveAction, BindingColumn>> waiting() const { return waiting_; }

  void update() override;
  void onDisable() override;

 private:
  void refresh();
  void apply(const ControlBindings& bindings);
  void stopWaiting();
  std::optional<std::pair<DriveAction, BindingColumn>> waiting_;
  bool skipNextUpdate_ = false;
};

// The command's name as the panel shows it (a catalogue message).
std::string driveActionLabel(DriveAction action);

#pragma once
// The retained UI of one scene: lays out the canvases' objects every frame, runs their
// animators, turns pointer events into presses, drags and clicks, keeps the keyboard / pad
// focus, and draws (windowed). Created on first use by a Canvas (scene.system<UiSystem>()).
//
// Pointers are handled in the update phase; a click goes to the control whose
// graphic is topmost under both the press and the release.
#include <map>
#include <vector>

#include "platform/core/scene.h"
#include "platform/gui/pointer.h"
#include "platform/ui/graphic.h"

class Canvas;
class Selectable;

enum class UiNavigation { Up, Down, Left, Right };

struct UiNode {
  GameObject* object;
  UiGeometry geometry;
  int canvas;  // index among the canvases, in drawing order
};

class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}

  void update(float deltaSeconds) override;
  void componentDestroyed(Component& component) override;

  void addCanvas(Canvas& canvas);

  // Every shown object under the shown canvases, in drawing order.
  std::vector<UiNode> nodes() const;
  // Where an object is drawn; false when it is not shown under a canvas.
  bool geometryOf(const GameObject& object, UiGeometry& out) const;
  // The object of the topmost raycast graphic at a screen point (pixels, top-left origin).
  GameObject* raycast(Vector2 screenPoint) const;
  // The enabled control at or above that object; null when none.
  Selectable* selectableAt(Vector2 screenPoint) const;

  // Draws every canvas once per recorded GUI frame; any canvas's onGUI may ask.
  void draw();

  // Keyboard / pad focus among the interactable controls that are topmost where they are.
  Selectable* focused() const { return focus_; }
  void setFocus(Selectable* selectable);
  bool focusVisible() const { return focusVisible_; }
  // Moves the focus (or steps a focused slider left or right); focuses a first control when
  // none is. Returns whether anything has the focus.
  bool navigate(UiNavigation direction);
  // Presses the focused control; false when none can be.
  bool submit();
  // While a screen waits for a key to bind, the keys do not move or press the focus.
  void captureKeys(bool captured) { keysCaptured_ = captured; }
  bool keysCaptured() const { return keysCaptured_; }

 private:
  std::vector<UiNode> build() const;
  void visit(GameObject& object, const Rect& parentLocal, const UnitsToScreen& parentMap, int canvas,
             std::vector<UiNode>& out) const;
  GameObject* raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint) const;
  Selectable* selectableAt(const std::vector<UiNode>& nodes, Vector2 screenPoint) const;
  Selectable* handlerOf(GameObject* hit) const;
  std::vector<Selectable*> focusable(const std::vector<UiNode>& nodes) const;
  void handle(const PointerEvent& event);
  void release(int pointerId);
  void refreshControls(const std::vector<UiNode>& nodes);
  // Moves the focus to the topmost main action when the focused control is gone or covered.
  void keepFocusOnAShownControl(const std::vector<UiNode>& nodes);
  bool focusable(const std::vector<UiNode>& nodes, Selectable* s) const;

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  std::map<int, Selectable*> presses_;  // pointer id -> the control it went down on
  Selectable* focus_ = nullptr;
  bool focusVisible_ = false;
  bool keysCaptured_ = false;
  unsigned drawnSerial_ = 0;
  unsigned pointerSerial_ = 0;
};

// The focus helpers for the app's key and pad events, on the current scene.
namespace UiFocus {
bool navigate(UiNavigation direction);
bool submit();
Selectable* focused();
bool keysCaptured();
}  // namespace UiFocus

/*
 * Flattens the shown canvases into a list of nodes in drawing order and works from that list:
 * drawing walks it forwards, hit testing backwards, and the focus checks ask whether a hit at a
 * control's centre leads back to that control. update() steps the animators, drops stale presses,
 * handles pointer events, then repairs the focus and refreshes the controls. The list is a
 * snapshot of raw pointers and computed geometry, so it is built again after handlers may have
 * changed the scene. Presses and focus are raw pointers too, which componentDestroyed() clears.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/gui/gui_screen.h"
#include "platform/gui/painter.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/selectable.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace {
const Color kFocusRing{1.0f, 0.82f, 0.2f, 1.0f};
constexpr float kFocusRingPixels = 3.0f;

bool shown(const Component& c) { return c.isActiveAndEnabled(); }
}  // namespace

// [SECTION] Layout

void UiSystem::addCanvas(Canvas& canvas) {
  // A canvas listed twice would be laid out and drawn twice.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::visit(GameObject& object, const Rect& parentLocal, const UnitsToScreen& parentMap, int canvas,
                     std::vector<UiNode>& out) const {
  // An object without a UIRect passes on its parent's rectangle and mapping, so plain grouping
  // objects do not disturb the layout below them.
  UiNode node{&object, {parentLocal, parentMap}, canvas};
  if (UIRect* r = object.getComponent<UIRect>()) {
    Rect local = r->rectIn(parentLocal);
    Vector2 pivotAt{local.x + local.width * r->pivot.x, local.y + local.height * r->pivot.y};
    // Scaling about the pivot: screen = P * (pivot + s * (q - pivot)) + O.
    node.geometry.local = local;
    node.geometry.toScreen.scale = {parentMap.scale.x * r->scale.x, parentMap.scale.y * r->scale.y};
    // This offset holds the pivot still. With parent scale 2, parent offset 0, the pivot at 50 and
    // an own scale of 0.5, the scale becomes 1 and the offset 50, so the pivot lands on 100 with
    // or without the scaling.
    node.geometry.toScreen.offset = {parentMap.offset.x + parentMap.scale.x * pivotAt.x * (1 - r->scale.x),
                                     parentMap.offset.y + parentMap.scale.y * pivotAt.y * (1 - r->scale.y)};
  }
  // Parents go in before their children, so children are drawn over them and hit first.
  out.push_back(node);
  const UiGeometry g = node.geometry;
  for (Transform* child : object.transform().children()) {
    GameObject& c = child->gameObject();
    // A nested canvas is a root of its own.
    if (!c.activeSelf() || c.isDestroyed() || c.getComponent<Canvas>()) continue;
    visit(c, g.local, g.toScreen, canvas, out);
  }
}

std::vector<UiNode> UiSystem::build() const {
  std::vector<Canvas*> order;
  for (Canvas* c : canvases_)
    if (shown(*c)) order.push_back(c);
  // The sort is stable, so canvases with equal sortingOrder keep the order in which they were
  // added.
  std::stable_sort(order.begin(), order.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

  std::vector<UiNode> out;
  // The canvas keeps the reference space's shape: it is 800 x 480 units plus the spare room,
  // so round things stay round and what is anchored to an edge stays at that edge.
  const Vector2 spare = GuiScreen::spareUnits();
  const Rect reference{0, 0, GuiScreen::kReferenceWidth + spare.x, GuiScreen::kReferenceHeight + spare.y};
  const float scale = GuiScreen::uniformScale();
  const UnitsToScreen map{{scale, scale}, {0, 0}};
  for (size_t i = 0; i < order.size(); ++i) {
    GameObject& root = order[i]->gameObject();
    // The root takes the whole reference rectangle; a UIRect on the canvas object itself is not
    // consulted.
    UiNode node{&root, {reference, map}, static_cast<int>(i)};
    out.push_back(node);
    for (Transform* child : root.transform().children()) {
      GameObject& c = child->gameObject();
      if (!c.activeSelf() || c.isDestroyed() || c.getComponent<Canvas>()) continue;
      visit(c, reference, map, static_cast<int>(i), out);
    }
  }
  return out;
}

std::vector<UiNode> UiSystem::nodes() const { return build(); }

bool UiSystem::geometryOf(const GameObject& object, UiGeometry& out) const {
  if (!object.activeInHierarchy()) return false;
  for (const UiNode& n : build())
    if (n.object == &object) {
      out = n.geometry;
      return true;
    }
  return false;
}

// [SECTION] Hit testing

GameObject* UiSystem::raycast(const std::vector<UiNode>& nodes, Vector2 p) const {
  // Going backwards through the drawing order makes the first match the topmost.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    Rect r = it->geometry.screen();
    // Negative scales flip the rectangle; normalise before testing.
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    if (!r.contains(p)) continue;
    // An object without an enabled raycast target lets the point through to what lies beneath it.
    for (Graphic* g : it->object->getComponents<Graphic>())
      if (g->raycastTarget && g->enabled()) return it->object;
  }
  return nullptr;
}

Selectable* UiSystem::handlerOf(GameObject* hit) const {
  // Climbs from the graphic that was hit to the nearest object with an enabled control, so a label
  // inside a button leads to the button. The canvas object is the last one tried. A control that
  // is enabled but not interactable is still returned: it stops the press instead of passing it to
  // a control further up.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    for (Selectable* s : o.getComponents<Selectable>())
      if (s->enabled()) return s;
    if (o.getComponent<Canvas>()) break;
  }
  return nullptr;
}

Selectable* UiSystem::selectableAt(const std::vector<UiNode>& nodes, Vector2 p) const {
  return handlerOf(raycast(nodes, p));
}

GameObject* UiSystem::raycast(Vector2 p) const { return raycast(build(), p); }
Selectable* UiSystem::selectableAt(Vector2 p) const { return selectableAt(build(), p); }

// [SECTION] Pointers

void UiSystem::release(int pointerId) {
  // Several pointers may hold one control, so pointerInside_ is cleared only when the last of them
  // lets go. An unknown id does nothing, which lets the Began and Canceled cases call this without
  // checking.
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  Selectable* s = it->second;
  presses_.erase(it);
  if (s->pressCount_ > 0) s->pressCount_--;
  if (s->pressCount_ == 0) s->pointerInside_ = false;
}

void UiSystem::handle(const PointerEvent& e) {
  // The layout is built for each event, because the handler of the previous one may have moved,
  // hidden or destroyed objects.
  std::vector<UiNode> nodes = build();
  Selectable* under = selectableAt(nodes, e.position);
  auto pressed = presses_.find(e.pointerId);
  Selectable* target = pressed == presses_.end() ? nullptr : pressed->second;
  UiGeometry g;
  auto locate = [&](Selectable* sel) {
    for (const UiNode& n : nodes)
      if (n.object == &sel->gameObject()) {
        g = n.geometry;
        return true;
      }
    return false;
  };

  switch (e.phase) {
    case PointerPhase::Began:
      // An id still recorded from an earlier press is let go first; overwriting its entry would
      // leave the old control's pressCount_ too high.
      release(e.pointerId);
      // A press hides the focus ring but leaves focus_ where it is, and navigate() shows the ring
      // again.
      focusVisible_ = false;
      if (!under || !under->interactable()) return;
      presses_[e.pointerId] = under;
      under->pressCount_++;
      under->pointerInside_ = true;
      if (locate(under)) under->handlePointerDown(g.toLocal(e.position), g.local);
      return;
    case PointerPhase::Moved:
    case PointerPhase::Stationary:
      if (!target) return;
      // The press stays with its control while the pointer wanders off. Only pointerInside_
      // follows the pointer; drags keep arriving from outside.
      target->pointerInside_ = under == target;
      if (locate(target)) target->handlePointerDrag(g.toLocal(e.position), g.local);
      return;
    case PointerPhase::Ended:
      if (!target) return;
      // The press is dropped before the click, so this pointer no longer holds the control when
      // its handler runs, and target is not touched after the handler returns.
      release(e.pointerId);
      if (under == target && target->interactable() && shown(*target)) target->handleClick();
      return;
    case PointerPhase::Canceled:
      release(e.pointerId);
      return;
  }
}

void UiSystem::update(float deltaSeconds) {
  if (canvases_.empty()) return;
  std::vector<UiNode> nodes = build();
  // Animators step before the pointers are handled; handle() builds its own layout, so events are
  // tested against the poses just stepped.
  for (const UiNode& n : nodes)
    for (Animator* a : n.object->getComponents<Animator>())
      if (a->enabled()) a->step(deltaSeconds);

  // A control hidden or switched off while held lets its pointers go without a click.
  std::vector<int> stale;
  // The ids are collected first because release() erases from presses_, which would invalidate
  // this loop's iterator.
  for (const auto& [id, s] : presses_)
    if (!s->interactable() || !shown(*s)) stale.push_back(id);
  for (int id : stale) release(id);

  // A frame the driver gave no new pointer frame must not replay the last one's events.
  static const std::vector<PointerEvent> kNone;
  const bool fresh = pointerSerial_ != Pointer::frameSerial();
  pointerSerial_ = Pointer::frameSerial();
  const auto& events = fresh ? Pointer::events() : kNone;
  for (const PointerEvent& e : events) handle(e);
  // Handlers may have changed the hierarchy; without events the layout above still holds.
  if (!events.empty()) nodes = build();
  keepFocusOnAShownControl(nodes);
  refreshControls(nodes);
}

bool UiSystem::focusable(const std::vector<UiNode>& nodes, Selectable* s) const {
  if (!s || !s->enabled() || !s->interactable() || !shown(*s)) return false;
  // A control counts as reachable when the topmost hit at its centre leads back to it, so one
  // covered there is refused even if its edges show.
  for (const UiNode& n : nodes)
    if (n.object == &s->gameObject()) return selectableAt(nodes, n.geometry.screen().center()) == s;
  return false;
}

void UiSystem::keepFocusOnAShownControl(const std::vector<UiNode>& nodes) {
  if (focusable(nodes, focus_)) return;
  // The last in drawing order is the topmost: a window's main action before its screen's.
  Selectable* main = nullptr;
  for (Selectable* s : focusable(nodes))
    if (s->mainAction) main = s;
  // If no reachable control is a main action, focus_ keeps its old value. navigate() then picks a
  // first control, because the old one is not among its candidates.
  if (main) {
    focus_ = main;
    focusVisible_ = true;
  }
}

void UiSystem::refreshControls(const std::vector<UiNode>& nodes) {
  // Tints are reset in a pass of their own because a control's target graphic may sit on another
  // object; resetting inside the second loop could wipe out a tint already set. Graphics of
  // disabled controls stay white.
  for (const UiNode& n : nodes)
    for (Graphic* g : n.object->getComponents<Graphic>()) g->setStateTint(Color::white());
  for (const UiNode& n : nodes)
    for (Selectable* s : n.object->getComponents<Selectable>()) {
      if (!s->enabled()) continue;
      s->refresh();
      if (Graphic* g = s->resolvedTargetGraphic()) g->setStateTint(s->stateTint(focusVisible_ && s == focus_));
    }
}

void UiSystem::componentDestroyed(Component& component) {
  // This must run while the component is still whole: the dynamic_casts below depend on its full
  // type, which is gone once destruction has reached the Component base.
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &component), canvases_.end());
  if (focus_ == &component) focus_ = nullptr;
  for (auto it = presses_.begin(); it != presses_.end();)
    it = it->second == &component ? presses_.erase(it) : std::next(it);
  // Controls may point at graphics, rectangles and groups elsewhere in the scene.
  if (dynamic_cast<Graphic*>(&component) || dynamic_cast<UIRect*>(&component) || dynamic_cast<ToggleGroup*>(&component))
    for (Selectable* s : scene_.findComponents<Selectable>(true)) s->forget(component);
}

// [SECTION] Drawing

void UiSystem::draw() {
  if (!Painter::active() || drawnSerial_ == Painter::recordingSerial()) return;
  drawnSerial_ = Painter::recordingSerial();
  std::vector<UiNode> nodes = build();
  refreshControls(nodes);
  nodes = build();  // refresh may move slider fills and handles

  UiGeometry focusGeometry;
  // geometryOf() fills focusGeometry only when it succeeds, so the geometry is read below only if
  // ring is true.
  bool ring = focusVisible_ && focus_ && shown(*focus_) && focus_->interactable() &&
              geometryOf(focus_->gameObject(), focusGeometry);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const UiNode& n = nodes[i];
    for (Graphic* g : n.object->getComponents<Graphic>())
      if (g->enabled()) g->draw(n.geometry, g->stateTint());
    // The nodes of one canvas lie together, so a change of index marks its last node. Drawing the
    // ring there puts it above that canvas's graphics but beneath later canvases that have another
    // root.
    bool lastOfCanvas = i + 1 == nodes.size() || nodes[i + 1].canvas != n.canvas;
    if (ring && lastOfCanvas && focus_->gameObject().transform().root() == n.object->transform().root()) {
      Rect r = focusGeometry.screen();
      Painter::strokeRect(DrawLayer::Ui,
                          {r.x - kFocusRingPixels, r.y - kFocusRingPixels, r.width + 2 * kFocusRingPixels,
                           r.height + 2 * kFocusRingPixels},
                          kFocusRing, kFocusRingPixels);
    }
  }
}

// [SECTION] Focus

std::vector<Selectable*> UiSystem::focusable(const std::vector<UiNode>& nodes) const {
  std::vector<Selectable*> out;
  for (const UiNode& n : nodes)
    for (Selectable* s : n.object->getComponents<Selectable>()) {
      if (!s->enabled() || !s->interactable()) continue;
      // Only controls not covered where they are: a pop-up window hides the screen behind it.
      Vector2 c = n.geometry.screen().center();
      if (selectableAt(nodes, c) == s) out.push_back(s);
    }
  return out;
}

void UiSystem::setFocus(Selectable* selectable) {
  // Clearing the focus lasts only until an update finds a reachable main action, which then takes
  // it.
  focus_ = selectable;
  focusVisible_ = selectable != nullptr;
}

bool UiSystem::navigate(UiNavigation direction) {
  std::vector<UiNode> nodes = build();
  std::vector<Selectable*> candidates = focusable(nodes);
  auto centreOf = [&](Selectable* s) {
    for (const UiNode& n : nodes)
      if (n.object == &s->gameObject()) return n.geometry.screen().center();
    return Vector2{};
  };
  focusVisible_ = true;
  // A focus that is covered or no longer interactable does not count as current. The call then
  // only picks a starting control and makes no move from the old one.
  bool current = focus_ && std::find(candidates.begin(), candidates.end(), focus_) != candidates.end();
  if (!current) {
    // Reading order: top row first, then left to right.
    focus_ = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Selectable* s : candidates) {
      Vector2 c = centreOf(s);
      // One number sorts by row, then by column: a centre at (300, 40) gives 4000300 and one at
      // (20, 41) gives 4100020, so the higher one wins. Rounding puts centres at 39.8 and 40.2 in
      // the same row.
      float key = std::round(c.y) * 100000.0f + c.x;
      if (key < best) {
        best = key;
        focus_ = s;
      }
    }
    return focus_ != nullptr;
  }
  // The focused control gets left and right first; if it uses the step itself, the focus stays
  // put.
  if (direction == UiNavigation::Left || direction == UiNavigation::Right)
    if (focus_->handleMove(direction == UiNavigation::Left ? -1 : 1)) return true;

  Vector2 d = direction == UiNavigation::Up     ? Vector2{0, -1}
              : direction == UiNavigation::Down ? Vector2{0, 1}
              : direction == UiNavigation::Left ? Vector2{-1, 0}
                                                : Vector2{1, 0};
  auto rectOf = [&](Selectable* s) {
    for (const UiNode& n : nodes)
      if (n.object == &s->gameObject()) return n.geometry.screen();
    return Rect{};
  };
  const Rect from = rectOf(focus_);
  const bool vertical = d.x == 0;
  // The nearest control that way: one in the same row (or column) first, else the one
  // least off to the side.
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : candidates) {
    if (s == focus_) continue;
    const Rect to = rectOf(s);
    Vector2 v = to.center() - from.center();
    float along = v.x * d.x + v.y * d.y;
    // along is the distance in the asked direction. Controls no more than a pixel ahead are passed
    // over, so a tiny difference in height does not make a neighbour in the same row count as
    // above or below.
    if (along <= 1.0f) continue;
    float across = std::fabs(v.x * d.y - v.y * d.x);
    const bool inLine = vertical ? to.x < from.xMax() && from.x < to.xMax() : to.y < from.yMax() && from.y < to.yMax();
    // The penalty puts controls in line ahead of the others while distances stay far below it. One
    // in line, 300 along and 10 across, scores 320; one out of line, 50 along and 60 across,
    // scores 1000170.
    float score = (inLine ? 0.0f : 1e6f) + along + 2.0f * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  // With nothing that way the focus stays, and the result is still true because a control has it.
  if (best) focus_ = best;
  return true;
}

bool UiSystem::submit() {
  // Checked again here because the control may have been hidden or switched off since it got the
  // focus.
  if (!focus_ || !shown(*focus_) || !focus_->interactable()) return false;
  focusVisible_ = true;
  focus_->handleSubmit();
  return true;
}

namespace UiFocus {
// navigate() and submit() go through system(), which creates the UI system on first use; the two
// queries below use findSystem() and answer null or false when there is none.
bool navigate(UiNavigation direction) { return Engine::instance().scene().system<UiSystem>().navigate(direction); }
bool submit() { return Engine::instance().scene().system<UiSystem>().submit(); }
Selectable* focused() {
  UiSystem* s = Engine::instance().scene().findSystem<UiSystem>();
  return s ? s->focused() : nullptr;
}
bool keysCaptured() {
  UiSystem* s = Engine::instance().scene().findSystem<UiSystem>();
  return s && s->keysCaptured();
}
}  // namespace UiFocus

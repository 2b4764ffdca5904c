/*
 * Runs components and systems through the frame phases and carries out delayed calls, routines and
 * destruction. Each phase walks a cached list of active, enabled components, which is rebuilt only
 * when componentsDirty_ is set, so a change to activation, enabling or membership must set that
 * flag. Destruction has two steps: hooks run and destroyed_ is set first, and memory is released
 * later in flushDestroyed. Raw pointers held by a running phase therefore stay valid until that
 * flush. Delayed calls and routines of a dead component are detached by nulling their component
 * pointer and erased by a later updatePhase.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // From here addRoutine refuses new routines, so an onDisable or onDestroy hook cannot start one.
  // Existing routines go first because their frames may refer to components that are still alive
  // at this point.
  tearingDown_ = true;
  routines_.clear();
  invokes_.clear();
  for (auto& o : objects_)
    if (!o->destroyed_)
      for (auto& c : o->components_)
        if (!c->destroyed_) {
          if (c->awoken_ && c->enabled_ && o->activeInHierarchy()) c->onDisable();
          c->onDestroy();
        }
  // Systems hold pointers into objects; they go before the objects do.
  systemOrder_.clear();
  systems_.clear();
  // Children first is not needed: transforms unlink themselves in any order.
  objects_.clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  // Passing false keeps the local pose, so the new object sits at its default offset from the
  // parent.
  if (parent) o.transform().setParent(parent, false);
  componentsDirty_ = true;
  return o;
}

// Searches in creation order, so among active objects with the same name the oldest one wins.
GameObject* Scene::find(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::findIncludingInactive(std::string_view name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name() == name) return o.get();
  return nullptr;
}

// Returns a separate list, so callers may create objects while walking it. An object scheduled for
// destruction stays in the result until flushDestroyed marks it destroyed.
std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) all.push_back(o.get());
  return all;
}

const std::vector<Component*>& Scene::liveComponents() {
  // The rebuild follows object creation order, then the order of components within each object,
  // and this is the order in which hooks run.
  if (componentsDirty_) {
    live_.clear();
    for (auto& o : objects_) {
      if (o->destroyed_ || !o->activeInHierarchy()) continue;
      for (auto& c : o->components_)
        if (!c->destroyed_ && c->enabled_) live_.push_back(c.get());
    }
    componentsDirty_ = false;
  }
  return live_;
}

void Scene::runStarts() {
  // start() may add components or objects; those start on the next pass.
  std::vector<Component*> pending;
  for (Component* c : liveComponents())
    if (!c->started_) pending.push_back(c);
  // Walks a copy and checks again, because an earlier start() may have disabled or destroyed a
  // later component. The flag is set before the call so that start() runs once.
  for (Component* c : pending)
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->start();
    }
}

// Calls hook on every live component. Hooks may add, disable or destroy components: the list
// is only rebuilt at the start of a phase, nothing is freed before flushDestroyed, and once
// anything changed each component is checked again before its call.
#define CIRCUITSIX_FOR_LIVE(call)                                            \
  do {                                                                       \
    const std::vector<Component*>& list = liveComponents();                  \
    const size_t count = list.size();                                        \
    for (size_t i = 0; i < count; ++i) {                                     \
      Component* c = list[i];                                                \
      if (!c->started_ || c->destroyed_) continue;                           \
      if (componentsDirty_ && !c->isActiveAndEnabled()) continue;            \
      c->call;                                                               \
    }                                                                        \
  } while (0)

void Scene::fixedUpdatePhase(float dtSeconds) {
  runStarts();
  CIRCUITSIX_FOR_LIVE(fixedUpdate());
  // Indexing instead of iterators allows a step to create another system, which may reallocate
  // systemOrder_. The new system is then stepped in this same pass.
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->fixedUpdate(dtSeconds);
}

void Scene::updatePhase(float dtSeconds) {
  runStarts();
  CIRCUITSIX_FOR_LIVE(update());
  for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->update(dtSeconds);

  // Delayed calls that are due. A call may schedule more; those wait for the next frame.
  std::vector<PendingInvoke> due;
  for (auto& inv : invokes_) {
    // With a delay of 0.05 asked in frame 10 and steps of 0.02, frame 11 leaves 0.03, frame 12
    // leaves 0.01 and frame 13 fires. A zero delay asked in an update hook fires in the same
    // frame.
    if (inv.askedInFrame != Time::frameCount()) inv.secondsLeft -= dtSeconds;
    if (inv.secondsLeft <= 0 && inv.component) due.push_back(inv);
  }
  // Due entries leave the list before they are called, since a call may append to invokes_ and
  // should not find itself still pending. A due call whose object is inactive is dropped, not
  // postponed.
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                [](const PendingInvoke& i) { return !i.component || i.secondsLeft <= 0; }),
                 invokes_.end());
  for (auto& inv : due)
    if (!inv.component->destroyed_ && inv.component->owner_->activeInHierarchy())
      if (!inv.component->receive(inv.name, {}))
        Debug::log("invoke: no operation named " + inv.name + " on " + inv.component->owner_->name());

  // Routines of inactive objects wait; routines started during this pass first run next frame.
  size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RunningRoutine& r = routines_[i];
    if (!r.component || r.component->destroyed_ || !r.component->owner_->activeInHierarchy()) continue;
    r.routine.tick(dtSeconds);
  }
  // Stopped and finished routines are erased only after the loop, so the indexes above stay right
  // and a routine that stops itself is not destroyed while it runs.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RunningRoutine& r) { return !r.component || r.routine.done(); }),
                  routines_.end());
}

// There is no runStarts here: a component added during the update hooks is skipped until the next
// fixed or update phase has started it.
void Scene::lateUpdatePhase() { CIRCUITSIX_FOR_LIVE(lateUpdate()); }

void Scene::guiPhase() { CIRCUITSIX_FOR_LIVE(onGUI()); }

#undef CIRCUITSIX_FOR_LIVE

void Scene::broadcastApplicationPause(bool paused) {
  // The copy keeps this loop independent of later rebuilds of the cached list. Components that
  // have not started yet are told too, unlike in the frame phases.
  std::vector<Component*> snapshot = liveComponents();
  for (Component* c : snapshot)
    if (!c->destroyed_) c->onApplicationPause(paused);
}

void Scene::scheduleDestroy(GameObject& object, float delaySeconds) {
  if (object.destroyed_) return;
  for (auto& p : pendingDestroys_)
    if (p.object == &object) {
      // Repeated requests keep the earlier deadline: 2 s followed by 0.5 s gives 0.5 s, and so
      // does the reverse order.
      p.secondsLeft = std::min(p.secondsLeft, delaySeconds);
      return;
    }
  pendingDestroys_.push_back({&object, delaySeconds});
}

void Scene::scheduleDestroy(Component& component) {
  if (component.destroyed_) return;
  // Set before the hooks, so a hook that asks to destroy the same component again returns at the
  // check above. The hooks run now, but the component is freed in flushDestroyed.
  component.destroyed_ = true;
  componentsDirty_ = true;
  if (component.awoken_ && component.enabled_ && component.owner_->activeInHierarchy()) component.onDisable();
  component.onDestroy();
  forgetComponent(component);
  pendingComponentDestroys_.push_back(&component);
}

// Entries are nulled, not erased, because this can be reached from a routine while updatePhase is
// walking routines_.
void Scene::forgetComponent(Component& component) {
  for (auto& inv : invokes_)
    if (inv.component == &component) inv.component = nullptr;
  for (auto& r : routines_)
    if (r.component == &component) r.component = nullptr;
  for (SceneSystem* s : systemOrder_) s->componentDestroyed(component);
}

void Scene::destroyNow(GameObject& object) {
  if (object.destroyed_) return;
  // Children go with their parent.
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) destroyNow(child->gameObject());
  // Read once before the hooks, so one that deactivates the object does not rob later components
  // of their onDisable.
  bool wasActive = object.activeInHierarchy();
  for (auto& c : object.components_)
    if (!c->destroyed_) {
      if (wasActive && c->awoken_ && c->enabled_) c->onDisable();
      c->onDestroy();
      c->destroyed_ = true;
      forgetComponent(*c);
    }
  object.destroyed_ = true;
  // Systems hear of the object after its components' hooks, while its memory is still valid.
  for (SceneSystem* s : systemOrder_) s->objectDestroyed(object);
  componentsDirty_ = true;
}

void Scene::flushDestroyed() {
  float dt = Time::deltaTime();
  std::vector<GameObject*> due;
  for (auto& p : pendingDestroys_) {
    // Tested before subtracting: a zero delay dies at the next flush, while 0.05 with steps of
    // 0.02 goes 0.03, 0.01, -0.01 and dies at the fourth.
    if (p.secondsLeft <= 0)
      due.push_back(p.object);
    else
      p.secondsLeft -= dt;
  }
  // Removed before destroyNow runs, because its hooks may schedule further destruction and grow
  // this list.
  pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                        [&](const PendingDestroy& p) {
                                          return std::find(due.begin(), due.end(), p.object) != due.end();
                                        }),
                         pendingDestroys_.end());
  for (GameObject* o : due) destroyNow(*o);

  // Must come before objects are freed, since it reaches each component's list through its owner,
  // which may itself have just died.
  for (Component* c : pendingComponentDestroys_) {
    auto& list = c->owner_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
  }
  pendingComponentDestroys_.clear();

  bool anyDead = std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; });
  if (!anyDead) return;
  // A child destroyed along with its parent may still have a timer of its own, which would
  // otherwise point to freed memory.
  for (auto& p : pendingDestroys_)
    if (p.object->destroyed_) p.object = nullptr;
  pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                        [](const PendingDestroy& p) { return !p.object; }),
                         pendingDestroys_.end());
  // Unlink dead transforms before freeing, so no parent or child keeps a dangling pointer.
  for (auto& o : objects_)
    if (o->destroyed_) o->transform().setParent(nullptr, false);
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
  componentsDirty_ = true;
}

void Scene::addInvoke(Component& component, std::string name, float delaySeconds) {
  invokes_.push_back({&component, std::move(name), delaySeconds, Time::frameCount()});
}

// The nulled entries no longer match isInvoking and are erased by the next updatePhase.
void Scene::cancelInvokes(Component& component) {
  for (auto& inv : invokes_)
    if (inv.component == &component) inv.component = nullptr;
}

bool Scene::isInvoking(const Component& component, std::string_view name) const {
  for (auto& inv : invokes_)
    if (inv.component == &component && inv.name == name) return true;
  return false;
}

RoutineHandle Scene::addRoutine(Component& component, Routine routine) {
  int id = nextRoutineId_++;
  // Id 0 means nothing was started; real ids count up from 1.
  if (tearingDown_ || !routine.valid()) return {0};
  // Runs up to its first wait now, as a routine started from a hook would.
  routine.begin();
  // A routine that finishes without waiting is never stored, though its caller still gets a
  // nonzero id.
  if (!routine.done()) routines_.push_back({&component, id, std::move(routine)});
  return {id};
}

// Only detaches the routines, so a routine may call this on its own component. Their frames are
// destroyed at the end of updatePhase.
void Scene::stopRoutines(Component& component) {
  for (auto& r : routines_)
    if (r.component == &component) r.component = nullptr;
}

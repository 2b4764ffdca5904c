// Contacts: gathered from Bullet's manifolds after every sub-step, compared with the previous
// step's, and delivered to the components once the step is over (never from inside the
// solver, so a callback may destroy or move anything).
#include <algorithm>
#include <set>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world_impl.h"
#include "platform/physics/rigidbody.h"

namespace {

// Manifold points closer than this count as touching (units). Bullet keeps points a little
// apart from contact too; this keeps a resting box from flickering in and out.
constexpr float kTouchDistance = 0.01f;

enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

struct Event {
  Kind kind;
  int aId, bId;
  ContactPair pair;
};

Vector3 velocityOf(const PhysicsBody& b) { return b.bt ? fromBt(b.bt->getLinearVelocity()) : Vector3{}; }

// Objects that hear about a contact on one side: each collider's object, then the object of
// the rigid body it belongs to or rides on; each object once.
std::vector<GameObject*> receivers(const std::vector<Collider*>& colliders) {
  std::vector<GameObject*> out;
  auto add = [&](GameObject* o) {
    if (o && std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
  };
  for (Collider* c : colliders) add(&c->gameObject());
  for (Collider* c : colliders)
    if (Rigidbody* rb = c->attachedRigidbody()) add(&rb->gameObject());
  return out;
}

template <class F>
void callComponents(GameObject& object, F&& call) {
  std::vector<Component*> snapshot;
  for (auto& c : object.components()) snapshot.push_back(c.get());
  for (Component* c : snapshot)
    if (c->isActiveAndEnabled()) call(*c);
}

}  // namespace

void PhysicsWorldImpl::gatherContacts() {
  int count = dispatcher->getNumManifolds();
  // Pairs seen in this sub-step get this sub-step's points only.
  std::set<std::pair<int, int>> refreshed;
  for (int i = 0; i < count; ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    PhysicsBody* b0 = bodyOf(m->getBody0());
    PhysicsBody* b1 = bodyOf(m->getBody1());
    if (!b0 || !b1 || b0 == b1) continue;
    bool swapped = b1->id < b0->id;
    PhysicsBody* a = swapped ? b1 : b0;
    PhysicsBody* b = swapped ? b0 : b1;
    auto key = std::make_pair(a->id, b->id);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* c0 = colliderAt(*b0, pt.m_index0);
      Collider* c1 = colliderAt(*b1, pt.m_index1);
      if (!c0 || !c1) continue;
      auto [it, added] = currentPairs.try_emplace(key);
      ContactPair& pair = it->second;
      if (added) {
        pair.a = a;
        pair.b = b;
        pair.trigger = a->isTrigger || b->isTrigger;
      }
      if (refreshed.insert(key).second) pair.points.clear();
      ContactPoint cp;
      cp.point = fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal points from body 1 toward body 0.
      Vector3 n = fromBt(pt.m_normalWorldOnB);
      cp.normal = swapped ? -n : n;
      cp.separation = pt.getDistance();
      cp.thisCollider = swapped ? c1 : c0;
      cp.otherCollider = swapped ? c0 : c1;
      pair.points.push_back(cp);
    }
  }
}

void PhysicsWorldImpl::deliverContacts() {
  std::vector<Event> events;
  auto prev = previousPairs.begin();
  auto cur = currentPairs.begin();
  while (prev != previousPairs.end() || cur != currentPairs.end()) {
    bool takeCur = prev == previousPairs.end() || (cur != currentPairs.end() && cur->first < prev->first);
    bool takePrev = cur == currentPairs.end() || (prev != previousPairs.end() && prev->first < cur->first);
    if (takeCur) {
      events.push_back({cur->second.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, cur->first.first,
                        cur->first.second, cur->second});
      ++cur;
    } else if (takePrev) {
      events.push_back({prev->second.trigger ? Kind::TriggerExit : Kind::CollisionExit, prev->first.first,
                        prev->first.second, prev->second});
      ++prev;
    } else {
      if (!cur->second.trigger)
        events.push_back({Kind::CollisionStay, cur->first.first, cur->first.second, cur->second});
      ++prev;
      ++cur;
    }
  }
  previousPairs = std::move(currentPairs);
  currentPairs.clear();

  for (const Event& e : events) {
    const ContactPair& pair = e.pair;
    // Both sides, each seeing the other.
    for (int side = 0; side < 2; ++side) {
      // An earlier callback may have taken a body or collider out of the world.
      if (!liveBodies.count(e.aId) || !liveBodies.count(e.bId)) break;
      bool allLive = std::all_of(pair.points.begin(), pair.points.end(), [&](const ContactPoint& p) {
        return isLive(p.thisCollider) && isLive(p.otherCollider);
      });
      if (!allLive || pair.points.empty()) break;
      std::vector<Collider*> mine, theirs;
      for (const ContactPoint& p : pair.points) {
        Collider* m = side == 0 ? p.thisCollider : p.otherCollider;
        Collider* t = side == 0 ? p.otherCollider : p.thisCollider;
        if (std::find(mine.begin(), mine.end(), m) == mine.end()) mine.push_back(m);
        if (std::find(theirs.begin(), theirs.end(), t) == theirs.end()) theirs.push_back(t);
      }
      Collider* other = theirs.front();
      if (e.kind == Kind::TriggerEnter || e.kind == Kind::TriggerExit) {
        for (GameObject* o : receivers(mine))
          callComponents(*o, [&](Component& c) {
            if (!isLive(other)) return;
            if (e.kind == Kind::TriggerEnter)
              c.onTriggerEnter(*other);
            else
              c.onTriggerExit(*other);
          });
        continue;
      }
      PhysicsBody* self = side == 0 ? pair.a : pair.b;
      PhysicsBody* them = side == 0 ? pair.b : pair.a;
      Collision collision;
      collision.collider = other;
      collision.rigidbody = other->attachedRigidbody();
      collision.thisCollider = mine.front();
      // A new collision tells how fast the two met; later ones how they move now.
      collision.relativeVelocity = e.kind == Kind::CollisionEnter
                                       ? fromBt(self->velocityBeforeStep - them->velocityBeforeStep)
                                       : velocityOf(*self) - velocityOf(*them);
      if (e.kind != Kind::CollisionExit)
        for (const ContactPoint& p : pair.points) {
          ContactPoint q = p;
          if (side == 1) {
            q.normal = -p.normal;
            std::swap(q.thisCollider, q.otherCollider);
          }
          collision.contacts.push_back(q);
        }
      for (GameObject* o : receivers(mine))
        callComponents(*o, [&](Component& c) {
          if (!isLive(collision.collider)) return;
          if (e.kind == Kind::CollisionEnter)
            c.onCollisionEnter(collision);
          else if (e.kind == Kind::CollisionStay)
            c.onCollisionStay(collision);
          else
            c.onCollisionExit(collision);
        });
    }
  }
}

/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on each call, so no cached matrix can go stale. World setters convert their input back
 * into the parent's space. Parent and child pointers do not own anything and must change together,
 * which setParent and the destructor see to.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"

// Unlinks both ways, so parents and children may be destroyed in either order.
Transform::~Transform() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Transform* child : children_) child->parent_ = nullptr;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorld().multiplyPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
  localPosition_ = parent_ ? parent_->worldToLocal().multiplyPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
  // Undoes the parent's rotation first, so that rotation() multiplies back to q.
  localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
}

// Leaves rotations out, so it is only approximate when a rotated child has an unevenly scaled
// ancestor.
Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vector3::scale(s, p->localScale_);
  return s;
}

void Transform::rotate(const Vector3& eulerDegrees, Space space) {
  Quaternion delta = Quaternion::euler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes; on the left, about the world's.
  if (space == Space::Self)
    localRotation_ = (localRotation_ * delta).normalized();
  else
    setRotation(delta * rotation());
}

void Transform::rotate(const Vector3& axis, float degrees, Space space) {
  Quaternion delta = Quaternion::angleAxis(degrees, axis);
  if (space == Space::Self)
    localRotation_ = (localRotation_ * delta).normalized();
  else
    setRotation(delta * rotation());
}

void Transform::translate(const Vector3& offset, Space space) {
  // A Self offset is rotated but not scaled, so its length is in world units even under a scaled
  // parent.
  setPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::lookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 dir = worldPoint - position();
  // Closer than about 0.00001 units there is no usable direction, so the rotation is left alone.
  if (dir.sqrMagnitude() < 1e-10f) return;
  setRotation(Quaternion::lookRotation(dir, worldUp));
}

Matrix4x4 Transform::localToWorld() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the links change, because both are computed through the old parent. The local
  // scale is not adjusted, so world scale may change.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
  }
  // A new parent can change whether this object is active in the hierarchy, so the scene must
  // rebuild its component list.
  owner_.scene().componentsChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Follows one child name per slash: "a/b" finds b under a, and an empty path gives this transform.
// Only the first live child with a matching name is followed, without going back to try a
// namesake.
Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (!c->gameObject().isDestroyed() && c->gameObject().name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Searches depth first, so a match deep under the first child wins over a later direct child.
Transform* Transform::findDeep(std::string_view name) const {
  for (Transform* c : children_) {
    if (!c->gameObject().isDestroyed() && c->gameObject().name() == name) return c;
    if (Transform* t = c->findDeep(name)) return t;
  }
  return nullptr;
}

#pragma once
// Position, rotation and scale of a scene object relative to its parent; world values are
// worked out on demand by walking the parents (scenes are shallow).
#include <string_view>
#include <vector>

#include "platform/core/math.h"

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
  void setLocalScale(const Vector3& s) { localScale_ = s; }

  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  // Degrees, each in [0, 360).
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::euler(e)); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& e) { setLocalRotation(Quaternion::euler(e)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  enum class Space { Self, World };
  // Rotates by Euler angles in degrees, about the object's own axes or the world's.
  void rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void rotate(const Vector3& axis, float degrees, Space space = Space::Self);
  void translate(const Vector3& offset, Space space = Space::Self);
  void lookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
  void lookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { lookAt(target.position(), worldUp); }

  Vector3 transformPoint(const Vector3& local) const { return localToWorld().multiplyPoint(local); }
  Vector3 inverseTransformPoint(const Vector3& world) const { return worldToLocal().multiplyPoint(world); }
  Matrix4x4 localToWorld() const;
  Matrix4x4 worldToLocal() const { return localToWorld().inverse(); }

  Transform* parent() const { return parent_; }
  // Keeps the world pose when worldPositionStays, else keeps the local values.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // Finds a direct child by name, or a descendant by a "a/b/c" path.
  Transform* find(std::string_view path) const;
  // Finds a descendant at any depth by name.
  Transform* findDeep(std::string_view name) const;

 private:
  GameObject& owner_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

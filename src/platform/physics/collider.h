#pragma once
// Collider components. A collider on an object with a Rigidbody, or on a descendant of one
// (without a nearer Rigidbody), is part of that body: a compound moved by the physics world.
// A collider with no Rigidbody above it is static: it follows its object's transform before
// each physics step (moving one is allowed and cheap; it pushes bodies like a kinematic one).
// Shapes are in the object's local frame, scaled by its world scale when they are built.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class PhysicsWorld;
class Rigidbody;
struct PhysicsCollider;  // the world's record of this collider (private)

class Collider : public Component {
 public:
  ~Collider() override;

  // Triggers report onTriggerEnter/Exit instead of colliding. Trigger pairs with other
  // triggers are not reported.
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);

  // Disabling a collider (setEnabled(false), or hiding its object) takes it out of the world
  // at once: no exit notifications follow, it just stops reporting.

  // The Rigidbody this collider is part of, or nullptr for a static collider.
  Rigidbody* attachedRigidbody() const;

  // World-space bounds as last placed by the physics world; the object's position before the
  // world has built it.
  Vector3 boundsMin() const;
  Vector3 boundsMax() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // Shape parameters changed: the world rebuilds the shape before the next step.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend struct PhysicsWorldImpl;
  bool isTrigger_ = false;
  PhysicsCollider* record_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  BoxCollider(const Vector3& center, const Vector3& size) : center_(center), size_(size) {}
  Vector3 center() const { return center_; }  // local
  void setCenter(const Vector3& c) { center_ = c; shapeChanged(); }
  Vector3 size() const { return size_; }      // full edge lengths, local
  void setSize(const Vector3& s) { size_ = s; shapeChanged(); }

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  SphereCollider(const Vector3& center, float radius) : center_(center), radius_(radius) {}
  Vector3 center() const { return center_; }
  void setCenter(const Vector3& c) { center_ = c; shapeChanged(); }
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = r; shapeChanged(); }

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

// A convex shape from a cloud of local points (a car body, a ramp).
class ConvexHullCollider : public Collider {
 public:
  ConvexHullCollider() = default;
  explicit ConvexHullCollider(std::vector<Vector3> points) : points_(std::move(points)) {}
  const std::vector<Vector3>& points() const { return points_; }
  void setPoints(std::vector<Vector3> points) {
    points_ = std::move(points);
    boundsKnown_ = false;
    shapeChanged();
  }
  // Corners of the box around the points, in the object's space; false with no points.
  // Worked out once per set of points: cars ask for it several times a frame.
  bool localBounds(Vector3& lo, Vector3& hi) const;

 private:
  std::vector<Vector3> points_;
  mutable bool boundsKnown_ = false;
  mutable Vector3 lo_, hi_;
};

// A triangle mesh (the road, the barriers): local vertices and three indices per triangle.
// With convex set, the hull of the vertices is used instead. A non-convex mesh can only be
// static or belong to a kinematic body; on a moving body its hull is used and a line is logged.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices)
      : vertices_(std::move(vertices)), indices_(std::move(indices)) {}
  const std::vector<Vector3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  void setMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
  }
  bool convex() const { return convex_; }
  void setConvex(bool convex) { convex_ = convex; shapeChanged(); }

 private:
  std::vector<Vector3> vertices_;
  std::vector<std::uint32_t> indices_;
  bool convex_ = false;
};

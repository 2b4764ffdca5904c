#pragma once
// Private: the Bullet side of PhysicsWorld. Only the physics folder includes this.
#include <btBulletDynamicsCommon.h>

#include <map>
#include <set>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;
class Scene;
class WheelCollider;
struct PhysicsBody;
struct PhysicsWorldImpl;
struct WheelBody;
struct WheelContact;

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Our quaternions and Bullet's share component order and conventions.
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// One enabled collider component and its built shape.
struct PhysicsCollider {
  Collider* component = nullptr;
  int id = 0;                         // registration order: the stable sort key
  bool shapeDirty = true;
  std::shared_ptr<btOptimizedBvh> meshTree;       // a mesh shape's tree, shared; outlives shape
  std::unique_ptr<btCollisionShape> shape;        // in the collider object's frame
  std::unique_ptr<btStridingMeshInterface> mesh;  // triangle data behind a mesh shape
  std::vector<float> meshVertices;
  std::vector<int> meshIndices;
  bool isConcave = false;             // a triangle mesh: static or kinematic only
  Rigidbody* attached = nullptr;      // body it belongs to or follows (triggers)
  PhysicsBody* body = nullptr;        // body it is part of
  std::unique_ptr<PhysicsBody> ownBody;  // static collider or trigger: its own body
  int childIndex = 0;                 // index in its body's compound
};

// A Bullet rigid body: one per Rigidbody, per static collider and per trigger.
struct PhysicsBody {
  int id = 0;
  PhysicsWorldImpl* world = nullptr;
  Rigidbody* rigidbody = nullptr;     // null for a static collider or a trigger
  GameObject* owner = nullptr;        // the Rigidbody's object, or the collider's
  bool isTrigger = false;
  bool dirty = true;                  // compound or mass properties need rebuilding
  bool inWorld = false;
  bool moved = false;                 // a static body that has moved: kinematic from then on
  std::vector<PhysicsCollider*> colliders;  // compound children, by collider id
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;
  std::unique_ptr<btRigidBody> bt;
  btVector3 comOffset{0, 0, 0};       // body origin in the object's rotation frame, scaled
  // Object pose written after the last step (dynamic) or followed (others).
  Vector3 lastPosition;
  Quaternion lastRotation;
  bool posed = false;
  // Kinematic and moving static bodies: interpolation over the sub-steps.
  btTransform stepFrom, stepTo;
  bool interpolate = false;
  // Velocity before this step's contacts were solved: what a new collision reports.
  btVector3 velocityBeforeStep{0, 0, 0};
  bool isDynamic() const;
};

struct PhysicsWheel {
  WheelCollider* component = nullptr;
  int id = 0;
  PhysicsBody* body = nullptr;        // dynamic body it pushes, or null
  btVector3 mountLocal{0, 0, 0};      // suspension top in the body frame
};

// A pair of bodies touching during a step.
struct ContactPair {
  PhysicsBody* a = nullptr;           // lower id
  PhysicsBody* b = nullptr;
  bool trigger = false;
  std::vector<ContactPoint> points;   // seen from a; thisCollider on a's side
};

struct PhysicsWorldImpl {
  explicit PhysicsWorldImpl(Scene& scene);
  ~PhysicsWorldImpl();

  Scene& scene;
  PhysicsWorld* owner = nullptr;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btBroadphaseInterface> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;

  std::map<int, std::unique_ptr<PhysicsCollider>> colliders;
  std::map<int, std::unique_ptr<PhysicsBody>> rigidBodies;  // by body id
  std::map<int, std::unique_ptr<PhysicsWheel>> wheels;
  int nextId = 1;
  std::set<int> liveBodies;  // ids of bodies that exist, for callbacks that remove some
  bool structureDirty = true;

  // Pairs touching in the previous step, by (a id, b id).
  std::map<std::pair<int, int>, ContactPair> previousPairs;
  std::map<std::pair<int, int>, ContactPair> currentPairs;

  // physics_structure.cpp
  void syncStructure();
  void buildShape(PhysicsCollider& c);
  void rebuildBody(PhysicsBody& body);
  // Contacts on static triangle meshes push along the touched face (mesh_contact_normals.cpp).
  static void useFaceNormalsOnMeshes();
  void addToWorld(PhysicsBody& body);
  void removeFromWorld(PhysicsBody& body);
  void detach(PhysicsCollider& c);
  void forgetBody(PhysicsBody& body);
  void pushRigidbodySettings(PhysicsBody& body);
  PhysicsBody* findBodyOf(const Rigidbody* rb);
  // The nearest enabled Rigidbody at or above the object.
  static Rigidbody* nearestBody(GameObject& object);

  // physics_world.cpp
  void followObjects();
  void interpolateKinematic(float fraction);
  void applyPendingForces();
  void writeBackDynamic();
  btTransform objectBodyTransform(const PhysicsBody& body) const;

  // wheel_physics.cpp
  void prepareWheels();
  void updateWheels(float dtSeconds);
  // The four phases of updateWheels for the wheels of one body, in order.
  std::vector<WheelContact> pushSuspension(const WheelBody& car, const std::vector<PhysicsWheel*>& wheels, float h);
  void driveWheels(const WheelBody& car, std::vector<WheelContact>& contacts, float h);
  void solveGrip(const WheelBody& car, std::vector<WheelContact>& contacts);
  void writeWheelState(const WheelBody& car, const std::vector<WheelContact>& contacts, float h);
  static void setAirborne(WheelCollider& wheel, float dt);

  // physics_contacts.cpp
  void gatherContacts();
  void deliverContacts();

  bool layersCollide(const PhysicsBody& a, const PhysicsBody& b) const;
  // Their layers push each other (see Physics::setLayerContactResponse).
  bool layersPush(const PhysicsBody& a, const PhysicsBody& b) const;
  Collider* colliderAt(const PhysicsBody& body, int childIndex) const;
  bool isLive(const Collider* c) const;
};

inline PhysicsBody* bodyOf(const btCollisionObject* o) {
  return o ? static_cast<PhysicsBody*>(o->getUserPointer()) : nullptr;
}

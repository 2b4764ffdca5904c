// Ray-cast wheels. Each sub-step, for the wheels of each dynamic body: cast the suspension
// rays and push with spring and damper; drive with what grip cornering leaves (sideways grip
// comes first, so an arcade car keeps turning under full throttle); then solve brakes and
// sideways grip together as clamped impulses over a few alternating passes, so the four
// wheels hold the car without fighting each other or pulling it to one side.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/physics_world_impl.h"
#include "platform/physics/detail/precise_ray.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace {

// Share of the load that rolling resists with (a coasting car slows gently).
constexpr float kRollingResistance = 0.015f;
// A wheel locked by the brake keeps this share of its sideways grip: the tail steps out.
constexpr float kLockedSideGrip = 0.8f;
// And slides along with this share of its forward grip.
constexpr float kLockedForwardGrip = 0.9f;
// Below this forward speed (units/s) a braked wheel holds instead of locking.
constexpr float kLockSpeed = 1.0f;

// Velocity change along dir at rel (from the centre of mass) for a unit impulse there,
// honouring the body's freeze factors.
float impulseResponse(const btRigidBody& rb, const btVector3& rel, const btVector3& dir) {
  btVector3 lin = dir * rb.getLinearFactor();
  btVector3 ang = (rb.getInvInertiaTensorWorld() * rel.cross(lin)) * rb.getAngularFactor();
  return rb.getInvMass() * lin.dot(dir) + ang.cross(rel).dot(dir);
}

struct WheelRay : PreciseRay {
  WheelRay(const btVector3& from, const btVector3& to, const PhysicsWorldImpl& w, const PhysicsBody& b)
      : PreciseRay(from, to, w), self(b) {}
  bool acceptsBody(const PhysicsBody& body, const btCollisionObject& object) const override {
    if (&body == &self || body.isTrigger) return false;
    if (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
    return world.layersCollide(self, body) && world.layersPush(self, body);
  }
  const PhysicsBody& self;
};

}  // namespace

void PhysicsWorldImpl::prepareWheels() {
  for (auto& [id, w] : wheels) {
    if (!w->body || !w->body->bt) continue;
    WheelCollider& wc = *w->component;
    Vector3 mount = wc.transform().transformPoint(wc.center());
    w->mountLocal = w->body->bt->getWorldTransform().inverse() * toBt(mount);
  }
}

// One grounded wheel's contact for this sub-step.
struct WheelContact {
  PhysicsWheel* wheel = nullptr;
  const PhysicsBody* ground = nullptr;
  int groundChild = 0;
  btVector3 point, normal, forward, side, at;
  float length = 0, load = 0;
  float forwardMass = 0, sideMass = 0;
  float sideGrip = 0, forwardGrip = 0, brakeLimit = 0;
  float forwardImpulse = 0, sideImpulse = 0;  // accumulated over the iterations
  bool locked = false;
};

// The body the wheels hold up, as it stands at the start of the sub-step.
struct WheelBody {
  explicit WheelBody(PhysicsBody& b)
      : body(b), rb(*b.bt), t(rb.getWorldTransform()), up(t.getBasis().getColumn(1)),
        forward(t.getBasis().getColumn(2)), com(rb.getCenterOfMassPosition()) {}
  PhysicsBody& body;
  btRigidBody& rb;
  const btTransform t;
  const btVector3 up, forward, com;
};

namespace {

// Passes over the wheels' grip; alternating direction keeps left and right even.
constexpr int kGripIterations = 4;

btVector3 groundVelocity(const PhysicsBody* ground, const btVector3& point) {
  if (!ground || !ground->bt) return btVector3(0, 0, 0);
  return ground->bt->getVelocityInLocalPoint(point - ground->bt->getCenterOfMassPosition());
}

}  // namespace

void PhysicsWorldImpl::setAirborne(WheelCollider& wc, float dt) {
  wc.grounded_ = false;
  wc.skidding_ = false;
  wc.suspensionLength_ = wc.suspensionDistance();
  // A wheel in the air keeps turning, slowly winding down.
  wc.rpm_ *= 0.99f;
  wc.spinDegrees_ = std::fmod(wc.spinDegrees_ + wc.rpm_ * 6.0f * dt, 360.0f);
}

void PhysicsWorldImpl::updateWheels(float h) {
  // Wheels grouped by body, in registration order.
  std::map<int, std::vector<PhysicsWheel*>> byBody;
  for (auto& [id, w] : wheels) {
    PhysicsBody* body = w->body;
    if (!body || !body->bt || !body->inWorld || !body->isDynamic() || !w->component->isActiveAndEnabled()) {
      setAirborne(*w->component, h);
      w->component->rpm_ = 0;
      continue;
    }
    byBody[body->id].push_back(w.get());
  }
  for (auto& [bodyId, list] : byBody) {
    const WheelBody car(*list.front()->body);
    std::vector<WheelContact> contacts = pushSuspension(car, list, h);
    driveWheels(car, contacts, h);
    solveGrip(car, contacts);
    writeWheelState(car, contacts, h);
  }
}

// Suspension: every wheel pushes from the same state of the body, then all push together.
std::vector<WheelContact> PhysicsWorldImpl::pushSuspension(const WheelBody& car, const std::vector<PhysicsWheel*>& list,
                                                           float h) {
  std::vector<WheelContact> contacts;
  std::vector<std::pair<btVector3, btVector3>> suspension;  // impulse, at
  for (PhysicsWheel* w : list) {
    WheelCollider& wc = *w->component;
    btVector3 mount = car.t * w->mountLocal;
    float radius = wc.radius();
    float travel = wc.suspensionDistance();
    float rayLength = travel + radius;
    btVector3 to = mount - car.up * rayLength;
    WheelRay ray(mount, to, *this, car.body);
    world->rayTest(mount, to, ray);
    if (!ray.hasHit()) {
      setAirborne(wc, h);
      continue;
    }
    WheelContact c;
    c.wheel = w;
    c.ground = bodyOf(ray.m_collisionObject);
    c.groundChild = ray.childIndex;
    c.point = ray.m_hitPointWorld;
    c.normal = ray.m_hitNormalWorld.normalized();
    float hitDistance = ray.m_closestHitFraction * rayLength;
    c.length = std::clamp(hitDistance - radius, 0.0f, travel);
    float compression = travel - c.length;
    btVector3 rel = c.point - car.com;
    btVector3 v = car.rb.getVelocityInLocalPoint(rel) - groundVelocity(c.ground, c.point);
    float compressionSpeed = -v.dot(car.up);
    float upMass = 1.0f / std::max(impulseResponse(car.rb, rel, car.up), 1e-6f) / static_cast<float>(list.size());
    float springImpulse = wc.spring() * compression * h;
    // The damper only ever stops the motion it resists; it never throws the car.
    float stopImpulse = std::fabs(compressionSpeed) * upMass;
    float damperImpulse = std::clamp(wc.damper() * compressionSpeed * h, -stopImpulse, stopImpulse);
    float impulse = std::max(0.0f, springImpulse + damperImpulse);
    // Bottomed out: the wheel is fully in; the rest of the fall stops here.
    if (hitDistance < radius && compressionSpeed > 0) impulse = std::max(impulse, stopImpulse);
    suspension.emplace_back(car.up * impulse, rel);
    c.load = impulse / h;
    contacts.push_back(c);
  }
  for (auto& [impulse, at] : suspension) car.rb.applyImpulse(impulse, at);
  return contacts;
}

// Grip frames, limits and drive, wheel by wheel.
void PhysicsWorldImpl::driveWheels(const WheelBody& car, std::vector<WheelContact>& contacts, float h) {
  for (WheelContact& c : contacts) {
    WheelCollider& wc = *c.wheel->component;
    btVector3 steered = btMatrix3x3(btQuaternion(car.up, wc.steerAngle() * SIMD_RADS_PER_DEG)) * car.forward;
    btVector3 forward = steered - c.normal * c.normal.dot(steered);
    if (forward.length2() < 1e-8f) forward = car.forward;
    c.forward = forward.normalized();
    c.side = c.normal.cross(c.forward);  // to the wheel's right
    // Grip acts lifted toward the centre of mass's height, so cornering hardly rolls the car.
    btVector3 rel = c.point - car.com;
    float lift = (-rel).dot(car.up) * (1.0f - std::clamp(wc.rollInfluence(), 0.0f, 1.0f));
    c.at = rel + car.up * lift;
    c.forwardMass = 1.0f / std::max(impulseResponse(car.rb, c.at, c.forward), 1e-6f);
    c.sideMass = 1.0f / std::max(impulseResponse(car.rb, c.at, c.side), 1e-6f);
    float radius = wc.radius();
    c.forwardGrip = std::max(wc.forwardGrip(), 0.0f) * c.load * h;
    c.sideGrip = std::max(wc.sidewaysGrip(), 0.0f) * c.load * h;
    float brakeForce = wc.brakeTorque() * wc.driveRatio() / radius;
    float forwardSpeed = (car.rb.getVelocityInLocalPoint(c.at) - groundVelocity(c.ground, c.point)).dot(c.forward);
    c.locked = wc.brakeTorque() > 0 && brakeForce > wc.forwardGrip() * c.load && std::fabs(forwardSpeed) > kLockSpeed;
    if (c.locked) {
      c.sideGrip *= kLockedSideGrip;
      c.brakeLimit = c.forwardGrip * kLockedForwardGrip;
    } else {
      c.brakeLimit = (brakeForce + kRollingResistance * c.load) * h;
    }
    // Drive takes what grip the last sub-step's cornering left.
    float share = wc.hit_.sidewaysSlipShare;
    float left = c.forwardGrip * std::sqrt(std::max(0.0f, 1.0f - share * share));
    float drive = c.locked ? 0.0f : wc.motorTorque() * wc.driveRatio() / radius * h;
    drive = std::clamp(drive, -left, left);
    car.rb.applyImpulse(c.forward * drive, c.at);
    c.forwardImpulse = 0;
  }
}

// Brakes and sideways grip as constraints, solved together.
void PhysicsWorldImpl::solveGrip(const WheelBody& car, std::vector<WheelContact>& contacts) {
  for (int iteration = 0; iteration < kGripIterations; ++iteration) {
    bool backward = iteration % 2 == 1;
    for (size_t k = 0; k < contacts.size(); ++k) {
      WheelContact& c = contacts[backward ? contacts.size() - 1 - k : k];
      btVector3 v = car.rb.getVelocityInLocalPoint(c.at) - groundVelocity(c.ground, c.point);
      float newSide = std::clamp(c.sideImpulse - v.dot(c.side) * c.sideMass, -c.sideGrip, c.sideGrip);
      float newForward = std::clamp(c.forwardImpulse - v.dot(c.forward) * c.forwardMass, -c.brakeLimit, c.brakeLimit);
      btVector3 delta = c.side * (newSide - c.sideImpulse) + c.forward * (newForward - c.forwardImpulse);
      c.sideImpulse = newSide;
      c.forwardImpulse = newForward;
      car.rb.applyImpulse(delta, c.at);
    }
  }
}

// What each grounded wheel reports after the step.
void PhysicsWorldImpl::writeWheelState(const WheelBody& car, const std::vector<WheelContact>& contacts, float h) {
  for (const WheelContact& c : contacts) {
    WheelCollider& wc = *c.wheel->component;
    btVector3 v = car.rb.getVelocityInLocalPoint(c.at) - groundVelocity(c.ground, c.point);
    float forwardSpeed = v.dot(c.forward);
    float sideSpeed = v.dot(c.side);
    float share = c.sideGrip > 0 ? std::fabs(c.sideImpulse) / c.sideGrip : 0.0f;
    wc.grounded_ = true;
    wc.skidding_ = c.locked || share > 0.999f;
    wc.suspensionLength_ = c.length;
    wc.rpm_ = c.locked ? 0.0f : forwardSpeed / (2.0f * SIMD_PI * wc.radius()) * 60.0f;
    wc.spinDegrees_ = std::fmod(wc.spinDegrees_ + wc.rpm_ * 6.0f * h, 360.0f);
    WheelHit& hit = wc.hit_;
    hit.point = fromBt(c.point);
    hit.normal = fromBt(c.normal);
    hit.forwardDir = fromBt(c.forward);
    hit.sidewaysDir = fromBt(c.side);
    hit.force = c.load;
    hit.forwardSlip = c.locked ? forwardSpeed : 0.0f;
    hit.sidewaysSlip = sideSpeed;
    hit.sidewaysSlipShare = std::min(share, 1.0f);
    hit.collider = c.ground ? colliderAt(*c.ground, c.groundChild) : nullptr;
  }
}

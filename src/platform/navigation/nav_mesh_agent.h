#pragma once
// A component that walks its object over the scene's navigation mesh toward a destination.
// Moved once per fixed step in scaled time: the object's position becomes the agent's position plus
// baseOffset up, and its rotation turns about the world up axis toward the velocity at no more
// than angularSpeed. The agent's horizontal speed never exceeds speed.
#include "platform/core/component.h"
#include "platform/core/math.h"

struct NavAgentRecord;  // the world's record of this agent (private)

class NavMeshAgent : public Component {
 public:
  ~NavMeshAgent() override;

  // Plans a path to the nearest mesh point of target. False, with a log line, when the target
  // is off the mesh or the agent is not on one.
  bool setDestination(const Vector3& target);
  Vector3 destination() const { return destination_; }
  bool hasPath() const;
  // Path length left to the destination (straight line past what is planned), 0 without one.
  float remainingDistance() const;
  Vector3 velocity() const;  // world units per second
  bool isOnNavMesh() const;

  // Halts (braking at acceleration) and keeps the destination; resume drives on.
  void stop();
  void resume();
  bool isStopped() const { return stopped_; }
  // Puts the agent at a new position on the mesh at once.
  bool warp(const Vector3& position);

  float speed() const { return speed_; }                    // units/s
  void setSpeed(float s);
  float acceleration() const { return acceleration_; }      // units/s²
  void setAcceleration(float a);
  float angularSpeed() const { return angularSpeed_; }      // degrees/s
  void setAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  // Height of the object's origin above the mesh.
  float baseOffset() const { return baseOffset_; }
  void setBaseOffset(float o) { baseOffset_ = o; }
  // On: slows down to stop at the destination. Off: full speed until there.
  bool autoBraking() const { return autoBraking_; }
  void setAutoBraking(bool on) { autoBraking_ = on; }
  // Kept for the scenes; the meshes built here have no off-mesh links.
  bool autoTraverseOffMeshLink() const { return autoTraverseOffMeshLink_; }
  void setAutoTraverseOffMeshLink(bool on) { autoTraverseOffMeshLink_ = on; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class NavigationWorld;
  friend struct NavigationWorldImpl;

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float baseOffset_ = 0.0f;
  bool autoBraking_ = true;
  bool autoTraverseOffMeshLink_ = true;
  bool stopped_ = false;
  bool hasDestination_ = false;
  Vector3 destination_;
  NavAgentRecord* record_ = nullptr;
};

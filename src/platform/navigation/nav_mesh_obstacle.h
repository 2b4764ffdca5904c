#pragma once
// A moving cylinder the scene's agents steer around (the player's car among the opponents).
// It follows its object; its velocity is worked out from the object's motion.
#include "platform/core/component.h"

struct NavObstacleRecord;  // the world's record of this obstacle (private)

class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(float radius, float height) : radius_(radius), height_(height) {}
  ~NavMeshObstacle() override;

  float radius() const { return radius_; }  // units
  void setRadius(float r) { radius_ = r; }
  float height() const { return height_; }  // units
  void setHeight(float h) { height_ = h; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class NavigationWorld;
  friend struct NavigationWorldImpl;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  NavObstacleRecord* record_ = nullptr;
};

#pragma once
// Integer parameters that move a UI object between poses (position and scale of its UIRect),
// as the carousels' "Index" does: 0 hidden, 1 left, 2 centre, 3 right. Whoever builds the
// object says which value moves it where and how fast; setInteger starts the move from wherever
// the object is. Moves run on scaled game time while the object is shown. Hiding the object
// resets its parameters to 0, and showing it again puts it at the pose of value 0 (if there is
// one), so a tile always enters from its hidden pose.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/ui_rect.h"

class Animator : public Component {
 public:
  static constexpr float kDefaultMoveSeconds = 0.3f;

  void addMotion(std::string parameter, int value, UiPose pose, float seconds = kDefaultMoveSeconds);

  void setInteger(std::string_view parameter, int value);
  int getInteger(std::string_view parameter) const;
  bool isMoving() const { return moving_; }

  // Advances the move; the UI system calls it once per frame while the object is shown.
  void step(float deltaSeconds);

  void onEnable() override;
  void onDisable() override;

 private:
  struct Motion {
    std::string parameter;
    int value;
    UiPose pose;
    float seconds;
  };
  const Motion* find(std::string_view parameter, int value) const;

  std::vector<Motion> motions_;
  std::map<std::string, int, std::less<>> values_;
  UiPose from_, to_;
  float elapsed_ = 0, duration_ = 0;
  bool moving_ = false;
};

/*
 * Moves a UIRect between poses when an integer parameter changes. setInteger looks up the motion
 * for the new value and records where the move starts, where it ends and how long it takes; step
 * then carries it on frame by frame until moving_ clears. All parameters share one move, so a new
 * one replaces the one under way, starting from the pose reached.
 */
#include "platform/ui/animator.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace {
Vector2 mix(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
bool samePose(const UiPose& a, const UiPose& b) { return a.anchoredPosition == b.anchoredPosition && a.scale == b.scale; }
}  // namespace

void Animator::addMotion(std::string parameter, int value, UiPose pose, float seconds) {
  for (Motion& m : motions_)
    if (m.parameter == parameter && m.value == value) {
      m.pose = pose;
      m.seconds = seconds;
      return;
    }
  motions_.push_back({std::move(parameter), value, pose, seconds > 0 ? seconds : 0});
}

const Animator::Motion* Animator::find(std::string_view parameter, int value) const {
  for (const Motion& m : motions_)
    if (m.parameter == parameter && m.value == value) return &m;
  return nullptr;
}

int Animator::getInteger(std::string_view parameter) const {
  auto it = values_.find(parameter);
  return it == values_.end() ? 0 : it->second;
}

void Animator::setInteger(std::string_view parameter, int value) {
  auto it = values_.find(parameter);
  if (it == values_.end()) it = values_.emplace(std::string(parameter), 0).first;
  // Stored before the checks below, so getInteger reports it even when nothing moves.
  it->second = value;
  // A hidden object does not move; showing it again starts it from its hidden pose.
  if (!isActiveAndEnabled()) return;
  const Motion* m = find(parameter, value);
  UIRect* rect = gameObject().getComponent<UIRect>();
  if (!m || !rect) return;
  // While moving, compare with the target, so repeating a value does not restart the ease.
  if (moving_ ? samePose(to_, m->pose) : samePose(rect->pose(), m->pose)) return;
  from_ = rect->pose();
  to_ = m->pose;
  elapsed_ = 0;
  duration_ = m->seconds;
  moving_ = true;
  if (duration_ <= 0) step(0);
}

void Animator::step(float deltaSeconds) {
  if (!moving_) return;
  UIRect* rect = gameObject().getComponent<UIRect>();
  if (!rect) {
    moving_ = false;
    return;
  }
  elapsed_ += deltaSeconds;
  // Frame times summed in floats fall a hair short of the duration; that is the end too.
  float t = duration_ > 0 && elapsed_ < duration_ - 1e-4f ? Mathf::clamp01(elapsed_ / duration_) : 1.0f;
  // Smoothstep, slow at both ends: t 0.25 gives about 0.156, and 0.5 gives 0.5.
  float eased = t * t * (3 - 2 * t);
  rect->setPose({mix(from_.anchoredPosition, to_.anchoredPosition, eased), mix(from_.scale, to_.scale, eased)});
  if (t >= 1) moving_ = false;
}

void Animator::onEnable() {
  moving_ = false;
  UIRect* rect = gameObject().getComponent<UIRect>();
  for (auto& [name, value] : values_) value = 0;
  if (!rect) return;
  // The first motion added for value 0 wins, whatever its parameter.
  for (const Motion& m : motions_)
    if (m.value == 0) {
      rect->setPose(m.pose);
      break;
    }
}

void Animator::onDisable() {
  moving_ = false;
  for (auto& [name, value] : values_) value = 0;
}

#pragma once
// The achievements screen ("Achievement"): one row per achievement with icon, name and
// description, bright when reached and grey when not, evaluated once when the screen starts.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

class AudioSource;
class GameObject;
class Image;
class Text;

class Achievement : public Component {
 public:
  static constexpr Color REACHED_COLOR{1, 1, 1, 1};
  static constexpr Color NOT_REACHED_COLOR{0.5f, 0.5f, 0.5f, 1};

  // One entry per row, in id order; the screen shows as many rows as there are icons.
  std::vector<Image*> aIcon;
  std::vector<Text*> aTitle;
  std::vector<Text*> aText;
  Text* m_TxtCash = nullptr;
  Text* m_TxtStar = nullptr;
  AudioSource* audioSource = nullptr;
  GameObject* LoadingWindow = nullptr;

  // The empty text for an id outside 0..16.
  static std::string getAchievementName(int id);
  static std::string getAchievementDescription(int id);

  // "BACK": to the main menu.
  void OnClick(const std::string& action);

  void start() override;
  void update() override;
};

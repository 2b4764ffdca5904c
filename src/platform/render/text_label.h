#pragma once
// Text shown in the world, such as the place number above an opponent's car. It is drawn at
// the object's position, facing the camera, in the scene's depth (hidden behind buildings).
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

class TextLabel3D : public Component {
 public:
  TextLabel3D() = default;
  explicit TextLabel3D(std::string text_) : text(std::move(text_)) {}

  std::string text;  // UTF-8; characters the font lacks are skipped
  Color color = Color::white();
  // Height of a line of text in world units.
  float characterSize = 1.0f;
  bool bold = true;
  // Centred on the object's position when true, else starting at it.
  bool centered = true;
  // Turned to face the camera, or laid in the object's own x/y plane.
  bool faceCamera = true;
  // Drawn over the scene, ignoring depth.
  bool alwaysOnTop = false;
  // Empty: DejaVu Sans (Bold when bold) from the system's fonts.
  std::string fontPath;
};

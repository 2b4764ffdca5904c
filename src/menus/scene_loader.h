#pragma once
// A start-up loader drawn with the immediate-mode GUI: it loads `scene` directly when it
// starts and, while the load is in progress, draws `loading` over the whole 800 x 480 canvas.
#include <string>

#include "platform/core/component.h"

class ImageSource;

class SceneLoader : public Component {
 public:
  static inline std::string scene = "MainMenu";
  // Background loading priority while it runs.
  static constexpr int HIGH_PRIORITY = 4;

  // Full-screen picture; may be absent.
  const ImageSource* loading = nullptr;

  void start() override;
  void onGUI() override;
};

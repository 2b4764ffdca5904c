#pragma once
// The game's view of the quality levels, served by the renderer's levels.
#include "profile/quality_levels.h"

class RenderQualityLevels final : public QualityLevels {
 public:
  std::vector<std::string> names() const override;
  int qualityLevel() const override;
  void setQualityLevel(int index, bool applyExpensiveChanges) override;
  int antiAliasing() const override;
  void setAntiAliasing(int samples) override;
};

/*
 * Hands each call straight on to QualitySettings and keeps no state of its own, so separate
 * objects of this class all read and change the same levels.
 */
#include "app/render_quality_levels.h"

#include "platform/render/quality_settings.h"

std::vector<std::string> RenderQualityLevels::names() const { return QualitySettings::names(); }
int RenderQualityLevels::qualityLevel() const { return QualitySettings::getQualityLevel(); }
void RenderQualityLevels::setQualityLevel(int index, bool applyExpensiveChanges) {
  QualitySettings::setQualityLevel(index, applyExpensiveChanges);
}
int RenderQualityLevels::antiAliasing() const { return QualitySettings::antiAliasing(); }
void RenderQualityLevels::setAntiAliasing(int samples) { QualitySettings::setAntiAliasing(samples); }

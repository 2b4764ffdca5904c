/*
 * Keeps a fixed table of quality levels and two global values: the chosen level and the sample
 * count asked for. Selecting a level overwrites the sample count, so a setAntiAliasing() call must
 * come after setQualityLevel() to last. What is drawn is worked out on each query from the
 * request, the level's cap and the driver's limit.
 */
#include "platform/render/quality_settings.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {
const std::vector<QualitySettings::Level>& table() {
  // Built at the first call, so it is ready even when another file's static initialiser asks for
  // it.
  static const std::vector<QualitySettings::Level> levels = {
      // name, draw distance, effects, default and max samples, particle share, min pixels, clouds,
      // shadow map, trilinear textures
      {"Fastest", 300.0f, false, 0, 0, 0.4f, 4.0f, false, false, false},
      {"Simple", 600.0f, true, 2, 0, 0.7f, 2.0f, false, false, false},
      {"Fantastic", 1500.0f, true, 4, 8, 1.0f, 1.0f, true, true, true},
  };
  return levels;
}
constexpr int kDefaultLevel = 1;
int g_level = kDefaultLevel;
// Must equal the default samples of the level at kDefaultLevel, since no setQualityLevel() call
// has run yet.
int g_antiAliasing = 2;

// 7 gives 4, 3 gives 2, and 1 or a negative count gives 0.
int validSamples(int samples) {
  if (samples >= 8) return 8;
  if (samples >= 4) return 4;
  if (samples >= 2) return 2;
  return 0;
}
}  // namespace

std::vector<std::string> QualitySettings::names() {
  std::vector<std::string> all;
  for (const Level& l : table()) all.push_back(l.name);
  return all;
}

const std::vector<QualitySettings::Level>& QualitySettings::levels() { return table(); }

int QualitySettings::getQualityLevel() { return g_level; }

void QualitySettings::setQualityLevel(int index, bool /*applyExpensiveChanges*/) {
  if (index < 0 || index >= static_cast<int>(table().size())) {
    Debug::log("Quality level " + std::to_string(index) + " does not exist; staying at " + current().name);
    return;
  }
  g_level = index;
  g_antiAliasing = table()[index].defaultAntiAliasing;
}

const QualitySettings::Level& QualitySettings::current() { return table()[g_level]; }

int QualitySettings::antiAliasing() { return g_antiAliasing; }

void QualitySettings::setAntiAliasing(int samples) { g_antiAliasing = validSamples(samples); }

int QualitySettings::effectiveAntiAliasing(int driverMaxSamples) {
  int samples = std::min(g_antiAliasing, current().maxAntiAliasing);
  if (driverMaxSamples > 0) samples = std::min(samples, driverMaxSamples);
  // With 8 asked for on "Fantastic", a driver limit of 4 gives 4 and a limit of 1 gives 0.
  return samples >= 2 ? samples : 0;
}

void QualitySettings::reset() { setQualityLevel(kDefaultLevel); }

namespace {
const EngineReset resetQuality{[] { QualitySettings::reset(); }};
}  // namespace

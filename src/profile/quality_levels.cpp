/*
 * Keeps one process-wide pointer to the quality levels in use, with a headless recorder standing
 * in while it is null. A stored quality number becomes a level name through qualityLevelName, and
 * selectQualityLevelsNamed turns that name into indices of the list it is given.
 */
#include "profile/quality_levels.h"

#include "platform/core/engine.h"

namespace {
QualityLevels* registered = nullptr;

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n\f\v";
  auto first = text.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(BLANKS);
  return text.substr(first, last - first + 1);
}
}  // namespace

QualityLevels& QualityLevels::current() {
  // Built on the first call and kept for the process, so its recorded selections outlast a later
  // use(nullptr).
  static HeadlessQualityLevels headless;
  return registered ? *registered : headless;
}

void QualityLevels::use(QualityLevels* platform) { registered = platform; }

HeadlessQualityLevels::HeadlessQualityLevels() : HeadlessQualityLevels({"Fastest", "Simple", "Fantastic"}) {}

HeadlessQualityLevels::HeadlessQualityLevels(std::vector<std::string> names) : levelNames(std::move(names)) {}

void HeadlessQualityLevels::setQualityLevel(int index, bool applyExpensiveChanges) {
  // With three levels, -1 and 3 are dropped here: neither changes the level nor enters the record.
  if (index < 0 || static_cast<std::size_t>(index) >= levelNames.size()) return;
  level = index;
  expensive = applyExpensiveChanges;
  selected.push_back(index);
}

std::string_view qualityLevelName(int graphicsQuality) {
  switch (graphicsQuality) {
    case 0: return "Fastest";
    case 2: return "Fantastic";
    default: return "Simple";
  }
}

int selectQualityLevelsNamed(QualityLevels& quality, std::string_view name) {
  std::vector<std::string> names = quality.names();
  int matches = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Only the listed name is trimmed: " Simple " matches "Simple", but a name argument with
    // blanks around it matches nothing.
    if (trimmed(names[i]) != name) continue;
    quality.setQualityLevel(static_cast<int>(i), true);
    ++matches;
  }
  return matches;
}

namespace {
const EngineReset resetQualityLevels{[] { QualityLevels::use(nullptr); }};
}  // namespace

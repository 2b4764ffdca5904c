// The graphics quality walk over the platform's named levels when the profiles first load.
#include "profile_fixture.h"

namespace {
using QualityWalkTest = ProfileFixture;

struct QualityCase {
  int graphicsQuality;
  std::vector<std::string> levelNames;
  // Indices into levelNames in the order the walk should select them; empty when nothing matches.
  // Qualities 7 and -1 both expect {1}, the level named "Simple".
  std::vector<int> selected;
};

TEST_F(QualityWalkTest, InitSelectsEveryLevelNamedForTheStoredQuality) {
  const std::vector<QualityCase> cases = {
      {0, {"Fastest", "Simple", "Fantastic"}, {0}},
      {1, {"Fastest", "Simple", "Fantastic"}, {1}},
      {2, {"Fastest", "Simple", "Fantastic"}, {2}},
      {7, {"Fastest", "Simple", "Fantastic"}, {1}},
      {-1, {"Fastest", "Simple", "Fantastic"}, {1}},
      {1, {" Simple\t", "Good", "Simple", "simple"}, {0, 2}},  // trimmed, exact case, no early stop
      {2, {"Low", "Medium", "High"}, {}},
  };
  for (const auto& c : cases) {
    HeadlessQualityLevels levels(c.levelNames);
    // Set before the load, so the check after init can tell whether loading changed it.
    levels.setAntiAliasing(4);
    QualityLevels::use(&levels);
    ProfileManager::resetForTests();
    PlayerPrefs::close();
    Profile::saveFirstTime(false);
    // The quality is stored as text and has to be in place before init, which runs the walk being
    // checked.
    putValueText(Settings::GRAPHICS_TAG, std::to_string(c.graphicsQuality));
    ProfileManager::init();
    EXPECT_EQ(levels.selections(), c.selected) << "quality " << c.graphicsQuality << ", first level " << c.levelNames[0];
    if (c.selected.empty()) {
      EXPECT_EQ(levels.qualityLevel(), 0) << "no match leaves the level as it was";
    }
    EXPECT_EQ(levels.antiAliasing(), 4) << "the profile does not touch anti-aliasing";
  }
  // The last case's levels object went out of scope with the loop body, so the installed pointer
  // must move to an object that is still alive.
  QualityLevels::use(&quality);
}

TEST_F(QualityWalkTest, HeadlessLevelsAreTheThreeTheGameNames) {
  QualityLevels::use(nullptr);
  std::vector<std::string> names = QualityLevels::current().names();
  EXPECT_EQ(names, (std::vector<std::string>{"Fastest", "Simple", "Fantastic"}));
  // The call gives 1 for each of the three qualities, so its result is not the level's index.
  for (int q : {0, 1, 2}) EXPECT_EQ(selectQualityLevelsNamed(QualityLevels::current(), qualityLevelName(q)), 1);
  // The loop ended on quality 2, whose level sits at index 2.
  EXPECT_EQ(QualityLevels::current().qualityLevel(), 2);
}
}  // namespace

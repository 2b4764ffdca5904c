#pragma once
// The platform's graphics quality levels as the game sees them: a list of named levels, one
// of them selected, and an anti-aliasing sample count (the app connects render's levels). The app registers the render platform's
// levels at start-up; until then (and headless) a recorder stands in that changes nothing.
#include <string>
#include <string_view>
#include <vector>

class QualityLevels {
 public:
  virtual ~QualityLevels() = default;
  virtual std::vector<std::string> names() const = 0;
  virtual int qualityLevel() const = 0;
  // applyExpensiveChanges: switch at once even where that costs a stall (e.g. anti-aliasing).
  virtual void setQualityLevel(int index, bool applyExpensiveChanges) = 0;
  virtual int antiAliasing() const = 0;
  virtual void setAntiAliasing(int samples) = 0;

  static QualityLevels& current();
  // Not owned; it must outlive its use. nullptr goes back to the headless recorder.
  static void use(QualityLevels* platform);
};

// Levels "Fastest", "Simple" and "Fantastic" (unless given others) that only record the calls.
class HeadlessQualityLevels final : public QualityLevels {
 public:
  HeadlessQualityLevels();
  explicit HeadlessQualityLevels(std::vector<std::string> levelNames);

  std::vector<std::string> names() const override { return levelNames; }
  int qualityLevel() const override { return level; }
  void setQualityLevel(int index, bool applyExpensiveChanges) override;
  int antiAliasing() const override { return samples; }
  void setAntiAliasing(int value) override { samples = value; }

  // Every setQualityLevel index, in call order.
  const std::vector<int>& selections() const { return selected; }
  bool lastAppliedExpensiveChanges() const { return expensive; }

 private:
  std::vector<std::string> levelNames;
  int level = 0;
  int samples = 0;
  bool expensive = false;
  std::vector<int> selected;
};

// The level name for a GraphicsQualitiy value: 0 "Fastest", 1 "Simple", 2 "Fantastic", any
// other value "Simple".
std::string_view qualityLevelName(int graphicsQuality);
// Selects, in list order, every level whose name trimmed of surrounding blanks equals name,
// with expensive changes applied; the walk does not stop at a match. Returns the matches.
int selectQualityLevelsNamed(QualityLevels& quality, std::string_view name);

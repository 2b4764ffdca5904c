#include "app/save_notice.h"

#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/messages.h"

namespace {
constexpr float SHOWN_SECONDS = 6;  // real time, so a paused or slowed game still shows it
SaveProblem shownFor = SaveProblem::NONE;
float shownUntil = 0;
}  // namespace

namespace SaveNotice {
std::string text() {
  SaveProblem problem = PlayerPrefs::instance().lastSaveProblem();
  if (problem == SaveProblem::NONE) return {};
  return Messages::tr("Progress could not be saved: " + std::string(describe(problem)));
}

void onGUI() {
  SaveProblem problem = PlayerPrefs::instance().lastSaveProblem();
  // A save that works again ends the run of failures; the next failure is told again.
  if (problem != shownFor) {
    shownFor = problem;
    shownUntil = Time::realtimeSinceStartup() + SHOWN_SECONDS;
  }
  if (problem == SaveProblem::NONE || Time::realtimeSinceStartup() > shownUntil) return;
  GUI::setMatrix(GUI::referenceMatrix());
  GUIStyle style;
  style.fontSize = FONT_SIZE;
  style.fontStyle = FontStyle::Bold;
  style.alignment = TextAnchor::MiddleCenter;
  style.normal.textColor = Color(1.0f, 0.82f, 0.25f);
  GUI::label(STRIP, text(), style);
}
}  // namespace SaveNotice

/*
 * Maps each save problem to a fixed phrase; the views point at string literals, so they stay valid
 * for the whole run.
 */
#include "platform/store/save_problem.h"

std::string_view describe(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::NONE: return "saved";
    case SaveProblem::DISK_FULL: return "disk full";
    case SaveProblem::NEWER_FORMAT: return "the save is from a newer version of the game";
    case SaveProblem::DAMAGED_FILE: return "the save file is damaged";
    case SaveProblem::NO_FILE: return "the save file cannot be opened";
    // Shares the ending below the switch.
    case SaveProblem::WRITE_FAILED: break;
  }
  return "the save file cannot be written";
}

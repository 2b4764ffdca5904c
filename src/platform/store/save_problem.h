#pragma once
// Why the player's progress could not be written, in words the player is shown.
#include <string_view>

enum class SaveProblem {
  NONE,
  DISK_FULL,       // no room left, or past the process's file-size limit
  NEWER_FORMAT,    // the save was written by a newer game, which this one never overwrites
  DAMAGED_FILE,    // the save file is damaged and left as it is for recovery
  NO_FILE,         // the data directory or the save file cannot be opened
  WRITE_FAILED,    // anything else the file system answered
};

// "disk full" and the like: completes "Progress could not be saved: ...".
std::string_view describe(SaveProblem problem);

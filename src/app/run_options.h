#pragma once
// What a driver needs to know to run and when to stop.
#include <string>
#include <vector>

#include "app/command_line.h"

struct RunResult {
  long long frames = 0;
  double wallSeconds = 0;
  bool timedOut = false;  // stopped by the headless game-time cap, not by a limit or a verdict
  bool screenshotFailed = false;  // --screenshot was asked for and could not be written
  std::string summary;  // the --summary line, taken before the scene is torn down
  // For --benchmark: the scene at the end, its game time, when the first frame was done
  // (seconds since the process started) and every later frame's time.
  std::string scene;
  double gameSeconds = 0;
  double firstFrameSeconds = 0;
  std::vector<double> frameMs;
  long long trianglesDrawn = 0, drawCalls = 0;  // summed over the frames
};

// True when the run should end after this frame: a frame or game-time limit, a quit request,
// or, with the autopilot, some time after the race's verdict.
bool runShouldStop(const Options& options, long long framesDone);

// A headless run without --frames or --seconds has reached the game time it may use.
bool runHitGameTimeCap(const Options& options);

RunResult runHeadless(const Options& options);
// Returns the exit code's reason as a message when the window cannot be made.
RunResult runWindowed(const Options& options, std::string& error);

#pragma once
// The figures a --benchmark run reports from its frame times, and the CSV it writes.
#include <string>
#include <vector>

struct FrameTimeStats {
  int frames = 0;
  double meanMs = 0, medianMs = 0;
  double onePercentLowMs = 0;  // mean of the slowest 1 % of frames (at least one frame)
  double worstMs = 0;
  // Frames drawn in the slowest whole second of the run (the run's first seconds included);
  // 0 when the run lasted less than a second.
  int slowestSecondFrames = 0;
};

FrameTimeStats frameTimeStats(const std::vector<double>& frameMs);

// Frames per second for a frame time; 0 for no time.
double framesPerSecond(double ms);

// "frame,ms" and one line per frame. False when the file cannot be written.
bool writeFrameTimesCsv(const std::string& path, const std::vector<double>& frameMs);

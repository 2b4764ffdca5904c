#include "app/frame_times.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>

FrameTimeStats frameTimeStats(const std::vector<double>& frameMs) {
  FrameTimeStats s;
  s.frames = static_cast<int>(frameMs.size());
  if (frameMs.empty()) return s;
  std::vector<double> sorted = frameMs;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n);
  s.medianMs = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
  const size_t slowest = std::max<size_t>(1, n / 100);
  s.onePercentLowMs = std::accumulate(sorted.end() - static_cast<long>(slowest), sorted.end(), 0.0) / static_cast<double>(slowest);
  s.worstMs = sorted.back();

  // Frames counted by the whole second of the run they ended in (a frame ending on the second
  // belongs to the one it closes); the last, unfinished second does not count. A frame longer
  // than a second leaves seconds with none.
  std::vector<int> perSecond;
  double elapsedMs = 0;
  for (double ms : frameMs) {
    elapsedMs += ms;
    const auto second = static_cast<size_t>(std::max(0.0, std::ceil(elapsedMs / 1000.0) - 1));
    if (second >= perSecond.size()) perSecond.resize(second + 1, 0);
    perSecond[second]++;
  }
  const auto complete = static_cast<size_t>(elapsedMs / 1000.0);
  if (complete > 0) s.slowestSecondFrames = *std::min_element(perSecond.begin(), perSecond.begin() + static_cast<long>(complete));
  return s;
}

double framesPerSecond(double ms) { return ms > 0 ? 1000.0 / ms : 0.0; }

bool writeFrameTimesCsv(const std::string& path, const std::vector<double>& frameMs) {
  std::ofstream out(path, std::ios::trunc);
  out << "frame,ms\n";
  for (size_t i = 0; i < frameMs.size(); ++i) out << i + 1 << ',' << frameMs[i] << '\n';
  out.flush();
  return static_cast<bool>(out);
}

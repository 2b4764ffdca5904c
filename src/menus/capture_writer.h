#pragma once
// Writing the capture tool's files off the main thread: one thread per picture, each owning
// its job. The main thread never waits for a write while capturing; it joins the threads that
// have finished when it starts the next one, and all of them when the owner goes (the end of
// the scene), so no writer outlives the game's log or the test that listens to it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct WriteJob {
  std::string filename;             // full path
  std::vector<uint8_t> fileHeader;  // may be empty
  std::vector<uint8_t> fileData;
};

// Creates (or overwrites) the file and writes the header, then the data. Logs "Wrote
// screenshot <file> of size <data bytes>", or why the file could not be written; never throws.
// Safe on any thread.
bool writeCaptureFile(const WriteJob& job);

class CaptureWriters {
 public:
  CaptureWriters() = default;
  CaptureWriters(const CaptureWriters&) = delete;
  CaptureWriters& operator=(const CaptureWriters&) = delete;
  ~CaptureWriters() { joinAll(); }

  // Hands the job to a new thread. If no thread can be started the file is written here.
  void start(WriteJob job);
  // Waits for every write started so far.
  void joinAll();
  // Writes started and not yet joined.
  int pending() const { return static_cast<int>(writers_.size()); }

 private:
  struct Writer {
    std::thread thread;
    std::unique_ptr<std::atomic<bool>> done;  // set by the thread as its last act
  };
  void joinFinished();
  std::vector<Writer> writers_;
};

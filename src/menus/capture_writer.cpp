#include "menus/capture_writer.h"

#include <cstdio>
#include <system_error>

#include "platform/core/log.h"

namespace {
bool writeAll(std::FILE* file, const std::vector<uint8_t>& bytes) {
  return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}
}  // namespace

bool writeCaptureFile(const WriteJob& job) {
  bool ok = false;
  try {
    if (std::FILE* file = std::fopen(job.filename.c_str(), "wb")) {
      ok = writeAll(file, job.fileHeader) && writeAll(file, job.fileData);
      ok = (std::fclose(file) == 0) && ok;
    }
    if (ok)
      Debug::log("Wrote screenshot " + job.filename + " of size " + std::to_string(job.fileData.size()));
    else
      Debug::log("cannot write the screenshot " + job.filename);
  } catch (...) {
    // Out of memory for the log line: nothing more to do on this thread.
    ok = false;
  }
  return ok;
}

void CaptureWriters::start(WriteJob job) {
  joinFinished();
  writers_.reserve(writers_.size() + 1);  // a started thread must never be dropped unjoined
  Writer writer{std::thread(), std::make_unique<std::atomic<bool>>(false)};
  std::atomic<bool>* done = writer.done.get();
  // Shared only until the thread runs, so a thread that cannot start leaves the job here.
  auto shared = std::make_shared<const WriteJob>(std::move(job));
  try {
    writer.thread = std::thread([shared, done]() {
      writeCaptureFile(*shared);
      done->store(true, std::memory_order_release);
    });
  } catch (const std::system_error& e) {
    Debug::log(std::string("cannot start a screenshot writer (") + e.what() + "), writing on the main thread");
    writeCaptureFile(*shared);
    return;
  }
  writers_.push_back(std::move(writer));
}

void CaptureWriters::joinFinished() {
  std::erase_if(writers_, [](Writer& w) {
    if (!w.done->load(std::memory_order_acquire)) return false;
    w.thread.join();
    return true;
  });
}

void CaptureWriters::joinAll() {
  for (Writer& w : writers_) w.thread.join();
  writers_.clear();
}

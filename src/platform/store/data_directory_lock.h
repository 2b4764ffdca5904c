#pragma once
// One game process per data directory. Two processes on one save would each write cash as
// "what I read at start plus my payout", so the last to save would wipe the other's coins; a
// second process is refused instead. The lock ends with the process, however it ends.
#include <filesystem>
#include <memory>
#include <string>

class DataDirectoryLock {
 public:
  // Creates the directory when missing. Null, with a message for the player in error, when
  // another process holds it. Where the file system cannot lock at all, the lock holds nothing
  // and the log says so: a player is never refused for that.
  static std::unique_ptr<DataDirectoryLock> acquire(const std::filesystem::path& dataDir, std::string& error);
  ~DataDirectoryLock();
  DataDirectoryLock(const DataDirectoryLock&) = delete;
  DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

 private:
  explicit DataDirectoryLock(int fd) : fd_(fd) {}
  int fd_;  // the directory, held open with its lock; -1 when nothing could be locked
};

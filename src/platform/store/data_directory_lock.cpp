/*
 * Takes an exclusive flock on the data directory and holds it for as long as the returned object
 * keeps the descriptor open. Only a lock held elsewhere gives null; other failures give an object
 * with -1.
 */
#include "platform/store/data_directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"

std::unique_ptr<DataDirectoryLock> DataDirectoryLock::acquire(const std::filesystem::path& dataDir, std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(dataDir, ignored);
  // The directory itself is locked, so no lock file is left in it.
  int fd = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Debug::log("Preferences: cannot lock the data directory " + dataDir.string() + ": " + std::strerror(errno));
    return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(-1));
  }
  // LOCK_NB makes a lock held elsewhere answer EWOULDBLOCK at once instead of waiting for its
  // holder.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(fd));
  // Kept before close, which may overwrite errno.
  int cause = errno;
  ::close(fd);
  if (cause == EWOULDBLOCK) {
    error = "another Circuit Six is already using the data directory " + dataDir.string() +
            "; close it first (or give this one its own --data-dir)";
    return nullptr;
  }
  Debug::log("Preferences: cannot lock the data directory " + dataDir.string() + ": " + std::strerror(cause));
  return std::unique_ptr<DataDirectoryLock>(new DataDirectoryLock(-1));
}

DataDirectoryLock::~DataDirectoryLock() {
  // Closing the descriptor releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

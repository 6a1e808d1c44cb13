/*
 * Holds a folder for one process through a non-blocking flock on a file in it; the lock counts,
 * not the file's existence, so a leftover file does no harm.
 */
#include "engine/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace eng {

InstanceLock::Result InstanceLock::Acquire(const std::string& dir, std::string& detail) {
  // flock belongs to the open file, so a second open of the same folder would be refused by this
  // object's own earlier lock.
  Release();
  detail.clear();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string file = (std::filesystem::path(dir) / kFileName).string();
  // Opened without truncating, since the file may hold the process number of the current holder.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    detail = file + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, because later calls may change errno.
    const int err = errno;
    if (err == EWOULDBLOCK) {
      // The holder wrote its process number into the file.
      char buf[32] = {};
      const ssize_t n = ::pread(fd, buf, sizeof(buf) - 1, 0);
      std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
      while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
      detail = pid.empty() ? std::string() : "process " + pid;
      ::close(fd);
      return Result::HeldByAnother;
    }
    detail = file + ": " + std::strerror(err);
    ::close(fd);
    return Result::Unavailable;
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Emptied first: "99" written over "12345" would otherwise leave old digits behind.
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // Only informative: the lock itself holds.
  }
  fd_ = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  // Makes a second Release, such as the destructor's, do nothing.
  fd_ = -1;
}

}  // namespace eng

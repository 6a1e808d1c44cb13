#pragma once
// One copy of the game per data folder, as desktop programs do it: an advisory lock on a file in
// the folder, held while the object lives. The system lets it go when the process ends, however it
// ends, so a crashed copy never blocks the next start.

#include <string>

namespace eng {

class InstanceLock {
 public:
  enum class Result {
    Acquired,
    HeldByAnother,  // another running copy holds the folder
    Unavailable,    // no lock file can be made there (the store will say why it cannot work either)
  };

  static constexpr const char* kFileName = "match3.lock";

  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // Takes the lock of the folder (creating the folder when missing). For HeldByAnother, `detail`
  // names the holder's process when it is known; for Unavailable, the reason.
  Result Acquire(const std::string& dir, std::string& detail);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace eng

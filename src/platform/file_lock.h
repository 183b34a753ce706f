// An advisory lock (flock) on a file of its own beside the files it guards:
// many readers at once or one writer, so that no reader sees a set of files
// half replaced and no two writers mix theirs.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

namespace tv {

class FileLock {
 public:
  enum class Kind { kShared, kExclusive };
  struct Request {
    std::string folder;  // where the lock file stands, beside the files it guards
    std::string name;    // the lock file, made when absent
    Kind kind = Kind::kShared;
    std::chrono::milliseconds wait{0};  // how long another holder is waited for
  };

  // The lock, or nullopt when it was not had within the wait: `why` then
  // names who holds it ("tarnveld-prices, process 4711") or why the lock file
  // cannot be used (named by `name` alone, the program's own name for it). In a folder where the lock file cannot be made (one the
  // user may not write), there is no writer of this user to wait for, and
  // the lock is had without a file.
  static std::optional<FileLock> Take(const Request& request, std::string& why);

  FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileLock& operator=(FileLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  FileLock(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace tv

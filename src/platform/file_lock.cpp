#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.h"

namespace tv {

namespace {

// Often: a run that replaces the files one after another leaves gaps of a
// few milliseconds, and a reader that looked less often would miss them.
constexpr auto kRetryEvery = std::chrono::milliseconds(1);

// The lock file, opened for reading only (a lock needs no more) and never
// through a link, so a link planted at its name makes no file elsewhere.
int OpenLockFile(const std::string& name, int& error) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      fd = open(name.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
      if (fd < 0 && errno == EEXIST) continue;  // another run made it meanwhile
    }
    error = fd < 0 ? errno : 0;
    return fd;
  }
  error = EEXIST;
  return -1;
}

// Who holds a lock on the file: the kernel's table of locks names the
// process, and the process its program. Linux only; elsewhere "another
// program".
std::string Holder(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return "another program";
  std::ifstream locks("/proc/locks");
  std::string line;
  char wanted[64];
  std::snprintf(wanted, sizeof wanted, "%02x:%02x:%lu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long>(st.st_ino));
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, type, advisory, mode, pid, file;
    fields >> number >> type;
    if (type == "->") continue;  // a waiter, not a holder
    fields >> advisory >> mode >> pid >> file;
    if (type != "FLOCK" || file != wanted) continue;
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string program;
    std::getline(comm, program);
    // A program's name is whatever it was started as: only plain characters
    // of it reach a message.
    for (char& c : program) {
      if (c < 32 || c > 126) c = '?';
    }
    return (program.empty() ? std::string("a program") : program) + ", process " + pid;
  }
  return "another program";
}

}  // namespace

std::optional<FileLock> FileLock::Take(const Request& request, std::string& why) {
  int error = 0;
  const int fd = OpenLockFile(EntryPath(request.folder, request.name), error);
  if (fd < 0) {
    if (error == EACCES || error == EROFS || error == EPERM) return FileLock(-1);
    why = request.name + " cannot be opened (" + (error == ELOOP ? "a link" : std::strerror(error)) + ")";
    return std::nullopt;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    why = request.name + " is not a regular file";
    return std::nullopt;
  }
  const int operation = (request.kind == Kind::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + request.wait;
  for (;;) {
    if (flock(fd, operation) == 0) return FileLock(fd);
    if (errno != EWOULDBLOCK && errno != EINTR) {
      why = request.name + " cannot be locked (" + std::strerror(errno) + ")";
      close(fd);
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetryEvery);
  }
  why = Holder(fd);
  close(fd);
  return std::nullopt;
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);  // closing lets the lock go
}

}  // namespace tv

#include "pty/pty_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tv::bench {
namespace {

constexpr auto kGiveUp = std::chrono::seconds(10);

// Read straight with open and read: the driver reads these files between
// every two keys, and should cost the machine little while the program runs.
std::string ReadProcFile(pid_t pid, const char* name) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/%s", static_cast<int>(pid), name);
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(fd);
  return text;
}

// The value after "Name:" in a key-value /proc file, 0 when absent.
std::uint64_t Field(const std::string& text, const std::string& name) {
  const std::size_t at = text.find(name + ":");
  if (at == std::string::npos) return 0;
  return std::strtoull(text.c_str() + at + name.size() + 1, nullptr, 10);
}

// The system calls a program sits in while it waits for the next key.
bool IsInputWait(long nr) {
  switch (nr) {
    case SYS_read:
    case SYS_poll:
    case SYS_ppoll:
    case SYS_select:
    case SYS_pselect6:
    case SYS_epoll_wait:
    case SYS_epoll_pwait:
      return true;
    default:
      return false;
  }
}

}  // namespace

PtyProgram::PtyProgram(const PtyOptions& options) {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) throw std::runtime_error("no pseudo-terminal");
  const std::string slave_name = ptsname(master_);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.cols);
  ioctl(master_, TIOCSWINSZ, &size);
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);

  // Everything the child needs is prepared before fork.
  std::vector<std::string> env_text = {"TERM=" + options.term, "HOME=" + options.directory, "LANG=C.UTF-8",
                                       "LC_ALL=C.UTF-8", "PATH=/usr/bin:/bin"};
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<std::string> args = options.argv;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const Clock::time_point started = Clock::now();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    setsid();
    const int slave = open(slave_name.c_str(), O_RDWR);
    if (slave < 0) _exit(126);
    ioctl(slave, TIOCSCTTY, 0);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    if (chdir(options.directory.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), env.data());
    _exit(127);
  }
  try {
    startup_bytes_ = Settle(0, std::chrono::milliseconds(100));
  } catch (...) {
    // No destructor runs for a half-made object: end the program here.
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    throw;
  }
  startup_ = last_output_ - started;
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    // Its last words must be read, or it may block writing them.
    for (int i = 0; i < 200; ++i) {
      Drain();
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        break;
      }
      usleep(5000);
    }
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  if (master_ >= 0) close(master_);
}

std::size_t PtyProgram::Drain() {
  std::size_t got = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
      output_.append(buffer, static_cast<std::size_t>(n));
      last_output_ = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    return got;
  }
}

bool PtyProgram::WaitingForInput() const {
  const std::string stat = ReadProcFile(pid_, "stat");
  const std::size_t paren = stat.rfind(')');
  if (paren == std::string::npos || paren + 2 >= stat.size() || stat[paren + 2] != 'S') return false;
  const std::string call = ReadProcFile(pid_, "syscall");
  if (call.empty() || call[0] < '0' || call[0] > '9') return false;  // "running"
  if (!IsInputWait(std::strtol(call.c_str(), nullptr, 10))) return false;
  int pending = 0;
  return ioctl(master_, FIONREAD, &pending) == 0 && pending == 0;
}

// Waits until the program has run since `wakeups_before`, its output is read
// and it sleeps waiting for input again.
std::size_t PtyProgram::Settle(std::uint64_t wakeups_before, std::chrono::microseconds quiet) {
  const Clock::time_point give_up = Clock::now() + kGiveUp;
  std::size_t got = 0;
  for (;;) {
    got += Drain();
    if (Wakeups() > wakeups_before && WaitingForInput()) {
      got += Drain();
      if (quiet.count() == 0) return got;
      pollfd fd{master_, POLLIN, 0};
      const timespec wait{0, static_cast<long>(quiet.count()) * 1000};
      if (ppoll(&fd, 1, &wait, nullptr) == 0) return got;
      continue;
    }
    if (Clock::now() > give_up) {
      throw std::runtime_error(std::to_string(pid_) + " did not settle; it wrote: " +
                               output_.substr(output_.size() > 400 ? output_.size() - 400 : 0));
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      throw std::runtime_error("the program ended; it wrote: " +
                               output_.substr(output_.size() > 400 ? output_.size() - 400 : 0));
    }
    pollfd fd{master_, POLLIN, 0};
    const timespec wait{0, 20'000};
    ppoll(&fd, 1, &wait, nullptr);
  }
}

std::size_t PtyProgram::Send(const std::string& keys, std::chrono::microseconds quiet) {
  output_.clear();
  const std::uint64_t before = Wakeups();
  std::size_t done = 0;
  while (done < keys.size()) {
    const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  return Settle(before, quiet);
}

std::size_t PtyProgram::Signal(int sig, std::chrono::microseconds quiet) {
  output_.clear();
  const std::uint64_t before = Wakeups();
  kill(pid_, sig);
  return Settle(before, quiet);
}

std::size_t PtyProgram::Idle(std::chrono::milliseconds how_long) {
  output_.clear();
  const Clock::time_point until = Clock::now() + how_long;
  std::size_t got = 0;
  while (Clock::now() < until) {
    pollfd fd{master_, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (poll(&fd, 1, static_cast<int>(left) + 1) > 0) got += Drain();
  }
  return got;
}

int PtyProgram::SendAndWaitForExit(const std::string& keys, std::chrono::seconds how_long) {
  output_.clear();
  std::size_t done = 0;
  while (done < keys.size()) {
    const ssize_t n = write(master_, keys.data() + done, keys.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  const Clock::time_point until = Clock::now() + how_long;
  while (Clock::now() < until) {
    Drain();
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return status;
    }
    pollfd fd{master_, POLLIN, 0};
    poll(&fd, 1, 10);
  }
  return -1;
}

std::uint64_t PtyProgram::Wakeups() const {
  std::istringstream sched(ReadProcFile(pid_, "schedstat"));
  std::uint64_t cpu_ns = 0, waiting_ns = 0, wakeups = 0;
  sched >> cpu_ns >> waiting_ns >> wakeups;
  return wakeups;
}

ProcFigures PtyProgram::Figures() const {
  ProcFigures f;
  std::istringstream sched(ReadProcFile(pid_, "schedstat"));
  std::uint64_t waiting_ns = 0;
  sched >> f.cpu_ns >> waiting_ns >> f.wakeups;
  const std::string io = ReadProcFile(pid_, "io");
  f.read_calls = Field(io, "syscr");
  f.write_calls = Field(io, "syscw");
  f.peak_rss_kb = Field(ReadProcFile(pid_, "status"), "VmHWM");
  return f;
}

}  // namespace tv::bench

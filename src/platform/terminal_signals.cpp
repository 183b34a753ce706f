#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tv {
namespace {

constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};
// SIGQUIT (Ctrl-Backslash) ends with a core dump by design; the terminal is
// put back first all the same.
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// A signal handler can reach nothing but static storage, so the pipe's write
// end and the crash restore live here, written only while no handler is
// installed for them.
volatile int signal_write_fd = -1;

struct CrashRestore {
  char bytes[512];
  std::size_t length = 0;
  termios modes{};
  bool have_modes = false;
};
CrashRestore crash_restore;

void OnSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  if (signal_write_fd >= 0) {
    [[maybe_unused]] ssize_t n = write(signal_write_fd, &byte, 1);
  }
  errno = saved;
}

void OnCrash(int sig) {
  if (crash_restore.length > 0) {
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, crash_restore.bytes, crash_restore.length);
  }
  if (crash_restore.have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &crash_restore.modes);
  // SA_RESETHAND has put the default action back.
  raise(sig);
}

void Catch(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(sig, &action, nullptr);
}

}  // namespace

SignalPipe::SignalPipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    read_fd_ = fds[0];
    write_fd_ = fds[1];
  }
  signal_write_fd = write_fd_;
  // No SA_RESTART: a signal must wake the key wait.
  for (int sig : kCaught) Catch(sig, OnSignal, 0);
  installed_ = true;
}

SignalPipe::~SignalPipe() {
  Uninstall();
  signal_write_fd = -1;
  if (read_fd_ >= 0) close(read_fd_);
  if (write_fd_ >= 0) close(write_fd_);
}

void SignalPipe::Uninstall() {
  if (!installed_) return;
  for (int sig : kCaught) Catch(sig, SIG_DFL, 0);
  installed_ = false;
}

std::vector<int> SignalPipe::Drain() {
  std::vector<int> got;
  unsigned char buffer[64];
  for (;;) {
    const ssize_t n = read(read_fd_, buffer, sizeof buffer);
    if (n > 0) {
      got.insert(got.end(), buffer, buffer + n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  return got;
}

void SignalPipe::StopSelf() {
  Catch(SIGTSTP, SIG_DFL, 0);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  // Continued.
  Catch(SIGTSTP, OnSignal, 0);
}

void ArmCrashRestore(const std::string& restore_bytes, const termios* shell_modes) {
  DisarmCrashRestore();
  crash_restore.length = std::min(restore_bytes.size(), sizeof crash_restore.bytes);
  std::memcpy(crash_restore.bytes, restore_bytes.data(), crash_restore.length);
  crash_restore.have_modes = shell_modes != nullptr;
  if (shell_modes != nullptr) crash_restore.modes = *shell_modes;
  for (int sig : kCrashes) Catch(sig, OnCrash, SA_RESETHAND);
}

void DisarmCrashRestore() {
  for (int sig : kCrashes) Catch(sig, SIG_DFL, 0);
  crash_restore.length = 0;
  crash_restore.have_modes = false;
}

}  // namespace tv

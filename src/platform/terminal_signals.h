// Signals for the terminal session. A handler may do almost nothing safely,
// so each one only writes the signal's number to a pipe; the key wait polls
// that pipe beside standard input and does the real work (restore, repaint)
// outside the handler.
#pragma once

#include <termios.h>

#include <string>
#include <vector>

namespace tv {

class SignalPipe {
 public:
  // Catches SIGINT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT and SIGWINCH. Done before
  // curses starts, so curses keeps its own handlers out of the way.
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int fd() const { return read_fd_; }
  // The signals that arrived since the last call, oldest first.
  std::vector<int> Drain();
  // Stops the process the way SIGTSTP would have without the handler, and
  // catches SIGTSTP again once it is continued.
  void StopSelf();
  // Back to the default dispositions (when the terminal is given back).
  void Uninstall();

 private:
  int read_fd_ = -1;
  int write_fd_ = -1;
  bool installed_ = false;
};

// The last resort for a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, so
// std::terminate too, and SIGQUIT): the handler writes `restore_bytes` to
// standard output, puts back the terminal modes `shell_modes` (when given),
// and lets the signal take its course. Both are safe inside a handler.
// Disarm before the terminal is restored the ordinary way.
void ArmCrashRestore(const std::string& restore_bytes, const termios* shell_modes);
void DisarmCrashRestore();

}  // namespace tv

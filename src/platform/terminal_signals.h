// Signals for the terminal session. A handler may do almost nothing safely,
// so each one only writes the signal's number to a pipe; the key wait polls
// that pipe beside standard input and does the real work (restore, repaint)
// outside the handler. Only a crash, a sanitizer's stop and the terminal's
// own stop signals (SIGTTIN, SIGTTOU) give the terminal back from inside a
// handler, with the bytes and modes kept ready by ArmCrashRestore.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string>
#include <vector>

namespace tv {

// The signals whose default action ends the program and which the pipe
// carries: the session restores the terminal, then ends by the same signal.
bool IsEndingSignal(int sig);

class SignalPipe {
 public:
  // Catches the ending signals, SIGTSTP, SIGCONT and SIGWINCH through the
  // pipe, and SIGTTIN and SIGTTOU with a handler that gives the terminal back
  // and stops the program as its default action would (SIGCONT follows when
  // it is continued). A signal the program was started with ignored stays
  // ignored. Done before curses starts, so curses keeps its own handlers out
  // of the way.
  SignalPipe();
  ~SignalPipe();
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  int fd() const { return read_fd_; }
  // The signals that arrived since the last call, oldest first.
  std::vector<int> Drain();
  // Stops the process the way `sig` (SIGTSTP, SIGTTIN or SIGTTOU) would have
  // without the handler, and catches it again once continued.
  void StopSelf(int sig);
  // Back to the dispositions the program was started with (when the
  // terminal is given back).
  void Uninstall();

 private:
  struct Saved {
    int sig;
    struct sigaction action;
  };
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::vector<Saved> previous_;
  bool installed_ = false;
};

// Ends the process by `sig` with its default action, so a shell sees which
// signal ended it.
[[noreturn]] void EndByDefaultAction(int sig);

// The last resort for a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, so
// std::terminate too) and for a sanitizer's report: writes `restore_bytes` to
// standard output and puts back the terminal modes `shell_modes` (when given),
// once, before anything else is written; then a crash goes on to the handler
// that was there before (a sanitizer's) or to the default action. Disarm
// before the terminal is restored the ordinary way: that puts the previous
// handlers back.
void ArmCrashRestore(const std::string& restore_bytes, const termios* shell_modes);
void DisarmCrashRestore();

// True once a handler has given the terminal back (SIGTTIN, SIGTTOU); the
// session takes it again when continued and then calls NoteTerminalRetaken.
bool TerminalGivenBackByHandler();
void NoteTerminalRetaken();

}  // namespace tv

#include "platform/terminal_signals.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>

// A sanitizer stops the program from inside its own runtime, which no signal
// handler sees; it offers hooks instead.
#if defined(__SANITIZE_ADDRESS__)
#define TV_SANITIZER_HOOKS 1
#define TV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TV_SANITIZER_HOOKS 1
#define TV_ADDRESS_SANITIZER 1
#elif __has_feature(undefined_behavior_sanitizer)
#define TV_SANITIZER_HOOKS 1
#endif
#endif

#if defined(TV_SANITIZER_HOOKS)
#include <sanitizer/common_interface_defs.h>
#endif
#if defined(TV_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace tv {
namespace {

// Ending signals with a fixed number; the real-time ones, where the system
// has them, are added at run time (SIGRTMIN is not a constant).
constexpr int kEndingSignals[] = {
    SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM,
    SIGPROF, SIGXCPU,   SIGXFSZ, SIGSYS,  SIGTRAP,
// SIGIO ends a program on Linux only; macOS and the BSDs discard it.
#if defined(__linux__)
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
constexpr int kJobControl[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kTerminalStops[] = {SIGTTIN, SIGTTOU};
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The highest signal number: the real-time signals end the range where there
// are any (not on macOS or OpenBSD).
#if defined(SIGRTMAX)
const int kLastSignal = SIGRTMAX;
#elif defined(NSIG)
constexpr int kLastSignal = NSIG - 1;
#else
constexpr int kLastSignal = 31;
#endif

// A signal handler can reach nothing but static storage, so the pipe's write
// end and the crash restore live here, written only while no handler that
// reads them is installed.
volatile sig_atomic_t signal_write_fd = -1;

struct CrashRestore {
  char bytes[512];
  std::size_t length = 0;
  termios modes{};
  bool have_modes = false;
  bool armed = false;
  struct sigaction previous[std::size(kCrashes)] = {};
};
CrashRestore crash_restore;
volatile sig_atomic_t given_back = 0;

// Safe inside a handler: write and tcsetattr only.
void GiveTerminalBack() {
  if (given_back != 0) return;
  given_back = 1;
  if (crash_restore.length > 0) {
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, crash_restore.bytes, crash_restore.length);
  }
  if (crash_restore.have_modes) tcsetattr(STDIN_FILENO, TCSANOW, &crash_restore.modes);
}

void OnSignal(int sig) {
  const int saved = errno;
  const unsigned char byte = static_cast<unsigned char>(sig);
  const int fd = signal_write_fd;
  if (fd >= 0) {
    [[maybe_unused]] ssize_t n = write(fd, &byte, 1);
  }
  errno = saved;
}

void Catch(int sig, void (*handler)(int), struct sigaction* previous = nullptr) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Both terminal stops stay blocked while a handler runs, so the handler's
  // own tcsetattr is not stopped when the program is in the background.
  for (int stop : kTerminalStops) sigaddset(&action.sa_mask, stop);
  // No SA_RESTART: a signal must wake the key wait.
  action.sa_flags = 0;
  sigaction(sig, &action, previous);
}

void SetDefault(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void Unblock(int sig) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Stops the program as the stop signal's default action would, then puts
// its handler back once the program is continued (or at once, in an
// orphaned process group, which the system does not stop). Safe inside a
// handler: sigaction, sigprocmask and raise only.
void StopByDefaultAction(int sig) {
  struct sigaction mine {};
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(sig, &fallback, &mine);
  Unblock(sig);
  raise(sig);
  sigaction(sig, &mine, nullptr);
}

// SIGTTIN (the program read the terminal from the background) and SIGTTOU
// (it wrote to it or changed its modes, or was sent the signal): the
// terminal goes back as for Ctrl-Z, then the program stops as the signal's
// default action would. A background program's tcsetattr would be refused,
// so this is done here rather than through the pipe: curses, which retries
// a refused tcsetattr, would otherwise never get past it.
void OnTerminalStop(int sig) {
  const int saved = errno;
  GiveTerminalBack();
  StopByDefaultAction(sig);
  errno = saved;
}

void OnCrash(int sig, siginfo_t* info, void* context) {
  GiveTerminalBack();
  const auto at = std::find(std::begin(kCrashes), std::end(kCrashes), sig) - std::begin(kCrashes);
  const struct sigaction previous = crash_restore.previous[at];
  sigaction(sig, &previous, nullptr);
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(sig, info, context);
    return;
  }
  if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(sig);
    return;
  }
  // Blocked until the handler returns: then a fault repeats and an abort or
  // a kill arrives anew, each with the default action.
  SetDefault(sig);
  raise(sig);
}

#if defined(TV_SANITIZER_HOOKS)
void OnSanitizerDeath() { GiveTerminalBack(); }
#endif

// Neither end blocks (a handler must never wait on a full pipe), and neither
// is inherited by a program started from here. pipe2 does both at once where
// the system has it; macOS has not.
bool OpenNonBlockingPipe(int fds[2]) {
#if defined(__linux__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__) || \
    defined(__DragonFly__)
  return pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0;
#else
  if (pipe(fds) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    if (fcntl(fds[i], F_SETFL, fcntl(fds[i], F_GETFL) | O_NONBLOCK) != 0 ||
        fcntl(fds[i], F_SETFD, fcntl(fds[i], F_GETFD) | FD_CLOEXEC) != 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
  }
  return true;
#endif
}

bool WasIgnored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

bool IsEndingSignal(int sig) {
  if (std::find(std::begin(kEndingSignals), std::end(kEndingSignals), sig) != std::end(kEndingSignals)) return true;
#if defined(SIGRTMIN)
  return sig >= SIGRTMIN && sig <= SIGRTMAX;
#else
  return false;
#endif
}

SignalPipe::SignalPipe() {
  int fds[2];
  if (OpenNonBlockingPipe(fds)) {
    read_fd_ = fds[0];
    write_fd_ = fds[1];
  }
  signal_write_fd = write_fd_;
  // One call a signal puts the handler in and hands back the action before
  // it; a signal that was ignored gets its ignoring back at once (half the
  // system calls of asking first, at every start). Every signal is blocked
  // meanwhile, so none reaches a handler that is about to go again, and one
  // sent while it was ignored is discarded with the ignoring put back, as it
  // would have been.
  sigset_t all;
  sigset_t mask_before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &mask_before);
  const auto catch_saving = [&](int sig, void (*handler)(int), bool unless_ignored) {
    Saved saved{sig, {}};
    Catch(sig, handler, &saved.action);
    if (unless_ignored && WasIgnored(saved.action)) {
      sigaction(sig, &saved.action, nullptr);
      return;
    }
    previous_.push_back(saved);
  };
  for (int sig = 1; sig <= kLastSignal; ++sig) {
    if (IsEndingSignal(sig)) catch_saving(sig, OnSignal, true);
  }
  // An ignored SIGTSTP means no job control here.
  for (int sig : kJobControl) catch_saving(sig, OnSignal, sig == SIGTSTP);
  for (int sig : kTerminalStops) catch_saving(sig, OnTerminalStop, true);
  sigprocmask(SIG_SETMASK, &mask_before, nullptr);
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
  for (const Saved& saved : previous_) sigaction(saved.sig, &saved.action, nullptr);
  previous_.clear();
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

void SignalPipe::StopSelf(int sig) { StopByDefaultAction(sig); }

void EndByDefaultAction(int sig) {
  SetDefault(sig);
  Unblock(sig);
  raise(sig);
  // Not ended (a signal whose default is to do nothing): end as a shell
  // would report it.
  std::_Exit(128 + sig);
}

void ArmCrashRestore(const std::string& restore_bytes, const termios* shell_modes) {
  DisarmCrashRestore();
  crash_restore.length = std::min(restore_bytes.size(), sizeof crash_restore.bytes);
  std::memcpy(crash_restore.bytes, restore_bytes.data(), crash_restore.length);
  crash_restore.have_modes = shell_modes != nullptr;
  if (shell_modes != nullptr) crash_restore.modes = *shell_modes;
  given_back = 0;
  for (std::size_t i = 0; i < std::size(kCrashes); ++i) {
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    sigemptyset(&action.sa_mask);
    for (int stop : kTerminalStops) sigaddset(&action.sa_mask, stop);
    // The sanitizers give the main thread an alternate stack, so a crash by
    // stack overflow still reaches the handler.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigaction(kCrashes[i], &action, &crash_restore.previous[i]);
  }
  crash_restore.armed = true;
#if defined(TV_SANITIZER_HOOKS)
  __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

void DisarmCrashRestore() {
  if (!crash_restore.armed) return;
#if defined(TV_SANITIZER_HOOKS)
  __sanitizer_set_death_callback(nullptr);
#endif
  for (std::size_t i = 0; i < std::size(kCrashes); ++i) sigaction(kCrashes[i], &crash_restore.previous[i], nullptr);
  crash_restore.armed = false;
  crash_restore.length = 0;
  crash_restore.have_modes = false;
}

bool TerminalGivenBackByHandler() { return given_back != 0; }

void NoteTerminalRetaken() { given_back = 0; }

}  // namespace tv

#if defined(TV_ADDRESS_SANITIZER)
// Called as an address sanitizer report begins, so the report is written to
// a terminal that has been given back, not over the program's screen.
extern "C" void __asan_on_error() { tv::GiveTerminalBack(); }
#endif

#if defined(TV_SANITIZER_HOOKS)
// The same for the undefined behaviour sanitizer, whose reports end the
// program in these builds. It may come as a runtime of its own, beside the
// address sanitizer's, whose death callback it never calls.
extern "C" void __ubsan_on_report() { tv::GiveTerminalBack(); }
#endif

// The session's signal handlers sit on top of whatever was there before (a
// sanitizer's crash handlers, a caller's choice to ignore a signal): they
// pass a crash on to it and put it back when the terminal is given back.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/terminal_signals.h"

namespace tv {
namespace {

volatile sig_atomic_t marker_calls = 0;
volatile sig_atomic_t marker_signal = 0;

void Marker(int sig, siginfo_t*, void*) {
  marker_calls = marker_calls + 1;
  marker_signal = sig;
}

// Installs Marker for `sig` for the length of a test, then puts back what
// was there.
class MarkerHandler {
 public:
  explicit MarkerHandler(int sig) : sig_(sig) {
    struct sigaction action {};
    action.sa_sigaction = Marker;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(sig_, &action, &saved_);
  }
  ~MarkerHandler() { sigaction(sig_, &saved_, nullptr); }
  MarkerHandler(const MarkerHandler&) = delete;
  MarkerHandler& operator=(const MarkerHandler&) = delete;

 private:
  int sig_;
  struct sigaction saved_ {};
};

bool MarkerInstalled(int sig) {
  struct sigaction current {};
  sigaction(sig, nullptr, &current);
  return (current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == Marker;
}

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

TEST(CrashRestore, DisarmingPutsThePreviousHandlersBack) {
  std::vector<std::unique_ptr<MarkerHandler>> markers;
  for (int sig : kCrashSignals) markers.push_back(std::make_unique<MarkerHandler>(sig));
  ArmCrashRestore("", nullptr);
  for (int sig : kCrashSignals) EXPECT_FALSE(MarkerInstalled(sig)) << sig;
  DisarmCrashRestore();
  for (int sig : kCrashSignals) EXPECT_TRUE(MarkerInstalled(sig)) << sig << " is not the previous handler";
}

// A crash signal that the previous handler survives (it is sent, not a
// fault) reaches that handler once, which is then the handler again.
TEST(CrashRestore, ACrashGoesOnToThePreviousHandler) {
  MarkerHandler marker(SIGFPE);
  marker_calls = 0;
  marker_signal = 0;
  ArmCrashRestore("", nullptr);
  raise(SIGFPE);
  EXPECT_EQ(marker_calls, 1);
  EXPECT_EQ(marker_signal, SIGFPE);
  EXPECT_TRUE(MarkerInstalled(SIGFPE));
  DisarmCrashRestore();
  EXPECT_TRUE(MarkerInstalled(SIGFPE));
}

TEST(SignalPipe, CarriesTheSignalAndPutsBackWhatWasThere) {
  MarkerHandler marker(SIGUSR1);
  {
    SignalPipe pipe;
    EXPECT_FALSE(MarkerInstalled(SIGUSR1));
    marker_calls = 0;
    raise(SIGUSR1);
    EXPECT_EQ(marker_calls, 0);
    const std::vector<int> got = pipe.Drain();
    EXPECT_NE(std::find(got.begin(), got.end(), SIGUSR1), got.end());
  }
  EXPECT_TRUE(MarkerInstalled(SIGUSR1));
}

// A caller that started the program with a signal ignored (nohup) keeps it
// ignored.
TEST(SignalPipe, AnIgnoredSignalStaysIgnored) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction saved {};
  sigaction(SIGHUP, &ignore, &saved);
  {
    SignalPipe pipe;
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
  }
  sigaction(SIGHUP, &saved, nullptr);
}

}  // namespace
}  // namespace tv

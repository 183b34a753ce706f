// A program run on a pseudo-terminal of its own, as a user's terminal would
// run it: keys go in as the bytes a terminal sends, everything the program
// writes is counted, and its processor time, system calls and memory are
// read from /proc while it runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tv::bench {

using Clock = std::chrono::steady_clock;

// What the kernel has counted for the program so far.
struct ProcFigures {
  std::uint64_t cpu_ns = 0;      // time on a processor, user and system
  std::uint64_t wakeups = 0;     // times it was scheduled to run
  std::uint64_t read_calls = 0;  // read-like system calls
  std::uint64_t write_calls = 0;  // write-like system calls
  std::uint64_t peak_rss_kb = 0;
};

struct PtyOptions {
  std::vector<std::string> argv;  // argv[0] is the program's path
  std::string directory;          // working directory and HOME
  std::string term = "xterm-256color";
  int rows = 25;
  int cols = 80;
};

class PtyProgram {
 public:
  // Starts the program and waits until it has painted its first screen and
  // sits waiting for a key. Throws std::runtime_error when it does not.
  explicit PtyProgram(const PtyOptions& options);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  // From just before the program started to the last byte of its first screen.
  Clock::duration StartupTime() const { return startup_; }
  std::size_t StartupBytes() const { return startup_bytes_; }

  // Sends `keys` in one write and waits until the program has taken them,
  // written its answer and gone back to waiting for input. With a `quiet`
  // time, also waits until no more output arrives for that long (the pty
  // hands output over a moment after it is written). Returns the bytes the
  // program wrote in answer.
  std::size_t Send(const std::string& keys, std::chrono::microseconds quiet = std::chrono::microseconds(0));
  // Sends a signal and waits as Send does.
  std::size_t Signal(int sig, std::chrono::microseconds quiet);
  // Reads (and counts) whatever output arrives during `how_long`.
  std::size_t Idle(std::chrono::milliseconds how_long);
  // Sends `keys` and waits, reading its output, until the program has ended
  // by itself; returns its wait status, or -1 when it did not end in time.
  int SendAndWaitForExit(const std::string& keys, std::chrono::seconds how_long);

  ProcFigures Figures() const;
  // The times it has been scheduled to run so far (cheaper than Figures).
  std::uint64_t Wakeups() const;
  pid_t pid() const { return pid_; }
  const std::string& Output() const { return output_; }

 private:
  std::size_t Drain();
  bool WaitingForInput() const;
  std::size_t Settle(std::uint64_t wakeups_before, std::chrono::microseconds quiet);

  pid_t pid_ = -1;
  int master_ = -1;
  std::string output_;  // the most recent output, for error messages
  Clock::time_point last_output_{};
  Clock::duration startup_{};
  std::size_t startup_bytes_ = 0;
};

}  // namespace tv::bench

// The program on a pseudo-terminal, measured as a user's terminal sees it,
// beside dialog(1) showing a ten-item menu of the same texts on the same
// kind of terminal when dialog is installed.
//
//   pty_bench --tarnveld PATH [--dialog PATH] [--keys N] [--starts N] [--idle SECONDS]
//
// Keys are sent one at a time, each after the program has painted its answer
// to the one before and gone back to waiting, so every key is painted in full
// (sent faster, curses would skip paints while keys are queued).
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pty/pty_program.h"

namespace tv::bench {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// What an xterm sends for the arrow keys once a program has switched the
// keypad to application mode, as both programs do.
constexpr const char* kDown = "\033OB";
constexpr const char* kUp = "\033OA";
constexpr const char* kEnter = "\r";
// Long enough for output still in the pty to come through after the
// program went back to waiting.
constexpr microseconds kQuiet = milliseconds(30);

// Fewest bytes a bar move can take on xterm-256color, averaged over the nine
// moves of the main menu: per changed row a cursor address, one colour
// change, the label and an erase-characters for the rest of the bar.
constexpr double kBarMoveFloor = 94;

constexpr const char* kMenuItems[] = {
    "Box Fill and Sizing",
    "Conduit Selector",
    "General Calculations",
    "Lighting Calculations (Zonal Cavity Method)",
    "Motor Calculations",
    "Pipe and Wire Selector and Costcomp",
    "Reference Tables",
    "Setup - Color and Database Prices",
    "Voltage Drop Calculator",
    "Quit Tarnveld",
};
constexpr int kVoltageDropItem = 9;

struct Settings {
  std::string tarnveld;
  std::string dialog;  // empty: not installed
  int keys = 10000;
  int starts = 15;
  int idle_seconds = 10;
};

// The figures of one program.
struct MenuFigures {
  double startup_ms = 0;
  double first_paint_bytes = 0;
  double first_move_bytes = 0;
  double mean_move_bytes = 0;
  double repaint_bytes = -1;  // -1: not measured
  double key_cpu_us = 0;
  double key_writes = 0;
  double key_reads = 0;
  double key_wakeups = 0;
  double peak_rss_kb = 0;
  double idle_cpu_ms = 0;
  double idle_wakeups = 0;
};

struct CalculationFigures {
  double digit_bytes = 0;
  double field_screen_repaint = 0;
  double calculation_bytes = 0;
  double result_screen_repaint = 0;
  bool result_seen = false;
};

class ScratchDirectory {
 public:
  ScratchDirectory() {
    char name[] = "/tmp/tarnveld-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("no temporary directory");
    path_ = name;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

PtyOptions TarnveldOptions(const Settings& s, const std::string& dir) { return {{s.tarnveld}, dir}; }

PtyOptions DialogOptions(const Settings& s, const std::string& dir) {
  std::vector<std::string> argv = {s.dialog, "--no-tags", "--title", "TARNVELD ELECTRICAL CALCULATOR", "--menu",
                                   "MAIN MENU", "18", "60", "10"};
  int tag = 1;
  for (const char* item : kMenuItems) {
    argv.push_back(std::to_string(tag++));
    argv.push_back(item);
  }
  return {argv, dir};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Start-up times of both programs, started in turn so both see the same
// machine load.
// Start-up times of both programs, started in turns so both see the same
// machine load, and the peak RSS of each start after a bar move down and up.
// Where the libraries land moves with every start, and with it how many of
// their pages are mapped in: the medians hold still.
void MeasureStartups(const Settings& s, const std::string& dir, MenuFigures& ours, MenuFigures* theirs) {
  struct Samples {
    std::vector<double> ms, bytes, rss;
  };
  auto sample = [](const PtyOptions& options, Samples& into) {
    PtyProgram p(options);
    into.ms.push_back(Ms(p.StartupTime()));
    into.bytes.push_back(static_cast<double>(p.StartupBytes()));
    p.Send(kDown);
    p.Send(kUp);
    into.rss.push_back(static_cast<double>(p.Figures().peak_rss_kb));
  };
  auto summary = [](const Samples& from, MenuFigures& f) {
    f.startup_ms = Median(from.ms);
    f.first_paint_bytes = Median(from.bytes);
    f.peak_rss_kb = Median(from.rss);
  };
  Samples our_samples, their_samples;
  for (int i = 0; i < s.starts; ++i) {
    sample(TarnveldOptions(s, dir), our_samples);
    if (theirs != nullptr) sample(DialogOptions(s, dir), their_samples);
  }
  summary(our_samples, ours);
  if (theirs != nullptr) summary(their_samples, *theirs);
}

// The nine bar moves from the first item to the last, then (when `repaint`)
// the whole menu painted again as after a resize; back to the first item.
void MeasureBarMoves(PtyProgram& p, bool repaint, MenuFigures& f) {
  double total = 0;
  for (int i = 0; i < 9; ++i) {
    const double bytes = static_cast<double>(p.Send(kDown, kQuiet));
    if (i == 0) f.first_move_bytes = bytes;
    total += bytes;
  }
  f.mean_move_bytes = total / 9;
  if (repaint) f.repaint_bytes = static_cast<double>(p.Signal(SIGWINCH, kQuiet));
  for (int i = 0; i < 9; ++i) p.Send(kUp, kQuiet);
}

// What one program's storm has cost so far.
struct StormTally {
  ProcFigures spent;
  int keys = 0;
  std::vector<double> turn_cpu_us;  // CPU per key of each turn
};

// `keys` keys of the alternating Down/Up storm from the first item (an even
// count ends where it began).
void StormTurn(PtyProgram& p, int keys, StormTally& tally) {
  const ProcFigures before = p.Figures();
  for (int i = 0; i < keys; ++i) p.Send(i % 2 == 0 ? kDown : kUp);
  const ProcFigures after = p.Figures();
  tally.spent.cpu_ns += after.cpu_ns - before.cpu_ns;
  tally.spent.write_calls += after.write_calls - before.write_calls;
  tally.spent.read_calls += after.read_calls - before.read_calls;
  tally.spent.wakeups += after.wakeups - before.wakeups;
  tally.keys += keys;
  tally.turn_cpu_us.push_back(static_cast<double>(after.cpu_ns - before.cpu_ns) / 1000.0 / keys);
}

void StormFigures(const StormTally& tally, MenuFigures& f) {
  const double n = tally.keys;
  f.key_cpu_us = Median(tally.turn_cpu_us);
  f.key_writes = static_cast<double>(tally.spent.write_calls) / n;
  f.key_reads = static_cast<double>(tally.spent.read_calls) / n;
  f.key_wakeups = static_cast<double>(tally.spent.wakeups) / n;
}

// The storms of both programs, in turns of a few hundred keys so that both
// see the same load on a shared machine; the CPU per key is the median of
// the turns, which a burst of other work on the machine does not move.
void MeasureKeyStorms(PtyProgram& ours, PtyProgram* theirs, int keys, MenuFigures& our_figures,
                      MenuFigures* their_figures) {
  constexpr int kTurn = 500;
  StormTally our_tally, their_tally;
  for (int done = 0; done < keys; done += kTurn) {
    const int n = std::min(kTurn, keys - done);
    StormTurn(ours, n, our_tally);
    if (theirs != nullptr) StormTurn(*theirs, n, their_tally);
  }
  StormFigures(our_tally, our_figures);
  if (theirs != nullptr) StormFigures(their_tally, *their_figures);
}

// One voltage drop calculation, typed answer by answer from the main menu.
CalculationFigures MeasureCalculation(const Settings& s, const std::string& dir) {
  PtyProgram p(TarnveldOptions(s, dir));
  CalculationFigures f;
  for (int i = 1; i < kVoltageDropItem; ++i) p.Send(kDown, kQuiet);
  double total = static_cast<double>(p.Send(kEnter, kQuiet));
  total += static_cast<double>(p.Send("Y", kQuiet));
  total += static_cast<double>(p.Send(kEnter, kQuiet));
  f.digit_bytes = static_cast<double>(p.Send("1", kQuiet));
  total += f.digit_bytes;
  f.field_screen_repaint = static_cast<double>(p.Signal(SIGWINCH, kQuiet));
  const char* rest[] = {"0", "0", kEnter, "1", "2", "0", kEnter, "1", "2", kEnter, "1", "2", kEnter, "C", kEnter};
  for (const char* key : rest) total += static_cast<double>(p.Send(key, kQuiet));
  f.result_seen = p.Output().find("4.63") != std::string::npos;
  f.calculation_bytes = total;
  f.result_screen_repaint = static_cast<double>(p.Signal(SIGWINCH, kQuiet));
  return f;
}

std::string FindOnPath(const char* name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      const std::size_t colon = line.find(':');
      if (colon != std::string::npos) return line.substr(colon + 2);
    }
  }
  return "unknown processor";
}

void PrintRow(const char* what, double ours, const double* theirs, const char* unit, int decimals) {
  std::printf("  %-38s %10.*f", what, decimals, ours);
  if (theirs != nullptr) {
    std::printf(" %10.*f", decimals, *theirs);
    if (*theirs > 0) {
      std::printf(" %7.2fx", ours / *theirs);
    } else {
      std::printf(" %8s", "-");
    }
  }
  std::printf("  %s\n", unit);
}

void PrintTarget(const char* what, double value, double limit, const char* rule) {
  std::printf("  %-50s %6.2f %-10s %s\n", what, value, rule, value <= limit ? "met" : "MISSED");
}

void Report(const Settings& s, const MenuFigures& ours, const std::optional<MenuFigures>& theirs,
            const CalculationFigures& calc) {
  const MenuFigures* d = theirs ? &*theirs : nullptr;
  std::printf("\nTARNVELD on a pseudo-terminal (xterm-256color, 80x25, C.UTF-8)\n");
  std::printf("machine: %u cores, %s\n", std::thread::hardware_concurrency(), CpuModel().c_str());
  if (d != nullptr) {
    std::printf("beside: %s, a ten-item --menu of the same texts\n\n", s.dialog.c_str());
    std::printf("  %-38s %10s %10s %8s\n", "", "tarnveld", "dialog", "ratio");
  } else {
    std::printf("dialog is not installed: our figures only\n\n");
    std::printf("  %-38s %10s\n", "", "tarnveld");
  }
  auto row = [&](const char* what, double MenuFigures::*field, const char* unit, int decimals) {
    const double* other = d != nullptr ? &(d->*field) : nullptr;
    PrintRow(what, ours.*field, other, unit, decimals);
  };
  char storm[64];
  std::snprintf(storm, sizeof storm, "CPU per key, Down/Up storm of %d", s.keys);
  // (the median of its turns of 500 keys)
  row(storm, &MenuFigures::key_cpu_us, "us", 2);
  row("  write calls per key", &MenuFigures::key_writes, "", 2);
  row("  read calls per key", &MenuFigures::key_reads, "", 2);
  row("  wake-ups per key", &MenuFigures::key_wakeups, "", 2);
  row("bytes per bar move, mean of nine", &MenuFigures::mean_move_bytes, "bytes", 1);
  row("bytes for the first bar move", &MenuFigures::first_move_bytes, "bytes", 0);
  row("bytes for the first painted menu", &MenuFigures::first_paint_bytes, "bytes", 0);
  char starts[64];
  std::snprintf(starts, sizeof starts, "start-up to first paint, median of %d", s.starts);
  row(starts, &MenuFigures::startup_ms, "ms", 2);
  char rss[64];
  std::snprintf(rss, sizeof rss, "peak RSS in the menu, median of %d", s.starts);
  row(rss, &MenuFigures::peak_rss_kb, "KiB", 0);
  char idle[64];
  std::snprintf(idle, sizeof idle, "CPU while idle for %d s", s.idle_seconds);
  row(idle, &MenuFigures::idle_cpu_ms, "ms", 3);
  row("  wake-ups while idle", &MenuFigures::idle_wakeups, "", 0);

  std::printf("\n  bytes sent by tarnveld                 %10s %10s\n", "update", "repaint");
  std::printf("  %-38s %10.1f %10.0f\n", "one bar move (mean of nine), main menu", ours.mean_move_bytes,
              ours.repaint_bytes);
  std::printf("  %-38s %10.0f %10.0f\n", "one typed digit, voltage drop", calc.digit_bytes, calc.field_screen_repaint);
  std::printf("  %-38s %10.0f %10.0f%s\n", "one whole voltage drop calculation", calc.calculation_bytes,
              calc.result_screen_repaint, calc.result_seen ? "" : "  (result not seen!)");

  std::printf("\n  targets\n");
  PrintTarget("bytes per bar move / floor of 94", ours.mean_move_bytes / kBarMoveFloor, 1.15, "<= 1.15");
  if (d != nullptr) {
    PrintTarget("CPU per key, tarnveld / dialog", ours.key_cpu_us / d->key_cpu_us, 0.35, "<= 0.35");
    PrintTarget("start-up, tarnveld / dialog", ours.startup_ms / d->startup_ms, 1.0, "<= 1.00");
    PrintTarget("peak RSS, tarnveld / dialog", ours.peak_rss_kb / d->peak_rss_kb, 1.1, "<= 1.10");
  }
}

int Run(const Settings& s) {
  ScratchDirectory dir;
  const bool with_dialog = !s.dialog.empty();
  MenuFigures ours;
  std::optional<MenuFigures> theirs;
  if (with_dialog) theirs.emplace();

  MeasureStartups(s, dir.path(), ours, with_dialog ? &*theirs : nullptr);

  PtyProgram our_menu(TarnveldOptions(s, dir.path()));
  std::unique_ptr<PtyProgram> their_menu;
  if (with_dialog) their_menu = std::make_unique<PtyProgram>(DialogOptions(s, dir.path()));
  MeasureBarMoves(our_menu, true, ours);
  if (their_menu) MeasureBarMoves(*their_menu, false, *theirs);
  MeasureKeyStorms(our_menu, their_menu.get(), s.keys, ours, their_menu ? &*theirs : nullptr);

  // Both sit idle over the same ten seconds.
  const ProcFigures ours_before = our_menu.Figures();
  const ProcFigures theirs_before = their_menu ? their_menu->Figures() : ProcFigures{};
  our_menu.Idle(std::chrono::seconds(s.idle_seconds));
  const ProcFigures ours_after = our_menu.Figures();
  ours.idle_cpu_ms = static_cast<double>(ours_after.cpu_ns - ours_before.cpu_ns) / 1e6;
  ours.idle_wakeups = static_cast<double>(ours_after.wakeups - ours_before.wakeups);
  if (their_menu) {
    const ProcFigures theirs_after = their_menu->Figures();
    theirs->idle_cpu_ms = static_cast<double>(theirs_after.cpu_ns - theirs_before.cpu_ns) / 1e6;
    theirs->idle_wakeups = static_cast<double>(theirs_after.wakeups - theirs_before.wakeups);
  }

  const CalculationFigures calc = MeasureCalculation(s, dir.path());
  Report(s, ours, theirs, calc);
  return 0;
}

int Usage() {
  std::fprintf(stderr, "usage: pty_bench --tarnveld PATH [--dialog PATH|none] [--keys N] [--starts N] [--idle SECONDS]\n");
  return 2;
}

}  // namespace
}  // namespace tv::bench

int main(int argc, char** argv) {
  tv::bench::Settings s;
  s.dialog = tv::bench::FindOnPath("dialog");
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return tv::bench::Usage();
    const std::string value = argv[++i];
    if (arg == "--tarnveld") {
      s.tarnveld = value;
    } else if (arg == "--dialog") {
      s.dialog = value == "none" ? "" : value;
    } else if (arg == "--keys") {
      s.keys = std::max(2, std::atoi(value.c_str()));
    } else if (arg == "--starts") {
      s.starts = std::max(1, std::atoi(value.c_str()));
    } else if (arg == "--idle") {
      s.idle_seconds = std::max(1, std::atoi(value.c_str()));
    } else {
      return tv::bench::Usage();
    }
  }
  if (s.tarnveld.empty()) return tv::bench::Usage();
  // The programs start in a scratch directory.
  s.tarnveld = std::filesystem::absolute(s.tarnveld).string();
  if (!s.dialog.empty()) s.dialog = std::filesystem::absolute(s.dialog).string();
  try {
    return tv::bench::Run(s);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pty_bench: %s\n", e.what());
    return 1;
  }
}

// The program on a pseudo-terminal, measured as a user's terminal sees it,
// beside dialog(1) showing a ten-item menu of the same texts on the same
// kind of terminal when dialog is installed.
//
//   pty_bench --tarnveld PATH [--dialog PATH] [--keys N] [--starts N] [--idle SECONDS]
//             [--runs N] [--count-keys N]
//
// Keys are sent one at a time, each after the program has painted its answer
// to the one before and gone back to waiting, so every key is painted in full
// (sent faster, curses would skip paints while keys are queued).
//
// The timed figures are taken in --runs runs, both programs in turns within
// each run, and reported as the median and the range over the runs; a target
// is met only when every run meets it. Beside them, the counts that machine
// load does not move: user-space instructions per key (valgrind's callgrind)
// and system calls per key (strace), each from two runs of the storm that
// differ by --count-keys keys, so start-up and exit cancel out.
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "pty/pty_program.h"
#include "scratch_directory.h"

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
  std::string valgrind;  // empty: no instruction counts
  std::string strace;    // empty: no system call counts
  int keys = 10000;
  int starts = 15;
  int idle_seconds = 10;
  int runs = 7;
  int count_keys = 1000;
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

PtyOptions TarnveldOptions(const Settings& s, const std::string& dir, std::vector<std::string> argv = {}) {
  argv.push_back(s.tarnveld);
  return {argv, dir};
}

PtyOptions DialogOptions(const Settings& s, const std::string& dir, std::vector<std::string> argv = {}) {
  argv.push_back(s.dialog);
  for (const char* arg : {"--no-tags", "--title", "TARNVELD ELECTRICAL CALCULATOR", "--menu", "MAIN MENU", "18",
                          "60", "10"}) {
    argv.push_back(arg);
  }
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

// ---- load-independent counts -------------------------------------------------

// What a program's storm costs in counts that machine load does not move.
struct KeyCounts {
  double instructions = -1;  // user-space instructions per key; -1: not counted
  double syscalls = -1;      // system calls per key; -1: not counted
  std::map<std::string, double> by_call;  // system calls per key by name
};

// The figure after the name in a callgrind output file's "summary:" line.
std::uint64_t CallgrindTotal(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
      return std::strtoull(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
  }
  throw std::runtime_error("no summary in " + path);
}

// The calls of each system call from `strace -c`'s table.
std::map<std::string, std::uint64_t> StraceCalls(const std::string& path) {
  std::map<std::string, std::uint64_t> calls;
  // The tracer writes its table when the program has ended, a moment later.
  for (int i = 0; i < 500; ++i) {
    std::ifstream in(path);
    std::string line;
    calls.clear();
    bool total = false;
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      std::vector<std::string> f;
      std::string word;
      while (fields >> word) f.push_back(word);
      if (f.size() < 5 || f[0].find_first_not_of("0123456789.") != std::string::npos) continue;
      calls[f.back()] = std::strtoull(f[3].c_str(), nullptr, 10);
      if (f.back() == "total") total = true;
    }
    if (total) return calls;
    usleep(10000);
  }
  throw std::runtime_error("no strace table in " + path);
}

// One storm of `keys` Down/Up keys under `wrapper`, then the program is left
// by its own keys and must end by itself (a wrapper writes its figures then).
void CountedStorm(const PtyOptions& options, bool ours, int keys) {
  PtyProgram p(options);
  for (int i = 0; i < keys; ++i) p.Send(i % 2 == 0 ? kDown : kUp);
  // From the first item: Up wraps to Quit in ours; ENTER picks in dialog.
  if (ours) p.Send(kUp);
  if (p.SendAndWaitForExit(kEnter, std::chrono::seconds(60)) == -1) {
    throw std::runtime_error(options.argv.front() + " did not end after its storm");
  }
}

KeyCounts CountKeys(const Settings& s, const std::string& dir, bool ours) {
  KeyCounts counts;
  const int few = 100;
  const int many = few + s.count_keys;
  auto options = [&](std::vector<std::string> wrapper) {
    return ours ? TarnveldOptions(s, dir, std::move(wrapper)) : DialogOptions(s, dir, std::move(wrapper));
  };
  if (!s.valgrind.empty()) {
    std::uint64_t total[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const std::string out = dir + "/callgrind.out";
      std::filesystem::remove(out);
      CountedStorm(options({s.valgrind, "--tool=callgrind", "--callgrind-out-file=" + out}), ours, i == 0 ? few : many);
      total[i] = CallgrindTotal(out);
    }
    counts.instructions = (static_cast<double>(total[1]) - static_cast<double>(total[0])) / s.count_keys;
  }
  if (!s.strace.empty()) {
    std::map<std::string, std::uint64_t> calls[2];
    for (int i = 0; i < 2; ++i) {
      const std::string out = dir + "/strace.out";
      std::filesystem::remove(out);
      // -D: the tracer is a grandchild, and the program keeps the pid the
      // driver watches.
      CountedStorm(options({s.strace, "-D", "-c", "-o", out}), ours, i == 0 ? few : many);
      calls[i] = StraceCalls(out);
    }
    for (const auto& [name, n] : calls[1]) {
      const double before = calls[0].count(name) != 0 ? static_cast<double>(calls[0][name]) : 0.0;
      const double per_key = (static_cast<double>(n) - before) / s.count_keys;
      if (name == "total") {
        counts.syscalls = per_key;
      } else if (per_key >= 0.005) {
        counts.by_call[name] = per_key;
      }
    }
  }
  return counts;
}

// ---- report ---------------------------------------------------------------------

struct Spread {
  double median = 0, low = 0, high = 0;
};

Spread SpreadOf(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  s.median = v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  s.low = v.front();
  s.high = v.back();
  return s;
}

std::string SpreadText(const Spread& s, int decimals) {
  char text[96];
  if (s.low == s.high) {
    std::snprintf(text, sizeof text, "%.*f", decimals, s.median);
  } else {
    std::snprintf(text, sizeof text, "%.*f (%.*f-%.*f)", decimals, s.median, decimals, s.low, decimals, s.high);
  }
  return text;
}

using Field = double MenuFigures::*;

std::vector<double> Values(const std::vector<MenuFigures>& runs, Field field) {
  std::vector<double> v;
  for (const MenuFigures& f : runs) v.push_back(f.*field);
  return v;
}

std::vector<double> Ratios(const std::vector<MenuFigures>& ours, const std::vector<MenuFigures>& theirs, Field field) {
  std::vector<double> v;
  for (std::size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
    if (theirs[i].*field > 0) v.push_back(ours[i].*field / (theirs[i].*field));
  }
  return v;
}

void PrintRow(const char* what, const std::vector<MenuFigures>& ours, const std::vector<MenuFigures>* theirs,
              Field field, const char* unit, int decimals) {
  std::printf("  %-40s %-24s", what, SpreadText(SpreadOf(Values(ours, field)), decimals).c_str());
  if (theirs != nullptr) {
    std::printf(" %-24s", SpreadText(SpreadOf(Values(*theirs, field)), decimals).c_str());
    const std::vector<double> ratios = Ratios(ours, *theirs, field);
    std::printf(" %-20s", ratios.empty() ? "-" : (SpreadText(SpreadOf(ratios), 2) + "x").c_str());
  }
  std::printf("  %s\n", unit);
}

// Met only when every run meets it.
void PrintTarget(const char* what, const std::vector<double>& per_run, double limit, const char* rule) {
  int missed = 0;
  for (double v : per_run) missed += v <= limit ? 0 : 1;
  const Spread spread = SpreadOf(per_run);
  char verdict[64];
  if (missed == 0) {
    std::snprintf(verdict, sizeof verdict, "met in every one of %zu runs", per_run.size());
  } else {
    std::snprintf(verdict, sizeof verdict, "MISSED in %d of %zu runs", missed, per_run.size());
  }
  std::printf("  %-40s %-20s %-9s %s\n", what, SpreadText(spread, 2).c_str(), rule, verdict);
}

void PrintCounts(const char* what, double ours, const double* theirs, int decimals) {
  if (ours < 0) return;
  std::printf("  %-40s %-24.*f", what, decimals, ours);
  if (theirs != nullptr && *theirs > 0) std::printf(" %-24.*f %.2fx", decimals, *theirs, ours / *theirs);
  std::printf("\n");
}

void Report(const Settings& s, const std::vector<MenuFigures>& ours, const std::vector<MenuFigures>& theirs,
            const CalculationFigures& calc, const KeyCounts& our_counts, const KeyCounts& their_counts) {
  const bool with_dialog = !theirs.empty();
  const std::vector<MenuFigures>* d = with_dialog ? &theirs : nullptr;
  double load[3] = {0, 0, 0};
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3) load[0] = -1;
    std::fclose(f);
  }
  std::printf("\nTARNVELD on a pseudo-terminal (xterm-256color, 80x25, C.UTF-8)\n");
  std::printf("machine: %u cores, %s; load average at the end %.1f %.1f %.1f\n", std::thread::hardware_concurrency(),
              CpuModel().c_str(), load[0], load[1], load[2]);
  std::printf("%d runs, the programs in turns within each; a figure is the median (and the range) over the runs\n",
              s.runs);
  if (with_dialog) {
    std::printf("beside: %s, a ten-item --menu of the same texts\n\n", s.dialog.c_str());
    std::printf("  %-40s %-24s %-24s %-20s\n", "", "tarnveld", "dialog", "ratio");
  } else {
    std::printf("dialog is not installed: our figures only\n\n");
    std::printf("  %-40s %-24s\n", "", "tarnveld");
  }
  char storm[64];
  std::snprintf(storm, sizeof storm, "CPU per key, Down/Up storm of %d", s.keys);
  PrintRow(storm, ours, d, &MenuFigures::key_cpu_us, "us", 1);
  PrintRow("  write calls per key", ours, d, &MenuFigures::key_writes, "", 2);
  PrintRow("  read calls per key", ours, d, &MenuFigures::key_reads, "", 2);
  PrintRow("  wake-ups per key", ours, d, &MenuFigures::key_wakeups, "", 2);
  PrintRow("bytes per bar move, mean of nine", ours, d, &MenuFigures::mean_move_bytes, "bytes", 1);
  PrintRow("bytes for the first bar move", ours, d, &MenuFigures::first_move_bytes, "bytes", 0);
  PrintRow("bytes for the first painted menu", ours, d, &MenuFigures::first_paint_bytes, "bytes", 0);
  char starts[64];
  std::snprintf(starts, sizeof starts, "start-up to first paint, median of %d", s.starts);
  PrintRow(starts, ours, d, &MenuFigures::startup_ms, "ms", 2);
  char rss[64];
  std::snprintf(rss, sizeof rss, "peak RSS in the menu, median of %d", s.starts);
  PrintRow(rss, ours, d, &MenuFigures::peak_rss_kb, "KiB", 0);
  std::printf("  %-40s %-24.3f", "CPU while idle (ms)", ours.front().idle_cpu_ms);
  if (with_dialog) std::printf(" %-24.3f", theirs.front().idle_cpu_ms);
  std::printf("  over %d s, once\n", s.idle_seconds);
  std::printf("  %-40s %-24.0f", "wake-ups while idle", ours.front().idle_wakeups);
  if (with_dialog) std::printf(" %-24.0f", theirs.front().idle_wakeups);
  std::printf("\n");

  if (our_counts.instructions >= 0 || our_counts.syscalls >= 0) {
    std::printf("\n  counts per key that load does not move (storm of %d keys more than another)\n", s.count_keys);
    const KeyCounts* t = with_dialog ? &their_counts : nullptr;
    PrintCounts("user-space instructions (callgrind)", our_counts.instructions, t ? &t->instructions : nullptr, 0);
    PrintCounts("system calls (strace)", our_counts.syscalls, t ? &t->syscalls : nullptr, 2);
    std::map<std::string, bool> names;
    for (const auto& [name, n] : our_counts.by_call) names[name] = true;
    if (t != nullptr) {
      for (const auto& [name, n] : t->by_call) names[name] = true;
    }
    for (const auto& [name, unused] : names) {
      const auto mine = our_counts.by_call.find(name);
      const double m = mine != our_counts.by_call.end() ? mine->second : 0;
      std::printf("    %-38s %-24.2f", name.c_str(), m);
      if (t != nullptr) {
        const auto theirs_n = t->by_call.find(name);
        std::printf(" %-24.2f", theirs_n != t->by_call.end() ? theirs_n->second : 0);
      }
      std::printf("\n");
    }
  }

  std::printf("\n  bytes sent by tarnveld                   %10s %10s\n", "update", "repaint");
  std::printf("  %-40s %10.1f %10.0f\n", "one bar move (mean of nine), main menu", ours.front().mean_move_bytes,
              ours.front().repaint_bytes);
  std::printf("  %-40s %10.0f %10.0f\n", "one typed digit, voltage drop", calc.digit_bytes, calc.field_screen_repaint);
  std::printf("  %-40s %10.0f %10.0f%s\n", "one whole voltage drop calculation", calc.calculation_bytes,
              calc.result_screen_repaint, calc.result_seen ? "" : "  (result not seen!)");

  std::printf("\n  targets, per run: median (range)\n");
  std::vector<double> bytes_over_floor;
  for (const MenuFigures& f : ours) bytes_over_floor.push_back(f.mean_move_bytes / kBarMoveFloor);
  PrintTarget("bytes per bar move / floor of 94", bytes_over_floor, 1.15, "<= 1.15");
  if (with_dialog) {
    PrintTarget("CPU per key, tarnveld / dialog", Ratios(ours, theirs, &MenuFigures::key_cpu_us), 0.35, "<= 0.35");
    PrintTarget("start-up, tarnveld / dialog", Ratios(ours, theirs, &MenuFigures::startup_ms), 0.8, "<= 0.80");
    PrintTarget("peak RSS, tarnveld / dialog", Ratios(ours, theirs, &MenuFigures::peak_rss_kb), 1.0, "<= 1.00");
  }
}

// One run: start-ups, bar moves and the storm of both programs, in turns.
void RunOnce(const Settings& s, const std::string& dir, bool first, MenuFigures& ours, MenuFigures* theirs) {
  MeasureStartups(s, dir, ours, theirs);
  PtyProgram our_menu(TarnveldOptions(s, dir));
  std::unique_ptr<PtyProgram> their_menu;
  if (theirs != nullptr) their_menu = std::make_unique<PtyProgram>(DialogOptions(s, dir));
  MeasureBarMoves(our_menu, true, ours);
  if (their_menu) MeasureBarMoves(*their_menu, false, *theirs);
  MeasureKeyStorms(our_menu, their_menu.get(), s.keys, ours, theirs);
  if (!first) return;

  // Both sit idle over the same seconds, in the first run only.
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
}

int Run(const Settings& s) {
  ScratchDirectory dir("tarnveld-bench");
  const bool with_dialog = !s.dialog.empty();
  std::vector<MenuFigures> ours(static_cast<std::size_t>(s.runs));
  std::vector<MenuFigures> theirs(with_dialog ? static_cast<std::size_t>(s.runs) : 0);
  for (int r = 0; r < s.runs; ++r) {
    std::fprintf(stderr, "pty_bench: run %d of %d\n", r + 1, s.runs);
    RunOnce(s, dir.path(), r == 0, ours[static_cast<std::size_t>(r)],
            with_dialog ? &theirs[static_cast<std::size_t>(r)] : nullptr);
  }
  const CalculationFigures calc = MeasureCalculation(s, dir.path());
  std::fprintf(stderr, "pty_bench: counting instructions and system calls\n");
  const KeyCounts our_counts = CountKeys(s, dir.path(), true);
  const KeyCounts their_counts = with_dialog ? CountKeys(s, dir.path(), false) : KeyCounts{};
  Report(s, ours, theirs, calc, our_counts, their_counts);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: pty_bench --tarnveld PATH [--dialog PATH|none] [--keys N] [--starts N] [--idle SECONDS]\n"
               "                 [--runs N] [--count-keys N] [--valgrind PATH|none] [--strace PATH|none]\n");
  return 2;
}

}  // namespace
}  // namespace tv::bench

int main(int argc, char** argv) {
  tv::bench::Settings s;
  s.dialog = tv::bench::FindOnPath("dialog");
  s.valgrind = tv::bench::FindOnPath("valgrind");
  s.strace = tv::bench::FindOnPath("strace");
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
    } else if (arg == "--runs") {
      s.runs = std::max(1, std::atoi(value.c_str()));
    } else if (arg == "--count-keys") {
      s.count_keys = std::max(2, std::atoi(value.c_str()) / 2 * 2);
    } else if (arg == "--valgrind") {
      s.valgrind = value == "none" ? "" : value;
    } else if (arg == "--strace") {
      s.strace = value == "none" ? "" : value;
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

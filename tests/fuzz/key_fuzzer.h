// Seeded random key presses driving the whole program on the headless
// backend, from the main menu into every screen, with the program's
// invariants checked before every key it reads.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tv::fuzz {

struct KeyFuzzOptions {
  std::uint64_t seed = 1;
  long keys = 10000;         // key presses to deliver in all
  int watchdog_seconds = 10;  // a key not asked for within this is a hang
  std::string folder;         // the program's files (price files, settings) are those of this folder
};

struct KeyFuzzReport {
  long keys = 0;        // key presses delivered
  long program_runs = 0;  // times the main menu was started (Quit ends a run)
  std::map<std::string, long> screens;  // screen reached -> key presses read there
  std::vector<std::string> findings;    // broken invariants, each with the screen as it stood
};

KeyFuzzReport RunKeyFuzz(const KeyFuzzOptions& options);

}  // namespace tv::fuzz

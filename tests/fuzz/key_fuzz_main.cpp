// make fuzz: a long run of the key fuzzer, with its count, seed and the
// screens it reached.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/key_fuzzer.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  tv::fuzz::KeyFuzzOptions options;
  options.keys = argc > 1 ? std::atol(argv[1]) : 1000000;
  options.seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261224;
  options.folder = argc > 3 ? argv[3] : tv::kCurrentFolder;
  const tv::fuzz::KeyFuzzReport report = tv::fuzz::RunKeyFuzz(options);
  std::printf("key fuzzer: %ld key presses, seed %llu, %ld program runs, %zu screens reached\n", report.keys,
              static_cast<unsigned long long>(options.seed), report.program_runs, report.screens.size());
  for (const auto& [screen, count] : report.screens) std::printf("%10ld  %s\n", count, screen.c_str());
  for (const std::string& finding : report.findings) std::printf("FINDING %s\n", finding.c_str());
  return report.findings.empty() ? 0 : 1;
}

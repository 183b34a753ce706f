// A short run of the key fuzzer on every `make test`: a few seeds through the
// whole program, with every invariant checked before each key.
#include <gtest/gtest.h>

#include <string>

#include "fuzz/key_fuzzer.h"
#include "support/scratch_directory.h"

namespace tv {
namespace {

TEST(KeyFuzz, ShortRunsFromTheMainMenuBreakNoInvariant) {
  // The colour set-up writes its settings file where the program runs.
  testing::ScratchDirectory dir;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    const fuzz::KeyFuzzReport report = fuzz::RunKeyFuzz({.seed = seed, .keys = 15000});
    EXPECT_EQ(report.keys, 15000) << "seed " << seed;
    for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
    EXPECT_GT(report.screens.size(), 5u) << "seed " << seed << " hardly left the main menu";
  }
}

}  // namespace
}  // namespace tv

// A short run of the key fuzzer on every `make test`: a few seeds through the
// whole program, with every invariant checked before each key, in a folder
// with the example price files so the comparator and the editor are reached.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"
#include "fuzz/key_fuzzer.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

// One seed a test, so that CTest runs them side by side.
class KeyFuzz : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(KeyFuzz, AShortRunFromTheMainMenuBreaksNoInvariant) {
  // The colour set-up and the price editor write into the program's folder.
  const testing::ScratchFolder dir;
  std::ostringstream out, err;
  ASSERT_EQ(cost::RunPricesTool({"import", TARNVELD_EXAMPLE_PRICES}, dir.folder(), out, err), 0) << err.str();
  const std::uint64_t seed = GetParam();
  const fuzz::KeyFuzzReport report = fuzz::RunKeyFuzz({.seed = seed, .keys = 12000, .folder = dir.folder()});
  EXPECT_EQ(report.keys, 12000);
  for (const std::string& finding : report.findings) ADD_FAILURE() << finding;
  EXPECT_GT(report.screens.size(), 5u) << "the run hardly left the main menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyFuzz, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace tv

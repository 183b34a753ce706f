// The advisory lock beside the price files: readers share it, a writer
// holds it alone, and one who waits in vain is told who holds it.
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/scratch_folder.h"

namespace tv {
namespace {

using namespace std::chrono_literals;

std::optional<FileLock> Take(const testing::ScratchFolder& dir, FileLock::Kind kind, std::string& why,
                             std::chrono::milliseconds wait = 0ms) {
  return FileLock::Take({.folder = dir.folder(), .name = ".lock", .kind = kind, .wait = wait}, why);
}

TEST(FileLock, ReadersShareItAWriterHoldsItAloneAndTheHolderIsNamed) {
  testing::ScratchFolder dir;
  std::string why;
  auto first = Take(dir, FileLock::Kind::kShared, why);
  ASSERT_TRUE(first) << why;
  EXPECT_TRUE(Take(dir, FileLock::Kind::kShared, why)) << "a second reader: " << why;

  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(Take(dir, FileLock::Kind::kExclusive, why, 200ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms) << "the holder is waited for";
  EXPECT_TRUE(why.ends_with(", process " + std::to_string(getpid()))) << why;

  auto writer = std::move(first);
  writer.reset();
  auto alone = Take(dir, FileLock::Kind::kExclusive, why);
  ASSERT_TRUE(alone) << why;
  EXPECT_FALSE(Take(dir, FileLock::Kind::kShared, why)) << "no reader beside a writer";
}

// A link planted at the lock's name makes no file where it points.
TEST(FileLock, ALinkAtTheLocksNameIsRefused) {
  testing::ScratchFolder dir;
  std::filesystem::create_symlink("made-elsewhere", dir.At(".lock"));
  std::string why;
  EXPECT_FALSE(Take(dir, FileLock::Kind::kShared, why));
  EXPECT_EQ(why, ".lock cannot be opened (a link)");
  EXPECT_FALSE(std::filesystem::exists(dir.At("made-elsewhere")));
}

}  // namespace
}  // namespace tv

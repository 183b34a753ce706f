// The clean-up of what saves cut short left beside the settings file: only
// the save's own staged contents, the user's, untouched for a minute and
// held by no writer.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "platform/files.h"
#include "shell/startup.h"
#include "support/app_fixture.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

// Marks a file as last written `seconds` ago.
void Age(const std::string& path, time_t seconds) {
  const timespec then{.tv_sec = time(nullptr) - seconds, .tv_nsec = 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(StaleStagings, OnlyTheSavesOwnLeftoversThatNoWriterHolds) {
  const testing::ScratchFolder dir;
  struct Entry {
    std::string name;
    time_t age;
    bool removed;
  };
  const Entry entries[] = {
      {".tarnveld.ini.newAbC123", 3600, true},   // a save killed an hour ago
      {".TARNVELD.INI.newXyZ789", 3600, true},   // the file's name in another case
      {".tarnveld.ini.newFresh1", 5, false},     // a save that may be writing now
      {".tarnveld.ini.newHeld42", 3600, false},  // held by its writer below
      {".tarnveld.ini.new12", 3600, false},      // not the pattern's length
      {".WIRE.DAT.newAbC123", 3600, false},      // another file's
      {"tarnveld.ini.newAbC123", 3600, false},   // not hidden: not a staged content
  };
  for (const Entry& e : entries) {
    dir.Write(e.name, "half a save");
    Age(dir.At(e.name), e.age);
  }
  const int held = open(dir.At(".tarnveld.ini.newHeld42").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  EXPECT_EQ(RemoveStaleStagings(dir.folder(), "tarnveld.ini"), 2);
  close(held);
  for (const Entry& e : entries) EXPECT_EQ(access(dir.At(e.name).c_str(), F_OK) != 0, e.removed) << e.name;
}

class StartUpClean : public testing::AppTest {};

TEST_F(StartUpClean, TheFirstMenuSaysWhatWasRemoved) {
  files.Write(".tarnveld.ini.newAbC123", "half a save");
  Age(files.At(".tarnveld.ini.newAbC123"), 3600);
  EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(app); }));
  EXPECT_NE(Text(24, 2, 78).find("Removed 1 file left behind by a save cut short."), std::string::npos)
      << Text(24, 2, 78);
  EXPECT_NE(access(files.At(".tarnveld.ini.newAbC123").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace tv

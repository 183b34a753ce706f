// Ctrl-P adds the screen as text to the screens file: the text form, the
// append that changes nothing when it fails, and the key taken at the key
// wait so no screen sees it.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "platform/files.h"
#include "platform/headless.h"
#include "platform/screen_text.h"
#include "support/scratch_folder.h"

namespace tv {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

// A small framed screen: a double-line box in colour with coloured blanks
// after it, a code 0 (shown as a blank) at a row's end, blanks inside a row,
// and text up to the last column.
Screen FramedScreen() {
  Screen screen;
  screen.SetColours(15, 1);
  screen.Clear();
  screen.Locate(1, 1);
  screen.Print("\xc9\xcd\xcd\xbb");
  screen.Locate(2, 1);
  screen.Print("\xba\x61\x62\xba");
  screen.Put(2, 10, 0, MakeAttr(15, 1));
  screen.Locate(3, 3);
  screen.Print("a   b \xf8");
  screen.Locate(25, 78);
  screen.Print("END");
  screen.Locate(12, 40);
  return screen;
}

TEST(ScreenText, RowsInUnicodeWithoutTrailingBlanks) {
  const std::string expected = "╔══╗\n"
                               "║ab║\n"
                               "  a   b °\n" +
                               std::string(21, '\n') + std::string(77, ' ') + "END\n";
  EXPECT_EQ(ScreenText(FramedScreen()), expected);
}

TEST(ScreenText, ARecordIsTheHeaderTheRowsAndAnEmptyLine) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 2;
  when.tm_mday = 7;
  when.tm_hour = 9;
  when.tm_min = 5;
  when.tm_sec = 2;
  const Screen screen = FramedScreen();
  EXPECT_EQ(ScreenRecord(screen, when), "TARNVELD screen of 2026-03-07 09:05:02\n" + ScreenText(screen) + "\n");
}

TEST(AppendToFile, AddsToTheEndOrCreatesTheFile) {
  const ScratchFolder dir;
  ASSERT_TRUE(AppendToFile(dir.folder(), "tarnveld-screens.txt", "first\n").ok());
  ASSERT_TRUE(AppendToFile(dir.folder(), "tarnveld-screens.txt", "second\n").ok());
  EXPECT_EQ(dir.Read("tarnveld-screens.txt"), "first\nsecond\n");
  // The name the file already has is kept whatever its case.
  fs::rename(dir.At("tarnveld-screens.txt"), dir.At("TARNVELD-SCREENS.TXT"));
  ASSERT_TRUE(AppendToFile(dir.folder(), "tarnveld-screens.txt", "third\n").ok());
  EXPECT_EQ(dir.Read("TARNVELD-SCREENS.TXT"), "first\nsecond\nthird\n");
  EXPECT_EQ(dir.Listing(), "TARNVELD-SCREENS.TXT\n");
}

// Runs `attempt` as a user that permissions hold back: as itself, or when
// the tests run as root in a child that has become nobody.
bool AsAnOrdinaryUser(const std::function<bool()>& attempt) {
  if (geteuid() != 0) return attempt();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    _exit(attempt() ? 0 : 1);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
  EXPECT_NE(WEXITSTATUS(status), 2) << "could not become nobody";
  return WEXITSTATUS(status) == 0;
}

struct FailedAppend {
  const char* name;
  std::function<void(const fs::path& dir)> arrange;
  std::string reason;
  std::string listing;  // the folder afterwards: nothing added, nothing lost
  bool held_back_by_permissions = false;
};
void PrintTo(const FailedAppend& c, std::ostream* os) { *os << c.name; }

class FailedAppends : public ::testing::TestWithParam<FailedAppend> {};

TEST_P(FailedAppends, ChangeNothing) {
  const ScratchFolder dir;
  GetParam().arrange(dir.path());
  const std::string reason = GetParam().reason;
  const auto refused = [&] {
    const WriteResult result = AppendToFile(dir.folder(), "tarnveld-screens.txt", "entry\n");
    return !result.ok() && result.reason == reason;
  };
  EXPECT_TRUE(GetParam().held_back_by_permissions ? AsAnOrdinaryUser(refused) : refused())
      << "not refused with \"" << reason << "\"";
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(dir.Listing(), GetParam().listing);
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_TRUE(!entry.is_directory() || fs::is_empty(entry.path())) << entry.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedAppends,
    ::testing::Values(
        FailedAppend{"AReadOnlyFolder",
                     [](const fs::path& dir) {
                       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                                fs::perms::group_exec | fs::perms::others_read |
                                                fs::perms::others_exec);
                     },
                     "Permission denied", "", true},
        FailedAppend{"ADirectoryOfThatName", [](const fs::path& dir) { fs::create_directory(dir / "tarnveld-screens.txt"); },
                     "Is a directory", "tarnveld-screens.txt\n"},
        FailedAppend{"ADirectoryInOtherCase", [](const fs::path& dir) { fs::create_directory(dir / "Tarnveld-Screens.TXT"); },
                     "Is a directory", "Tarnveld-Screens.TXT\n"},
        FailedAppend{"AFifo", [](const fs::path& dir) { ASSERT_EQ(mkfifo((dir / "tarnveld-screens.txt").c_str(), 0666), 0); },
                     "No such device or address", "tarnveld-screens.txt\n"},
        FailedAppend{"ALinkToADevice",
                     [](const fs::path& dir) { fs::create_symlink("/dev/null", dir / "tarnveld-screens.txt"); },
                     "Not a regular file", "tarnveld-screens.txt\n"}),
    [](const ::testing::TestParamInfo<FailedAppend>& p) { return std::string(p.param.name); });

// The screens file is appended to through a link only by the rule of every
// save: a link of the user's own, or one made by the folder's owner, is
// followed; another user's is refused and the file it points to stays.
TEST(ScreensFileLinks, ALinkIsFollowedOnlyWhenTheUserOrTheFoldersOwnerMadeIt) {
  if (geteuid() != 0) GTEST_SKIP() << "a link of another user takes root to make";
  struct Case {
    const char* name;
    uid_t link_owner;
    uid_t folder_owner;
    bool followed;
  };
  const Case cases[] = {{"the user's own", 0, 0, true},
                        {"another user's", 65534, 0, false},
                        {"the folder owner's", 65534, 65534, true}};
  for (const Case& c : cases) {
    ScratchFolder dir;
    dir.Write("target", "kept\n");
    fs::create_symlink("target", dir.At("tarnveld-screens.txt"));
    ASSERT_EQ(lchown(dir.At("tarnveld-screens.txt").c_str(), c.link_owner, c.link_owner), 0);
    ASSERT_EQ(chown(dir.folder().c_str(), c.folder_owner, c.folder_owner), 0);
    const WriteResult result = AppendToFile(dir.folder(), "tarnveld-screens.txt", "entry\n");
    EXPECT_EQ(result.ok(), c.followed) << c.name << ": " << result.reason;
    EXPECT_EQ(dir.Read("target"), c.followed ? "kept\nentry\n" : "kept\n") << c.name;
    if (!c.followed) EXPECT_EQ(result.refusal, WriteResult::Refusal::kForeignLink) << c.name;
    ASSERT_EQ(chown(dir.folder().c_str(), 0, 0), 0);
  }
}

// Ctrl-P is answered at the key wait and the wait goes on to the next key:
// the screen (cells, colours, cursor) stays exactly as it was.
class CtrlP : public ::testing::Test {
 protected:
  CtrlP() {
    head.screen() = FramedScreen();
    head.screen().MarkClean();
    head.Press(key::kCtrlP).Press('x');
  }

  void ExpectScreenUnchanged() {
    const Screen expected = FramedScreen();
    for (int r = 1; r <= Screen::kRows; ++r)
      for (int c = 1; c <= Screen::kCols; ++c) ASSERT_EQ(head.screen().At(r, c), expected.At(r, c)) << r << "," << c;
    EXPECT_EQ(head.screen().Row(), expected.Row());
    EXPECT_EQ(head.screen().Col(), expected.Col());
  }

  ScratchFolder dir;
  HeadlessConsole head{dir.folder()};
};

TEST_F(CtrlP, AddsTheScreenAndSoundsOneShortHighTone) {
  EXPECT_EQ(head.console().ReadKey(), KeyPress::Char('x'));
  const std::string file = dir.Read(kScreensFile);
  const std::size_t header_end = file.find('\n');
  ASSERT_NE(header_end, std::string::npos);
  EXPECT_TRUE(file.starts_with("TARNVELD screen of ")) << file;
  EXPECT_EQ(file.substr(header_end + 1), ScreenText(FramedScreen()) + "\n");
  EXPECT_EQ(head.speaker().tones, (std::vector<RecordedTone>{{kHighToneHertz, 1}}));
  ExpectScreenUnchanged();
}

TEST_F(CtrlP, AFailureRingsTheBellAndChangesNothing) {
  fs::create_directory(dir.At(kScreensFile));
  EXPECT_EQ(head.console().ReadKey(), KeyPress::Char('x'));
  EXPECT_TRUE(fs::is_empty(dir.At(kScreensFile)));
  EXPECT_EQ(dir.Listing(), std::string(kScreensFile) + "\n");
  EXPECT_EQ(head.speaker().tones, (std::vector<RecordedTone>{{0, 0}}));
  ExpectScreenUnchanged();
}

}  // namespace
}  // namespace tv

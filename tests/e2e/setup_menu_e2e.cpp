// The colour set-up in the real program: the preview steps through the pairs,
// ENTER stores the one shown, and the next start paints the menu in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kSetupItem = MainMenuItem("Setup - Color and Database Prices");
constexpr int kSetupBarRow = 8;  // "Color Defaults"
constexpr int kCounterRow = 12;
// Terminal colour numbers of the chosen pair, position 20: cyan (DOS 3) on
// blue (DOS 1).
constexpr int kChosenPosition = 20;
constexpr int kCyan = 6, kBlue = 4;

std::string Counter(int position) { return "[ " + std::to_string(position) + " of 106 ]"; }

bool CounterShows(TmuxSession& tmux, int position) {
  const std::string text = Counter(position);
  const int col = 23 + 34 - static_cast<int>(text.size()) - 2;
  return tmux.WaitFor([&] { return tmux.TextAt(kCounterRow, col, static_cast<int>(text.size())) == text; });
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<absent>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SetupMenuE2e, ChosenColoursAreStoredAndUsedAtTheNextStart) {
  TmuxSession first;
  first.Start();
  ASSERT_TRUE(ChooseMenuItem(first, kSetupItem)) << first.Text();
  ASSERT_TRUE(first.WaitForText("Setup Menu")) << first.Text();
  ASSERT_TRUE(first.WaitForBackground(kSetupBarRow, 30, kMenuBarBackground)) << first.Text();
  first.SendKeys({"Enter"});

  ASSERT_TRUE(first.WaitForText("[ Color set-up ]")) << first.Text();
  ASSERT_TRUE(CounterShows(first, 1)) << first.Text();
  EXPECT_EQ(first.TextAt(7, 27, 25), "Press Space Bar to scroll");
  EXPECT_EQ(first.TextAt(8, 27, 25), "Press ENTER to save color");
  // Black on blue behind the window at once.
  ASSERT_TRUE(first.WaitForBackground(13, 20, kBlue)) << first.Text();
  EXPECT_EQ(first.Cells().at(12).at(19).fg, 0);

  for (int position = 2; position <= kChosenPosition; ++position) {
    first.SendKeys({"Space"});
    ASSERT_TRUE(CounterShows(first, position)) << first.Text();
  }
  const PaneCell preview = first.Cells().at(12).at(19);
  EXPECT_EQ(preview.fg, kCyan);
  EXPECT_EQ(preview.bg, kBlue);

  first.SendKeys({"Enter"});
  // The setup menu again, in the new pair; then back to the main menu.
  ASSERT_TRUE(first.WaitFor([&] { return first.Text().find("[ Color set-up ]") == std::string::npos; }))
      << first.Text();
  ASSERT_TRUE(first.WaitForBackground(kSetupBarRow, 30, kMenuBarBackground)) << first.Text();
  EXPECT_EQ(ReadFile(first.WorkDir() + "/tarnveld.ini"), "3,1\r\n");
  first.SendKeys({"Up"});
  ASSERT_TRUE(first.WaitForBackground(11, 30, kMenuBarBackground)) << "Up wraps to Quit to Main Menu";
  first.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(first, 1)) << first.Text();
  EXPECT_EQ(QuitFromMainMenu(first), 0);

  // A second start in the same directory.
  TmuxSession second;
  second.StartCommand("cd '" + first.WorkDir() + "' && " + TmuxSession::QuotedBinary(), 80, 25);
  ASSERT_TRUE(WaitForMenuBar(second, 1)) << second.Text();
  const auto cells = second.Cells();
  const PaneCell item = cells.at(MenuItemRow(2) - 1).at(kMenuBarColumn - 1);
  EXPECT_EQ(item.fg, kCyan);
  EXPECT_EQ(item.bg, kBlue);
  const PaneCell frame = cells.at(0).at(0);
  EXPECT_EQ(frame.fg, kCyan);
  EXPECT_EQ(frame.bg, kBlue);
  const PaneCell title = cells.at(1).at(30);
  EXPECT_EQ(title.fg, 15);
  EXPECT_EQ(title.bg, kBlue);
  EXPECT_EQ(QuitFromMainMenu(second), 0);
}

// Keys typed while the window opens are neither lost nor held up: the
// opening effect looks at them and leaves them for the set-up.
TEST(SetupMenuE2e, KeysTypedAheadOfTheWindowAllCount) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(ChooseMenuItem(tmux, kSetupItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(kSetupBarRow, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter", "Space", "Space"});
  ASSERT_TRUE(CounterShows(tmux, 3)) << tmux.Text();
  const PaneCell preview = tmux.Cells().at(12).at(19);
  EXPECT_EQ(preview.fg, 0) << "position 3: black on cyan";
  EXPECT_EQ(preview.bg, kCyan) << "position 3: black on cyan";
}

// A tarnveld.ini that another user planted as a link to a file elsewhere: the
// colours are read through it, but the save is refused on the status band and
// the file it points to stays as it was.
TEST(SetupMenuE2e, ASaveThroughAnotherUsersLinkIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
  TmuxSession tmux;
  const std::string elsewhere = tmux.WorkDir() + "/elsewhere";
  std::filesystem::create_directory(elsewhere);
  std::ofstream(elsewhere + "/colours", std::ios::binary) << "7,0\r\n";
  const std::string link = tmux.WorkDir() + "/tarnveld.ini";
  std::filesystem::create_symlink("elsewhere/colours", link);
  ASSERT_EQ(lchown(link.c_str(), 65534, 65534), 0);

  tmux.Start();
  ASSERT_TRUE(ChooseMenuItem(tmux, kSetupItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(kSetupBarRow, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(CounterShows(tmux, 1)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(24).find("Link owned by another user") != std::string::npos; }))
      << tmux.Text();
  EXPECT_NE(tmux.Row(24).find("Colors could not be saved"), std::string::npos) << tmux.Row(24);
  EXPECT_EQ(ReadFile(elsewhere + "/colours"), "7,0\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

}  // namespace
}  // namespace tv::e2e

// The code tables in the real program: chosen in setup and kept in the
// settings file for the next start, or given for one run on the command
// line; "NEC 2023" on the title band while the 2023 tables are in force.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kSetupItem = MainMenuItem("Setup - Color and Database Prices");
constexpr int kSetupBarCol = 30;
constexpr int kCodeTablesRow = 10;  // the setup menu's item
constexpr int kCodeMenuBarCol = 45;
constexpr int kNec2023Row = 13;  // the code tables menu's second item

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<absent>";
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool MarkerShows(TmuxSession& tmux) {
  return tmux.WaitFor([&] { return tmux.TextAt(2, 71, 8) == "NEC 2023"; });
}

TEST(CodeTablesE2e, ChosenInSetupSavedAndInForceAfterARestart) {
  TmuxSession first;
  first.WriteFile("tarnveld.ini", "14,1\r\n");
  first.Start();
  ASSERT_TRUE(WaitForMenuBar(first, 1)) << first.Text();
  EXPECT_EQ(first.TextAt(2, 71, 8), "        ") << "the built-in tables go unnamed";
  ASSERT_TRUE(ChooseMenuItem(first, kSetupItem)) << first.Text();
  ASSERT_TRUE(first.WaitForText("Setup Menu")) << first.Text();
  for (int row = 9; row <= kCodeTablesRow; ++row) {
    first.SendKeys({"Down"});
    ASSERT_TRUE(first.WaitForBackground(row, kSetupBarCol, kMenuBarBackground)) << first.Text();
  }
  first.SendKeys({"Enter"});
  ASSERT_TRUE(first.WaitForText("Built-in Tables")) << first.Text();
  ASSERT_TRUE(first.WaitForBackground(kNec2023Row - 1, kCodeMenuBarCol, kMenuBarBackground))
      << "the bar on the tables in force\n" << first.Text();
  first.SendKeys({"Down"});
  ASSERT_TRUE(first.WaitForBackground(kNec2023Row, kCodeMenuBarCol, kMenuBarBackground)) << first.Text();
  first.SendKeys({"Enter"});
  ASSERT_TRUE(first.WaitFor([&] { return first.Text().find("NEC 2023 Tables") == std::string::npos; }))
      << first.Text();
  ASSERT_TRUE(first.WaitForBackground(kCodeTablesRow, kSetupBarCol, kMenuBarBackground))
      << "back on Code Tables\n" << first.Text();
  EXPECT_EQ(ReadFile(first.WorkDir() + "/tarnveld.ini"), "14,1\r\ncode=2023\r\n");

  first.SendKeys({"Down"});
  ASSERT_TRUE(first.WaitForBackground(kCodeTablesRow + 1, kSetupBarCol, kMenuBarBackground)) << first.Text();
  first.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(first, 1)) << first.Text();
  ASSERT_TRUE(MarkerShows(first)) << "once setup is left\n" << first.Text();
  const PaneCell marker = first.Cells().at(1).at(70);
  EXPECT_EQ(marker.fg, 15);
  EXPECT_EQ(marker.bg, 4) << "white on blue (DOS 1), as the title";
  EXPECT_EQ(QuitFromMainMenu(first), 0);

  TmuxSession second;
  second.StartCommand("cd '" + first.WorkDir() + "' && " + TmuxSession::QuotedBinary(), 80, 25);
  ASSERT_TRUE(WaitForMenuBar(second, 1)) << second.Text();
  EXPECT_TRUE(MarkerShows(second)) << "the choice in force after a restart\n" << second.Text();
  EXPECT_EQ(QuitFromMainMenu(second), 0);
}

TEST(CodeTablesE2e, TheCommandLineWinsForTheRunAndLeavesTheFileAlone) {
  struct Case {
    const char* name;
    std::string settings, option;
    bool marker;
  };
  const Case cases[] = {
      {"2023 over a file without the line", "14,1\r\n", "--code 2023", true},
      {"built-in over the file's 2023", "14,1\r\ncode=2023\r\n", "--code built-in", false},
  };
  for (const Case& c : cases) {
    TmuxSession tmux;
    tmux.WriteFile("tarnveld.ini", c.settings);
    tmux.StartCommand(TmuxSession::QuotedBinary() + " " + c.option, 80, 25);
    ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << c.name << "\n" << tmux.Text();
    EXPECT_EQ(tmux.TextAt(2, 71, 8), c.marker ? "NEC 2023" : "        ") << c.name;
    EXPECT_EQ(QuitFromMainMenu(tmux), 0) << c.name;
    EXPECT_EQ(ReadFile(tmux.WorkDir() + "/tarnveld.ini"), c.settings) << c.name;
  }
}

TEST(CodeTablesE2e, OtherTablesAreRefusedBeforeTheTerminalIsTouched) {
  TmuxSession tmux;
  tmux.StartCommand(TmuxSession::QuotedBinary() + " --code 1999", 80, 25);
  EXPECT_EQ(tmux.WaitForExit(), 2) << tmux.Text();
  EXPECT_TRUE(tmux.WaitForText("tarnveld: unknown code tables '1999', expected 2023 or built-in")) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

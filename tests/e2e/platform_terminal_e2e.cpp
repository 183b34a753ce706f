// The terminal side of the program: the sizes and kinds of terminal it
// accepts, signals and suspension, resizing, and a key wait that costs no
// processor time.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {


bool WaitForMenu(TmuxSession& tmux) {
  return tmux.WaitForText("ENTER To Select") && tmux.WaitForText("Quit Tarnveld");
}

void Quit(TmuxSession& tmux) {
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 10)) << tmux.Text();
  tmux.SendKeys({"Enter"});
}

// The pane's lines with trailing blanks cut, joined by single blanks: a
// message that wraps on a narrow pane reads as one text.
std::string Joined(TmuxSession& tmux) {
  std::string out;
  for (std::string line : tmux.Lines()) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (line.empty()) continue;
    if (!out.empty()) out += ' ';
    out += line;
  }
  return out;
}

void ExpectTerminalGivenBack(TmuxSession& tmux) {
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");
  EXPECT_EQ(tmux.Format("#{keypad_cursor_flag}"), "0");
}

TEST(TerminalSizeE2e, TwentyFourRowsShowRowsOneToTwentyFour) {
  TmuxSession tmux;
  tmux.Start(80, 24);
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(1, 1, 2), "╔═");
  EXPECT_EQ(tmux.TextAt(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  EXPECT_EQ(tmux.TextAt(24, 9, 63), "Press ARROW keys To Move Selection Bar          ENTER To Select");
  EXPECT_TRUE(WaitForMenuBar(tmux, 1));
  Quit(tmux);
  EXPECT_EQ(tmux.WaitForExit(), 0) << tmux.Text();
}

TEST(TerminalSizeE2e, RefusesTooSmallTerminalsAndNonTerminalsWithoutTouchingThem) {
  struct Case {
    int width, height;
    std::string redirections;
    std::string found;
  };
  const Case cases[] = {
      {79, 24, "", "this one is 79 by 24."},
      {80, 23, "", "this one is 80 by 23."},
      {70, 20, "", "this one is 70 by 20."},
      {80, 25, "</dev/null", "standard input is not a terminal."},
      {80, 25, ">/dev/null", "standard output is not a terminal."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.redirections);
    TmuxSession tmux;
    tmux.Start(c.width, c.height, c.redirections);
    EXPECT_EQ(tmux.WaitForExit(), 1) << tmux.Text();
    const auto lines = tmux.UnwrappedLines();
    ASSERT_GE(lines.size(), 2u) << tmux.Text();
    EXPECT_EQ(lines[0], "Not a supported video mode.");
    EXPECT_EQ(lines[1], "TARNVELD needs a terminal of at least 80 columns by 24 rows; " + c.found);
    ExpectTerminalGivenBack(tmux);
  }
}

TEST(TerminalSignalsE2e, EndingSignalsRestoreTheTerminal) {
  struct Case {
    const char* name;
    int sig;      // sent with kill
    const char* key;  // or typed
    int status;
  };
  const Case cases[] = {
      {"SIGTERM", SIGTERM, nullptr, 128 + SIGTERM},
      {"SIGHUP", SIGHUP, nullptr, 128 + SIGHUP},
      {"Ctrl-C", 0, "C-c", 128 + SIGINT},
      // Not an ordinary way out: the crash path puts the terminal back and
      // lets the signal end the program.
      {"SIGQUIT", SIGQUIT, nullptr, 128 + SIGQUIT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession tmux;
    tmux.Start();
    ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
    if (c.key != nullptr) {
      tmux.SendKeys({c.key});
    } else {
      const pid_t pid = tmux.ProgramPid();
      ASSERT_GT(pid, 0);
      ASSERT_EQ(kill(pid, c.sig), 0);
    }
    EXPECT_EQ(tmux.WaitForExit(), c.status) << tmux.Text();
    ExpectTerminalGivenBack(tmux);
  }
}

TEST(TerminalSignalsE2e, SuspendAndResumeRepaintsFromTheModel) {
  TmuxSession tmux;
  tmux.StartCommand("PS1='shell> ' exec /bin/sh -i", 80, 25);
  ASSERT_TRUE(tmux.WaitForText("shell> ")) << tmux.Text();
  tmux.Type(TmuxSession::QuotedBinary());
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2));

  tmux.SendKeys({"C-z"});
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Format("#{alternate_on}") == "0"; })) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("shell> ")) << tmux.Text();
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");
  tmux.Type("fg");
  tmux.SendKeys({"Enter"});
  // Back as it was: the bar still on item 2, and the program still answers.
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  ASSERT_TRUE(WaitForMenuBar(tmux, 2)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1));
  Quit(tmux);
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Format("#{alternate_on}") == "0"; }));
  tmux.Type("echo \"status=$?\"");
  tmux.SendKeys({"Enter"});
  EXPECT_TRUE(tmux.WaitForText("status=0")) << tmux.Text();
}

TEST(TerminalResizeE2e, RepaintsAfterResizeAndRefusesTooSmallUntilLargeEnough) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2));

  tmux.Resize(100, 30);
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Lines().size() == 30; }));
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  EXPECT_EQ(tmux.TextAt(25, 80, 1), "╝");

  tmux.Resize(70, 20);
  ASSERT_TRUE(tmux.WaitForText("Not a supported video mode.")) << tmux.Text();
  EXPECT_TRUE(tmux.WaitFor([&] { return Joined(tmux).find("this one is 70 by 20.") != std::string::npos; }))
      << tmux.Text();
  // Keys typed while nothing can be shown are dropped.
  tmux.SendKeys({"Down"});
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  tmux.Resize(80, 25);
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("Not a supported video mode."), std::string::npos) << tmux.Text();
  ASSERT_TRUE(WaitForMenuBar(tmux, 2)) << tmux.Text();
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1));
  Quit(tmux);
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

// Outside a UTF-8 locale the frames come from the terminal's line-drawing
// set and nothing else leaves the ASCII range.
TEST(TerminalLocaleE2e, WithoutUtf8FramesUseTheLineDrawingSet) {
  TmuxSession tmux;
  tmux.StartCommand("LC_ALL=C " + TmuxSession::QuotedBinary(), 80, 25);
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  const auto cells = tmux.Cells();
  ASSERT_GE(cells.size(), 25u);
  struct Corner {
    int row, col;
    const char* letter;
  };
  // Double and mixed corners become the single ones, lines stay lines.
  for (const Corner& c : {Corner{1, 1, "l"}, Corner{1, 2, "q"}, Corner{1, 80, "k"}, Corner{3, 1, "t"},
                          Corner{25, 1, "m"}, Corner{25, 80, "j"}, Corner{6, 14, "l"}, Corner{7, 14, "x"}}) {
    const PaneCell& cell = cells.at(c.row - 1).at(c.col - 1);
    EXPECT_EQ(cell.text, c.letter) << c.row << "," << c.col;
    EXPECT_TRUE(cell.line_drawing) << c.row << "," << c.col;
  }
  for (const auto& row : cells) {
    for (const PaneCell& cell : row) EXPECT_EQ(cell.text.size(), 1u) << cell.text;
  }
  EXPECT_EQ(tmux.TextAt(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  Quit(tmux);
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

// A key wait that blocks costs nothing; a polling loop would burn far more
// than 10 ms in five seconds.
TEST(IdleCpuE2e, IdleMainMenuUsesUnderTenMillisecondsInFiveSeconds) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1));
  const pid_t pid = tmux.ProgramPid();
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const double before = ProcessCpuMilliseconds(pid);
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const double after = ProcessCpuMilliseconds(pid);
  EXPECT_LT(after - before, 10.0);
  EXPECT_FALSE(tmux.Exited());
  Quit(tmux);
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

}  // namespace
}  // namespace tv::e2e

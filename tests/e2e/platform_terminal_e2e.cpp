// The terminal side of the program: the sizes and kinds of terminal it
// accepts, signals and suspension, resizing, and a key wait that costs no
// processor time.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "support/e2e_programs.h"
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

// The program, then `stty -a` on the same terminal into stty.txt; the status
// recorded is the program's.
std::string ProgramThenStty() { return TmuxSession::QuotedBinary() + "; s=$?; stty -a >stty.txt; (exit $s)"; }

// The words of `stty -a` as written into the work folder.
std::set<std::string> SttyWords(TmuxSession& tmux, const std::string& file = "stty.txt") {
  std::set<std::string> words;
  if (!tmux.WaitFor([&] { return std::ifstream(tmux.WorkDir() + "/" + file).peek() != EOF; })) return words;
  std::ifstream in(tmux.WorkDir() + "/" + file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (char& c : text) {
    if (c == ';') c = ' ';
  }
  std::istringstream split(text);
  for (std::string word; split >> word;) words.insert(word);
  return words;
}

// The shell's line discipline is back: echo, line editing and XON/XOFF.
void ExpectShellModes(TmuxSession& tmux, const std::string& file = "stty.txt") {
  const std::set<std::string> words = SttyWords(tmux, file);
  ASSERT_FALSE(words.empty()) << "no stty output";
  for (const char* mode : {"echo", "icanon", "isig", "ixon", "icrnl"}) {
    EXPECT_TRUE(words.count(mode) == 1) << mode << " is off";
  }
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

struct EndingSignal {
  const char* name;
  int sig;
};

void PrintTo(const EndingSignal& s, std::ostream* os) { *os << s.name; }

class EndingSignalE2e : public ::testing::TestWithParam<EndingSignal> {};

// Each signal whose default action ends the program restores the terminal
// first, then ends it by that same signal (a shell reports 128 + signal).
TEST_P(EndingSignalE2e, RestoresTheTerminalThenEndsByTheSameSignal) {
  TmuxSession tmux;
  tmux.StartCommand(ProgramThenStty(), 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const pid_t pid = tmux.ProgramPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam().sig), 0);
  EXPECT_EQ(tmux.WaitForExit(), 128 + GetParam().sig) << tmux.Text();
  ExpectTerminalGivenBack(tmux);
  ExpectShellModes(tmux);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndingSignalE2e,
    ::testing::Values(EndingSignal{"SIGUSR1", SIGUSR1}, EndingSignal{"SIGUSR2", SIGUSR2},
                      EndingSignal{"SIGALRM", SIGALRM}, EndingSignal{"SIGPIPE", SIGPIPE},
                      EndingSignal{"SIGVTALRM", SIGVTALRM}, EndingSignal{"SIGPROF", SIGPROF},
                      EndingSignal{"SIGXCPU", SIGXCPU}, EndingSignal{"SIGXFSZ", SIGXFSZ},
                      EndingSignal{"SIGSYS", SIGSYS}, EndingSignal{"SIGTRAP", SIGTRAP}, EndingSignal{"SIGIO", SIGIO},
                      EndingSignal{"SIGPWR", SIGPWR}, EndingSignal{"SIGSTKFLT", SIGSTKFLT},
                      EndingSignal{"SIGRTMIN", SIGRTMIN}, EndingSignal{"SIGRTMAX", SIGRTMAX},
                      EndingSignal{"SIGINT", SIGINT}, EndingSignal{"SIGTERM", SIGTERM},
                      EndingSignal{"SIGHUP", SIGHUP}, EndingSignal{"SIGQUIT", SIGQUIT}),
    [](const ::testing::TestParamInfo<EndingSignal>& param) { return std::string(param.param.name); });

// A crash signal (here sent from outside) gives the terminal back from the
// handler, then goes on to the handler that was there before: the address
// sanitizer's own, which reports it, or the default action.
struct CrashSignal {
  const char* name;
  int sig;
  bool sanitizer_reports;  // the address sanitizer handles it by default
};

void PrintTo(const CrashSignal& s, std::ostream* os) { *os << s.name; }

class CrashSignalE2e : public ::testing::TestWithParam<CrashSignal> {};

TEST_P(CrashSignalE2e, RestoresTheTerminalThenGoesOnToThePreviousHandler) {
  TmuxSession tmux;
  tmux.StartCommand(ProgramThenStty(), 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const pid_t pid = tmux.ProgramPid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, GetParam().sig), 0);
  const std::optional<int> status = tmux.WaitForExit();
  ExpectTerminalGivenBack(tmux);
  ExpectShellModes(tmux);
  const bool reported = GetParam().sanitizer_reports && ProgramsHaveAddressSanitizer();
  if (reported) {
    EXPECT_EQ(status, 1) << tmux.Text();
    EXPECT_NE(tmux.SanitizerReports().find("ERROR: AddressSanitizer: " + std::string(GetParam().name + 3)),
              std::string::npos)
        << tmux.SanitizerReports();
    tmux.AcceptSanitizerReports();
  } else {
    EXPECT_EQ(status, 128 + GetParam().sig) << tmux.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashSignalE2e,
                         ::testing::Values(CrashSignal{"SIGSEGV", SIGSEGV, true}, CrashSignal{"SIGBUS", SIGBUS, true},
                                           CrashSignal{"SIGFPE", SIGFPE, true}, CrashSignal{"SIGILL", SIGILL, false},
                                           CrashSignal{"SIGABRT", SIGABRT, false}),
                         [](const ::testing::TestParamInfo<CrashSignal>& param) {
                           return std::string(param.param.name);
                         });

// Ctrl-S would stop the terminal's output while XON/XOFF is on; the program
// turns it off while it owns the terminal, and the shell gets it back.
TEST(TerminalFlowControlE2e, CtrlSDoesNotStopTheScreen) {
  TmuxSession tmux;
  tmux.StartCommand(ProgramThenStty(), 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  tmux.SendBytes("\x13");
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2)) << "the screen stopped after Ctrl-S\n" << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 3)) << tmux.Text();
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1));
  Quit(tmux);
  EXPECT_EQ(tmux.WaitForExit(), 0) << tmux.Text();
  ExpectShellModes(tmux);
}

// TERM naming no terminal, or one that cannot place the cursor, is refused
// before the terminal is touched; the refusal leaves nothing behind (the
// sanitizers' leak check included).
struct RefusedTerm {
  const char* name;
  const char* term;
};

void PrintTo(const RefusedTerm& t, std::ostream* os) { *os << t.name; }

class RefusedTermE2e : public ::testing::TestWithParam<RefusedTerm> {};

TEST_P(RefusedTermE2e, ExitsWithStatusOneAndTheMessage) {
  TmuxSession tmux;
  tmux.StartCommand(std::string("TERM=") + GetParam().term + " " + ProgramThenStty(), 80, 25);
  EXPECT_EQ(tmux.WaitForExit(), 1) << tmux.Text();
  const auto lines = tmux.UnwrappedLines();
  ASSERT_GE(lines.size(), 2u) << tmux.Text();
  EXPECT_EQ(lines[0], "Not a supported video mode.");
  EXPECT_EQ(lines[1], std::string("TARNVELD cannot drive this terminal (TERM=") + GetParam().term + ").");
  ExpectTerminalGivenBack(tmux);
  ExpectShellModes(tmux);
}

INSTANTIATE_TEST_SUITE_P(Terms, RefusedTermE2e,
                         ::testing::Values(RefusedTerm{"Unknown", "no-such-terminal"}, RefusedTerm{"Dumb", "dumb"}),
                         [](const ::testing::TestParamInfo<RefusedTerm>& param) {
                           return std::string(param.param.name);
                         });

// Ctrl-Z, and the terminal's own stops (a background program that reads or
// writes the terminal gets SIGTTIN or SIGTTOU): the terminal goes back to the
// shell, and fg brings the screen back as it was.
struct Stop {
  const char* name;
  const char* key;  // typed, or
  int sig;          // sent with kill
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class TerminalStopE2e : public ::testing::TestWithParam<Stop> {};

TEST_P(TerminalStopE2e, SuspendAndResumeRepaintsFromTheModel) {
  TmuxSession tmux;
  tmux.StartCommand("PS1='shell> ' exec /bin/sh -i", 80, 25);
  ASSERT_TRUE(tmux.WaitForText("shell> ")) << tmux.Text();
  tmux.Type(TmuxSession::QuotedBinary());
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenu(tmux)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2));

  if (GetParam().key != nullptr) {
    tmux.SendKeys({GetParam().key});
  } else {
    const pid_t pid = tmux.ProgramPid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, GetParam().sig), 0);
  }
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Format("#{alternate_on}") == "0"; })) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("shell> ")) << tmux.Text();
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");
  tmux.Type("stty -a >stopped.txt");
  tmux.SendKeys({"Enter"});
  ExpectShellModes(tmux, "stopped.txt");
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

INSTANTIATE_TEST_SUITE_P(Stops, TerminalStopE2e,
                         ::testing::Values(Stop{"CtrlZ", "C-z", 0}, Stop{"SIGTTIN", nullptr, SIGTTIN},
                                           Stop{"SIGTTOU", nullptr, SIGTTOU}),
                         [](const ::testing::TestParamInfo<Stop>& param) { return std::string(param.param.name); });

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

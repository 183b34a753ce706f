// Keys from the real terminal: every extended key of a PC keyboard the
// terminal can send, and any other key it reports, reaches the screens
// (refused by the menu, taken by the conduit grid and the "press any key"
// waits); Ctrl-L repaints the screen instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kConduitSelectorItem = MainMenuItem("Conduit Selector");

std::size_t Bells(const TmuxSession& tmux) {
  const std::string log = tmux.OutputLog();
  return static_cast<std::size_t>(std::count(log.begin(), log.end(), '\a'));
}

struct RawKey {
  const char* name;
  const char* bytes;  // as xterm and tmux send them
};

// Alt-Up stands for the keys no screen knows.
const RawKey kRefusedKeys[] = {
    {"F1", "\033OP"},          {"F2", "\033OQ"},         {"F3", "\033OR"},          {"F4", "\033OS"},
    {"F5", "\033[15~"},        {"F6", "\033[17~"},       {"F7", "\033[18~"},        {"F8", "\033[19~"},
    {"F9", "\033[20~"},        {"F11", "\033[23~"},      {"F12", "\033[24~"},       {"Insert", "\033[2~"},
    {"Delete", "\033[3~"},     {"Shift-Tab", "\033[Z"},  {"Ctrl-Left", "\033[1;5D"}, {"Ctrl-Right", "\033[1;5C"},
    {"Ctrl-Up", "\033[1;5A"},  {"Ctrl-Down", "\033[1;5B"}, {"Ctrl-Home", "\033[1;5H"}, {"Ctrl-PgUp", "\033[5;5~"},
    {"Ctrl-PgDn", "\033[6;5~"}, {"Alt-Up", "\033[1;3A"},
};

// Each key rings the refusal tune (one bell on a terminal) and leaves the
// menu as it was: the bar moves on the next Down by exactly one item.
TEST(TerminalKeysE2e, EachExtendedKeyReachesTheMainMenuAndIsRefusedOnce) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const std::string menu = tmux.Text();
  tmux.StartOutputLog();
  std::size_t expected = 0;
  for (const RawKey& key : kRefusedKeys) {
    SCOPED_TRACE(key.name);
    tmux.SendBytes(key.bytes);
    ++expected;
    EXPECT_TRUE(tmux.WaitFor([&] { return Bells(tmux) >= expected; })) << "no refusal tune";
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(WaitForMenuBar(tmux, 2)) << tmux.Text();
    tmux.SendKeys({"Up"});
    ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
    EXPECT_EQ(Bells(tmux), expected);
    EXPECT_EQ(tmux.Text(), menu);
  }
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

// Text written to the terminal by someone else scribbles over the menu;
// Ctrl-L paints it again from the program's own screen, silently.
TEST(TerminalKeysE2e, CtrlLRepaintsAScribbledScreenWithoutReachingTheMenu) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 2)) << tmux.Text();
  const std::string menu = tmux.Text();
  tmux.StartOutputLog();

  tmux.WriteToTerminal("\033[12;20HSCRIBBLE FROM OUTSIDE\033[H\033[2K");
  ASSERT_TRUE(tmux.WaitForText("SCRIBBLE FROM OUTSIDE")) << tmux.Text();
  tmux.SendBytes("\x0c");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Text() == menu; })) << tmux.Text();
  EXPECT_TRUE(WaitForMenuBar(tmux, 2)) << "the bar stays where it was";
  EXPECT_EQ(Bells(tmux), 0u) << "Ctrl-L is no key for the menu";

  tmux.SendKeys({"Up"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

// In the conduit grid an extended key the grid has no use for still drops
// typing that was not recorded with ENTER; the "press any key" wait that
// follows a calculation without input takes a function key.
TEST(TerminalKeysE2e, ConduitGridDropsUnrecordedTypingOnF5AndF1ContinuesThePrompt) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(ChooseMenuItem(tmux, kConduitSelectorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(24, "CTRL-END To Calculate")) << tmux.Text();

  // The cursor's cell is the first one of the grid: row 6 from column 10.
  tmux.Type("7");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(6, 10, 4) == "7   "; })) << tmux.Text();
  tmux.SendBytes("\033[15~");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(6, 10, 4) == "    "; })) << tmux.Text();

  // Nothing was recorded, so the calculation finds no input.
  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitForText("NO INPUT DETECTED")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(24, "Press Any Key To Continue")) << tmux.Text();
  tmux.SendBytes("\033OP");
  ASSERT_TRUE(tmux.WaitForRow(24, "CTRL-END To Calculate")) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("NO INPUT DETECTED"), std::string::npos) << tmux.Text();

  tmux.SendKeys({"Escape"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

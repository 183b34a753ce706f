// The pipe and wire selector in the real program: reached from the main menu
// with the arrow keys, the worked example typed answer by answer with the
// ambient temperature picked from its list, the two result lines read off the
// screen, CTRL-END to the cost comparator, and ESC back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kSelectorItem = MainMenuItem("Pipe and Wire Selector and Costcomp");

constexpr const char* kStatus =
    "ESC for main menu     ENTER for another calculation    CTRL-END for costcomp";

// Answers the dialog up to the circuit number, each once its prompt is shown.
void Answer(TmuxSession& tmux, const std::vector<PromptAnswer>& answers) {
  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux, answers, &missing)) << missing << "\n" << tmux.Text();
}

std::vector<PromptAnswer> Dialog(const std::string& percent, const std::string& material, const std::string& amps,
                         const std::string& volts, const std::string& length, const std::string& circuit) {
  return {
      {4, 15, "Enter Desired PERCENT Of Voltage Drop .... :", percent},
      {5, 15, "(C)opper Or (A)luminum Conductors ........ :", material},
      {6, 15, "Enter Amperage Of Load ................... :", amps},
      {7, 15, "Enter Source Voltage ..................... :", volts},
      {8, 15, "Enter Length Of Run in Feet .............. :", length},
      {15, 23, "Enter Number Of Circuit Selection :", circuit},
  };
}

TEST(PipeWireSelectorE2e, SelectsTheWorkedExampleFromTheMainMenuAndReturnsToIt) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(MenuItemRow(kSelectorItem), 17, 35), "Pipe and Wire Selector and Costcomp");
  ASSERT_TRUE(ChooseMenuItem(tmux, kSelectorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(2, "PIPE & WIRE SELECTOR And COSTCOMP")) << tmux.Text();

  Answer(tmux, Dialog("3", "C", "100", "480", "200", "2"));

  // The list opens with the bar on 21-25; one Down puts it on 26-30 (row 12).
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(10, 28, 21) == " Ambient Temperature "; }))
      << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(11, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(tmux.WaitForBackground(12, 30, kMenuBarBackground)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(12, 27, 21), "26-30°C       79-86°F");
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(tmux.WaitForText(kStatus)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(9, 18, 43), "3 Phase 3 Wire Circuit (3 phase conductors)") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(10, 18, 21), "26-30°C       79-86°F") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 14, 48), "Three 3 Copper THW Conductors in 1 1/4 \" Conduit") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(22, 14, 45), "Three 3 Copper THHN Conductors in 1 \" Conduit") << tmux.Text();

  // CTRL-END hands the result to the cost comparator, which finds no price
  // file in the fresh working directory; any key leads to the main menu, and
  // the selector is started again from there.
  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitForRow(14, "Press any key to continue...")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(10, 15, 25), "Can't Find File: WIRE.DAT") << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  ASSERT_TRUE(ChooseMenuItem(tmux, kSelectorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(4, 60, 5) == "[   ]"; })) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("Three 3 Copper"), std::string::npos) << tmux.Text();

  // A second, out-of-range calculation: I 1 at 21-25 degrees.
  Answer(tmux, Dialog("3", "C", "1", "480", "200", "2"));
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(10, 28, 21) == " Ambient Temperature "; }))
      << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Required conductor size is out of program range.")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(24, 12, 60), "ESC for Main Menu              ENTER for Another Calculation");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("PIPE & WIRE SELECTOR"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

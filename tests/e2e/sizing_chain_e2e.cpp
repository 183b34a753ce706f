// The sizing chain of the 2023 tables in the real program: the pipe and
// wire selector's second page and result for the worked 20 A branch, then
// CTRL-END to the cost comparator, which prices the sets, the grounding
// conductor and the raceway chosen from the example prices.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/e2e_programs.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

// The number of the main menu item that reads `label`, counted from the row
// of the first item; 0 when it is not on screen.
int MenuItemOf(TmuxSession& tmux, const std::string& first_label, const std::string& label) {
  std::istringstream screen(tmux.Text());
  std::string line;
  int row = 0, first = 0;
  while (std::getline(screen, line)) {
    ++row;
    if (first == 0 && line.find(first_label) != std::string::npos) first = row;
    if (first != 0 && line.find(label) != std::string::npos) return row - first + 1;
  }
  return 0;
}

void Answer(TmuxSession& tmux, const std::vector<PromptAnswer>& answers) {
  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux, answers, &missing)) << missing << "\n" << tmux.Text();
}

TEST(SizingChainE2e, TheSelectorsSecondPageAndTheComparatorsBill) {
  TmuxSession tmux;
  const std::string import = "cd '" + tmux.WorkDir() + "' && " + QuotedProgram(Program::kPrices) + " import '" +
                             TARNVELD_EXAMPLE_PRICES + "' >/dev/null";
  ASSERT_EQ(std::system(import.c_str()), 0);
  tmux.StartCommand(TmuxSession::QuotedBinary() + " --code 2023", 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  const int item = MenuItemOf(tmux, "Box Fill and Sizing", "Pipe and Wire Selector and Costcomp");
  ASSERT_GT(item, 0) << tmux.Text();
  ASSERT_TRUE(ChooseMenuItem(tmux, item)) << tmux.Text();

  Answer(tmux, {
                   {4, 15, "Enter Desired PERCENT Of Voltage Drop .... :", "3"},
                   {5, 15, "(C)opper Or (A)luminum Conductors ........ :", "C"},
                   {6, 15, "Enter Amperage Of Load ................... :", "20"},
                   {7, 15, "Source Voltage, Line-To-Line If 3 Phase .. :", "120"},
                   {8, 15, "Enter Length Of Run in Feet .............. :", "150"},
                   {15, 23, "Enter Number Of Circuit Selection :", "1"},
               });
  // 26-30 degrees is the fifth band of the 2023 list.
  for (int row = 11; row < 15; ++row) {
    ASSERT_TRUE(tmux.WaitForBackground(row, 30, kMenuBarBackground)) << tmux.Text();
    tmux.SendKeys({"Down"});
  }
  ASSERT_TRUE(tmux.WaitForBackground(15, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});

  Answer(tmux, {
                   {4, 15, "Is The Load Continuous [Y/N] ............. :", "N"},
                   {5, 15, "Current-Carrying Conductors In Raceway (2) :", ""},
                   {6, 15, "Terminal Rating, 60 Or 75 Degrees C (60) . :", ""},
                   {7, 15, "Equipment Grounding Conductor [Y/N] ...... :", "Y"},
               });
  ASSERT_TRUE(tmux.WaitForRow(11, "Raceway")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(12, 35, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});  // EMT, the first
  ASSERT_TRUE(tmux.WaitForRow(24, "CTRL-END for costcomp")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(13, 4, 62), "Sets x Size ....... :  1 x 6 Copper               1 x 6 Copper")
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(15, 4, 59), "Raceway ........... :  1 \" EMT                    3/4 \" EMT")
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 4, 27), "OCPD .............. :  20 A") << tmux.Text();

  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitForRow(9, "Raceway Selected:")) << tmux.Text();
  Answer(tmux, {
                   {12, 42, "Qty. of Pre-bent Sweeps :", "1"},
                   {14, 42, "Qty. of Connectors .... :", "2"},
                   {16, 42, "Qty. of Couplings ..... :", "3"},
               });
  ASSERT_TRUE(tmux.WaitForRow(24, "ESC to Abort                    ENTER to Continue")) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(24, "ESC for Main Menu              ENTER for Another Calculation")) << tmux.Text();
  // 300 ft of 6 THW at $0.87, its 150 ft 6 EGC, 150 ft of 1" EMT at $1.35,
  // 2 connectors at $1.05, 3 couplings at $1.10 and a sweep at $5.50.
  EXPECT_EQ(tmux.TextAt(6, 3, 73),
            " 300 Ft         6 Copper THW Wire                    0.87          261.00") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(7, 3, 73),
            " 150 Ft         6 Copper THW EGC Wire                0.87          130.50") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(13, 3, 73),
            "                Total Material Cost                             $  604.90") << tmux.Text();

  tmux.SendKeys({"Escape"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

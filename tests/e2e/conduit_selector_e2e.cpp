// The conduit selector on the real program in a terminal: quantities recorded
// in the grid with real keys, CTRL-END from tmux, the result rows, and ESC
// back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kConduitSelectorItem = MainMenuItem("Conduit Selector");
constexpr int kWhite = 15;

class ConduitSelectorE2e : public ::testing::Test {
 protected:
  // The label of the cursor's row is shown in white: a sign the key that
  // moved the cursor has been taken.
  bool LabelLitOn(int screen_row) {
    return tmux.WaitFor([&] { return tmux.Cells().at(screen_row - 1).at(3).fg == kWhite; });
  }

  TmuxSession tmux;
};

TEST_F(ConduitSelectorE2e, RecordsQuantitiesAndNamesTheConduit) {
  tmux.Start();
  ASSERT_TRUE(ChooseMenuItem(tmux, kConduitSelectorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(24, "CTRL-END To Calculate")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(1, 31, 18), " CONDUIT SELECTOR ");
  ASSERT_TRUE(LabelLitOn(6)) << tmux.Text();

  // Three size 12 conductors of the TFN group: grid row 4, column 1.
  for (int row = 7; row <= 9; ++row) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(LabelLitOn(row)) << tmux.Text();
  }
  tmux.Type("3");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(9, 10, 1) == "3"; })) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(LabelLitOn(10)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(9, 10, 4), "3   ");

  // Typed but never recorded: it must not count.
  tmux.SendKeys({"Right"});
  tmux.Type("7");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(10, 18, 1) == "7"; })) << tmux.Text();

  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitForRow(21, "REQUIRED TRADE SIZE CONDUIT = ")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(2, 32, 16), "CONDUIT SELECTOR");
  EXPECT_EQ(tmux.TextAt(6, 2, 70),
            "       3          12        TFN,THHN,THWN        0.0117         0.0351");
  EXPECT_EQ(tmux.TextAt(7, 2, 70), std::string(70, ' '));
  EXPECT_EQ(tmux.TextAt(17, 10, 59), "Total Conductor Cross Sectional Area       =  .0351 (Sq.in)");
  EXPECT_EQ(tmux.TextAt(19, 10, 52), "Percent Conduit Fill For This Calculation  = 11.70 %");
  EXPECT_EQ(tmux.TextAt(21, 22, 35), "REQUIRED TRADE SIZE CONDUIT = 1/2 \"");
  EXPECT_EQ(tmux.TextAt(24, 9, 63), "Press ESC For Main Menu           ENTER For Another Calculation");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << "the bar starts on item 1 again\n" << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

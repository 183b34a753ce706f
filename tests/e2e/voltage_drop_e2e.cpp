// The voltage drop calculator in the real program: reached from the main
// menu with the arrow keys, one calculation typed answer by answer, the
// results read off the screen, and ESC back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kVoltageDropItem = MainMenuItem("Voltage Drop Calculator");

TEST(VoltageDropE2e, CalculatesFromTheMainMenuAndReturnsToIt) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(MenuItemRow(kVoltageDropItem), 17, 23), "Voltage Drop Calculator");
  ASSERT_TRUE(ChooseMenuItem(tmux, kVoltageDropItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("VOLTAGE DROP CALCULATOR")) << tmux.Text();

  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {
                                {4, 4, "Is The Load Single Phase?  [Y/N]:", "Y"},
                                {5, 4, "Enter Length Of Run in FEET ... :", "100"},
                                {6, 4, "Enter The Source Voltage ...... :", "120"},
                                {7, 4, "Enter Amperage of Load ........ :", "12"},
                                {8, 4, "Enter Wire Size (18 to 4/0  or  250 to 2000) :", "12"},
                                {9, 4, "Enter [C] Copper or [A] Aluminum .. :", "C"},
                            },
                            &missing))
      << missing << "\n" << tmux.Text();

  ASSERT_TRUE(tmux.WaitForText("Press ESC For Main Menu          ENTER For Another Calculation")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(14, 24, 30), "Voltage Drop  :   4.63   Volts") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 24, 30), "Volts at Load : 115.37   Volts") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(18, 24, 32), "Percent Drop  :   3.86   Percent") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(6, 60, 13), "Single Phase,");
  EXPECT_EQ(tmux.TextAt(7, 60, 11), "Copper Wire");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("VOLTAGE DROP CALCULATOR"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

// The voltage drop calculator in the real program: reached from the main
// menu with the arrow keys, one calculation typed answer by answer, the
// results read off the screen, and ESC back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_session.h"

namespace tv::e2e {
namespace {

constexpr int kFirstItemRow = 9;
constexpr int kBarColumn = 20;     // a cell inside the menu bar
constexpr int kBarBackground = 7;  // black on light grey
constexpr int kVoltageDropItem = 9;

TEST(VoltageDropE2e, CalculatesFromTheMainMenuAndReturnsToIt) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(tmux.WaitForText("ENTER To Select")) << tmux.Text();
  for (int item = 2; item <= kVoltageDropItem; ++item) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(tmux.WaitForBackground(kFirstItemRow + item - 1, kBarColumn, kBarBackground))
        << "bar on item " << item << "\n" << tmux.Text();
  }
  EXPECT_EQ(tmux.TextAt(kFirstItemRow + kVoltageDropItem - 1, 17, 23), "Voltage Drop Calculator");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("VOLTAGE DROP CALCULATOR")) << tmux.Text();

  // Each answer is typed only once its question is on the screen.
  struct Step {
    int row;
    std::string prompt;
    std::string answer;
  };
  const std::vector<Step> steps = {
      {4, "Is The Load Single Phase?  [Y/N]:", "Y"},
      {5, "Enter Length Of Run in FEET ... :", "100"},
      {6, "Enter The Source Voltage ...... :", "120"},
      {7, "Enter Amperage of Load ........ :", "12"},
      {8, "Enter Wire Size (18 to 4/0  or  250 to 2000) :", "12"},
      {9, "Enter [C] Copper or [A] Aluminum .. :", "C"},
  };
  for (const Step& step : steps) {
    const int width = static_cast<int>(step.prompt.size());
    ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(step.row, 4, width) == step.prompt; }))
        << step.prompt << "\n" << tmux.Text();
    tmux.Type(step.answer);
    tmux.SendKeys({"Enter"});
  }

  ASSERT_TRUE(tmux.WaitForText("Press ESC For Main Menu          ENTER For Another Calculation")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(14, 24, 30), "Voltage Drop  :   4.63   Volts") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 24, 30), "Volts at Load : 115.37   Volts") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(18, 24, 32), "Percent Drop  :   3.86   Percent") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(6, 60, 13), "Single Phase,");
  EXPECT_EQ(tmux.TextAt(7, 60, 11), "Copper Wire");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("MAIN MENU")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(kFirstItemRow, kBarColumn, kBarBackground)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("VOLTAGE DROP CALCULATOR"), std::string::npos) << tmux.Text();

  // Leave through the last item (Up from item 1 wraps to it).
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(tmux.WaitForBackground(kFirstItemRow + 9, kBarColumn, kBarBackground));
  tmux.SendKeys({"Enter"});
  EXPECT_EQ(tmux.WaitForExit(), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

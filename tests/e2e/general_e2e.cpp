// The general calculator in the real program: a cost to operate and an Ohm's
// law calculation from the main menu, and the way back to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kGeneralItem = MainMenuItem("General Calculations");
constexpr int kBarCol = 30;
constexpr int kCostRow = 12, kOhmsRow = 13, kReturnRow = 14;  // the general menu's items

bool WaitForBar(TmuxSession& tmux, int row) { return tmux.WaitForBackground(row, kBarCol, kMenuBarBackground); }

// Ohm's law fields have no prompt of their own: each answer is typed once its
// empty field stands after its label.
bool AnswerOhmsField(TmuxSession& tmux, int row, const std::string& answer) {
  if (!tmux.WaitFor([&] { return tmux.TextAt(row, 47, 7) == "[     ]"; })) return false;
  tmux.Type(answer);
  tmux.SendKeys({"Enter"});
  return true;
}

TEST(GeneralE2e, CostToOperateThenOhmsLaw) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(ChooseMenuItem(tmux, kGeneralItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("GENERAL CALCULATIONS")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, kCostRow)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("COST TO OPERATE")) << tmux.Text();

  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {
                                {5, 20, "Enter Power Of Load in Watts .. :", "100"},
                                {7, 20, "Enter Daily Use in Hours ...... :", "8"},
                                {9, 20, "Enter Number of Days .......... :", "30"},
                                {11, 20, "Enter Price/KwH ............. : $", ".1"},
                            },
                            &missing))
      << missing << "\n" << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Press ESC For Menu          ENTER For Another Calculation")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 23, 30), "The Cost To Operate 100  Watts");
  EXPECT_EQ(tmux.TextAt(17, 22, 30), " 8  Hours Per Day For 30  Days");
  EXPECT_EQ(tmux.TextAt(18, 23, 35), "At $0.10 /kwh Will Be  ...    $2.40");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("General Calculation Menu")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, kCostRow)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForBar(tmux, kOhmsRow)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("OHM'S LAW CALCS")) << tmux.Text();

  // Power and voltage: current and resistance are computed, not asked.
  ASSERT_TRUE(AnswerOhmsField(tmux, 12, "100")) << tmux.Text();
  ASSERT_TRUE(AnswerOhmsField(tmux, 13, "120")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Press ESC For Menu          ENTER For Another Calculation")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(12, 26, 28), "POWER (watts)     =   100.00");
  EXPECT_EQ(tmux.TextAt(13, 26, 28), "VOLTAGE (volts)   =   120.00");
  EXPECT_EQ(tmux.TextAt(14, 26, 28), "CURRENT (amps)    =     0.83");
  EXPECT_EQ(tmux.TextAt(15, 26, 28), "RESISTANCE (ohms) =   144.00");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("General Calculation Menu")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, kCostRow)) << tmux.Text();
  tmux.SendKeys({"Up"});  // wraps to "Return To Main Menu"
  ASSERT_TRUE(WaitForBar(tmux, kReturnRow)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("GENERAL CALCULATIONS"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

// The motor calculations in the real program: reached from the main menu,
// all three functions marked, the nameplate answered pop-up by pop-up, the
// result lines read off the screen, ESC to the function list and its last
// item back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kMotorItem = MainMenuItem("Motor Calculations");
constexpr int kFunctionRow = 10;  // the function list's item 1
constexpr int kBarCol = 30;       // a cell inside the bars of the list and the menus

::testing::AssertionResult BarOn(TmuxSession& tmux, int row) {
  if (tmux.WaitForBackground(row, kBarCol, kMenuBarBackground)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no bar on row " << row << "\n" << tmux.Text();
}

::testing::AssertionResult Shows(TmuxSession& tmux, int row, int col, const std::string& text) {
  const int width = static_cast<int>(text.size());
  if (tmux.WaitFor([&] { return tmux.TextAt(row, col, width) == text; })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << text << "\" at " << row << "," << col << "\n" << tmux.Text();
}

TEST(MotorCalculationsE2e, SizesATenHorsepowerMotorFromTheMainMenuAndReturnsToIt) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(MenuItemRow(kMotorItem), 17, 18), "Motor Calculations");
  ASSERT_TRUE(ChooseMenuItem(tmux, kMotorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Mark All Functions To Be Performed For This Motor.")) << tmux.Text();

  // Mark the three functions; ENTER on the third.
  for (int row = kFunctionRow; row < kFunctionRow + 3; ++row) {
    ASSERT_TRUE(BarOn(tmux, row));
    tmux.SendKeys({"Space"});
    ASSERT_TRUE(Shows(tmux, row, 23, ">"));
    if (row < kFunctionRow + 2) tmux.SendKeys({"Down"});
  }
  tmux.SendKeys({"Enter"});

  // 230 V from the one-row list.
  ASSERT_TRUE(Shows(tmux, 4, 27, "[ Motor Nameplate Data ]"));
  ASSERT_TRUE(Shows(tmux, 8, 35, " 110 "));
  for (const char* volts : {" 115 ", " 120 ", " 220 ", " 230 "}) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(Shows(tmux, 8, 35, volts));
  }
  tmux.SendKeys({"Enter"});

  // 10 HP: Up from the first item wraps to the last.
  ASSERT_TRUE(Shows(tmux, 6, 34, "Select HP"));
  ASSERT_TRUE(BarOn(tmux, 8));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(tmux, 19));
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(Shows(tmux, 8, 62, "[     ]"));
  tmux.Type("48");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux, 10, 29, "[    ]"));
  tmux.Type("1.15");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(Shows(tmux, 10, 57, "[  ]"));
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(Shows(tmux, 12, 28, "No Code Letter"));
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(Shows(tmux, 12, 60, "[  ]"));
  tmux.Type("85");
  tmux.SendKeys({"Enter"});

  // A time delay fuse from the device menu.
  ASSERT_TRUE(Shows(tmux, 6, 30, "Select Overcurrent Type"));
  ASSERT_TRUE(BarOn(tmux, 8));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(tmux, 9));
  tmux.SendKeys({"Enter"});

  ASSERT_TRUE(tmux.WaitForRow(24, "Press ESC for Menu")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(8, 13, 56), "PHASE: 1       VOLTS: 230       HP: 10      FLA:  48    ") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(12, 13, 50), "CODE LETTER:  No Code Letter       PERCENT PF:  85") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(15, 7, 62), "CONDUCTOR: 50 Amps x 1.18 x 125 % =  73.75 Amps:   # 4 Cu. THW") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 60, 10), "6 Cu. THHN") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(18, 7, 54), "TIME DELAY FUSE: 50 Amps x 1.18 x 175 % =  103.25 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(19, 32, 29), "Next Standard Size = 110 Amps") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 7, 44), "OVERLOAD:  48 Amps x 125 % =  60.00 Amperes.") << tmux.Text();

  // ESC: the function list again, without marks; its last item leaves.
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Mark All Functions To Be Performed For This Motor.")) << tmux.Text();
  ASSERT_TRUE(BarOn(tmux, kFunctionRow));
  for (int row = kFunctionRow; row < kFunctionRow + 4; ++row) EXPECT_EQ(tmux.TextAt(row, 23, 1), " ");
  for (int row = kFunctionRow + 1; row < kFunctionRow + 4; ++row) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(BarOn(tmux, row));
  }
  EXPECT_EQ(tmux.TextAt(kFunctionRow + 3, 24, 21), "  Return to Main Menu");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("MOTOR CALCS"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

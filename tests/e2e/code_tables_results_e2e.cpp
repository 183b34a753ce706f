// Results of the 2023 tables in the real program, started with --code 2023:
// the pipe and wire selector's 148 A run (1/0 for both types, in EMT) and
// the device box fill's worked case (a strap counting two allowances).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kBoxItem = MainMenuItem("Box Fill and Sizing");
constexpr int kSelectorItem = MainMenuItem("Pipe and Wire Selector and Costcomp");

void Start2023(TmuxSession& tmux) {
  tmux.StartCommand(TmuxSession::QuotedBinary() + " --code 2023", 80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  ASSERT_EQ(tmux.TextAt(2, 71, 8), "NEC 2023") << tmux.Text();
}

TEST(CodeTablesResultsE2e, PipeAndWireSelectorSizesFromThe2023Tables) {
  TmuxSession tmux;
  Start2023(tmux);
  ASSERT_TRUE(ChooseMenuItem(tmux, kSelectorItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(2, "PIPE & WIRE SELECTOR And COSTCOMP")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(2, 71, 8), "NEC 2023") << tmux.Text();

  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {{4, 15, "Enter Desired PERCENT Of Voltage Drop .... :", "3"},
                             {5, 15, "(C)opper Or (A)luminum Conductors ........ :", "C"},
                             {6, 15, "Enter Amperage Of Load ................... :", "148"},
                             {7, 15, "Source Voltage, Line-To-Line If 3 Phase .. :", "480"},
                             {8, 15, "Enter Length Of Run in Feet .............. :", "10"},
                             {15, 23, "Enter Number Of Circuit Selection :", "1"}},
                            &missing))
      << missing << "\n" << tmux.Text();

  // Sixteen bands, the first "10 C or less"; the fifth is 26-30 C.
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(10, 28, 21) == " Ambient Temperature "; })) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(11, 30, kMenuBarBackground)) << tmux.Text();
  for (int row = 12; row <= 15; ++row) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(tmux.WaitForBackground(row, 30, kMenuBarBackground)) << tmux.Text();
  }
  EXPECT_EQ(tmux.TextAt(15, 27, 21), "26-30°C       78-86°F") << tmux.Text();
  tmux.SendKeys({"Enter"});

  // The sizing chain's page: not continuous, the defaults kept, an EGC, EMT.
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {{4, 15, "Is The Load Continuous [Y/N] ............. :", "N"},
                             {5, 15, "Current-Carrying Conductors In Raceway (2) :", ""},
                             {6, 15, "Terminal Rating, 60 Or 75 Degrees C (75) . :", ""},
                             {7, 15, "Equipment Grounding Conductor [Y/N] ...... :", "Y"}},
                            &missing))
      << missing << "\n" << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(12, 35, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("ESC for main menu     ENTER for another calculation    CTRL-END for costcomp"))
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(13, 4, 64), "Sets x Size ....... :  1 x 1/0 Copper             1 x 1/0 Copper") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(15, 4, 61), "Raceway ........... :  1 1/4 \" EMT                1 1/4 \" EMT") << tmux.Text();
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0);
}

struct FieldAnswer {
  int row, col;  // where the field's "[" stands
  int width;
  std::string answer;
};

TEST(CodeTablesResultsE2e, DeviceBoxFillCountsTwoAllowancesAStrap) {
  TmuxSession tmux;
  Start2023(tmux);
  ASSERT_TRUE(ChooseMenuItem(tmux, kBoxItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("BOX CALCULATIONS")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForBackground(13, 30, kMenuBarBackground)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("DEVICE BOX FILL CALCULATIONS")) << tmux.Text();

  // Four # 12, two straps, hickeys, clamps, grounding and isolated ground.
  const std::vector<FieldAnswer> answers = {
      {6, 23, 2, ""},  {7, 23, 2, ""},  {8, 23, 2, ""},  {9, 23, 2, "4"},  {10, 23, 2, ""},
      {11, 23, 2, ""}, {12, 23, 2, ""}, {7, 75, 1, "2"}, {8, 75, 1, "Y"}, {9, 75, 1, "Y"},
      {10, 75, 1, "N"}, {11, 75, 1, "Y"}, {12, 75, 1, "Y"}};
  for (const FieldAnswer& f : answers) {
    const std::string empty = "[" + std::string(std::size_t(f.width), ' ') + "]";
    ASSERT_TRUE(tmux.WaitFor([&] { return tmux.TextAt(f.row, f.col, f.width + 2) == empty; }))
        << "field at row " << f.row << ", column " << f.col << "\n" << tmux.Text();
    tmux.Type(f.answer);
    tmux.SendKeys({"Enter"});
  }
  ASSERT_TRUE(tmux.WaitForText("ESC for menu     ENTER for another calculation     SPACE-BAR to view boxes"))
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 7, 67), "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :  9.00");
  EXPECT_EQ(tmux.TextAt(17, 7, 67), "Cubic Inch Volume Required for All Device Straps .......... :  9.00");
  EXPECT_EQ(tmux.TextAt(21, 7, 67), "Minimum Cubic Inch Capacity of Device Box To Be Used ...... : 27.00");
  EXPECT_EQ(tmux.TextAt(2, 71, 8), "NEC 2023") << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

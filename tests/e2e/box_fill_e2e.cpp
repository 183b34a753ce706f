// The box calculator in the real program: a device box fill from the main
// menu, the box table over its result and back, then a straight pull, and
// the way back to the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kBoxItem = MainMenuItem("Box Fill and Sizing");
constexpr int kBarCol = 30;  // a cell inside every bar of these menus

struct FieldAnswer {
  int row, col;  // where the field's "[" stands
  int width;
  std::string answer;
};

// The fields of this calculator have no prompt of their own: each answer is
// typed once its empty field is on the screen.
bool AnswerFields(TmuxSession& tmux, const std::vector<FieldAnswer>& answers, std::string* missing) {
  for (const FieldAnswer& f : answers) {
    const std::string empty = "[" + std::string(std::size_t(f.width), ' ') + "]";
    if (!tmux.WaitFor([&] { return tmux.TextAt(f.row, f.col, f.width + 2) == empty; })) {
      *missing = "field at row " + std::to_string(f.row) + ", column " + std::to_string(f.col);
      return false;
    }
    tmux.Type(f.answer);
    tmux.SendKeys({"Enter"});
  }
  return true;
}

bool WaitForBar(TmuxSession& tmux, int row) { return tmux.WaitForBackground(row, kBarCol, kMenuBarBackground); }

TEST(BoxFillE2e, DeviceBoxFillWithTheBoxTableThenAStraightPull) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(ChooseMenuItem(tmux, kBoxItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("BOX CALCULATIONS")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, 13)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("DEVICE BOX FILL CALCULATIONS")) << tmux.Text();

  // Two # 14 and one # 12 with one strap and every question answered no.
  std::string missing;
  ASSERT_TRUE(AnswerFields(tmux,
                           {{6, 23, 2, ""}, {7, 23, 2, ""}, {8, 23, 2, "2"}, {9, 23, 2, "1"},
                            {10, 23, 2, ""}, {11, 23, 2, ""}, {12, 23, 2, ""},
                            {7, 75, 1, "1"}, {8, 75, 1, ""}, {9, 75, 1, "n"}, {10, 75, 1, ""},
                            {11, 75, 1, ""}, {12, 75, 1, ""}},
                           &missing))
      << missing << "\n" << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("ESC for menu     ENTER for another calculation     SPACE-BAR to view boxes"))
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(16, 7, 67), "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :  6.25");
  EXPECT_EQ(tmux.TextAt(17, 7, 67), "Cubic Inch Volume Required for All Device Straps .......... :  2.25");
  EXPECT_EQ(tmux.TextAt(21, 7, 67), "Minimum Cubic Inch Capacity of Device Box To Be Used ...... :  8.50");
  const std::vector<std::string> result = tmux.Lines();

  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("DEVICE BOX SELECTION")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Press any key to return")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(11, 4, 74),
            "4 x 2 1/8 Round or Oct.    21.5          3 x 2 x 3 1/2 Device         18.0");
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitForText("SPACE-BAR to view boxes")) << tmux.Text();
  EXPECT_EQ(tmux.Lines(), result) << tmux.Text();

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Selections:")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, 13)) << tmux.Text();
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(WaitForBar(tmux, 14)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("JUNCTION, PULL BOX CALCULATIONS")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, 13)) << tmux.Text();  // "   Straight Pull   "
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Select Largest Conduit in one end of the box.")) << tmux.Text();
  constexpr int kListBarCol = 36;
  ASSERT_TRUE(tmux.WaitForBackground(7, kListBarCol, kMenuBarBackground)) << tmux.Text();
  for (int row = 8; row <= 12; ++row) {  // down to "2"
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(tmux.WaitForBackground(row, kListBarCol, kMenuBarBackground)) << tmux.Text();
  }
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(19, "Minimum Box Length = 16 inches.")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Press ESC For Menu          ENTER For Another Calculation")) << tmux.Text();

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("Selections:")) << tmux.Text();
  ASSERT_TRUE(WaitForBar(tmux, 13)) << tmux.Text();
  tmux.SendKeys({"Up"});  // wraps to "Quit - Return to Main Menu"
  ASSERT_TRUE(WaitForBar(tmux, 16)) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("BOX CALCULATIONS"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

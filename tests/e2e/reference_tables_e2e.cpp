// The reference tables in the real program: reached from the main menu, one
// single-page table left with an arrow key, the kilowatt pages turned both
// ways, ESC to the table menu and its last item back to the main menu.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kReferenceItem = MainMenuItem("Reference Tables");
constexpr int kTableMenuRow = 12;  // the table menu's item 1
constexpr int kBarCol = 30;

::testing::AssertionResult TableBarOn(TmuxSession& tmux, int item) {
  const int row = kTableMenuRow + item - 1;
  if (tmux.WaitForText("TABLE SELECTION MENU") && tmux.WaitForBackground(row, kBarCol, kMenuBarBackground)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "no bar on table item " << item << "\n" << tmux.Text();
}

TEST(ReferenceTablesE2e, TurnsTheKilowattPagesFromTheMainMenuAndReturnsToIt) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(MenuItemRow(kReferenceItem), 17, 16), "Reference Tables");
  ASSERT_TRUE(ChooseMenuItem(tmux, kReferenceItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(2, "QUICK REFERENCE TABLES")) << tmux.Text();
  ASSERT_TRUE(TableBarOn(tmux, 1));

  // The cover table; an arrow key leaves it like any other key.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(2, "MINIMUM COVER REQUIREMENTS")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(10, 17, 45), "Direct Buried Cable ...................... 24") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(24, 29, 22), "Press any key for menu");
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(tmux.WaitForRow(2, "QUICK REFERENCE TABLES")) << tmux.Text();
  ASSERT_TRUE(TableBarOn(tmux, 1));

  for (int item = 2; item <= 4; ++item) {
    tmux.SendKeys({"Down"});
    ASSERT_TRUE(TableBarOn(tmux, item));
  }
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForText("Page 1 of 2")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(2, 31, 18), "KW TO AMPERE TABLE");
  EXPECT_EQ(tmux.TextAt(6, 34, 12), "Single Phase");
  EXPECT_EQ(tmux.TextAt(21, 4, 71), "100            833.4            480.8            416.7            361.1")
      << tmux.Text();

  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Page 2 of 2")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(6, 34, 12), " Three Phase");
  EXPECT_EQ(tmux.TextAt(8, 2, 78), std::string(8, ' ') + "KW" + std::string(15, ' ') + "208v" +
                                        std::string(16, ' ') + "240v" + std::string(16, ' ') + "480v" +
                                        std::string(9, ' '))
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(20, 10, 60), "100            278.0               240.9               120.5")
      << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 2, 78), std::string(78, ' ')) << tmux.Text();

  // Other keys leave the page as it is; SPACE turns back.
  tmux.SendKeys({"Enter"});
  tmux.SendKeys({"Space"});
  ASSERT_TRUE(tmux.WaitForText("Page 1 of 2")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(6, 34, 12), "Single Phase");
  EXPECT_EQ(tmux.TextAt(8, 71, 4), "277v");
  EXPECT_EQ(tmux.TextAt(21, 4, 3), "100");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForRow(2, "QUICK REFERENCE TABLES")) << tmux.Text();
  ASSERT_TRUE(TableBarOn(tmux, 1));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(TableBarOn(tmux, 5));
  EXPECT_EQ(tmux.TextAt(kTableMenuRow + 4, 22, 19), "Return To Main Menu");
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("QUICK REFERENCE TABLES"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

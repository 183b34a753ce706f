// The lighting calculator in the real program: reached from the main menu,
// one room with a built-in luminaire, the count read off the screen, another
// luminaire for the same room after ENTER, and ESC back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kLightingItem = MainMenuItem("Lighting Calculations (Zonal Cavity Method)");
constexpr const char* kStatus = "Press ESC for Main Menu          ENTER For Another Calculation";

TEST(LightingE2e, CountsFixturesKeepsTheRoomForAnotherFixtureAndReturns) {
  TmuxSession tmux;
  tmux.Start(80, 25);
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(MenuItemRow(kLightingItem), 17, 43), "Lighting Calculations (Zonal Cavity Method)");
  ASSERT_TRUE(ChooseMenuItem(tmux, kLightingItem)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("ZONAL CAVITY METHOD")) << tmux.Text();

  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {
                                {6, 5, "Room Length:", "20"},
                                {7, 5, "Room Width :", "30"},
                                {8, 5, "Ceiling Ht.:", "10"},
                                {9, 5, "Fixture Ht.:", "10"},
                                {10, 5, "Work Height:", "2.5"},
                                {11, 5, "FC Level   :", "50"},
                                {13, 5, "% Clg. Refl.:", "80"},
                                {14, 5, "% Wall Refl.:", "50"},
                                {15, 5, "% Fl. Refl. :", "20"},
                                {17, 5, "Maint. Factor", ".8"},
                                {7, 55, "(1) Use Built-in", "1"},
                                {9, 55, "(2) Fluorescent", "2"},
                                {15, 55, "(5) 2 Lamp F96", "3"},  // the four-lamp 2 x 4 lay-in
                            },
                            &missing))
      << missing << "\n" << tmux.Text();

  ASSERT_TRUE(tmux.WaitForText(kStatus)) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(7, 27, 22), "Sq. Footage =      600");
  EXPECT_EQ(tmux.TextAt(10, 27, 23), "Clg. Eff. Reflect = .80");
  EXPECT_EQ(tmux.TextAt(12, 27, 22), "Rm. Cvty Ratio =   3.1");
  EXPECT_EQ(tmux.TextAt(15, 27, 23), "Fl. Eff. Reflect =  .19");
  EXPECT_EQ(tmux.TextAt(10, 57, 8), "CU = .42");
  EXPECT_EQ(tmux.TextAt(21, 3, 67), "         The Required Number Of 4 Lamp 2x4 Lay-In Fixtures Is ... 8");

  // ENTER asks for another fixture only; the room stays.
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(AnswerPrompts(tmux,
                            {
                                {7, 55, "(1) Use Built-in", "1"},
                                {11, 55, "(3) HID", "3"},
                                {10, 55, "(3) 400 Watt Mtl Halide", "1"},  // 400 W high-pressure sodium
                            },
                            &missing))
      << missing << "\n" << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("400 Watt H.P.S. Fixtures Is ... 1")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(8, 57, 8), "CU = .67");
  EXPECT_EQ(tmux.TextAt(6, 5, 16), "Room Length:  20");
  EXPECT_EQ(tmux.TextAt(12, 27, 22), "Rm. Cvty Ratio =   3.1");

  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  EXPECT_EQ(tmux.Text().find("ZONAL CAVITY METHOD"), std::string::npos) << tmux.Text();
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

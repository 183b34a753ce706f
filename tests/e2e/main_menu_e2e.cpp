// The real program in a terminal: the main menu as painted, the bar moved by
// arrow keys, keys without effect, a calculation through the voltage drop
// calculator, and quitting with the last item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {

constexpr int kBarColumn = kMenuBarColumn;
constexpr int kBarBackground = kMenuBarBackground;

const std::vector<std::string> kItems = {
    "Box Fill and Sizing",
    "Conduit Selector",
    "General Calculations",
    "Lighting Calculations (Zonal Cavity Method)",
    "Motor Calculations",
    "Pipe and Wire Selector and Costcomp",
    "Reference Tables",
    "Setup - Color and Database Prices",
    "Voltage Drop Calculator",
    "Quit Tarnveld",
};

constexpr int ItemRow(int item) { return MenuItemRow(item); }

class MainMenuE2e : public ::testing::Test {
 protected:
  void StartAtMainMenu(int width = 80, int height = 25) {
    tmux.Start(width, height);
    ASSERT_TRUE(tmux.WaitForText("ENTER To Select")) << tmux.Text();
    ASSERT_TRUE(BarOn(1)) << tmux.Text();
  }

  bool BarOn(int item) { return WaitForMenuBar(tmux, item); }

  // Only `item` carries the bar.
  void ExpectBarOnlyOn(int item) {
    const auto cells = tmux.Cells();
    for (int i = 1; i <= kMainMenuItemCount; ++i) {
      EXPECT_EQ(cells.at(ItemRow(i) - 1).at(kBarColumn - 1).bg == kBarBackground, i == item) << "item " << i;
    }
  }

  void QuitFromItem1() {
    tmux.SendKeys({"Up"});
    ASSERT_TRUE(BarOn(kQuitItem)) << "Up from item 1 wraps to Quit, the last item";
    tmux.SendKeys({"Enter"});
  }

  TmuxSession tmux;
};

TEST_F(MainMenuE2e, PaintsTheMenuMovesTheBarAndQuitsWithStatusZero) {
  StartAtMainMenu();
  EXPECT_EQ(tmux.TextAt(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  EXPECT_EQ(tmux.TextAt(7, 32, 11), "MAIN MENU  ");
  for (int i = 1; i <= static_cast<int>(kItems.size()); ++i) {
    const std::string& item = kItems[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(tmux.TextAt(ItemRow(i), 17, static_cast<int>(item.size())), item);
  }
  EXPECT_EQ(tmux.TextAt(24, 9, 63), "Press ARROW keys To Move Selection Bar          ENTER To Select");
  EXPECT_EQ(tmux.TextAt(1, 1, 3), "╔══");
  EXPECT_EQ(tmux.TextAt(25, 78, 3), "══╝");
  EXPECT_EQ(tmux.TextAt(6, 14, 2), "╓─");
  ExpectBarOnlyOn(1);

  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(2));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(3));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(2));
  ExpectBarOnlyOn(2);

  // CTRL-END and ESC only sound the refusal tune: the next Down moves the
  // bar by exactly one item and nothing else on the screen has changed.
  const std::string before = tmux.Text();
  tmux.SendKeys({"C-End"});
  tmux.SendKeys({"Escape"});
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(3)) << tmux.Text();
  ExpectBarOnlyOn(3);
  EXPECT_EQ(tmux.Text(), before);

  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(2));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(1));
  QuitFromItem1();
  EXPECT_EQ(tmux.WaitForExit(), 0) << tmux.Text();

  // The menu stays in the terminal, which is otherwise given back.
  const std::string after = tmux.Text();
  EXPECT_NE(after.find("TARNVELD ELECTRICAL CALCULATOR"), std::string::npos) << after;
  EXPECT_NE(after.find("MAIN MENU"), std::string::npos) << after;
  for (const std::string& item : kItems) EXPECT_NE(after.find(item), std::string::npos) << item;
  EXPECT_EQ(tmux.Format("#{alternate_on}"), "0");
  EXPECT_EQ(tmux.Format("#{cursor_flag}"), "1");
  EXPECT_EQ(tmux.Format("#{keypad_cursor_flag}"), "0");
}

// The refusal tune is three tones; the terminal hears one bell for it, and
// none for a key the menu takes.
TEST_F(MainMenuE2e, RefusedKeyRingsTheBellOnce) {
  StartAtMainMenu();
  tmux.StartOutputLog();
  const auto bells = [&] {
    const std::string log = tmux.OutputLog();
    return std::count(log.begin(), log.end(), '\a');
  };
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitFor([&] { return bells() > 0; }));
  tmux.SendKeys({"Down"});
  ASSERT_TRUE(BarOn(2));
  EXPECT_EQ(bells(), 1);
  tmux.SendKeys({"C-End"});
  ASSERT_TRUE(tmux.WaitFor([&] { return bells() > 1; }));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(1));
  EXPECT_EQ(bells(), 2);
}

TEST_F(MainMenuE2e, SettingsFileColoursTheMenu) {
  tmux.WriteFile("tarnveld.ini", "14,1\r\n");
  StartAtMainMenu();
  const auto cells = tmux.Cells();
  // Yellow on blue: DOS 14 is the terminal's bright yellow (11), DOS 1 blue (4).
  const PaneCell item = cells.at(ItemRow(2) - 1).at(kBarColumn - 1);
  EXPECT_EQ(item.bg, 4);
  EXPECT_EQ(item.fg, 11);
  const PaneCell title = cells.at(1).at(30);
  EXPECT_EQ(title.bg, 4);
  EXPECT_EQ(title.fg, 15);
  QuitFromItem1();
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

// A field ignores CTRL-END and ESC (its first character is 0 or not one it
// takes), keeps answering, and a whole calculation runs through to the result.
TEST_F(MainMenuE2e, VoltageDropFieldIgnoresCtrlEndAndEscape) {
  StartAtMainMenu();
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(10));
  tmux.SendKeys({"Up"});
  ASSERT_TRUE(BarOn(9));
  tmux.SendKeys({"Enter"});
  const std::string prompt = "Is The Load Single Phase?";
  // The calculator is built: a menu that does not dispatch to it fails here.
  ASSERT_TRUE(tmux.WaitForText(prompt)) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("VOLTAGE DROP CALCULATOR"));

  const std::vector<std::string> before = tmux.Lines();
  int prompt_row = 0;
  for (std::size_t r = 0; r < before.size(); ++r) {
    if (before[r].find(prompt) != std::string::npos) prompt_row = static_cast<int>(r) + 1;
  }
  ASSERT_GT(prompt_row, 0);
  tmux.SendKeys({"C-End"});
  tmux.SendKeys({"Escape"});
  tmux.Type("Y");
  ASSERT_TRUE(tmux.WaitFor([&] { return tmux.Row(prompt_row) != before[prompt_row - 1]; })) << tmux.Text();
  const std::vector<std::string> after = tmux.Lines();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t r = 0; r < before.size(); ++r) {
    if (static_cast<int>(r) + 1 != prompt_row) {
      EXPECT_EQ(after[r], before[r]) << "row " << r + 1;
    }
  }
  // The field holds the Y alone: the two keys before it left nothing.
  const std::string& was = before[prompt_row - 1];
  const std::string& is = after[prompt_row - 1];
  ASSERT_EQ(is.size(), was.size()) << is;
  std::string changes;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (is[i] != was[i]) changes += std::string(1, was[i]) + "->" + is[i] + " ";
  }
  EXPECT_EQ(changes, " ->Y ") << was << "\n" << is;

  struct Step {
    std::string answer;
    std::string next;
  };
  const std::vector<Step> steps = {
      {"", "Enter Length Of Run"},      {"100", "Enter The Source Voltage"}, {"120", "Enter Amperage of Load"},
      {"20", "Enter Wire Size"},        {"12", "Copper or [A] Aluminum"},    {"C", "Voltage Drop  :"},
  };
  for (const Step& step : steps) {
    if (!step.answer.empty()) tmux.Type(step.answer);
    tmux.SendKeys({"Enter"});
    ASSERT_TRUE(tmux.WaitForText(step.next)) << "after '" << step.answer << "':\n" << tmux.Text();
  }
  // 100 feet, 20 A on 12 copper (1.93 ohms per 1000 feet), out and back.
  EXPECT_TRUE(tmux.WaitForText("Voltage Drop  :   7.72")) << tmux.Text();
  ASSERT_TRUE(tmux.WaitForText("Press ESC For Main Menu"));
  tmux.SendKeys({"Escape"});
  ASSERT_TRUE(tmux.WaitForText("ENTER To Select"));
  ASSERT_TRUE(BarOn(1)) << "back on the menu, the bar starts on item 1";
  QuitFromItem1();
  EXPECT_EQ(tmux.WaitForExit(), 0);
}

}  // namespace
}  // namespace tv::e2e

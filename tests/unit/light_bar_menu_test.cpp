#include "ui/light_bar_menu.h"

#include "support/app_fixture.h"

namespace tv {
namespace {

using testing::AppTest;

const std::vector<RecordedTone> kErrorTune = {{1000, 1}, {1500, 1}, {600, 1}};

class LightBar : public AppTest {
 protected:
  // Runs a three-item menu at (5, 23) and returns the chosen item.
  int RunMenu(std::vector<std::string> items = {"Setup Menu", "   Color Defaults   ",
                                                "   Modify Database Prices   ", "   Quit to Main Menu   "}) {
    return LightBarMenu(app, 5, 23, 1, 7, 7, 0, static_cast<int>(items.size()) - 1, items);
  }
  int BarRow() {
    for (int row = 1; row <= 25; ++row)
      if (AttrAt(row, 24) == kHighlightAttr) return row;
    return 0;
  }
};

TEST_F(LightBar, ArrowsAndCapitalLettersMoveTheBarWithWrapAround) {
  struct Case {
    std::string name;
    std::vector<KeyPress> keys;
    int chosen;
  };
  const KeyPress up = KeyPress::Extended(key::kUp), down = KeyPress::Extended(key::kDown);
  const Case cases[] = {
      {"enter at once", {}, 1},
      {"down", {down}, 2},
      {"up from item 1 wraps to the last", {up}, 3},
      {"down from the last wraps to item 1", {down, down, down}, 1},
      {"P is down", {KeyPress::Char('P')}, 2},
      {"H is up", {KeyPress::Char('H')}, 3},
  };
  for (const Case& c : cases) {
    HeadlessConsole fresh;
    App a(fresh.console());
    for (const KeyPress& k : c.keys) fresh.keyboard().Push(k);
    fresh.Enter();
    std::vector<std::string> items = {"", "one", "two", "three"};
    EXPECT_EQ(LightBarMenu(a, 5, 23, 1, 7, 7, 0, 3, items), c.chosen) << c.name;
    EXPECT_TRUE(fresh.speaker().tones.empty()) << c.name;
  }
}

TEST_F(LightBar, OtherKeysPlayTheRefusalTuneAndLeaveTheBar) {
  keys().Esc().Press('h').Press('p').Extended(key::kHome).Extended(key::kEnd).Press('5').Press(' ');
  EXPECT_FALSE(testing::RunsToReturn([&] { RunMenu(); }));
  EXPECT_EQ(BarRow(), 8);
  std::vector<RecordedTone> expected;
  for (int i = 0; i < 7; ++i) expected.insert(expected.end(), kErrorTune.begin(), kErrorTune.end());
  EXPECT_EQ(tones(), expected);
}

TEST_F(LightBar, SetupMenuGeometry) {
  keys().Extended(key::kDown);
  EXPECT_FALSE(testing::RunsToReturn([&] { RunMenu(); }));
  EXPECT_EQ(Rows(5, 11),
            "                      ╔════════════════════════════════╗\n"
            "                      ║           Setup Menu           ║\n"
            "                      ╠════════════════════════════════╣\n"
            "                      ║     Color Defaults             ║\n"
            "                      ║     Modify Database Prices     ║\n"
            "                      ║     Quit to Main Menu          ║\n"
            "                      ╚════════════════════════════════╝\n");
  EXPECT_EQ(BarRow(), 9);
  EXPECT_EQ(AttrAt(9, 24), kHighlightAttr);
  EXPECT_EQ(AttrAt(9, 55), kHighlightAttr) << "the bar fills the whole inner width";
  EXPECT_EQ(AttrAt(9, 56), 7);
}

TEST_F(LightBar, MenuWithoutTitleStartsItsItemsBelowTheTopLine) {
  keys().Enter();
  std::vector<std::string> items = {"", "alpha", "be"};
  LightBarMenu(app, 3, 10, 1, 7, 7, 0, 2, items);
  EXPECT_EQ(Rows(3, 6),
            "         ╔═════════╗\n"
            "         ║  alpha  ║\n"
            "         ║  be     ║\n"
            "         ╚═════════╝\n");
}

TEST_F(LightBar, ALongTitleWidensTheBox) {
  keys().Enter();
  std::vector<std::string> items = {"A Very Long Title", "x"};
  LightBarMenu(app, 1, 1, 1, 7, 7, 0, 1, items);
  EXPECT_EQ(Text(1, 23, 1), "╗") << "width = title length + 3 = 20, right = 1 + 20 + 2";
}

TEST_F(LightBar, CursorAndColoursAreAsBeforeTheCall) {
  screen().SetColours(3, 2);
  screen().Locate(20, 5);
  keys().Extended(key::kDown).Enter();
  RunMenu();
  EXPECT_EQ(screen().Attr(), MakeAttr(3, 2));
  EXPECT_EQ(screen().Row(), 20);
  EXPECT_EQ(screen().Col(), 5);
}

TEST_F(LightBar, AListWithoutItemsChoosesNothingAndReadsNoKey) {
  for (const std::vector<std::string>& items : {std::vector<std::string>{}, std::vector<std::string>{"Title"}}) {
    EXPECT_EQ(LightBarMenu(app, 5, 23, 1, 7, 7, 0, 3, items), 0);
  }
}

TEST_F(LightBar, DrawDividerStylesAndEnds) {
  DrawDivider(app, 2, 5, 2, 10, 1, 7, 0);
  EXPECT_EQ(Text(2, 5, 6), "╠════╣");
  DrawDivider(app, 4, 20, 8, 20, 8, 7, 0);
  EXPECT_EQ(Text(4, 20, 1) + Text(5, 20, 1) + Text(7, 20, 1) + Text(8, 20, 1), "┬││┴");
  DrawDivider(app, 10, 30, 12, 30, 0, 7, 0);
  EXPECT_EQ(CharAt(10, 30), 0);
  EXPECT_EQ(CharAt(12, 30), 0);
}

TEST_F(LightBar, WriteCellsGoesOnAtTheNextRow) {
  screen().Locate(1, 1);
  WriteCells(app, "abcd", 3, 79, 0x1E);
  EXPECT_EQ(Text(3, 79, 2), "ab");
  EXPECT_EQ(Text(4, 1, 2), "cd");
  EXPECT_EQ(AttrAt(4, 2), 0x1E);
  EXPECT_EQ(screen().Col(), 1);
}

}  // namespace
}  // namespace tv

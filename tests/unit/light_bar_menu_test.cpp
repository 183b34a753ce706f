#include "ui/light_bar_menu.h"

#include "support/app_fixture.h"
#include "ui/cells.h"

namespace tv {
namespace {

using testing::AppTest;

using testing::kErrorTune;

class LightBar : public AppTest {
 protected:
  // Runs a three-item menu at (5, 23) and returns the chosen item.
  int RunMenu() {
    const std::vector<std::string> items = {"   Color Defaults   ", "   Modify Database Prices   ",
                                            "   Quit to Main Menu   "};
    return LightBarMenu(app, {.at = {5, 23}, .frame = MenuFrame::kDouble, .title = "Setup Menu"}, items);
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
    HeadlessConsole fresh(files.folder());
    App a(fresh.console());
    for (const KeyPress& k : c.keys) fresh.keyboard().Push(k);
    fresh.Enter();
    const std::vector<std::string> items = {"one", "two", "three"};
    EXPECT_EQ(LightBarMenu(a, {.at = {5, 23}}, items), c.chosen) << c.name;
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

TEST_F(LightBar, TheBarCanStartOnAnItemAndEscCanLeave) {
  struct Case {
    std::string name;
    int bar_on;
    bool esc_leaves;
    std::vector<KeyPress> keys;
    int chosen;
    std::size_t tunes;
  };
  const KeyPress down = KeyPress::Extended(key::kDown), esc = KeyPress::Char(27), enter = KeyPress::Char(13);
  const Case cases[] = {
      {"on item 2", 2, false, {enter}, 2, 0},
      {"on the last, down wraps", 3, false, {down, enter}, 1, 0},
      {"beyond the last is the last", 9, false, {enter}, 3, 0},
      {"ESC refused as before", 2, false, {esc, enter}, 2, 1},
      {"ESC leaves with nothing chosen", 2, true, {down, esc}, 0, 0},
  };
  for (const Case& c : cases) {
    HeadlessConsole fresh(files.folder());
    App a(fresh.console());
    for (const KeyPress& k : c.keys) fresh.keyboard().Push(k);
    const std::vector<std::string> items = {"one", "two", "three"};
    EXPECT_EQ(LightBarMenu(a, {.at = {5, 23}, .bar_on = c.bar_on, .esc_leaves = c.esc_leaves}, items), c.chosen)
        << c.name;
    EXPECT_EQ(fresh.speaker().tones.size(), 3 * c.tunes) << c.name;
  }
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
  const std::vector<std::string> items = {"alpha", "be"};
  LightBarMenu(app, {.at = {3, 10}, .frame = MenuFrame::kDouble}, items);
  EXPECT_EQ(Rows(3, 6),
            "         ╔═════════╗\n"
            "         ║  alpha  ║\n"
            "         ║  be     ║\n"
            "         ╚═════════╝\n");
}

TEST_F(LightBar, ALongTitleWidensTheBox) {
  keys().Enter();
  const std::vector<std::string> items = {"x"};
  LightBarMenu(app, {.at = {1, 1}, .frame = MenuFrame::kDouble, .title = "A Very Long Title"}, items);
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
  const std::vector<std::string> none;
  EXPECT_EQ(LightBarMenu(app, {.at = {5, 23}, .title = "Title"}, none), 0);
}

TEST_F(LightBar, DrawDividerStylesAndEnds) {
  const ListColours grey{7, 7, 0};
  DrawDivider(app, {2, 5}, {2, 10}, &box::kDoubleAcross, grey);
  EXPECT_EQ(Text(2, 5, 6), "╠════╣");
  DrawDivider(app, {4, 20}, {8, 20}, &box::kSingleDown, grey);
  EXPECT_EQ(Text(4, 20, 1) + Text(5, 20, 1) + Text(7, 20, 1) + Text(8, 20, 1), "┬││┴");
  DrawDivider(app, {4, 22}, {8, 22}, &box::kDoubleDown, grey);
  EXPECT_EQ(Text(4, 22, 1) + Text(6, 22, 1) + Text(8, 22, 1), "╦║╩");
  DrawDivider(app, {4, 24}, {8, 24}, &box::kSingleDownDouble, grey);
  EXPECT_EQ(Text(4, 24, 1) + Text(6, 24, 1) + Text(8, 24, 1), "╤│╧");
  DrawDivider(app, {10, 30}, {12, 30}, nullptr, grey);
  EXPECT_EQ(CharAt(10, 30), 0);
  EXPECT_EQ(CharAt(12, 30), 0);
}

TEST_F(LightBar, PutTextGoesOnAtTheNextRowAndStopsBelowTheScreen) {
  screen().Locate(1, 1);
  PutText(app, {3, 79}, 0x1E, "abcd");
  EXPECT_EQ(Text(3, 79, 2), "ab");
  EXPECT_EQ(Text(4, 1, 2), "cd");
  EXPECT_EQ(AttrAt(4, 2), 0x1E);
  EXPECT_EQ(screen().Col(), 1);
  PutText(app, {25, 80}, 0x1E, "xyz");
  EXPECT_EQ(Text(25, 80, 1), "x");
  EXPECT_EQ(Text(1, 1, 2), "  ") << "nothing wraps past the bottom-right cell";
}

}  // namespace
}  // namespace tv

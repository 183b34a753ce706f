#include "ui/field_entry.h"

#include "support/app_fixture.h"
#include "ui/cells.h"
#include "ui/light_bar_menu.h"

namespace tv {
namespace {

using testing::AppTest;

using testing::kErrorTune;

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back("item " + std::to_string(i));
  return items;
}

class Pick : public AppTest {
 protected:
  int BarRow(int col) {
    for (int row = 1; row <= 25; ++row)
      if (AttrAt(row, col) == kHighlightAttr) return row;
    return 0;
  }
};

TEST_F(Pick, TenItemsInTenRowsNeverScrollAndPgDnIsRefused) {
  keys().Extended(key::kPgDn).Extended(key::kDown).Enter();
  const auto items = Numbered(10);
  const PickResult result = PickList(
      app, {.at = {10, 25}, .frame = MenuFrame::kSingle, .rows = 10, .width = 21, .title = " Ambient Temperature "},
      items);
  EXPECT_EQ(result.choice, 2);
  EXPECT_EQ(tones(), kErrorTune);
  EXPECT_EQ(result.marks, std::vector<bool>(10, false));
  EXPECT_EQ(Text(10, 25, 27), "┌── Ambient Temperature ┬─┐");
  EXPECT_EQ(Text(11, 26, 12), " item 1     ");
  EXPECT_EQ(Text(21, 25, 27), "└" + testing::Repeat("─", 23) + "┴─┘");
  EXPECT_EQ(Text(15, 49, 3), "│ │");
  EXPECT_EQ(BarRow(27), 12);
  EXPECT_EQ(screen().Attr(), 7) << "colours left at the frame colour on bg";
}

TEST_F(Pick, OneRowListScrollsAndTheIndicatorFollows) {
  // Six items of width 3 in one row, frame style 0 (no frame, code 0 ends).
  const auto items = std::vector<std::string>{"1/2", "3/4", "1", "1.2", "1.5", "2"};
  struct Step {
    KeyPress key;
    std::string line;  // list line, 5 cells from column left + 1
    std::uint8_t glyph;
  };
  const Step steps[] = {
      {KeyPress::Extended(key::kDown), " 3/4 ", 18},
      {KeyPress::Extended(key::kEnd), " 2   ", 24},
      {KeyPress::Extended(key::kHome), " 1/2 ", 25},
  };
  for (std::size_t n = 0; n <= 3; ++n) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (std::size_t i = 0; i < n; ++i) h.keyboard().Push(steps[i].key);
    EXPECT_FALSE(testing::RunsToReturn(
        [&] { PickList(a, {.at = {5, 40}, .frame = MenuFrame::kBlank, .rows = 1, .width = 3}, items); }));
    const std::string line = n == 0 ? " 1/2 " : steps[n - 1].line;
    const std::uint8_t glyph = n == 0 ? 25 : steps[n - 1].glyph;
    EXPECT_EQ(h.screen().RowText(6, 41, 5), line) << n;
    EXPECT_EQ(h.screen().At(6, 47).ch, glyph) << n;
    EXPECT_EQ(h.screen().At(5, 46).ch, 0) << "style 0 divider ends are code 0";
  }
}

TEST_F(Pick, MarkingFlipsWithSpaceAndIsReturned) {
  keys().Extended(key::kDown).Press(' ').Extended(key::kDown).Enter();
  const auto items = Numbered(4);
  const PickResult result =
      PickList(app, {.at = {3, 10}, .frame = MenuFrame::kDouble, .rows = 4, .width = 30, .marking = true}, items);
  EXPECT_EQ(result.choice, 3);
  EXPECT_EQ(result.marks, (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(Text(5, 11, 32), ">item 2" + std::string(23, ' ') + " <");
  EXPECT_TRUE(tones().empty());
}

TEST_F(Pick, SpaceWithoutMarkingAndCapitalPAreRefused) {
  keys().Press(' ').Press('P').Esc().Enter();
  const auto items = Numbered(4);
  const PickResult result =
      PickList(app, {.at = {3, 10}, .frame = MenuFrame::kDoubleTop, .rows = 4, .width = 14}, items);
  EXPECT_EQ(result.choice, 1);
  std::vector<RecordedTone> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), kErrorTune.begin(), kErrorTune.end());
  EXPECT_EQ(tones(), expected);
  EXPECT_EQ(result.marks, std::vector<bool>(4, false));
}

TEST_F(Pick, ScrollingAWindowOfThreeRowsOverTenItems) {
  struct Case {
    std::vector<std::uint8_t> scans;
    int chosen;
    std::string top_line;  // first list line shown
    int tunes;
  };
  const Case cases[] = {
      {{key::kDown, key::kDown, key::kDown}, 4, " item 2", 0},
      {{key::kPgDn}, 4, " item 4", 0},
      {{key::kPgDn, key::kPgDn, key::kPgDn}, 8, " item 8", 1},
      {{key::kEnd}, 10, " item 8", 0},
      {{key::kEnd, key::kPgUp, key::kPgUp, key::kPgUp}, 3, " item 1", 1},
      {{key::kUp}, 1, " item 1", 1},
      {{key::kHome}, 1, " item 1", 1},
      {{key::kEnd, key::kDown}, 10, " item 8", 1},
  };
  for (const Case& c : cases) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (auto scan : c.scans) h.Extended(scan);
    h.Enter();
    const auto items = Numbered(10);
    EXPECT_EQ(PickList(a, {.at = {2, 2}, .frame = MenuFrame::kDouble, .rows = 3, .width = 8}, items).choice, c.chosen);
    EXPECT_EQ(h.screen().RowText(3, 3, 7), c.top_line);
    EXPECT_EQ(static_cast<int>(h.speaker().tones.size()), 3 * c.tunes);
  }
}

TEST_F(Pick, IndicatorRowTracksThePlaceInTheList) {
  // 10 items over 3 rows: row = INT(cur / (10 / 3) + .5), at least 1.
  const int expected_row[] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
  for (int cur = 1; cur <= 10; ++cur) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (int i = 1; i < cur; ++i) h.Extended(key::kDown);
    const auto items = Numbered(10);
    EXPECT_FALSE(testing::RunsToReturn(
        [&] { PickList(a, {.at = {2, 2}, .frame = MenuFrame::kDouble, .rows = 3, .width = 8}, items); }));
    int found = 0;
    for (int r = 1; r <= 3; ++r)
      if (h.screen().At(2 + r, 14).ch != ' ') found = r;
    EXPECT_EQ(found, expected_row[cur - 1]) << cur;
  }
}

}  // namespace
}  // namespace tv

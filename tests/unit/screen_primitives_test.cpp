#include "ui/screen_primitives.h"

#include "support/app_fixture.h"

namespace tv {
namespace {

using testing::AppTest;

class ScreenPrimitives : public AppTest {};

TEST_F(ScreenPrimitives, FullScreenFrameWithDividersGivesTheBandLayout) {
  DrawFrame(app, kWholeScreen, {7, 1}, Dividers::kTitleAndStatus);
  EXPECT_EQ(Text(1, 1, 80), "╔" + testing::Repeat("═", 78) + "╗");
  EXPECT_EQ(Text(3, 1, 1), "╠");
  EXPECT_EQ(Text(3, 80, 1), "╣");
  EXPECT_EQ(Text(23, 1, 1), "╠");
  EXPECT_EQ(Text(23, 80, 1), "╣");
  EXPECT_EQ(Text(25, 1, 1), "╚");
  EXPECT_EQ(Text(25, 80, 1), "╝");
  for (int row : {2, 4, 12, 22, 24}) {
    EXPECT_EQ(Text(row, 1, 1), "║") << row;
    EXPECT_EQ(Text(row, 80, 1), "║") << row;
  }
  EXPECT_EQ(AttrAt(25, 80), 0x17);
  EXPECT_EQ(screen().Attr(), 0x17) << "the colours stay set to fg on bg";
}

TEST_F(ScreenPrimitives, FrameWithoutDividersLeavesPlainSides) {
  DrawFrame(app, {12, 21, 20, 58});
  EXPECT_EQ(Text(14, 21, 1), "║");
  EXPECT_EQ(Text(18, 21, 1), "║");
  EXPECT_EQ(Text(14, 22, 1), " ");
  EXPECT_EQ(Text(12, 58, 1), "╗");
  EXPECT_EQ(Text(20, 21, 1), "╚");
}

TEST_F(ScreenPrimitives, CenterTextRoundsTheStartColumnDown) {
  struct Case {
    std::string text;
    int column;
  };
  const Case cases[] = {
      {"  TARNVELD ELECTRICAL CALCULATOR  ", 23},
      {"VOLTAGE DROP CALCULATOR", 29},
      {std::string(63, 'x'), 9},
      {"x", 40},
      {"xy", 39},
  };
  for (const Case& c : cases) {
    app.screen().Clear();
    CenterText(app, 24, {15, 1}, c.text);
    EXPECT_EQ(Text(24, c.column, static_cast<int>(c.text.size())), c.text);
    EXPECT_EQ(Text(24, c.column - 1, 1), " ") << c.text;
    EXPECT_EQ(AttrAt(24, c.column), 0x1F);
    EXPECT_FALSE(screen().CursorVisible());
  }
}

TEST_F(ScreenPrimitives, ClearBandsBlanksOnlyTheChosenBands) {
  struct Case {
    Bands bands;
    bool row2, row10, row24;
  };
  const Case cases[] = {
      {{.title = true, .status = true}, true, false, true},
      {kBodyBand, false, true, false},
      {kStatusBand, false, false, true},
      {kAllBands, true, true, true},
  };
  for (const Case& c : cases) {
    screen().SetColours(7, 0);
    screen().Clear();
    screen().SetColours(7, 0);
    DrawFrame(app, kWholeScreen, {7, 0}, Dividers::kTitleAndStatus);
    for (int row : {2, 4, 10, 22, 24}) PrintAt(app, {row, 2}, std::string(78, 'x'));
    screen().SetColours(7, 1);
    ClearBands(app, c.bands);
    EXPECT_EQ(Text(2, 2, 78) == std::string(78, ' '), c.row2);
    EXPECT_EQ(Text(10, 2, 78) == std::string(78, ' '), c.row10);
    EXPECT_EQ(Text(22, 2, 78) == std::string(78, ' '), c.row10);
    EXPECT_EQ(Text(24, 2, 78) == std::string(78, ' '), c.row24);
    EXPECT_EQ(Text(3, 1, 1), "╠") << "the frame lines are never touched";
    EXPECT_EQ(Text(10, 80, 1), "║");
  }
}

// The screens rely on these differences: a centred status and a blanked band
// take the pair and hide the cursor; a status at a column is printed as it
// stands, in the colours set, and leaves the cursor after it.
TEST_F(ScreenPrimitives, StatusBandCalls) {
  app.pair = {14, 1};
  DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);

  screen().SetColours(4, 2);
  screen().ShowCursor(true);
  ShowStatus(app, "xy");
  EXPECT_EQ(Text(kStatusRow, 39, 2), "xy");
  EXPECT_EQ(AttrAt(kStatusRow, 39), 0x1E);
  EXPECT_EQ(screen().Attr(), 0x1E) << "the pair stays set";
  EXPECT_FALSE(screen().CursorVisible());

  screen().SetColours(4, 2);
  screen().ShowCursor(true);
  ShowStatusAt(app, 70, "abc");
  EXPECT_EQ(Text(kStatusRow, 70, 3), "abc");
  EXPECT_EQ(AttrAt(kStatusRow, 70), 0x24);
  EXPECT_EQ(screen().Col(), 73);
  EXPECT_TRUE(screen().CursorVisible());

  ClearStatus(app);
  EXPECT_EQ(Text(kStatusRow, 1, 80), "║" + std::string(78, ' ') + "║");
  EXPECT_EQ(AttrAt(kStatusRow, 70), 0x1E);
  EXPECT_EQ(screen().Attr(), 0x1E);
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(ScreenPrimitives, ClearBlockUsesTheCurrentColours) {
  PrintAt(app, {5, 1}, std::string(80, 'x'));
  screen().SetColours(0, 3);
  ClearBlock(app, {5, 10, 5, 12});
  EXPECT_EQ(Text(5, 9, 5), "x   x");
  EXPECT_EQ(AttrAt(5, 10), 0x30);
}

TEST_F(ScreenPrimitives, SplitFrameHasItsDividerOnRow21) {
  DrawSplitFrame(app);
  EXPECT_EQ(Text(21, 1, 2), "╠═");
  EXPECT_EQ(Text(21, 80, 1), "╣");
  EXPECT_EQ(Text(3, 1, 1), "║");
  EXPECT_EQ(Text(23, 80, 1), "║");
  EXPECT_EQ(Text(25, 80, 1), "╝");
}

TEST_F(ScreenPrimitives, WaitKeyGivesTheLastCharacterOfAKeyPress) {
  keys().Enter().Esc().Press(' ').Extended(key::kUp).Press('H').Extended(key::kCtrlEnd);
  for (int expected : {13, 27, 32, 72, 72, 117}) EXPECT_EQ(WaitKey(app), expected);
}

}  // namespace
}  // namespace tv

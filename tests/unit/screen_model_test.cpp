#include <gtest/gtest.h>

#include "platform/screen.h"

namespace tv {
namespace {

TEST(ScreenModel, PrintingInTheBottomRightCellNeverScrolls) {
  Screen s;
  s.Locate(1, 1);
  s.Print("top");
  s.Locate(25, 78);
  s.Print("xyz");
  EXPECT_EQ(s.RowText(1, 1, 3), "top");
  EXPECT_EQ(s.RowText(25, 78, 3), "xyz");
  EXPECT_EQ(s.Row(), 25);
  EXPECT_EQ(s.Col(), 80);
}

TEST(ScreenModel, PrintWrapsToTheNextRowAndUsesTheCurrentColours) {
  Screen s;
  s.SetColours(14, 1);
  s.Locate(3, 79);
  s.Print("abc");
  EXPECT_EQ(s.RowText(3, 79, 2), "ab");
  EXPECT_EQ(s.RowText(4, 1, 1), "c");
  EXPECT_EQ(s.At(4, 1).attr, 0x1E);
  EXPECT_EQ(s.Row(), 4);
  EXPECT_EQ(s.Col(), 2);
}

TEST(ScreenModel, ExplicitWritesLeaveCursorAndColoursAndDropOutsideCells) {
  Screen s;
  s.SetColours(2, 0);
  s.Locate(5, 5);
  s.Put(10, 10, 'Q', 0x4F);
  s.Put(26, 1, 'X', 0x4F);
  s.Put(1, 81, 'X', 0x4F);
  s.Put(0, 0, 'X', 0x4F);
  EXPECT_EQ(s.At(10, 10), (Cell{'Q', 0x4F}));
  EXPECT_EQ(s.Row(), 5);
  EXPECT_EQ(s.Col(), 5);
  EXPECT_EQ(s.Attr(), 2);
  EXPECT_EQ(s.ToString().find('X'), std::string::npos);
}

TEST(ScreenModel, BlinkingForegroundSetsBitSeven) {
  EXPECT_EQ(MakeAttr(17, 2), 128 + 32 + 1);
  EXPECT_EQ(MakeAttr(15, 0), 15);
  EXPECT_EQ(MakeAttr(0, 7), 112);
}

TEST(ScreenModel, TextReadBackShowsBoxDrawingArrowsAndDegreeSign) {
  Screen s;
  s.Locate(1, 1);
  s.Print("\xC9\xCD\xBB\x18\x19\x1A\x1B\xF8");
  s.Put(1, 9, 0, 7);
  s.Put(1, 10, 8, 7);
  EXPECT_EQ(s.RowText(1, 1, 10), "╔═╗↑↓→←° ◘");
}

}  // namespace
}  // namespace tv

/*
 * Exercises text-mode windows against a headless screen, reading back characters and attributes
 * after each call. Every test works through the fixture's `app`, whose screen, keyboard and window
 * stack the calls share, so the order of steps within a test matters. Positions are row then
 * column, counted from 1.
 */
#include "ui/windows.h"

#include "support/app_fixture.h"

namespace tv {
namespace {

using testing::AppTest;

class Windows : public AppTest {};

TEST_F(Windows, OpenCoversAndCloseRestoresTheCellsBeneath) {
  // Gives each row its own letter in column 30, which the window will cover: row 4 gets 'E', row
  // 25 gets 'Z'. A restore that shifted rows would therefore show up.
  for (int row = 1; row <= 25; ++row) testing::AppTest::screen().Put(row, 30, static_cast<std::uint8_t>('A' + row % 26), 0x1E);
  const std::string before = screen().ToString();
  for (WindowEffect effect : {WindowEffect::kAtOnce, WindowEffect::kGrow}) {
    OpenWindow(app, {.at = {5, 23}, .height = 7, .width = 34, .attr = WindowAttr(15, 0),
                     .frame = WindowFrame::kDoubleTop, .effect = effect});
    EXPECT_EQ(Text(5, 23, 34), "╒" + testing::Repeat("═", 32) + "╕");
    EXPECT_EQ(Text(8, 23, 34), "│" + std::string(32, ' ') + "│");
    EXPECT_EQ(Text(11, 23, 34), "╘" + testing::Repeat("═", 32) + "╛");
    EXPECT_EQ(AttrAt(8, 30), 15);
    EXPECT_EQ(Text(4, 30, 1), "E") << "cells outside the window stay";
    CloseWindow(app);
    EXPECT_EQ(screen().ToString(), before);
    EXPECT_EQ(AttrAt(8, 30), 0x1E);
    EXPECT_TRUE(app.windows.empty());
  }
  // Checked after both passes because the pause total is not split by effect; it shows only that
  // some pause happened.
  EXPECT_GT(head.display().paused_ms, 0) << "the growing window pauses between steps";
}

TEST_F(Windows, AKeyTypedAheadOpensAGrowingWindowAtOnce) {
  // The key has to be waiting before the window opens, since a pending key is what skips the
  // growth pauses.
  keys().Press(' ');
  OpenWindow(app, {.at = {5, 23}, .height = 7, .width = 34, .attr = WindowAttr(15, 0),
                   .frame = WindowFrame::kDoubleTop, .effect = WindowEffect::kGrow});
  EXPECT_EQ(head.display().paused_ms, 0);
  EXPECT_EQ(Text(5, 23, 34), "╒" + testing::Repeat("═", 32) + "╕");
  EXPECT_EQ(Text(11, 23, 34), "╘" + testing::Repeat("═", 32) + "╛");
  EXPECT_EQ(head.keyboard().Remaining(), 1u) << "the key is still there to be read";
}

TEST_F(Windows, LimitsStopWithTheirMessages) {
  EXPECT_THROW(
      {
        try {
          CloseWindow(app);
        } catch (const FatalStop& stop) {
          EXPECT_STREQ(stop.what(), "No window to remove.");
          // Rethrown so that EXPECT_THROW still sees the exception after its text has been
          // compared.
          throw;
        }
      },
      FatalStop);
  // Two windows stay open on purpose, filling the limit so that the third is refused.
  OpenWindow(app, {.at = {1, 1}, .height = 3, .width = 3});
  OpenWindow(app, {.at = {5, 5}, .height = 3, .width = 3});
  try {
    OpenWindow(app, {.at = {9, 9}, .height = 3, .width = 3});
    FAIL() << "a third window opened";
  } catch (const FatalStop& stop) {
    EXPECT_STREQ(stop.what(), "Too many windows.");
  }
}

TEST_F(Windows, AttributeFunctions) {
  struct Case {
    int fg, bg, window_attr, colour_byte;
  };
  // The two functions differ for 8 on 0: 7 against 8. Foreground 17 is 16 + 1, and the 16 becomes
  // 128, so with background 2 (32) both give 161. Background 9 keeps only its low three bits,
  // adding 16.
  const Case cases[] = {
      {15, 0, 15, 15}, {7, 1, 23, 23}, {8, 0, 7, 8}, {0, 7, 112, 112},
      {17, 2, 17 + 32 + 112, 128 + 32 + 1}, {14, 9, 14 + 16, 14 + 16},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowAttr(c.fg, c.bg), c.window_attr) << c.fg << " on " << c.bg;
    EXPECT_EQ(ColourByte(c.fg, c.bg), c.colour_byte) << c.fg << " on " << c.bg;
  }
}

TEST_F(Windows, SaveAndRestoreARectangle) {
  screen().Locate(3, 3);
  screen().Print("hello");
  // Both corners are inclusive: row 3, columns 3 to 7, makes five cells.
  const CellStore store = SaveRect(app, {3, 3, 3, 7});
  ASSERT_EQ(store.size(), 5u);
  screen().Locate(3, 3);
  screen().Print("xxxxx");
  RestoreRect(app, {3, 3, 3, 7}, store);
  EXPECT_EQ(Text(3, 3, 5), "hello");
}

TEST_F(Windows, PutTextWritesWithoutMovingTheCursorAndRecolourChangesOnlyOneAttribute) {
  // Clearing in 7 on 0 gives the blank cells attribute 7, the one recoloured later; the 0x4E text
  // must not match it.
  screen().SetColours(7, 0);
  screen().Clear();
  screen().Locate(2, 2);
  PutText(app, {10, 10}, 0x4E, "abc");
  PutTextDown(app, {12, 40}, 0x4E, "xyz");
  EXPECT_EQ(Text(10, 10, 3), "abc");
  // Text written downwards keeps its column, so the third letter lands on row 12 + 2.
  EXPECT_EQ(Text(14, 40, 1), "z");
  EXPECT_EQ(screen().Row(), 2);
  RecolourScreen(app, 7, 0x10);
  EXPECT_EQ(AttrAt(1, 1), 0x10);
  EXPECT_EQ(AttrAt(10, 10), 0x4E);
}

}  // namespace
}  // namespace tv

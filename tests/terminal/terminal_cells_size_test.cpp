// Cell styles and line-drawing shapes, and the terminal size rules.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_cells.h"
#include "platform/terminal_size.h"

namespace tv {
namespace {

// The low four bits of an attribute are the foreground, the next three the background and the top
// bit blinks. 0x1F is thus 15 on 1, and DOS blue 1 is terminal colour 4. With eight colours, 15
// becomes 7 in bold.
TEST(TerminalCells, StylesForEachKindOfTerminal) {
  struct Case {
    std::uint8_t attr;
    int colours;
    CellStyle style;
  };
  // In the styles, -1 means no colour is set; with no colours at all, reverse and bold carry the
  // difference.
  const Case cases[] = {
      {0x07, 256, {7, 0, false, false, false}},
      {0x1F, 256, {15, 4, false, false, false}},
      {0x1F, 8, {7, 4, true, false, false}},
      {0xCE, 16, {11, 1, false, true, false}},  // blinking yellow on red
      {0x70, 0, {-1, -1, false, false, true}},  // the bar on a monochrome terminal
      {0x0F, 0, {-1, -1, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attr) + " on " + std::to_string(c.colours));
    const CellStyle s = StyleFor(c.attr, c.colours);
    EXPECT_EQ(s.fg, c.style.fg);
    EXPECT_EQ(s.bg, c.style.bg);
    EXPECT_EQ(s.bold, c.style.bold);
    EXPECT_EQ(s.blink, c.style.blink);
    EXPECT_EQ(s.reverse, c.style.reverse);
  }
}

// Frames that differ only in line weight share a letter: 201, 214 and 213 are all top left corners
// and give 'l'. 248 is the degree sign, and 0 means the set has no glyph for the code.
TEST(TerminalCells, LinesKeepTheirShapeInTheLineDrawingSet) {
  struct Case {
    std::uint8_t code;
    char letter;
  };
  // Corners and tees of the double, single and mixed frames the kit draws.
  const Case cases[] = {
      {201, 'l'}, {187, 'k'}, {200, 'm'}, {188, 'j'}, {205, 'q'}, {186, 'x'}, {204, 't'}, {185, 'u'},
      {214, 'l'}, {183, 'k'}, {211, 'm'}, {189, 'j'}, {213, 'l'}, {190, 'j'}, {209, 'w'}, {207, 'v'},
      {194, 'w'}, {193, 'v'}, {197, 'n'}, {206, 'n'}, {248, 'f'}, {'A', 0},   {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LineDrawingLetter(c.code), c.letter) << int(c.code);
}

// A stream that is not a terminal is reported ahead of the size, and either dimension alone can
// fail.
TEST(TerminalSize, AcceptsEightyByTwentyFourAndUp) {
  struct Case {
    bool in, out;
    int cols, rows;
    std::optional<std::string> problem;
  };
  const std::string needs = "TARNVELD needs a terminal of at least 80 columns by 24 rows; ";
  const Case cases[] = {
      {true, true, 80, 24, std::nullopt},
      {true, true, 80, 25, std::nullopt},
      {true, true, 200, 60, std::nullopt},
      {true, true, 79, 24, needs + "this one is 79 by 24."},
      {true, true, 80, 23, needs + "this one is 80 by 23."},
      {true, true, 70, 20, needs + "this one is 70 by 20."},
      {false, true, 80, 25, needs + "standard input is not a terminal."},
      {true, false, 0, 0, needs + "standard output is not a terminal."},
      {false, false, 0, 0, needs + "standard input and output are not terminals."},
      {true, true, 0, 0, std::nullopt},  // no size reported: curses checks again
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartupProblem(c.in, c.out, c.cols, c.rows), c.problem) << c.cols << "x" << c.rows;
  }
  EXPECT_EQ(RowsShown(24), 24);
  EXPECT_EQ(RowsShown(25), 25);
  // Rows beyond 25 stay unused.
  EXPECT_EQ(RowsShown(50), 25);
}

// The second line fills all 40 columns; the third has 37, and " 12." would make 41.
TEST(TerminalSize, TooSmallMessageBreaksBetweenWords) {
  const std::vector<std::string> lines = TooSmallLines(40, 12);
  const std::vector<std::string> expected = {
      "Not a supported video mode.",
      "TARNVELD needs a terminal of at least 80",
      "columns by 24 rows; this one is 40 by",
      "12.",
  };
  EXPECT_EQ(lines, expected);
  // "supported" has nine letters, so even a single word must not overrun a width of 8.
  for (const std::string& line : TooSmallLines(8, 5)) EXPECT_LE(line.size(), 8u) << line;
}

}  // namespace
}  // namespace tv

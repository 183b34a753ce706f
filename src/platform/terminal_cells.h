// How one cell of the screen model looks on a terminal: which character is
// sent for its CP437 code and which terminal colours stand for its attribute.
// Pure functions; the painter applies them through curses.
#pragma once

#include <cstdint>

namespace tv {

// The curses colour number (COLOR_BLACK = 0 ... COLOR_WHITE = 7) for a DOS
// colour 0-7. The two orders differ: DOS 1 is blue, curses 1 is red.
int CursesColour(int dos_colour);

struct CellStyle {
  int fg = 7;  // curses colour numbers; -1 on a terminal without colours
  int bg = 0;
  bool bold = false;     // stands in for a bright foreground on 8 colours
  bool blink = false;    // attribute bit 7
  bool reverse = false;  // stands in for a background on a terminal without colours
};

// The style of attribute `attr` on a terminal with `colours` colours (0 when
// it has none). Bright foregrounds 8-15 use the terminal's colours 8-15 when
// it has 16 or more, otherwise the base colour in bold.
CellStyle StyleFor(std::uint8_t attr, int colours);

// For a terminal that cannot show Unicode: the VT100 line-drawing letter
// ('q' horizontal line, 'l' upper-left corner, ...) that gives the shape of a
// CP437 line, corner, shade, arrow or symbol, or 0 when there is none. Double
// lines become single ones; the line-drawing set has no others.
char LineDrawingLetter(std::uint8_t code);

}  // namespace tv

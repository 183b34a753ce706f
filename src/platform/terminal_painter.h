// Shows the screen model on the terminal curses drives. Only the rows the
// model marks as changed are looked at, and only the cells that differ from
// what the terminal already shows are sent.
//
// Where the terminal can be addressed directly (cursor addressing, and no
// scroll when the last cell is written), the painter keeps its own copy of
// what the terminal shows and sends each update itself in one write: the
// cells, a colour change only where the colour changes, erase-characters
// for runs of blanks, and nothing after the last cell. Curses still starts
// the terminal, clears it and takes it back; elsewhere curses paints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unistd.h>

#include "platform/screen.h"
#include "platform/terminal_cells.h"

namespace tv {

class TerminalPainter {
 public:
  // For the current curses screen, after start_color: `unicode` when the
  // locale can show the CP437 glyphs themselves; `out_fd` the descriptor
  // that screen writes to.
  TerminalPainter(bool unicode, int out_fd = STDOUT_FILENO);

  // Brings the terminal up to date with the changed rows and the cursor.
  void Paint(Screen& screen);
  // Draws every row again on a terminal that may show anything (after a
  // resize or a suspension), through a clear by curses.
  void Repaint(Screen& screen);
  // Before curses writes to the terminal itself (ending, suspending, a
  // message over the screen): puts the terminal in the normal attributes and
  // the cursor where curses believes them to be.
  void HandBack();

 private:
  struct Glyph {
    char bytes[4];
    std::uint8_t length;
    bool line_drawing;  // shown from the terminal's line-drawing set
  };
  // What the terminal is set to draw with; `known` false after curses wrote.
  struct Pen {
    CellStyle style;
    bool line_drawing = false;
    bool known = false;
  };

  short PairFor(int fg, int bg);
  void PaintThroughCurses(Screen& screen);
  void PaintRow(const Screen& screen, int row, int cols);
  void MoveTo(int row, int col);
  void SetPen(const CellStyle& style, bool line_drawing);
  bool MayErase(const CellStyle& style) const;
  void ShowCursor(const Screen& screen, int rows, int cols);
  void Send();

  bool unicode_;
  int out_fd_;
  bool line_drawing_;  // the terminal has the VT100 line-drawing set
  int colours_;  // 0 when the terminal has no colours
  std::array<short, 16 * 8> pairs_{};  // by curses fg * 8 + bg; 0 not allocated
  short next_pair_ = 1;

  bool direct_ = false;  // the painter writes the updates itself
  bool back_colour_erase_ = false;
  bool sgr_sets_charset_ = false;  // sgr switches the line-drawing set too
  std::string cup_, sgr_, sgr0_, bold_, blink_, reverse_, smacs_, rmacs_, ech_, el_, op_;
  std::array<std::string, 16> setaf_, setab_;
  std::array<Glyph, 256> glyphs_{};
  std::array<CellStyle, 256> styles_{};  // by attribute
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::array<bool, Screen::kRows> row_known_{};
  Pen pen_;
  int cursor_row_ = -1;  // where the terminal's cursor is; -1 unknown
  int cursor_col_ = -1;
  int cursor_visible_ = -1;  // as last set through curses; -1 never
  bool painted_ = false;     // something was drawn since curses last cleared
  bool handed_back_ = true;  // the terminal is as curses believes it
  std::string out_;
};

}  // namespace tv

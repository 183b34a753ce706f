// Copies the screen model into the current curses screen. Only the rows the
// model marks as changed are rewritten; curses then sends the terminal just
// the cells that differ from what it already shows.
#pragma once

#include <array>

namespace tv {

class Screen;

class TerminalPainter {
 public:
  // For the current curses screen, after start_color: `unicode` when the
  // locale can show the CP437 glyphs themselves.
  explicit TerminalPainter(bool unicode);

  // Brings the terminal up to date with the changed rows and the cursor.
  void Paint(Screen& screen);
  // Draws every row again on a terminal that may show anything (after a
  // resize or a suspension).
  void Repaint(Screen& screen);

 private:
  short PairFor(int fg, int bg);

  bool unicode_;
  bool line_drawing_;  // the terminal has the VT100 line-drawing set
  int colours_;  // 0 when the terminal has no colours
  std::array<short, 16 * 8> pairs_{};  // by curses fg * 8 + bg; 0 not allocated
  short next_pair_ = 1;
};

}  // namespace tv

// Shows the screen model on the terminal curses drives. Only the rows the
// model marks as changed are looked at, and only the cells that differ from
// what the terminal already shows are sent.
//
// Where the terminal writer serves the terminal, each update is what the
// writer makes of the changed rows, sent in one write. Curses still starts
// the terminal, clears it, shows or hides the cursor and takes the terminal
// back; on a terminal the writer cannot serve, curses paints.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unistd.h>

#include "platform/screen.h"
#include "platform/terminal_writer.h"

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
  // The last screen as lines of text in its colours, for the terminal's
  // normal screen once curses has given it back.
  void WriteLines(const Screen& screen, int rows, std::string& out) { writer_.WriteLines(screen, rows, out); }

 private:
  short PairFor(int fg, int bg);
  void PaintThroughCurses(Screen& screen);
  void Send();

  int out_fd_;
  TerminalWriter writer_;
  int colours_;  // 0 when the terminal has no colours
  std::array<short, 16 * 8> pairs_{};  // by curses fg * 8 + bg; 0 not allocated
  short next_pair_ = 1;

  bool direct_ = false;  // the writer draws the updates
  int cursor_visible_ = -1;  // as last set through curses; -1 never
  bool painted_ = false;     // something was drawn since curses last cleared
  bool handed_back_ = true;  // the terminal is as curses believes it
  std::string out_;
};

}  // namespace tv

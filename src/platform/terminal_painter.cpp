#define NCURSES_NOMACROS
#include "platform/terminal_painter.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/screen.h"
#include "platform/terminal_cells.h"
#include "platform/terminal_size.h"

namespace tv {

TerminalPainter::TerminalPainter(bool unicode) : unicode_(unicode) {
  const char* acsc = tigetstr("acsc");
  line_drawing_ = acsc != nullptr && acsc != reinterpret_cast<char*>(-1) && *acsc != '\0';
  colours_ = has_colors() ? std::min(COLORS, 16) : 0;
  if (colours_ < 8) colours_ = 0;
}

short TerminalPainter::PairFor(int fg, int bg) {
  // Pair 0 means the terminal's own default colours, which need not be light
  // grey on black; it stands in only where 64 pairs must hold all 64
  // combinations of 8 colours.
  if (fg == COLOR_WHITE && bg == COLOR_BLACK && COLOR_PAIRS <= 64) return 0;
  short& pair = pairs_[static_cast<std::size_t>(fg * 8 + bg)];
  if (pair == 0 && next_pair_ < COLOR_PAIRS) {
    if (init_pair(next_pair_, static_cast<short>(fg), static_cast<short>(bg)) == OK) pair = next_pair_++;
  }
  return pair;
}

void TerminalPainter::Paint(Screen& screen) {
  const int rows = std::min(RowsShown(LINES), Screen::kRows);
  const int cols = std::min(COLS, Screen::kCols);
  for (int r = 1; r <= rows; ++r) {
    if (!screen.RowDirty(r)) continue;
    cchar_t line[Screen::kCols];
    for (int c = 1; c <= cols; ++c) {
      const Cell cell = screen.At(r, c);
      const CellStyle style = StyleFor(cell.attr, colours_);
      attr_t attrs = A_NORMAL;
      if (style.bold) attrs |= A_BOLD;
      if (style.blink) attrs |= A_BLINK;
      if (style.reverse) attrs |= A_REVERSE;
      const short pair = colours_ > 0 ? PairFor(style.fg, style.bg) : 0;

      wchar_t text[2] = {L' ', L'\0'};
      const char32_t cp = Cp437ToUnicode(cell.ch);
      if (unicode_ && wcwidth(static_cast<wchar_t>(cp)) == 1) {
        text[0] = static_cast<wchar_t>(cp);
      } else if (const char letter = LineDrawingLetter(cell.ch);
                 !unicode_ && line_drawing_ && letter != 0) {
        text[0] = static_cast<wchar_t>(NCURSES_ACS(letter) & A_CHARTEXT);
        attrs |= A_ALTCHARSET;
      } else {
        text[0] = static_cast<wchar_t>(Cp437ToAscii(cell.ch));
      }
      setcchar(&line[c - 1], text, attrs, pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, r - 1, 0, line, cols);
  }
  screen.MarkClean();

  const bool cursor_shown = screen.CursorVisible() && screen.Row() <= rows && screen.Col() <= cols;
  curs_set(cursor_shown ? 1 : 0);
  if (cursor_shown) wmove(stdscr, screen.Row() - 1, screen.Col() - 1);
  wrefresh(stdscr);
}

void TerminalPainter::Repaint(Screen& screen) {
  clearok(curscr, TRUE);
  screen.MarkAllDirty();
  Paint(screen);
}

}  // namespace tv

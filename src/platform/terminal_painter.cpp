#define NCURSES_NOMACROS
#include "platform/terminal_painter.h"

#include <curses.h>

#include <algorithm>

#include "platform/terminal_size.h"
#include "platform/write_all.h"

namespace tv {

TerminalPainter::TerminalPainter(bool unicode, int out_fd)
    : out_fd_(out_fd), writer_(DescribeCurrentTerminal(), unicode) {
  colours_ = has_colors() ? std::min(COLORS, 16) : 0;
  if (colours_ < 8) colours_ = 0;
  direct_ = writer_.Serves();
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

void TerminalPainter::PaintThroughCurses(Screen& screen) {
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

      // The character the writer would send, so both ways show the same.
      const TerminalWriter::Glyph& glyph = writer_.GlyphOf(cell.ch);
      wchar_t text[2] = {static_cast<wchar_t>(glyph.shown), L'\0'};
      if (glyph.line_drawing) {
        text[0] = static_cast<wchar_t>(NCURSES_ACS(static_cast<unsigned char>(glyph.shown)) & A_CHARTEXT);
        attrs |= A_ALTCHARSET;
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

void TerminalPainter::Paint(Screen& screen) {
  if (!direct_) {
    PaintThroughCurses(screen);
    return;
  }
  if (!painted_) {
    Repaint(screen);
    return;
  }
  const int rows = std::min(RowsShown(LINES), Screen::kRows);
  const int cols = std::min(COLS, Screen::kCols);
  const bool cursor_shown = screen.CursorVisible() && screen.Row() <= rows && screen.Col() <= cols;
  // Hidden before the cells change, shown once they have.
  if (!cursor_shown && cursor_visible_ != 0) {
    curs_set(0);
    cursor_visible_ = 0;
  }
  out_.clear();
  writer_.WriteChangedRows(screen, rows, COLS, out_);
  screen.MarkClean();
  if (cursor_shown) writer_.MoveTo(screen.Row(), screen.Col(), out_);
  Send();
  if (cursor_shown && cursor_visible_ != 1) {
    curs_set(1);
    cursor_visible_ = 1;
  }
}

void TerminalPainter::Send() {
  // A failure means the terminal has gone; the key loop notices.
  WriteAll(out_fd_, out_);
  if (!out_.empty()) handed_back_ = false;
  out_.clear();
}

void TerminalPainter::Repaint(Screen& screen) {
  if (direct_) {
    HandBack();
    // Curses clears the terminal (and takes it back after endwin); the
    // painter then draws every cell.
    clearok(curscr, TRUE);
    wmove(stdscr, 0, 0);
    wrefresh(stdscr);
    painted_ = true;
    writer_.Forget();
    screen.MarkAllDirty();
    Paint(screen);
    return;
  }
  clearok(curscr, TRUE);
  screen.MarkAllDirty();
  PaintThroughCurses(screen);
}

void TerminalPainter::HandBack() {
  if (!direct_) return;
  // Whatever curses draws next replaces the painter's cells.
  painted_ = false;
  cursor_visible_ = -1;
  if (handed_back_) return;
  // Curses last left the terminal so, and its window's cursor stays at the
  // top left: it moves on from there.
  out_.clear();
  writer_.WriteNormalAttributesHome(out_);
  Send();
  handed_back_ = true;
}

}  // namespace tv

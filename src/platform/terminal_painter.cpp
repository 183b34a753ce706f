#define NCURSES_NOMACROS
#include "platform/terminal_painter.h"

#include <curses.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/terminal_size.h"

namespace tv {
namespace {

// Unchanged cells between two changed ones that are sent again rather than
// stepped over with a cursor address, which costs about as much.
constexpr int kMaxGap = 4;

// The curses attribute bits in the no_color_video mask.
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;
constexpr int kNcvBold = 32;

// The common ANSI forms, formatted here without the terminfo interpreter.
constexpr const char* kAnsiCup = "\033[%i%p1%d;%p2%dH";
constexpr const char* kAnsiEch = "\033[%p1%dX";

std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

bool Flag(const char* name) { return tigetflag(name) > 0; }

std::string Expanded(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a);
  return s != nullptr ? s : "";
}

void AppendNumber(std::string& out, int n) {
  char digits[12];
  int length = 0;
  do {
    digits[length++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (length > 0) out += digits[--length];
}

}  // namespace

TerminalPainter::TerminalPainter(bool unicode, int out_fd) : unicode_(unicode), out_fd_(out_fd) {
  const char* acsc = tigetstr("acsc");
  line_drawing_ = acsc != nullptr && acsc != reinterpret_cast<char*>(-1) && *acsc != '\0';
  colours_ = has_colors() ? std::min(COLORS, 16) : 0;
  if (colours_ < 8) colours_ = 0;

  cup_ = Capability("cup");
  sgr_ = Capability("sgr");
  sgr0_ = Capability("sgr0");
  bold_ = Capability("bold");
  blink_ = Capability("blink");
  reverse_ = Capability("rev");
  smacs_ = Capability("smacs");
  rmacs_ = Capability("rmacs");
  ech_ = Capability("ech");
  el_ = Capability("el");
  op_ = Capability("op");
  back_colour_erase_ = Flag("bce");
  const std::string setaf = Capability("setaf");
  const std::string setab = Capability("setab");
  for (int c = 0; c < colours_; ++c) {
    setaf_[static_cast<std::size_t>(c)] = Expanded(setaf, c);
    setab_[static_cast<std::size_t>(c)] = Expanded(setab, c);
  }

  // Writing the last cell of a terminal with automatic margins but without
  // the newline glitch scrolls it; attributes that vanish with colours, or
  // take a cell of their own, are curses' to work around.
  const int ncv = tigetnum("ncv");
  // Padding ("$<5>") is for curses' output routine to turn into delays.
  const std::string* const used[] = {&cup_,   &sgr_, &sgr0_, &bold_, &blink_, &reverse_, &smacs_,
                                     &rmacs_, &ech_, &el_,   &op_,   &setaf,  &setab};
  bool padded = false;
  for (const std::string* cap : used) padded = padded || cap->find("$<") != std::string::npos;
  sgr_sets_charset_ = sgr_.find("%p9") != std::string::npos;
  direct_ = !padded && !cup_.empty() && !sgr0_.empty() && !(Flag("am") && !Flag("xenl")) &&
            (colours_ == 0 || (!setaf.empty() && !setab.empty())) && tigetnum("xmc") <= 0 &&
            (ncv <= 0 || (ncv & (kNcvReverse | kNcvBlink | kNcvBold)) == 0) &&
            (unicode_ || !line_drawing_ || (!smacs_.empty() && !rmacs_.empty()));

  for (int attr = 0; attr < 256; ++attr) {
    styles_[static_cast<std::size_t>(attr)] = StyleFor(static_cast<std::uint8_t>(attr), colours_);
  }
  for (int code = 0; code < 256; ++code) {
    Glyph& g = glyphs_[static_cast<std::size_t>(code)];
    const auto ch = static_cast<std::uint8_t>(code);
    const char32_t cp = Cp437ToUnicode(ch);
    std::string bytes;
    if (unicode_ && wcwidth(static_cast<wchar_t>(cp)) == 1) {
      AppendUtf8(bytes, cp);
    } else if (const char letter = LineDrawingLetter(ch); !unicode_ && line_drawing_ && letter != 0) {
      bytes = static_cast<char>(NCURSES_ACS(letter) & A_CHARTEXT);
      g.line_drawing = true;
    } else {
      bytes = Cp437ToAscii(ch);
    }
    g.length = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), sizeof g.bytes));
    std::copy_n(bytes.begin(), g.length, g.bytes);
  }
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
  for (int r = 1; r <= rows; ++r) {
    if (screen.RowDirty(r)) PaintRow(screen, r, cols);
  }
  screen.MarkClean();
  if (cursor_shown) MoveTo(screen.Row(), screen.Col());
  Send();
  if (cursor_shown && cursor_visible_ != 1) {
    curs_set(1);
    cursor_visible_ = 1;
  }
}

void TerminalPainter::PaintRow(const Screen& screen, int row, int cols) {
  auto& shown = shown_[static_cast<std::size_t>(row - 1)];
  const bool known = row_known_[static_cast<std::size_t>(row - 1)];
  auto changed = [&](int c) { return !known || !(screen.At(row, c) == shown[static_cast<std::size_t>(c - 1)]); };
  int c = 1;
  while (c <= cols) {
    if (!changed(c)) {
      ++c;
      continue;
    }
    int last = c;
    for (int j = c + 1; j <= cols && j - last <= kMaxGap; ++j) {
      if (changed(j)) last = j;
    }
    MoveTo(row, c);
    while (c <= last) {
      const Cell cell = screen.At(row, c);
      const CellStyle& style = styles_[cell.attr];
      if (cell.ch == ' ' && MayErase(style)) {
        // A run of blanks is erased rather than written when that is shorter.
        int end = c;
        while (end < last && screen.At(row, end + 1) == cell) ++end;
        const int count = end - c + 1;
        std::string erase;
        if (end == COLS && !el_.empty()) {
          erase = el_;
        } else if (ech_ == kAnsiEch) {
          erase = "\033[";
          AppendNumber(erase, count);
          erase += 'X';
        } else {
          erase = Expanded(ech_, count);
        }
        const std::size_t step = end == last ? 0 : 8;  // the cursor address after it
        if (!erase.empty() && erase.size() + step < static_cast<std::size_t>(count)) {
          SetPen(style, false);
          out_ += erase;
          std::fill(shown.begin() + (c - 1), shown.begin() + end, cell);
          c = end + 1;
          if (c <= last) MoveTo(row, c);
          continue;
        }
      }
      const Glyph& g = glyphs_[cell.ch];
      SetPen(style, g.line_drawing);
      out_.append(g.bytes, g.length);
      shown[static_cast<std::size_t>(c - 1)] = cell;
      // After the last column the cursor waits to wrap: no longer known.
      cursor_col_ = c == COLS ? -1 : c + 1;
      if (cursor_col_ < 0) cursor_row_ = -1;
      ++c;
    }
  }
  row_known_[static_cast<std::size_t>(row - 1)] = true;
}

void TerminalPainter::MoveTo(int row, int col) {
  if (row == cursor_row_ && col == cursor_col_) return;
  if (cup_ == kAnsiCup) {
    out_ += "\033[";
    AppendNumber(out_, row);
    out_ += ';';
    AppendNumber(out_, col);
    out_ += 'H';
  } else {
    const char* s = tiparm(cup_.c_str(), row - 1, col - 1);
    if (s != nullptr) out_ += s;
  }
  cursor_row_ = row;
  cursor_col_ = col;
}

void TerminalPainter::SetPen(const CellStyle& style, bool line_drawing) {
  if (!pen_.known || style.bold != pen_.style.bold || style.blink != pen_.style.blink ||
      style.reverse != pen_.style.reverse) {
    if (!sgr_.empty()) {
      const char* s = tiparm(sgr_.c_str(), 0, 0, style.reverse ? 1 : 0, style.blink ? 1 : 0, 0, style.bold ? 1 : 0, 0,
                             0, line_drawing ? 1 : 0);
      if (s != nullptr) out_ += s;
      // An sgr without the line-drawing parameter leaves the set as it was.
      if (sgr_sets_charset_) pen_.line_drawing = line_drawing;
    } else {
      out_ += sgr0_;
      if (style.bold) out_ += bold_;
      if (style.blink) out_ += blink_;
      if (style.reverse) out_ += reverse_;
      // sgr0 leaves the line-drawing set when it holds rmacs.
      pen_.line_drawing = false;
      if (!rmacs_.empty() && sgr0_.find(rmacs_) == std::string::npos) out_ += rmacs_;
    }
    pen_.style = style;
    pen_.style.fg = pen_.style.bg = -2;  // the colours are the terminal's own again
    pen_.known = true;
  }
  if (colours_ > 0) {
    if (style.fg != pen_.style.fg) out_ += setaf_[static_cast<std::size_t>(style.fg)];
    if (style.bg != pen_.style.bg) out_ += setab_[static_cast<std::size_t>(style.bg)];
    pen_.style.fg = style.fg;
    pen_.style.bg = style.bg;
  }
  if (line_drawing != pen_.line_drawing) {
    out_ += line_drawing ? smacs_ : rmacs_;
    pen_.line_drawing = line_drawing;
  }
}

bool TerminalPainter::MayErase(const CellStyle& style) const {
  // Erased cells take the background colour, never the reverse video.
  return !ech_.empty() && !style.reverse && (colours_ == 0 || back_colour_erase_);
}

void TerminalPainter::Send() {
  std::size_t done = 0;
  while (done < out_.size()) {
    const ssize_t n = write(out_fd_, out_.data() + done, out_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Output left non-blocking by whoever started us: wait for room.
      pollfd fd{out_fd_, POLLOUT, 0};
      poll(&fd, 1, 100);
    } else if (n < 0 && errno != EINTR) {
      break;  // the terminal has gone; the key loop notices
    }
  }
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
    pen_ = Pen{};
    cursor_row_ = cursor_col_ = -1;
    row_known_.fill(false);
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
  // Curses last left the terminal in the normal attributes (with pair 0,
  // light grey on black, set explicitly) and the cursor at the top left,
  // where its window's cursor stays: it moves on from there.
  out_ = sgr0_;
  if (colours_ > 0) {
    out_ += op_;
    out_ += setaf_[COLOR_WHITE];
    out_ += setab_[COLOR_BLACK];
  }
  cursor_row_ = cursor_col_ = -1;
  MoveTo(1, 1);
  Send();
  pen_ = Pen{};
  cursor_row_ = cursor_col_ = -1;
  handed_back_ = true;
}

}  // namespace tv

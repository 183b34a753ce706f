#define NCURSES_NOMACROS
#include "platform/terminal_writer.h"

#include <curses.h>

#include <algorithm>
#include <cwchar>

#include "platform/cp437.h"
#include "platform/terminal_string.h"

namespace tv {
namespace {

// Unchanged cells between two changed ones that are sent again rather than
// stepped over with a cursor address, which costs about as much.
constexpr int kMaxGap = 4;

// The curses attribute bits in the no_color_video mask.
constexpr int kNcvReverse = 4;
constexpr int kNcvBlink = 8;
constexpr int kNcvBold = 32;

// Light grey on black, in the terminal's colour numbers.
constexpr int kNormalFg = 7;
constexpr int kNormalBg = 0;

// The common ANSI forms, formatted here without the terminfo interpreter.
constexpr const char* kAnsiCup = "\033[%i%p1%d;%p2%dH";
constexpr const char* kAnsiEch = "\033[%p1%dX";

std::string Expanded(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a);
  return s != nullptr ? s : "";
}

// A string that reads or sets terminfo's variables may expand differently
// from one call to the next; any other expands the same every time.
bool ExpandsTheSameEveryTime(const std::string& cap) {
  return cap.find("%P") == std::string::npos && cap.find("%g") == std::string::npos;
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

// What the terminal shows a VT100 line-drawing letter with, or 0 when its
// line-drawing set lacks that letter.
char FromLineDrawingSet(const std::string& acsc, char letter) {
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    if (acsc[i] == letter) return acsc[i + 1];
  }
  return 0;
}

}  // namespace

TerminalDescription DescribeCurrentTerminal() {
  return TerminalDescription{
      .cup = TerminalString("cup"),
      .sgr = TerminalString("sgr"),
      .sgr0 = TerminalString("sgr0"),
      .bold = TerminalString("bold"),
      .blink = TerminalString("blink"),
      .rev = TerminalString("rev"),
      .smacs = TerminalString("smacs"),
      .rmacs = TerminalString("rmacs"),
      .ech = TerminalString("ech"),
      .el = TerminalString("el"),
      .op = TerminalString("op"),
      .setaf = TerminalString("setaf"),
      .setab = TerminalString("setab"),
      .acsc = TerminalString("acsc"),
      .colours = tigetnum("colors"),
      .am = tigetflag("am") > 0,
      .xenl = tigetflag("xenl") > 0,
      .bce = tigetflag("bce") > 0,
      .xmc = tigetnum("xmc"),
      .ncv = tigetnum("ncv"),
  };
}

TerminalWriter::TerminalWriter(const TerminalDescription& terminal, bool unicode) : terminal_(terminal) {
  const TerminalDescription& t = terminal_;
  const bool has_colours = t.colours >= 8;
  const bool sets_colours = !t.setaf.empty() && !t.setab.empty();
  colours_ = has_colours && sets_colours ? std::min(t.colours, 16) : 0;
  const bool line_drawing = !t.acsc.empty();

  // Padding ("$<5>") is for curses' output routine to turn into delays.
  const std::string* const used[] = {&t.cup, &t.sgr,  &t.sgr0, &t.bold, &t.blink, &t.rev,   &t.smacs,
                                     &t.rmacs, &t.ech, &t.el,  &t.op,   &t.setaf, &t.setab};
  bool padded = false;
  for (const std::string* cap : used) padded = padded || cap->find("$<") != std::string::npos;
  sgr_sets_charset_ = t.sgr.find("%p9") != std::string::npos;
  // Writing the last cell of a terminal with automatic margins but without
  // the newline glitch scrolls it; attributes that vanish with colours, or
  // take a cell of their own, are curses' to work around.
  serves_ = !padded && !t.cup.empty() && !t.sgr0.empty() && !(t.am && !t.xenl) && (!has_colours || sets_colours) &&
            t.xmc <= 0 && (t.ncv <= 0 || (t.ncv & (kNcvReverse | kNcvBlink | kNcvBold)) == 0) &&
            (unicode || !line_drawing || (!t.smacs.empty() && !t.rmacs.empty()));

  // The colour strings that may differ from call to call are expanded here,
  // once, in this order; the others when first needed.
  if (!ExpandsTheSameEveryTime(t.setaf) || !ExpandsTheSameEveryTime(t.setab)) {
    for (int c = 0; c < colours_; ++c) {
      ColourString(setaf_, t.setaf, c);
      ColourString(setab_, t.setab, c);
    }
  }
  sgr_kept_ = ExpandsTheSameEveryTime(t.sgr);
  ansi_cup_ = t.cup == kAnsiCup;
  ansi_ech_ = t.ech == kAnsiEch;
  for (int attr = 0; attr < 256; ++attr) {
    styles_[static_cast<std::size_t>(attr)] = StyleFor(static_cast<std::uint8_t>(attr), colours_);
  }
  for (int code = 0; code < 256; ++code) {
    Glyph& g = glyphs_[static_cast<std::size_t>(code)];
    const auto ch = static_cast<std::uint8_t>(code);
    const char32_t cp = Cp437ToUnicode(ch);
    const char letter = LineDrawingLetter(ch);
    const char drawn = !unicode && letter != 0 ? FromLineDrawingSet(t.acsc, letter) : 0;
    std::string bytes;
    if (unicode && wcwidth(static_cast<wchar_t>(cp)) == 1) {
      AppendUtf8(bytes, cp);
      g.shown = cp;
    } else if (drawn != 0) {
      bytes = drawn;
      g.line_drawing = true;
      g.shown = static_cast<unsigned char>(letter);
    } else {
      bytes = Cp437ToAscii(ch);
      g.shown = static_cast<unsigned char>(bytes.front());
    }
    g.length = static_cast<std::uint8_t>(std::min<std::size_t>(bytes.size(), sizeof g.bytes));
    std::copy_n(bytes.begin(), g.length, g.bytes);
  }
}

const std::string& TerminalWriter::ColourString(Expansions& strings, const std::string& cap, int colour) {
  const auto c = static_cast<std::size_t>(colour);
  if (!strings.known[c]) {
    strings.text[c] = Expanded(cap, colour);
    strings.known[c] = true;
  }
  return strings.text[c];
}

const std::string& TerminalWriter::SgrString(const CellStyle& style, bool line_drawing) {
  const std::size_t at = (style.reverse ? 1U : 0U) | (style.blink ? 2U : 0U) | (style.bold ? 4U : 0U) |
                         (line_drawing ? 8U : 0U);
  if (!sgr_kept_ || !sgr_.known[at]) {
    const char* s = tiparm(terminal_.sgr.c_str(), 0, 0, style.reverse ? 1 : 0, style.blink ? 1 : 0, 0,
                           style.bold ? 1 : 0, 0, 0, line_drawing ? 1 : 0);
    sgr_.text[at] = s != nullptr ? s : "";
    sgr_.known[at] = sgr_kept_;
  }
  return sgr_.text[at];
}

void TerminalWriter::Forget() {
  ForgetPenAndCursor();
  row_known_.fill(false);
}

void TerminalWriter::ForgetPenAndCursor() {
  pen_ = Pen{};
  cursor_row_ = cursor_col_ = -1;
}

void TerminalWriter::WriteChangedRows(const Screen& screen, int rows, int width, std::string& out) {
  const int cols = std::min(width, Screen::kCols);
  for (int r = 1; r <= std::min(rows, Screen::kRows); ++r) {
    if (screen.RowDirty(r)) WriteRow(screen, r, cols, width, out);
  }
}

void TerminalWriter::WriteRow(const Screen& screen, int row, int cols, int width, std::string& out) {
  auto& shown = shown_[static_cast<std::size_t>(row - 1)];
  const bool known = row_known_[static_cast<std::size_t>(row - 1)];
  // The row's cells, each read from the screen once (below, cells[c]).
  std::array<Cell, Screen::kCols + 1> cells;
  for (int c = 1; c <= cols; ++c) cells[static_cast<std::size_t>(c)] = screen.At(row, c);
  const auto at = [&](int c) -> const Cell& { return cells[static_cast<std::size_t>(c)]; };
  auto changed = [&](int c) { return !known || !(at(c) == shown[static_cast<std::size_t>(c - 1)]); };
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
    MoveTo(row, c, out);
    while (c <= last) {
      const Cell cell = at(c);
      const CellStyle& style = styles_[cell.attr];
      if (cell.ch == ' ' && MayErase(style)) {
        // A run of blanks is erased rather than written when that is shorter.
        int end = c;
        while (end < last && at(end + 1) == cell) ++end;
        const int count = end - c + 1;
        const std::size_t step = end == last ? 0 : 8;  // the cursor address after it
        // An erase takes a byte at least, so a run no longer than that and
        // the step is written; most runs are the single blank between words.
        const std::string erase = static_cast<std::size_t>(count) > step + 1 ? Erase(count, end == width) : "";
        if (!erase.empty() && erase.size() + step < static_cast<std::size_t>(count)) {
          SetPen(style, false, out);
          out += erase;
          std::fill(shown.begin() + (c - 1), shown.begin() + end, cell);
          c = end + 1;
          if (c <= last) MoveTo(row, c, out);
          continue;
        }
      }
      const Glyph& g = glyphs_[cell.ch];
      SetPen(style, g.line_drawing, out);
      out.append(g.bytes, g.length);
      shown[static_cast<std::size_t>(c - 1)] = cell;
      // After the last column the cursor waits to wrap: no longer known.
      cursor_col_ = c == width ? -1 : c + 1;
      if (cursor_col_ < 0) cursor_row_ = -1;
      ++c;
    }
  }
  row_known_[static_cast<std::size_t>(row - 1)] = true;
}

std::string TerminalWriter::Erase(int count, bool to_end_of_line) const {
  if (to_end_of_line && !terminal_.el.empty()) return terminal_.el;
  if (ansi_ech_) {
    std::string erase = "\033[";
    AppendNumber(erase, count);
    erase += 'X';
    return erase;
  }
  return Expanded(terminal_.ech, count);
}

void TerminalWriter::MoveTo(int row, int col, std::string& out) {
  if (row == cursor_row_ && col == cursor_col_) return;
  if (ansi_cup_) {
    out += "\033[";
    AppendNumber(out, row);
    out += ';';
    AppendNumber(out, col);
    out += 'H';
  } else {
    const char* s = tiparm(terminal_.cup.c_str(), row - 1, col - 1);
    if (s != nullptr) out += s;
  }
  cursor_row_ = row;
  cursor_col_ = col;
}

inline void TerminalWriter::SetPen(const CellStyle& style, bool line_drawing, std::string& out) {
  // Most cells are drawn with the pen of the cell before.
  if (pen_.known && line_drawing == pen_.line_drawing && style.bold == pen_.style.bold &&
      style.blink == pen_.style.blink && style.reverse == pen_.style.reverse &&
      (colours_ == 0 || (style.fg == pen_.style.fg && style.bg == pen_.style.bg))) {
    return;
  }
  ChangePen(style, line_drawing, out);
}

void TerminalWriter::ChangePen(const CellStyle& style, bool line_drawing, std::string& out) {
  const TerminalDescription& t = terminal_;
  if (!pen_.known || style.bold != pen_.style.bold || style.blink != pen_.style.blink ||
      style.reverse != pen_.style.reverse) {
    if (!t.sgr.empty()) {
      out += SgrString(style, line_drawing);
      // An sgr without the line-drawing parameter leaves the set as it was.
      if (sgr_sets_charset_) pen_.line_drawing = line_drawing;
    } else {
      // Whether the set was left or not is not known here: leave it.
      WriteSgr0(true, out);
      if (style.bold) out += t.bold;
      if (style.blink) out += t.blink;
      if (style.reverse) out += t.rev;
    }
    pen_.style = style;
    pen_.style.fg = pen_.style.bg = -2;  // the colours are the terminal's own again
    pen_.known = true;
  }
  if (colours_ > 0) {
    if (style.fg != pen_.style.fg) out += ColourString(setaf_, t.setaf, style.fg);
    if (style.bg != pen_.style.bg) out += ColourString(setab_, t.setab, style.bg);
    pen_.style.fg = style.fg;
    pen_.style.bg = style.bg;
  }
  if (line_drawing != pen_.line_drawing) {
    out += line_drawing ? t.smacs : t.rmacs;
    pen_.line_drawing = line_drawing;
  }
}

bool TerminalWriter::MayErase(const CellStyle& style) const {
  // Erased cells take the background colour, never the reverse video.
  return !terminal_.ech.empty() && !style.reverse && (colours_ == 0 || terminal_.bce);
}

void TerminalWriter::WriteSgr0(bool leave_line_drawing, std::string& out) {
  out += terminal_.sgr0;
  // sgr0 leaves the line-drawing set only where it holds rmacs.
  if (leave_line_drawing && !terminal_.rmacs.empty() && terminal_.sgr0.find(terminal_.rmacs) == std::string::npos) {
    out += terminal_.rmacs;
  }
  pen_.line_drawing = false;
}

void TerminalWriter::WriteNormalAttributes(std::string& out) {
  WriteSgr0(pen_.line_drawing, out);
  pen_ = Pen{};
}

void TerminalWriter::WriteNormalAttributesHome(std::string& out) {
  // Curses leaves the terminal so (pair 0, light grey on black, set
  // explicitly after the terminal's own colours) and moves on from there.
  WriteNormalAttributes(out);
  if (colours_ > 0) {
    out += terminal_.op;
    out += ColourString(setaf_, terminal_.setaf, kNormalFg);
    out += ColourString(setab_, terminal_.setab, kNormalBg);
  }
  cursor_row_ = cursor_col_ = -1;
  MoveTo(1, 1, out);
  ForgetPenAndCursor();
}

void TerminalWriter::WriteLines(const Screen& screen, int rows, std::string& out) {
  ForgetPenAndCursor();
  for (int r = 1; r <= std::min(rows, Screen::kRows); ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Cell cell = screen.At(r, c);
      const Glyph& g = glyphs_[cell.ch];
      if (serves_) {
        SetPen(styles_[cell.attr], g.line_drawing, out);
        out.append(g.bytes, g.length);
      } else {
        // Nothing but the characters, so no switch to the line-drawing set.
        if (g.line_drawing) {
          out += Cp437ToAscii(cell.ch);
        } else {
          out.append(g.bytes, g.length);
        }
      }
    }
    if (serves_) WriteNormalAttributes(out);
    out += '\n';
  }
  ForgetPenAndCursor();
}

}  // namespace tv

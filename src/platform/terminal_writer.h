// The one place that turns screen cells into the bytes a terminal is sent.
// It works from the terminal's description alone, never through curses' own
// output, and keeps a copy of what it has drawn, so an update holds only the
// cells that differ: a cursor address per run of changes, a colour change only
// where the colour changes, erase-characters for runs of blanks where that is
// shorter and the terminal erases in the background colour, and nothing after
// the last cell.
//
// The painter sends its updates with it; the session's finish writes the last
// screen with it as lines onto the terminal's normal screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.h"
#include "platform/terminal_cells.h"

namespace tv {

// What the writer needs of a terminal, as its terminfo description gives it:
// the strings as they stand there (parameters not yet filled in), "" where the
// terminal has none.
struct TerminalDescription {
  std::string cup, sgr, sgr0, bold, blink, rev, smacs, rmacs, ech, el, op, setaf, setab;
  std::string acsc;  // pairs of a VT100 line-drawing letter and what the terminal shows it with
  int colours = 0;   // colors#; 0 or less when the terminal has none
  bool am = false;    // automatic margins: writing the last column wraps
  bool xenl = false;  // ... but only once the next character comes
  bool bce = false;   // erased cells take the background colour
  int xmc = -1;       // cells an attribute change takes of its own
  int ncv = -1;       // attributes that vanish with colours (curses' bits)
};

// The description of the terminal that curses (or setupterm) has set up.
TerminalDescription DescribeCurrentTerminal();

class TerminalWriter {
 public:
  // `unicode` when the locale can show the CP437 glyphs themselves; without
  // it boxes come from the terminal's line-drawing set, or as + - |.
  TerminalWriter(const TerminalDescription& terminal, bool unicode);

  // False where the writer cannot draw on this terminal by itself, so curses
  // must: no cursor addressing, padding in a string it would send, a scroll
  // when the last cell is written, attributes that take a cell of their own
  // or vanish with colours, colours only curses can set.
  bool Serves() const { return serves_; }

  // How the writer shows a CP437 code on this terminal, for curses to show
  // it the same way where it paints.
  struct Glyph {
    char bytes[4];
    std::uint8_t length;
    bool line_drawing;  // shown from the terminal's line-drawing set
    // The character shown: the code point, the VT100 line-drawing letter
    // (when `line_drawing`) or the ASCII stand-in.
    char32_t shown;
  };
  const Glyph& GlyphOf(std::uint8_t code) const { return glyphs_[code]; }

  // The terminal may show anything (after a clear, or after curses wrote):
  // every cell is drawn again, attributes and cursor are set anew.
  void Forget();

  // Appends the bytes for the rows of `screen` marked as changed, of the
  // first `rows` rows on a terminal `width` columns wide.
  void WriteChangedRows(const Screen& screen, int rows, int width, std::string& out);
  // Appends a cursor address unless the cursor is there already.
  void MoveTo(int row, int col, std::string& out);
  // Appends what puts the terminal in the normal attributes, in light grey
  // on black where it has colours, with the cursor at the top left.
  void WriteNormalAttributesHome(std::string& out);
  // Appends the first `rows` rows as lines, for a terminal not addressed
  // (after the program, on its normal screen): each row's 80 cells in their
  // colours, then the normal attributes and a newline. Where the writer
  // does not serve the terminal, the characters alone.
  void WriteLines(const Screen& screen, int rows, std::string& out);

 private:
  // What the terminal is set to draw with; `known` false when unknown.
  struct Pen {
    CellStyle style;
    bool line_drawing = false;
    bool known = false;
  };

  // The pen and cursor alone are unknown; the cells are still as drawn.
  void ForgetPenAndCursor();
  void WriteRow(const Screen& screen, int row, int cols, int width, std::string& out);
  void SetPen(const CellStyle& style, bool line_drawing, std::string& out);
  void ChangePen(const CellStyle& style, bool line_drawing, std::string& out);  // SetPen where it differs
  // Appends sgr0, and rmacs after it where sgr0 does not leave the
  // line-drawing set and `leave_line_drawing` asks to.
  void WriteSgr0(bool leave_line_drawing, std::string& out);
  void WriteNormalAttributes(std::string& out);
  bool MayErase(const CellStyle& style) const;
  std::string Erase(int count, bool to_end_of_line) const;

  // Sixteen expansions of one string, each made the first time it is
  // needed and kept: the terminfo interpreter ran for all 32 colour strings
  // at every start, and again at every change of attributes. Kept only for
  // strings that expand the same every time (no terminfo variables).
  struct Expansions {
    std::array<std::string, 16> text;
    std::array<bool, 16> known{};
  };
  const std::string& ColourString(Expansions& strings, const std::string& cap, int colour);
  const std::string& SgrString(const CellStyle& style, bool line_drawing);

  TerminalDescription terminal_;
  bool serves_ = false;
  int colours_ = 0;  // 0, 8 or 16: what the writer sets
  bool sgr_sets_charset_ = false;  // sgr switches the line-drawing set too
  Expansions setaf_, setab_;
  // By reverse, blink, bold and the line-drawing set, one bit each.
  Expansions sgr_;
  bool sgr_kept_ = false;
  bool ansi_cup_ = false;  // cup and ech in their common ANSI forms
  bool ansi_ech_ = false;
  std::array<Glyph, 256> glyphs_{};
  std::array<CellStyle, 256> styles_{};  // by attribute
  std::array<std::array<Cell, Screen::kCols>, Screen::kRows> shown_{};
  std::array<bool, Screen::kRows> row_known_{};
  Pen pen_;
  int cursor_row_ = -1;  // where the terminal's cursor is; -1 unknown
  int cursor_col_ = -1;
};

}  // namespace tv

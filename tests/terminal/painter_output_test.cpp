// What the painter makes curses send to a terminal for the screen model:
// the right colours, the CP437 glyphs or line drawing for the locale, and
// only the cells that changed.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "platform/terminal_painter.h"
#include "terminal/curses_fixture.h"

namespace tv {
namespace {

bool Contains(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

std::string Visible(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\033') {
      out += "\\E";
    } else {
      out += c;
    }
  }
  return out;
}

struct ColourCase {
  const char* term;
  std::uint8_t attr;
  std::vector<std::string> sequences;  // all sent for a cell of that attribute
};

// DOS colour n is not curses colour n: blue and red, cyan and brown swap.
const ColourCase kColourCases[] = {
    {"xterm-256color", MakeAttr(15, 1), {"\033[44m", "\033[97m"}},  // white on blue
    {"xterm-256color", MakeAttr(14, 4), {"\033[41m", "\033[93m"}},  // yellow on red
    {"xterm-256color", MakeAttr(3, 6), {"\033[43m", "\033[36m"}},   // cyan on brown
    {"xterm-256color", MakeAttr(6, 3), {"\033[46m", "\033[33m"}},   // brown on cyan
    {"xterm-256color", MakeAttr(0, 7), {"\033[47m", "\033[30m"}},   // the bar, 112
    {"xterm-256color", MakeAttr(8, 0), {"\033[90m"}},               // dark grey
    {"xterm-256color", MakeAttr(28, 1), {";5m", "\033[91m", "\033[44m"}},  // blinking light red
    // Eight colours: the bright foreground is the base colour in bold.
    {"linux", MakeAttr(15, 1), {";1m", "\033[37m", "\033[44m"}},
    {"linux", MakeAttr(9, 0), {";1m", "\033[34m"}},
};

TEST(PainterOutput, DosColoursBecomeTheTerminalsColours) {
  for (const ColourCase& c : kColourCases) {
    SCOPED_TRACE(std::string(c.term) + " attr " + std::to_string(c.attr));
    testing::CursesScreen term(c.term);
    ASSERT_TRUE(term.ok());
    TerminalPainter painter(true, term.output_fd());
    Screen screen;
    screen.Put(5, 10, 'X', c.attr);
    painter.Paint(screen);
    const std::string out = term.TakeOutput();
    for (const std::string& seq : c.sequences) EXPECT_TRUE(Contains(out, seq)) << Visible(seq) << " in " << Visible(out);
  }
}

TEST(PainterOutput, BoxDrawingFollowsTheLocale) {
  struct Case {
    const char* locale;
    bool unicode;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"C.UTF-8", true, {"\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97"}},  // the double-line corners themselves
      {"C", false, {"\033(0", "lqk"}},  // the line-drawing set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    testing::CursesScreen term("xterm-256color", c.locale);
    ASSERT_TRUE(term.ok());
    TerminalPainter painter(c.unicode, term.output_fd());
    Screen screen;
    screen.Locate(3, 5);
    screen.Print("\xc9\xcd\xbb");
    painter.Paint(screen);
    const std::string out = term.TakeOutput();
    for (const std::string& e : c.expected) EXPECT_TRUE(Contains(out, e)) << Visible(out);
  }
}

TEST(PainterOutput, WithoutLineDrawingSetFallsBackToAscii) {
  testing::CursesScreen term("dumb", "C");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(false, term.output_fd());
  Screen screen;
  screen.Locate(1, 1);
  screen.Print("\xc9\xcd\xbb\xf8");
  painter.Paint(screen);
  const std::string out = term.TakeOutput();
  EXPECT_TRUE(Contains(out, "+-+o")) << Visible(out);
  for (char c : out) EXPECT_TRUE(static_cast<unsigned char>(c) < 128) << Visible(out);
}

TEST(PainterOutput, SendsOnlyWhatChanged) {
  testing::CursesScreen term("xterm-256color");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(true, term.output_fd());
  Screen screen;
  screen.SetColours(7, 1);
  screen.Clear();
  screen.Print("FIRST LINE");
  painter.Paint(screen);
  const std::string full = term.TakeOutput();
  EXPECT_TRUE(Contains(full, "FIRST LINE"));

  screen.Put(12, 40, 'Z', MakeAttr(7, 1));
  painter.Paint(screen);
  const std::string change = term.TakeOutput();
  EXPECT_TRUE(Contains(change, "Z"));
  EXPECT_FALSE(Contains(change, "FIRST")) << Visible(change);
  // The cell and its address, nothing more.
  EXPECT_LT(change.size(), 64u) << Visible(change);

  // Nothing changed, nothing but the cursor.
  painter.Paint(screen);
  EXPECT_LT(term.TakeOutput().size(), 10u);

  painter.Repaint(screen);
  EXPECT_TRUE(Contains(term.TakeOutput(), "FIRST LINE"));
}

TEST(PainterOutput, CursorFollowsTheModel) {
  testing::CursesScreen term("xterm-256color");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(true, term.output_fd());
  Screen screen;
  screen.Locate(7, 33);
  screen.ShowCursor(false);
  painter.Paint(screen);
  EXPECT_TRUE(Contains(term.TakeOutput(), "\033[?25l"));
  screen.ShowCursor(true);
  painter.Paint(screen);
  const std::string out = term.TakeOutput();
  EXPECT_TRUE(Contains(out, "\033[?25h")) << Visible(out);
  EXPECT_TRUE(Contains(out, "\033[7;33H")) << Visible(out);
}

// Two rows of a light-bar menu at column 15, 47 cells wide, the bar on
// `bar_row` and the other row in the pair.
void PaintMenuRows(Screen& screen, int bar_row) {
  const char* labels[] = {"  Box Fill and Sizing", "  Conduit Selector"};
  for (int i = 0; i < 2; ++i) {
    const int row = 9 + i;
    const std::uint8_t attr = row == bar_row ? MakeAttr(0, 7) : MakeAttr(7, 0);
    std::string text = labels[i];
    text.resize(47, ' ');
    for (int c = 0; c < 47; ++c) screen.Put(row, 15 + c, static_cast<std::uint8_t>(text[static_cast<std::size_t>(c)]), attr);
  }
}

// A bar move sends, per row, a cursor address, a colour change where the
// colour changes, the label and the rest of the bar as erase-characters
// where the terminal has them; nothing follows the last cell (no attribute
// reset, no cursor move while the cursor is hidden).
TEST(PainterOutput, ABarMoveSendsTheTwoRowsAndNothingAfter) {
  struct Case {
    const char* term;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color",
       "\033[9;15H  Box Fill and Sizing\033[26X"
       "\033[10;15H\033[30m\033[47m  Conduit Selector\033[29X"},
      {"linux",
       "\033[9;15H  Box Fill and Sizing\033[26X"
       "\033[10;15H\033[30m\033[47m  Conduit Selector\033[29X"},
      // No erase-characters and no background colour erase: blanks are sent.
      {"screen",
       "\033[9;15H  Box Fill and Sizing" + std::string(26, ' ') +
           "\033[10;15H\033[30m\033[47m  Conduit Selector" + std::string(29, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    testing::CursesScreen term(c.term);
    ASSERT_TRUE(term.ok());
    TerminalPainter painter(true, term.output_fd());
    Screen screen;
    screen.ShowCursor(false);
    PaintMenuRows(screen, 9);
    painter.Paint(screen);
    term.TakeOutput();

    PaintMenuRows(screen, 10);
    painter.Paint(screen);
    EXPECT_EQ(Visible(term.TakeOutput()), Visible(c.expected));
  }
}

TEST(PainterOutput, ColoursAreSentOnlyWhereTheyChange) {
  testing::CursesScreen term("xterm-256color");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(true, term.output_fd());
  Screen screen;
  screen.ShowCursor(false);
  painter.Paint(screen);
  term.TakeOutput();
  // Two cells in white on blue apart, then one in the pair beside them.
  screen.Put(4, 10, 'A', MakeAttr(15, 1));
  screen.Put(6, 10, 'B', MakeAttr(15, 1));
  screen.Put(6, 11, 'C', MakeAttr(7, 0));
  painter.Paint(screen);
  EXPECT_EQ(Visible(term.TakeOutput()), Visible("\033[4;10H\033[97m\033[44mA\033[6;10HB\033[37m\033[40mC"));
}

// Before curses writes by itself (ending, suspending, the too-small notice)
// the terminal is put back as curses left it: normal attributes in light
// grey on black, the cursor at the top left.
TEST(PainterOutput, HandsTheTerminalBackAsCursesLeftIt) {
  testing::CursesScreen term("xterm-256color");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(true, term.output_fd());
  Screen screen;
  screen.ShowCursor(false);
  screen.Put(5, 5, 'X', MakeAttr(28, 1));
  painter.Paint(screen);
  term.TakeOutput();
  painter.HandBack();
  EXPECT_EQ(Visible(term.TakeOutput()), Visible("\033(B\033[m\033[39;49m\033[37m\033[40m\033[1;1H"));
  // Once only; the next paint starts from a clear screen.
  painter.HandBack();
  EXPECT_EQ(term.TakeOutput(), "");
  painter.Paint(screen);
  const std::string repaint = term.TakeOutput();
  EXPECT_TRUE(Contains(repaint, "\033[H\033[2J")) << Visible(repaint);
  EXPECT_TRUE(Contains(repaint, "X")) << Visible(repaint);
}

// Padding in a description ("$<5>" after the cursor address on vt100) is for
// curses to turn into delays; it never reaches the terminal as text.
TEST(PainterOutput, PaddingNeverReachesTheTerminal) {
  testing::CursesScreen term("vt100", "C");
  ASSERT_TRUE(term.ok());
  TerminalPainter painter(false, term.output_fd());
  Screen screen;
  screen.Put(3, 5, 'A', MakeAttr(7, 0));
  painter.Paint(screen);
  screen.Put(3, 6, 'B', MakeAttr(7, 0));
  screen.Put(9, 30, 'C', MakeAttr(15, 0));
  painter.Paint(screen);
  const std::string out = term.TakeOutput();
  EXPECT_TRUE(Contains(out, "A")) << Visible(out);
  EXPECT_TRUE(Contains(out, "C")) << Visible(out);
  EXPECT_FALSE(Contains(out, "$<")) << Visible(out);
}

}  // namespace
}  // namespace tv

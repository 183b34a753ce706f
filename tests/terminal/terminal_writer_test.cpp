// The terminal writer's bytes, exactly, for the terminal descriptions the
// program meets. The expected strings are the installed terminfo entries'
// capabilities filled in by hand: xterm-256color (bce, ech, el, sgr that also
// switches the line-drawing set), linux (eight colours, bright as bold, SO/SI
// for line drawing), screen (no bce and no ech: blanks in colour are sent as
// blanks).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/screen.h"
#include "platform/terminal_writer.h"
#include "terminal/curses_fixture.h"

namespace tv {
namespace {

std::string Visible(const std::string& bytes) {
  std::string out;
  for (char c : bytes) {
    if (c == '\033') {
      out += "\\E";
    } else if (static_cast<unsigned char>(c) < 32) {
      out += "^" + std::string(1, static_cast<char>(c + 64));
    } else {
      out += c;
    }
  }
  return out;
}

// The description of `term` as installed, changed by `edit` (a description
// the machine has no entry for, such as xterm without bce).
using Edit = std::function<void(TerminalDescription&)>;

struct Described {
  testing::CursesScreen term;  // the locale, for the writer's glyphs
  TerminalDescription description;
  Described(const char* name, const char* locale, const Edit& edit)
      : term(name, locale), description(DescribeCurrentTerminal()) {
    if (edit) edit(description);
  }
};

void PutRow(Screen& screen, int row, const std::string& text, std::uint8_t attr) {
  for (int c = 1; c <= Screen::kCols; ++c) {
    const std::size_t i = static_cast<std::size_t>(c - 1);
    screen.Put(row, c, i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ', attr);
  }
}

// Only the rows put after this are marked as changed.
Screen CleanScreen() {
  Screen screen;
  screen.MarkClean();
  return screen;
}

TEST(TerminalWriter, ServesTheTerminalsItCanDrawOnByItself) {
  struct Case {
    const char* term;
    bool serves;
  };
  const Case cases[] = {
      {"xterm-256color", true},
      {"linux", true},
      {"screen", true},
      {"tmux-256color", true},
      {"xterm-mono", true},  // no colours at all
      {"vt100", false},      // padding after the cursor address
      {"ansi", false},       // the last cell would scroll: am without xenl
      {"dumb", false},       // no cursor addressing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Described d(c.term, "C.UTF-8", nullptr);
    ASSERT_TRUE(d.term.ok());
    EXPECT_EQ(TerminalWriter(d.description, true).Serves(), c.serves);
  }
}

// A row in white on blue: erased where the erase takes the background colour
// and is shorter, otherwise written out.
TEST(TerminalWriter, BlanksInColourAreErasedOnlyWhereTheEraseTakesTheColour) {
  const Edit without_bce = [](TerminalDescription& t) { t.bce = false; };
  const Edit without_colours = [](TerminalDescription& t) { t.colours = 0; };
  struct Case {
    const char* name;
    const char* term;
    Edit edit;
    std::string text;
    std::uint8_t attr;
    std::string expected;
  };
  const Case cases[] = {
      {"to the end of the line", "xterm-256color", nullptr, "MENU", MakeAttr(15, 1),
       "\033[5;1H\033(B\033[0m\033[97m\033[44mMENU\033[K"},
      {"inside the row, then the cursor steps over", "xterm-256color", nullptr, "A" + std::string(20, ' ') + "B",
       MakeAttr(15, 1), "\033[5;1H\033(B\033[0m\033[97m\033[44mA\033[20X\033[5;22HB\033[K"},
      // Eight colours: white is light grey in bold.
      {"eight colours", "linux", nullptr, "MENU", MakeAttr(15, 1),
       "\033[5;1H\033[0;10;1m\017\033[37m\033[44mMENU\033[K"},
      {"no erase characters, no bce", "screen", nullptr, "MENU", MakeAttr(15, 1),
       "\033[5;1H\033[0;1m\017\033[37m\033[44mMENU" + std::string(76, ' ')},
      {"erase characters but no bce", "xterm-256color", without_bce, "MENU", MakeAttr(15, 1),
       "\033[5;1H\033(B\033[0m\033[97m\033[44mMENU" + std::string(76, ' ')},
      // Without colours there is no colour to lose.
      {"no colours", "xterm-256color", without_colours, "MENU", MakeAttr(7, 0), "\033[5;1H\033(B\033[0mMENU\033[K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Described d(c.term, "C.UTF-8", c.edit);
    ASSERT_TRUE(d.term.ok());
    TerminalWriter writer(d.description, true);
    Screen screen = CleanScreen();
    PutRow(screen, 5, c.text, c.attr);
    std::string out;
    writer.WriteChangedRows(screen, 25, 80, out);
    EXPECT_EQ(Visible(out), Visible(c.expected));
  }
}

// Outside a UTF-8 locale the boxes come from the terminal's line-drawing set,
// by the letters its acsc names; a letter the set lacks is sent as ASCII.
TEST(TerminalWriter, BoxesOutsideUnicodeComeFromTheLineDrawingSet) {
  const Edit without_corner = [](TerminalDescription& t) { t.acsc = "llqqxx"; };
  struct Case {
    const char* term;
    Edit edit;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color", nullptr, "\033[3;1H\033(B\033[0m\033[37m\033[40m    \033(0lqk\033(BX\033[K"},
      {"linux", nullptr, "\033[3;1H\033[0;10m\017\033[37m\033[40m    \016lqk\017X\033[K"},
      {"xterm-256color", without_corner, "\033[3;1H\033(B\033[0m\033[37m\033[40m    \033(0lq\033(B+X\033[K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Described d(c.term, "C", c.edit);
    ASSERT_TRUE(d.term.ok());
    TerminalWriter writer(d.description, false);
    Screen screen = CleanScreen();
    screen.Locate(3, 5);
    screen.Print("\xc9\xcd\xbbX");
    std::string out;
    writer.WriteChangedRows(screen, 25, 80, out);
    EXPECT_EQ(Visible(out), Visible(c.expected));
  }
}

// After the last column the cursor waits to wrap, and where it lands is up
// to the terminal: the next cell is addressed again.
TEST(TerminalWriter, AddressesTheCellAfterTheLastColumn) {
  Described d("xterm-256color", "C.UTF-8", nullptr);
  ASSERT_TRUE(d.term.ok());
  TerminalWriter writer(d.description, true);
  Screen screen;
  std::string ignored;
  writer.WriteChangedRows(screen, 25, 80, ignored);
  screen.MarkClean();
  screen.Put(3, 80, 'A', MakeAttr(7, 0));
  screen.Put(4, 1, 'B', MakeAttr(7, 0));
  std::string out;
  writer.WriteChangedRows(screen, 25, 80, out);
  EXPECT_EQ(Visible(out), Visible("\033[3;80HA\033[4;1HB"));
}

// An attribute string that keeps a count in a terminfo variable expands
// anew at every change (the blanks after the letters are a change too); one
// without variables may be kept, and reads the same either way.
TEST(TerminalWriter, AnAttributeStringWithVariablesIsExpandedAtEveryChange) {
  struct Case {
    const char* name;
    const char* sgr;
    std::string expected;
  };
  const Case cases[] = {
      {"a count in a static variable", "<%gA%{1}%+%PA%gA%d%?%p6%t;1%;>", "\033[3;1H<1;1>A<2>B<3;1>A<4>\033[K"},
      {"no variables", "<%?%p6%t1%;>", "\033[3;1H<1>A<>B<1>A<>\033[K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Edit edit = [&](TerminalDescription& t) {
      t.sgr = c.sgr;
      t.colours = 0;
    };
    Described d("xterm-256color", "C.UTF-8", edit);
    ASSERT_TRUE(d.term.ok());
    TerminalWriter writer(d.description, true);
    Screen screen = CleanScreen();
    screen.Put(3, 1, 'A', MakeAttr(15, 0));
    screen.Put(3, 2, 'B', MakeAttr(7, 0));
    screen.Put(3, 3, 'A', MakeAttr(15, 0));
    std::string out;
    writer.WriteChangedRows(screen, 25, 80, out);
    EXPECT_EQ(Visible(out), Visible(c.expected));
  }
}

// The last screen written onto the normal screen after the program: every
// cell of each row in its colours, the normal attributes before each newline
// so no colour runs into the next line; where the writer does not serve the
// terminal, the characters alone.
TEST(TerminalWriter, WritesTheLastScreenAsLines) {
  struct Case {
    const char* term;
    const char* locale;
    bool unicode;
    std::string expected;
  };
  const Case cases[] = {
      {"xterm-256color", "C.UTF-8", true,
       "\033(B\033[0m\033[97m\033[44m\xe2\x95\x90" "AB\033[37m\033[40m" + std::string(77, ' ') + "\033(B\033[m\n" +
           "\033(B\033[0m\033[37m\033[40m" + std::string(80, ' ') + "\033(B\033[m\n"},
      {"linux", "C", false,
       "\033[0;10;1m\016\033[37m\033[44mq\017AB\033[0;10m\017\033[37m\033[40m" + std::string(77, ' ') + "\033[m\017\n" +
           "\033[0;10m\017\033[37m\033[40m" + std::string(80, ' ') + "\033[m\017\n"},
      {"vt100", "C", false, "-AB" + std::string(77, ' ') + "\n" + std::string(80, ' ') + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    Described d(c.term, c.locale, nullptr);
    ASSERT_TRUE(d.term.ok());
    TerminalWriter writer(d.description, c.unicode);
    Screen screen;
    screen.Put(1, 1, 0xcd, MakeAttr(15, 1));
    screen.Put(1, 2, 'A', MakeAttr(15, 1));
    screen.Put(1, 3, 'B', MakeAttr(15, 1));
    std::string out;
    writer.WriteLines(screen, 2, out);
    EXPECT_EQ(Visible(out), Visible(c.expected));
  }
}

}  // namespace
}  // namespace tv

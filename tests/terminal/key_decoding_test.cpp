// Raw terminal bytes through curses' keypad decoding and the translation to
// the program's key presses, for the terminal types the program meets.
#define NCURSES_NOMACROS
#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "platform/terminal_keys.h"
#include "terminal/curses_fixture.h"

namespace tv {
namespace {

constexpr KeyPress Ext(std::uint8_t scan) { return KeyPress::Extended(scan); }
constexpr KeyPress Chr(std::uint8_t c) { return KeyPress::Char(c); }

std::string Describe(const std::vector<KeyPress>& keys) {
  std::string out;
  for (const KeyPress& k : keys) {
    out += k.IsExtended() ? "0+" + std::to_string(k.Last()) : std::to_string(k.First());
    out += ' ';
  }
  return out;
}

// Feeds the bytes and takes every key curses decodes from them.
std::vector<KeyPress> Decode(testing::CursesScreen& screen, const KeyCodes& codes, const std::string& bytes) {
  screen.Feed(bytes);
  std::vector<KeyPress> keys;
  for (int idle = 0; idle < 3;) {
    const TerminalInput input = TakeInput(codes);
    if (input.kind == TerminalInput::kKey) keys.push_back(input.key);
    if (input.kind == TerminalInput::kNothing) {
      ++idle;
      napms(40);  // past the ESC delay, so a lone ESC comes out
    }
  }
  return keys;
}

struct Case {
  const char* term;
  const char* what;
  std::string bytes;
  std::vector<KeyPress> keys;
};

const Case kCases[] = {
    // xterm and tmux in keypad (application) mode, and the normal-mode forms
    // a terminal may send anyway.
    {"xterm-256color", "arrows", "\033OA\033OB\033OD\033OC", {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"xterm-256color", "normal-mode arrows", "\033[A\033[B\033[D\033[C", {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"xterm-256color", "HOME END", "\033OH\033OF\033[H\033[F", {Ext(71), Ext(79), Ext(71), Ext(79)}},
    {"xterm-256color", "PGUP PGDN", "\033[5~\033[6~", {Ext(73), Ext(81)}},
    {"xterm-256color", "CTRL-END", "\033[1;5F", {Ext(117)}},
    {"xterm-256color", "F10 stands in for CTRL-END", "\033[21~", {Ext(117)}},
    {"xterm-256color", "ENTER from CR and LF", "\r\n", {Chr(13), Chr(13)}},
    {"xterm-256color", "BACKSPACE from DEL and BS", "\x7f\b", {Chr(8), Chr(8)}},
    {"xterm-256color", "ESC alone", "\033", {Chr(27)}},
    {"xterm-256color", "ESC then a key", "\033\033OB", {Chr(27), Ext(80)}},
    {"xterm-256color", "letters are not extended keys", "uHP", {Chr('u'), Chr('H'), Chr('P')}},
    {"xterm-256color", "typed text", "12.5 Y", {Chr('1'), Chr('2'), Chr('.'), Chr('5'), Chr(' '), Chr('Y')}},
    {"xterm-256color", "a character code page 437 has", "\xc3\xa9", {Chr(130)}},
    {"xterm-256color", "keys the program has no use for", "\033OP\xe2\x82\xac", {}},
    {"tmux-256color", "tmux's HOME END CTRL-END", "\033[1~\033[4~\033[1;5F", {Ext(71), Ext(79), Ext(117)}},
    // screen's description has no kEND5: the fallback sequences step in.
    {"screen-256color", "CTRL-END without kEND5", "\033[1;5F", {Ext(117)}},
    {"screen-256color", "rxvt CTRL-END", "\033[8^", {Ext(117)}},
    // The Linux console sends plain END for CTRL-END; F10 is the way there.
    {"linux", "console keys", "\033[A\033[1~\033[4~\033[5~\033[6~", {Ext(72), Ext(71), Ext(79), Ext(73), Ext(81)}},
    {"linux", "console F10", "\033[21~", {Ext(117)}},
};

TEST(KeyDecoding, TerminalSequencesBecomeKeyPresses) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.term) + ": " + c.what);
    testing::CursesScreen screen(c.term);
    ASSERT_TRUE(screen.ok());
    const KeyCodes codes = PrepareKeyCodes();
    EXPECT_EQ(Describe(Decode(screen, codes, c.bytes)), Describe(c.keys));
  }
}

TEST(KeyDecoding, CtrlEndIsFoundByItsExtendedName) {
  testing::CursesScreen screen("xterm-256color");
  ASSERT_TRUE(screen.ok());
  const KeyCodes codes = PrepareKeyCodes();
  ASSERT_FALSE(codes.ctrl_end.empty());
  EXPECT_STREQ(keyname(codes.ctrl_end.front()), "kEND5");
}

TEST(KeyDecoding, CursesKeyCodesTranslateWithoutATerminal) {
  const KeyCodes codes{{1000}};
  struct Code {
    bool is_key;
    int value;
    std::optional<KeyPress> key;
  };
  const Code table[] = {
      {true, KEY_ENTER, Chr(13)}, {true, KEY_BACKSPACE, Chr(8)}, {true, KEY_A1, Ext(71)},
      {true, KEY_C3, Ext(81)},    {true, 1000, Ext(117)},        {true, KEY_F(1), std::nullopt},
      {false, 27, Chr(27)},       {false, 9, Chr(9)},            {false, 0x2550, Chr(205)},
  };
  for (const Code& c : table) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TranslateKey(c.is_key, c.value, codes), c.key);
  }
}

}  // namespace
}  // namespace tv

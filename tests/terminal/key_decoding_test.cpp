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
// The byte is a code page 437 code, not a Unicode one: an e with an acute accent is 130.
constexpr KeyPress Chr(std::uint8_t c) { return KeyPress::Char(c); }

// A repaint request stands in the list as this press, which no key gives.
constexpr KeyPress kRepaint{{0, 0}, 0};

// Spells the presses as text so that a failed comparison prints something readable: {Chr(27),
// Ext(80)} gives "27 0+80 ". The repaint mark is tested first, since it is no real press and has
// no code worth printing.
std::string Describe(const std::vector<KeyPress>& keys) {
  std::string out;
  for (const KeyPress& k : keys) {
    if (k == kRepaint) {
      out += "repaint ";
      continue;
    }
    out += k.IsExtended() ? "0+" + std::to_string(k.Last()) : std::to_string(k.First());
    out += ' ';
  }
  return out;
}

// Feeds the bytes and takes every key curses decodes from them.
std::vector<KeyPress> Decode(testing::CursesScreen& screen, const KeyCodes& codes, const std::string& bytes) {
  // All the bytes are waiting before the first read, so a sequence is not split by a pause that
  // would turn its ESC into a key of its own.
  screen.Feed(bytes);
  std::vector<KeyPress> keys;
  // Ends after three reads that found nothing. Keys do not set the count back, so the three may be
  // spread among them; more than one is allowed because a lone ESC is held back for a while before
  // curses gives it out.
  for (int idle = 0; idle < 3;) {
    const TerminalInput input = TakeInput(codes);
    if (input.kind == TerminalInput::kKey) keys.push_back(input.key);
    if (input.kind == TerminalInput::kRepaint) keys.push_back(kRepaint);
    if (input.kind == TerminalInput::kNothing) {
      ++idle;
      napms(40);  // past the ESC delay, so a lone ESC comes out
    }
  }
  return keys;
}

// One run of terminal bytes and the presses it must give, in order. `what` only labels a failure.
struct Case {
  const char* term;
  const char* what;
  // Filled from a string literal, so a NUL byte in it would cut the sequence short.
  std::string bytes;
  std::vector<KeyPress> keys;
};

// Each row runs on a screen of its own, so rows do not affect each other and their order is free.
// In "ESC then a key", the second ESC cannot continue a sequence begun by the first, so the first
// comes out as 27 and the remaining ESC O B is Down, 0+80.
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
    // Every other key the terminal reports reaches the screens as 0 + 255:
    // Alt-Up, Shift-F1, the keypad's centre key, a character code page 437
    // lacks.
    {"xterm-256color", "keys no screen knows", "\033[1;3A\033[1;2P\033OE\xe2\x82\xac",
     {Ext(255), Ext(255), Ext(255), Ext(255)}},
    {"xterm-256color", "F1 to F4", "\033OP\033OQ\033OR\033OS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
    {"xterm-256color", "F5 to F9", "\033[15~\033[17~\033[18~\033[19~\033[20~",
     {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67)}},
    {"xterm-256color", "F11 F12", "\033[23~\033[24~", {Ext(133), Ext(134)}},
    {"xterm-256color", "Insert Delete Shift-Tab", "\033[2~\033[3~\033[Z", {Ext(82), Ext(83), Ext(15)}},
    {"xterm-256color", "Ctrl-arrows", "\033[1;5D\033[1;5C\033[1;5A\033[1;5B",
     {Ext(115), Ext(116), Ext(141), Ext(145)}},
    {"xterm-256color", "Ctrl-Home Ctrl-PgUp Ctrl-PgDn", "\033[1;5H\033[5;5~\033[6;5~",
     {Ext(119), Ext(132), Ext(118)}},
    {"xterm-256color", "Shift-arrows are the arrows", "\033[1;2A\033[1;2B\033[1;2D\033[1;2C",
     {Ext(72), Ext(80), Ext(75), Ext(77)}},
    {"xterm-256color", "Shift-HOME END PGUP PGDN are the keys alone", "\033[1;2H\033[1;2F\033[5;2~\033[6;2~",
     {Ext(71), Ext(79), Ext(73), Ext(81)}},
    {"xterm-256color", "Ctrl-L asks for a repaint and is no key", "\x0c", {kRepaint}},
    {"linux", "console F1 to F5", "\033[[A\033[[B\033[[C\033[[D\033[[E",
     {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
    {"linux", "console Shift-Tab", "\033\t", {Ext(15)}},
    {"tmux-256color", "tmux's HOME END CTRL-END", "\033[1~\033[4~\033[1;5F", {Ext(71), Ext(79), Ext(117)}},
    // screen's description has no kEND5: the fallback sequences step in.
    {"screen-256color", "CTRL-END without kEND5", "\033[1;5F", {Ext(117)}},
    {"screen-256color", "rxvt CTRL-END", "\033[8^", {Ext(117)}},
    // rxvt's own description names its Ctrl- and Shift- forms.
    {"rxvt-unicode-256color", "rxvt's Ctrl-keys", "\033[8^\033Od\033Oc\033Oa\033Ob\033[7^\033[5^\033[6^",
     {Ext(117), Ext(115), Ext(116), Ext(141), Ext(145), Ext(119), Ext(132), Ext(118)}},
    {"rxvt-unicode-256color", "rxvt's Shift-arrows up and down", "\033[a\033[b", {Ext(72), Ext(80)}},
    // The Linux console sends plain END for CTRL-END; F10 is the way there.
    {"linux", "console keys", "\033[A\033[1~\033[4~\033[5~\033[6~", {Ext(72), Ext(71), Ext(79), Ext(73), Ext(81)}},
    {"linux", "console F10", "\033[21~", {Ext(117)}},
};

TEST(KeyDecoding, TerminalSequencesBecomeKeyPresses) {
  // A new screen for each row, as the terminal type is fixed when the screen is made and no
  // undecoded bytes may carry over to the next row.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.term) + ": " + c.what);
    testing::CursesScreen screen(c.term);
    // Ends the whole test, not just this row, when curses can't make a screen for the type, for
    // instance because its description is not installed.
    ASSERT_TRUE(screen.ok());
    // Must come after the screen is made: ncurses gives extended keys such as kEND5 their codes
    // when it loads a description, so codes found for one terminal need not fit another.
    const KeyCodes codes = PrepareKeyCodes();
    EXPECT_EQ(Describe(Decode(screen, codes, c.bytes)), Describe(c.keys));
  }
}

// Every key the terminal description names, sent as the description says,
// arrives as the PC keyboard's key (or as 0 + 255 when the PC has none).
struct Capability {
  // The terminfo name, as tigetstr takes it.
  const char* name;
  KeyPress key;
  bool modified;  // a Ctrl- or Shift- form, which the Linux console and screen lack
};

// Several names may share a press: kcub1 and kLFT both give 0+75, as Shift-Left is read as Left.
// kf13, kUP3 and kb2 have no PC key here and give 0+255.
const Capability kCapabilities[] = {
    {"kf1", Ext(59), false},   {"kf2", Ext(60), false},    {"kf3", Ext(61), false},   {"kf4", Ext(62), false},
    {"kf5", Ext(63), false},   {"kf6", Ext(64), false},    {"kf7", Ext(65), false},   {"kf8", Ext(66), false},
    {"kf9", Ext(67), false},   {"kf10", Ext(117), false},  {"kf11", Ext(133), false}, {"kf12", Ext(134), false},
    {"kich1", Ext(82), false}, {"kdch1", Ext(83), false},  {"kcbt", Ext(15), false},  {"kcuu1", Ext(72), false},
    {"kcud1", Ext(80), false}, {"kcub1", Ext(75), false},  {"kcuf1", Ext(77), false}, {"khome", Ext(71), false},
    {"kend", Ext(79), false},  {"kpp", Ext(73), false},    {"knp", Ext(81), false},   {"kLFT5", Ext(115), true},
    {"kRIT5", Ext(116), true}, {"kUP5", Ext(141), true},   {"kDN5", Ext(145), true},  {"kHOM5", Ext(119), true},
    {"kPRV5", Ext(132), true}, {"kNXT5", Ext(118), true},  {"kEND5", Ext(117), true}, {"kLFT", Ext(75), true},
    {"kRIT", Ext(77), true},   {"kri", Ext(72), true},     {"kind", Ext(80), true},   {"kUP", Ext(72), true},
    {"kDN", Ext(80), true},    {"kHOM", Ext(71), true},    {"kEND", Ext(79), true},   {"kPRV", Ext(73), true},
    {"kNXT", Ext(81), true},   {"kf13", Ext(255), false},  {"kUP3", Ext(255), true},  {"kb2", Ext(255), false},
};

struct Terminal {
  const char* term;
  // When true, a missing Ctrl- or Shift- form is a failure. When false, such forms may be missing,
  // but those the description does have are still sent and checked.
  bool has_modified_keys;
};

// Has no state of its own; it only carries the terminal as the test's parameter.
class KeyDecodingByDescription : public ::testing::TestWithParam<Terminal> {};

// Sends all the sequences the description has as one stream, remembers which keys they were in
// `sent`, and then matches the decoded presses to them by position.
TEST_P(KeyDecodingByDescription, EveryDescribedKeyArrives) {
  testing::CursesScreen screen(GetParam().term);
  ASSERT_TRUE(screen.ok());
  const KeyCodes codes = PrepareKeyCodes();
  std::string bytes;
  std::vector<const Capability*> sent;
  for (const Capability& c : kCapabilities) {
    const char* sequence = tigetstr(c.name);
    // tigetstr returns null for a capability the terminal lacks and -1 for a name that is not a
    // string capability. Both must be ruled out before the first character is read.
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1) || *sequence == '\0') {
      // Absence counts only for a modified key on a terminal that should have it: without kUP5
      // xterm-256color fails, while linux just skips it. An unmodified key such as kf13 is skipped
      // on every terminal. The test goes on with the other keys either way.
      EXPECT_FALSE(c.modified && GetParam().has_modified_keys) << c.name << " is missing from the description";
      continue;
    }
    bytes += sequence;
    // Points into the static table, so the pointer stays good.
    sent.push_back(&c);
  }
  const std::vector<KeyPress> keys = Decode(screen, codes, bytes);
  // One key lost or split would shift all that follow and let the loop below read past the end, so
  // the counts must agree first.
  ASSERT_EQ(keys.size(), sent.size()) << Describe(keys);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(Describe({keys[i]}), Describe({sent[i]->key})) << sent[i]->name;
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeyDecodingByDescription,
                         ::testing::Values(Terminal{"xterm-256color", true}, Terminal{"tmux-256color", true},
                                           Terminal{"screen-256color", false}, Terminal{"linux", false},
                                           Terminal{"rxvt-unicode-256color", false},
                                           Terminal{"xterm-vt220", false}, Terminal{"vt220", false}),
                         [](const ::testing::TestParamInfo<Terminal>& param) {
                           // GoogleTest allows only letters, digits and underscores here, so
                           // "xterm-256color" becomes "xterm_256color". Two terminals whose names
                           // differ only in "-" and "_" would clash.
                           std::string name = param.param.term;
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

TEST(KeyDecoding, CtrlEndIsFoundByItsExtendedName) {
  testing::CursesScreen screen("xterm-256color");
  ASSERT_TRUE(screen.ok());
  const KeyCodes codes = PrepareKeyCodes();
  bool found = false;
  // The first entry that gives 0+117 decides, so another key with that press placed ahead of kEND5
  // would fail the test. `found` catches a list with no such entry, where the name would otherwise
  // go unchecked.
  for (const NamedKeyCode& k : codes.named) {
    if (k.press == Ext(117)) {
      EXPECT_STREQ(keyname(k.code), "kEND5");
      found = true;
      break;
    }
  }
  EXPECT_TRUE(found);
}

// Makes no screen: the list of named codes is written by hand, with 1000 and 1001 in place of
// codes curses gives out at run time. They lie above KEY_MAX, so they can't meet a built-in key.
TEST(KeyDecoding, CursesKeyCodesTranslateWithoutATerminal) {
  const KeyCodes codes{{{1000, Ext(117)}, {1001, Ext(141)}}};
  struct Code {
    // Tells a curses key code from a character, since the same number can be either: KEY_ENTER is
    // 343 in ncurses, which is also the character U+0157.
    bool is_key;
    int value;
    KeyPress key;
  };
  // 1002 is in no list and so gives 0+255, like the unknown keys KEY_B2 and F13. Among the
  // characters, 0x2550 is the double horizontal line, 205 in code page 437, while the euro sign
  // 0x20AC has no place there and becomes 0+255.
  const Code table[] = {
      {true, KEY_ENTER, Chr(13)}, {true, KEY_BACKSPACE, Chr(8)}, {true, KEY_A1, Ext(71)},
      {true, KEY_C3, Ext(81)},    {true, 1000, Ext(117)},        {true, 1001, Ext(141)},
      {true, KEY_F(1), Ext(59)},  {true, KEY_F(12), Ext(134)},   {true, KEY_SNEXT, Ext(81)},
      {true, KEY_B2, Ext(255)},   {true, KEY_F(13), Ext(255)},   {true, 1002, Ext(255)},
      {false, 27, Chr(27)},       {false, 9, Chr(9)},            {false, 0x2550, Chr(205)},
      {false, 0x20AC, Ext(255)},
  };
  for (const Code& c : table) {
    // Shows the bare number only, so a key code and a character of equal value would look alike in
    // a failure.
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TranslateKey(c.is_key, c.value, codes), c.key);
  }
}

}  // namespace
}  // namespace tv

#define NCURSES_NOMACROS
#include "platform/terminal_keys.h"

#include <curses.h>

#include <cstring>
#include <iterator>

#include "platform/cp437.h"
#include "platform/terminal_string.h"

namespace tv {
namespace {

constexpr int kCtrlL = 12;

struct Translation {
  int curses_key;
  KeyPress press;
};

// Keypad keys included: A1/A3/C1/C3 are the corners of the keypad block.
// Shift with a cursor key gives the key alone, as on a PC.
const Translation kKeyTable[] = {
    {KEY_UP, KeyPress::Extended(key::kUp)},        {KEY_DOWN, KeyPress::Extended(key::kDown)},
    {KEY_LEFT, KeyPress::Extended(key::kLeft)},    {KEY_RIGHT, KeyPress::Extended(key::kRight)},
    {KEY_HOME, KeyPress::Extended(key::kHome)},    {KEY_END, KeyPress::Extended(key::kEnd)},
    {KEY_PPAGE, KeyPress::Extended(key::kPgUp)},   {KEY_NPAGE, KeyPress::Extended(key::kPgDn)},
    {KEY_A1, KeyPress::Extended(key::kHome)},      {KEY_A3, KeyPress::Extended(key::kPgUp)},
    {KEY_C1, KeyPress::Extended(key::kEnd)},       {KEY_C3, KeyPress::Extended(key::kPgDn)},
    {KEY_LL, KeyPress::Extended(key::kEnd)},
    {KEY_SR, KeyPress::Extended(key::kUp)},        {KEY_SF, KeyPress::Extended(key::kDown)},
    {KEY_SLEFT, KeyPress::Extended(key::kLeft)},   {KEY_SRIGHT, KeyPress::Extended(key::kRight)},
    {KEY_SHOME, KeyPress::Extended(key::kHome)},   {KEY_SEND, KeyPress::Extended(key::kEnd)},
    {KEY_SPREVIOUS, KeyPress::Extended(key::kPgUp)}, {KEY_SNEXT, KeyPress::Extended(key::kPgDn)},
    // The Linux console cannot send CTRL-END at all, so F10 stands in for it.
    {KEY_F(10), KeyPress::Extended(key::kCtrlEnd)},
    {KEY_F(1), KeyPress::Extended(key::kF1)},      {KEY_F(2), KeyPress::Extended(key::kF2)},
    {KEY_F(3), KeyPress::Extended(key::kF3)},      {KEY_F(4), KeyPress::Extended(key::kF4)},
    {KEY_F(5), KeyPress::Extended(key::kF5)},      {KEY_F(6), KeyPress::Extended(key::kF6)},
    {KEY_F(7), KeyPress::Extended(key::kF7)},      {KEY_F(8), KeyPress::Extended(key::kF8)},
    {KEY_F(9), KeyPress::Extended(key::kF9)},      {KEY_F(11), KeyPress::Extended(key::kF11)},
    {KEY_F(12), KeyPress::Extended(key::kF12)},
    {KEY_IC, KeyPress::Extended(key::kInsert)},    {KEY_DC, KeyPress::Extended(key::kDelete)},
    {KEY_BTAB, KeyPress::Extended(key::kShiftTab)},
    {KEY_ENTER, KeyPress::Char(key::kEnter)},      {KEY_BACKSPACE, KeyPress::Char(key::kBackspace)},
};

// Keys curses knows only under the extended names of the terminal
// description: the Ctrl- forms (modifier 5) and the Shift-arrows up and down.
struct NamedKey {
  const char* name;
  KeyPress press;
};
const NamedKey kNamedKeys[] = {
    {"kEND5", KeyPress::Extended(key::kCtrlEnd)},   {"kLFT5", KeyPress::Extended(key::kCtrlLeft)},
    {"kRIT5", KeyPress::Extended(key::kCtrlRight)}, {"kUP5", KeyPress::Extended(key::kCtrlUp)},
    {"kDN5", KeyPress::Extended(key::kCtrlDown)},   {"kHOM5", KeyPress::Extended(key::kCtrlHome)},
    {"kPRV5", KeyPress::Extended(key::kCtrlPgUp)},  {"kNXT5", KeyPress::Extended(key::kCtrlPgDn)},
    {"kUP", KeyPress::Extended(key::kUp)},          {"kDN", KeyPress::Extended(key::kDown)},
    {"kcbt2", KeyPress::Extended(key::kShiftTab)},
};

struct Sequence {
  const char* bytes;
  int curses_key;  // 0: CTRL-END
};

// Sequences terminals send whatever their description says: cursor keys in
// both normal and application mode, the VT220 editing keys, and the xterm,
// old-xterm and rxvt forms of CTRL-END.
const Sequence kFallbacks[] = {
    {"\033[A", KEY_UP},     {"\033OA", KEY_UP},     {"\033[B", KEY_DOWN},   {"\033OB", KEY_DOWN},
    {"\033[D", KEY_LEFT},   {"\033OD", KEY_LEFT},   {"\033[C", KEY_RIGHT},  {"\033OC", KEY_RIGHT},
    {"\033[H", KEY_HOME},   {"\033OH", KEY_HOME},   {"\033[1~", KEY_HOME},  {"\033[7~", KEY_HOME},
    {"\033[F", KEY_END},    {"\033OF", KEY_END},    {"\033[4~", KEY_END},   {"\033[8~", KEY_END},
    {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE}, {"\033[21~", KEY_F(10)},
    {"\033[1;5F", 0},       {"\033O5F", 0},         {"\033[8^", 0},
};

constexpr int kFirstExtendedCode = KEY_MAX + 1;
constexpr int kLastExtendedCode = KEY_MAX + 4096;
constexpr int kUnnamedRunEnd = 128;

// A key code curses does not use yet, for the CTRL-END fallbacks. Curses
// names an extended code only when some sequence decodes to it, which is
// what has_key asks.
int FreeKeyCode() {
  for (int code = kFirstExtendedCode; code < kLastExtendedCode; ++code) {
    if (has_key(code) == FALSE) return code;
  }
  return 0;
}

bool IsCtrlEnd(const KeyCodes& codes, int code) {
  for (const NamedKeyCode& k : codes.named) {
    if (k.code == code && k.press == KeyPress::Extended(key::kCtrlEnd)) return true;
  }
  return false;
}

void FindNamedKeys(KeyCodes& codes) {
  bool found[std::size(kNamedKeys)] = {};
  bool ambiguous = false;
  for (std::size_t i = 0; i < std::size(kNamedKeys); ++i) {
    const std::string seq = TerminalString(kNamedKeys[i].name);
    if (seq.empty()) continue;
    const int code = key_defined(seq.c_str());
    // Below 0: the sequence begins a longer one curses knows, so curses
    // cannot say which code it has.
    ambiguous = ambiguous || code < 0;
    if (code <= 0) continue;
    codes.named.push_back({code, kNamedKeys[i].press});
    found[i] = true;
  }
  // Otherwise every name with a code was found: a code's name is that of
  // the sequence which decodes to it, and key_defined returned that code
  // for every such sequence. Asking every extended code for its name was
  // four tenths of the start-up, so it is done only where key_defined could
  // not answer. Curses numbers the description's extended keys one after
  // another from kFirstExtendedCode, skipping only its other extended
  // strings, so the search ends after a long run of unnamed codes.
  if (!ambiguous) return;
  int unnamed_run = 0;
  for (int code = kFirstExtendedCode; code < kLastExtendedCode && unnamed_run < kUnnamedRunEnd; ++code) {
    const char* name = keyname(code);
    if (name == nullptr) {
      ++unnamed_run;
      continue;
    }
    unnamed_run = 0;
    for (std::size_t i = 0; i < std::size(kNamedKeys); ++i) {
      if (!found[i] && std::strcmp(name, kNamedKeys[i].name) == 0) {
        codes.named.push_back({code, kNamedKeys[i].press});
        found[i] = true;
      }
    }
  }
}

KeyPress TranslateChar(int value) {
  switch (value) {
    case '\r':
    case '\n':
      return KeyPress::Char(key::kEnter);
    case 8:
    case 127:
      return KeyPress::Char(key::kBackspace);
    default:
      break;
  }
  // A typed character outside ASCII counts when code page 437 has it.
  if (value >= 0) {
    if (const auto code = UnicodeToCp437(static_cast<char32_t>(value))) return KeyPress::Char(*code);
  }
  return KeyPress::Extended(key::kUnknown);
}

}  // namespace

KeyCodes PrepareKeyCodes() {
  KeyCodes codes;
  FindNamedKeys(codes);
  int fallback_ctrl_end = 0;
  for (const Sequence& s : kFallbacks) {
    const int known = key_defined(s.bytes);
    if (known != 0) {
      // Already decoded (or a prefix of a longer known one): keep curses' way,
      // but remember a CTRL-END that arrives under another name.
      if (s.curses_key == 0 && known > 0 && !IsCtrlEnd(codes, known)) {
        codes.named.push_back({known, KeyPress::Extended(key::kCtrlEnd)});
      }
      continue;
    }
    int code = s.curses_key;
    if (code == 0) {
      if (fallback_ctrl_end == 0) {
        fallback_ctrl_end = FreeKeyCode();
        if (fallback_ctrl_end == 0) continue;
        codes.named.push_back({fallback_ctrl_end, KeyPress::Extended(key::kCtrlEnd)});
      }
      code = fallback_ctrl_end;
    }
    define_key(s.bytes, code);
  }
  return codes;
}

KeyPress TranslateKey(bool is_key_code, int value, const KeyCodes& codes) {
  if (!is_key_code) return TranslateChar(value);
  for (const Translation& t : kKeyTable) {
    if (t.curses_key == value) return t.press;
  }
  for (const NamedKeyCode& k : codes.named) {
    if (k.code == value) return k.press;
  }
  return KeyPress::Extended(key::kUnknown);
}

TerminalInput TakeInput(const KeyCodes& codes) {
  wint_t ch = 0;
  const int got = wget_wch(stdscr, &ch);
  if (got == ERR) return {};
  const bool is_key_code = got == KEY_CODE_YES;
  if (is_key_code && ch == KEY_RESIZE) return {TerminalInput::kResize, {}};
  if (!is_key_code && ch == kCtrlL) return {TerminalInput::kRepaint, {}};
  return {TerminalInput::kKey, TranslateKey(is_key_code, static_cast<int>(ch), codes)};
}

}  // namespace tv

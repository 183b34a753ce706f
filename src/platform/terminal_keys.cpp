#define NCURSES_NOMACROS
#include "platform/terminal_keys.h"

#include <curses.h>

#include <cstring>
#include <string_view>

#include "platform/cp437.h"

namespace tv {
namespace {

struct Translation {
  int curses_key;
  KeyPress press;
};

// Keypad keys included: A1/A3/C1/C3 are the corners of the keypad block.
const Translation kKeyTable[] = {
    {KEY_UP, KeyPress::Extended(key::kUp)},       {KEY_DOWN, KeyPress::Extended(key::kDown)},
    {KEY_LEFT, KeyPress::Extended(key::kLeft)},   {KEY_RIGHT, KeyPress::Extended(key::kRight)},
    {KEY_HOME, KeyPress::Extended(key::kHome)},   {KEY_END, KeyPress::Extended(key::kEnd)},
    {KEY_PPAGE, KeyPress::Extended(key::kPgUp)},  {KEY_NPAGE, KeyPress::Extended(key::kPgDn)},
    {KEY_A1, KeyPress::Extended(key::kHome)},     {KEY_A3, KeyPress::Extended(key::kPgUp)},
    {KEY_C1, KeyPress::Extended(key::kEnd)},      {KEY_C3, KeyPress::Extended(key::kPgDn)},
    {KEY_LL, KeyPress::Extended(key::kEnd)},
    // The Linux console cannot send CTRL-END at all, so F10 stands in for it.
    {KEY_F(10), KeyPress::Extended(key::kCtrlEnd)},
    {KEY_ENTER, KeyPress::Char(key::kEnter)},     {KEY_BACKSPACE, KeyPress::Char(key::kBackspace)},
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

bool IsName(int code, const char* name) {
  const char* n = keyname(code);
  return n != nullptr && std::strcmp(n, name) == 0;
}

// A key code curses does not use yet, for the CTRL-END fallbacks.
int FreeKeyCode() {
  for (int code = KEY_MAX + 1; code < KEY_MAX + 4096; ++code) {
    if (keyname(code) == nullptr && has_key(code) == FALSE) return code;
  }
  return 0;
}

std::optional<KeyPress> TranslateChar(int value) {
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
  if (value >= 0 && value < 128) return KeyPress::Char(static_cast<std::uint8_t>(value));
  // A typed character outside ASCII counts when code page 437 has it.
  for (int code = 128; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<std::uint8_t>(code)) == static_cast<char32_t>(value)) {
      return KeyPress::Char(static_cast<std::uint8_t>(code));
    }
  }
  return std::nullopt;
}

}  // namespace

KeyCodes PrepareKeyCodes() {
  KeyCodes codes;
  const char* seq = tigetstr("kEND5");
  if (seq != nullptr && seq != reinterpret_cast<char*>(-1)) {
    const int code = key_defined(seq);
    if (code > 0) codes.ctrl_end.push_back(code);
  }
  if (codes.ctrl_end.empty()) {
    for (int code = KEY_MAX + 1; code < KEY_MAX + 4096; ++code) {
      if (IsName(code, "kEND5")) {
        codes.ctrl_end.push_back(code);
        break;
      }
    }
  }
  int fallback_ctrl_end = 0;
  for (const Sequence& s : kFallbacks) {
    const int known = key_defined(s.bytes);
    if (known != 0) {
      // Already decoded (or a prefix of a longer known one): keep curses' way,
      // but remember a CTRL-END that arrives under another name.
      if (s.curses_key == 0 && known > 0) codes.ctrl_end.push_back(known);
      continue;
    }
    int code = s.curses_key;
    if (code == 0) {
      if (fallback_ctrl_end == 0) {
        fallback_ctrl_end = FreeKeyCode();
        if (fallback_ctrl_end == 0) continue;
        codes.ctrl_end.push_back(fallback_ctrl_end);
      }
      code = fallback_ctrl_end;
    }
    define_key(s.bytes, code);
  }
  return codes;
}

std::optional<KeyPress> TranslateKey(bool is_key_code, int value, const KeyCodes& codes) {
  if (!is_key_code) return TranslateChar(value);
  for (const Translation& t : kKeyTable) {
    if (t.curses_key == value) return t.press;
  }
  for (int code : codes.ctrl_end) {
    if (code == value) return KeyPress::Extended(key::kCtrlEnd);
  }
  return std::nullopt;
}

TerminalInput TakeInput(const KeyCodes& codes) {
  wint_t ch = 0;
  const int got = wget_wch(stdscr, &ch);
  if (got == ERR) return {};
  const bool is_key_code = got == KEY_CODE_YES;
  if (is_key_code && ch == KEY_RESIZE) return {TerminalInput::kResize, {}};
  const std::optional<KeyPress> key = TranslateKey(is_key_code, static_cast<int>(ch), codes);
  if (!key) return {TerminalInput::kIgnored, {}};
  return {TerminalInput::kKey, *key};
}

}  // namespace tv

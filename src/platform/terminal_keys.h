// Terminal input to key presses. curses turns the terminal's byte sequences
// into its key codes (keypad mode); this module makes sure the sequences the
// program needs are known to curses, and turns what curses reads into the one-
// or two-character key presses the program works with.
#pragma once

#include <optional>
#include <vector>

#include "platform/keyboard.h"

namespace tv {

// The curses key codes that are only known once the terminal is set up.
struct KeyCodes {
  // Codes that mean CTRL-END: the terminal's own "kEND5" and the code given
  // to the ESC[1;5F family when the terminal description lacks it.
  std::vector<int> ctrl_end;
};

// For the current curses screen (after keypad is on): finds CTRL-END by its
// extended name "kEND5" and teaches curses the usual xterm, VT and rxvt
// sequences for the keys the program reads wherever the terminal description
// leaves them out.
KeyCodes PrepareKeyCodes();

// One result of wget_wch: `is_key_code` when it returned KEY_CODE_YES.
// nullopt for input the program has no key for (it is dropped).
std::optional<KeyPress> TranslateKey(bool is_key_code, int value, const KeyCodes& codes);

struct TerminalInput {
  enum Kind { kNothing, kIgnored, kKey, kResize } kind = kNothing;
  KeyPress key;
};

// Takes one input from the current curses screen's stdscr (nodelay mode:
// kNothing when no input is waiting).
TerminalInput TakeInput(const KeyCodes& codes);

}  // namespace tv

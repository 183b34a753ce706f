// Terminal input to key presses. curses turns the terminal's byte sequences
// into its key codes (keypad mode); this module makes sure the sequences the
// program needs are known to curses, and turns what curses reads into the one-
// or two-character key presses the program works with.
#pragma once

#include <vector>

#include "platform/keyboard.h"

namespace tv {

// A curses key code that is only known once the terminal is set up, and the
// key press it stands for.
struct NamedKeyCode {
  int code;
  KeyPress press;
};

struct KeyCodes {
  // The keys the terminal description names only by an extended name (kEND5
  // for CTRL-END, kLFT5 for Ctrl-Left, ...), and the code given to the
  // ESC[1;5F family when the description lacks CTRL-END.
  std::vector<NamedKeyCode> named;
};

// For the current curses screen (after keypad is on): finds the keys the
// description knows by extended names and teaches curses the usual xterm, VT
// and rxvt sequences for the keys the program reads wherever the description
// leaves them out.
KeyCodes PrepareKeyCodes();

// One result of wget_wch (`is_key_code` when it returned KEY_CODE_YES) as
// the PC keyboard would give it. A key without a PC counterpart, or a typed
// character code page 437 lacks, becomes the extended key key::kUnknown, so
// screens still see that something was pressed.
KeyPress TranslateKey(bool is_key_code, int value, const KeyCodes& codes);

struct TerminalInput {
  // kRepaint: Ctrl-L, the terminal user's way of asking for a clean screen.
  enum Kind { kNothing, kKey, kResize, kRepaint } kind = kNothing;
  KeyPress key;
};

// Takes one input from the current curses screen's stdscr (nodelay mode:
// kNothing when no input is waiting).
TerminalInput TakeInput(const KeyCodes& codes);

}  // namespace tv

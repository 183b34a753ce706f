// Key presses as the program sees them: one character, or two when the key is
// an extended one (code 0, then the scan code).
#pragma once

#include <cstdint>

namespace tv {

namespace key {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;
inline constexpr std::uint8_t kSpace = 32;
// Saves the screen as text wherever a key is awaited; no screen sees it.
inline constexpr std::uint8_t kCtrlP = 16;
// Scan codes of the extended keys.
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kCtrlEnd = 117;
// The other extended keys of a PC keyboard the terminal can report. No screen
// acts on them, but each reaches it (to be refused or ignored) instead of
// vanishing on the way.
inline constexpr std::uint8_t kShiftTab = 15;
inline constexpr std::uint8_t kF1 = 59;
inline constexpr std::uint8_t kF2 = 60;
inline constexpr std::uint8_t kF3 = 61;
inline constexpr std::uint8_t kF4 = 62;
inline constexpr std::uint8_t kF5 = 63;
inline constexpr std::uint8_t kF6 = 64;
inline constexpr std::uint8_t kF7 = 65;
inline constexpr std::uint8_t kF8 = 66;
inline constexpr std::uint8_t kF9 = 67;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kCtrlLeft = 115;
inline constexpr std::uint8_t kCtrlRight = 116;
inline constexpr std::uint8_t kCtrlPgDn = 118;
inline constexpr std::uint8_t kCtrlHome = 119;
inline constexpr std::uint8_t kCtrlPgUp = 132;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
inline constexpr std::uint8_t kCtrlUp = 141;
inline constexpr std::uint8_t kCtrlDown = 145;
// Any other key the terminal reports: no screen reads this code.
inline constexpr std::uint8_t kUnknown = 255;
}  // namespace key

struct KeyPress {
  std::uint8_t chars[2] = {0, 0};
  int length = 0;

  static constexpr KeyPress Char(std::uint8_t c) { return KeyPress{{c, 0}, 1}; }
  static constexpr KeyPress Extended(std::uint8_t scan) { return KeyPress{{0, scan}, 2}; }

  // The entry fields look at the first character (0 for every extended key);
  // WaitKey and the menus at the last one (the scan code of an extended key).
  constexpr std::uint8_t First() const { return chars[0]; }
  constexpr std::uint8_t Last() const { return chars[length > 1 ? 1 : 0]; }
  constexpr bool IsExtended() const { return length == 2; }
  friend constexpr bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key press is there.
  virtual KeyPress Read() = 0;
  // True when a key press is already there, so Read would not block. Takes
  // nothing: the same key press is still there for Read. A keyboard that
  // cannot look ahead says none is.
  virtual bool KeyWaiting() { return false; }
};

}  // namespace tv

// The 25 x 80 text screen model: every cell holds a code page 437 character and
// an attribute byte (foreground bits 0-3, background bits 4-6, blink bit 7).
// All drawing goes into this model; a Display backend shows it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace tv {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The attribute of foreground fg (0-15, or 16-31 blinking) on background bg.
constexpr std::uint8_t MakeAttr(int fg, int bg) {
  return static_cast<std::uint8_t>(((fg & 16) << 3) | ((bg & 7) << 4) | (fg & 15));
}

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Screen();

  // Current colours, used by Print and Clear.
  void SetColours(int fg, int bg);
  int Fg() const { return fg_; }
  int Bg() const { return bg_; }
  std::uint8_t Attr() const { return MakeAttr(fg_, bg_); }

  // Rows and columns count from 1. Out-of-screen positions are clamped.
  void Locate(int row, int col);
  int Row() const { return row_; }
  int Col() const { return col_; }
  void ShowCursor(bool visible) { cursor_visible_ = visible; }
  bool CursorVisible() const { return cursor_visible_; }

  // Writes from the cursor in the current colours and leaves the cursor after
  // the text; past column 80 it goes on at column 1 of the next row. It never
  // scrolls: after the bottom-right cell the cursor stays there.
  void Print(std::string_view cp437);
  void PrintChar(std::uint8_t ch);

  // Blanks the whole screen in the current colours; cursor to (1, 1).
  void Clear();

  // Explicit-attribute write and read-back; neither touches cursor or colours.
  // Writes outside the screen are dropped.
  void Put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  Cell At(int row, int col) const;

  // The characters of one row (or a part of it) as UTF-8, for tests and for
  // reading the screen back as text.
  std::string RowText(int row, int col = 1, int width = kCols) const;
  // The whole screen as 25 lines of UTF-8 text, each ended by '\n'.
  std::string ToString() const;

  // Places and writes outside the 25 x 80 cells asked for so far (clamped or
  // dropped). No screen of the program asks for one; the key fuzzer checks.
  long OffScreenRequests() const { return off_screen_; }

  // Change tracking for display backends: rows touched since the last Clean.
  bool RowDirty(int row) const { return dirty_[row - 1]; }
  void MarkAllDirty() { dirty_.set(); }
  void MarkClean() { dirty_.reset(); }

 private:
  std::array<std::array<Cell, kCols>, kRows> cells_{};
  std::bitset<kRows> dirty_;
  int fg_ = 7;
  int bg_ = 0;
  int row_ = 1;
  int col_ = 1;
  bool cursor_visible_ = true;
  long off_screen_ = 0;
};

}  // namespace tv

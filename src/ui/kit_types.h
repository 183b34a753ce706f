// The small value types every kit call takes: a place on the screen, a pair
// of colours, a rectangle, a prompted field, and the named frame styles.
#pragma once

#include <string_view>

namespace tv {

// A cell position; rows and columns count from 1.
struct Pos {
  int row = 1;
  int col = 1;
  friend constexpr bool operator==(const Pos&, const Pos&) = default;
};

// Foreground (0-15, or 16-31 blinking) on background (0-7).
struct Colours {
  int fg = 7;
  int bg = 0;
  // The entry fields' colours: the background as foreground and back again.
  constexpr Colours Swapped() const { return {bg, fg}; }
  friend constexpr bool operator==(const Colours&, const Colours&) = default;
};

// Rows top..bottom, columns left..right, all inclusive.
struct Rect {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  constexpr int Rows() const { return bottom - top + 1; }
  constexpr int Cols() const { return right - left + 1; }
};

// A prompt printed at `at`, then a bracketed field of `width` characters one
// column after the prompt's end.
struct Field {
  Pos at;
  std::string_view prompt;
  int width = 1;
};

// The frame styles of light-bar menus and pick lists. Their numbering is the
// menus' own: window frames number theirs differently (see WindowFrame).
enum class MenuFrame {
  kBlank = 0,       // a plain block of blanks, no title
  kDouble = 1,      // double lines all round
  kDoubleTop = 2,   // double horizontal lines on single verticals
  kDoubleSide = 3,  // single horizontal lines on double verticals (the main menu)
  kSingle = 4,      // single lines all round
};

// The window kit's frame styles.
enum class WindowFrame {
  kBlank = 0,       // a frame of blanks
  kSingle = 1,
  kDouble = 2,
  kDoubleSide = 3,  // single horizontal lines on double verticals
  kDoubleTop = 4,   // double horizontal lines on single verticals (the colour set-up)
};

}  // namespace tv

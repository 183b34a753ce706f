#include "platform/terminal_cells.h"

#include <array>

namespace tv {
namespace {

// DOS black, blue, green, cyan, red, magenta, brown, light grey in curses'
// numbering (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kCursesColour = {0, 4, 2, 6, 1, 5, 3, 7};

struct Shape {
  std::uint8_t code;
  char letter;
};

// Box drawing 179-218 by shape, then shades, blocks, arrows and the few
// symbols the line-drawing set has.
constexpr Shape kShapes[] = {
    {179, 'x'}, {180, 'u'}, {181, 'u'}, {182, 'u'}, {183, 'k'}, {184, 'k'}, {185, 'u'}, {186, 'x'},
    {187, 'k'}, {188, 'j'}, {189, 'j'}, {190, 'j'}, {191, 'k'}, {192, 'm'}, {193, 'v'}, {194, 'w'},
    {195, 't'}, {196, 'q'}, {197, 'n'}, {198, 't'}, {199, 't'}, {200, 'm'}, {201, 'l'}, {202, 'v'},
    {203, 'w'}, {204, 't'}, {205, 'q'}, {206, 'n'}, {207, 'v'}, {208, 'v'}, {209, 'w'}, {210, 'w'},
    {211, 'm'}, {212, 'm'}, {213, 'l'}, {214, 'l'}, {215, 'n'}, {216, 'n'}, {217, 'j'}, {218, 'l'},
    {176, 'h'}, {177, 'a'}, {178, 'a'}, {219, '0'},
    {24, '-'},  {25, '.'},  {26, '+'},  {27, ','},  {30, '-'},  {31, '.'},  {16, '+'},  {17, ','},
    {248, 'f'}, {241, 'g'}, {242, 'z'}, {243, 'y'}, {227, '{'}, {156, '}'}, {249, '~'}, {250, '~'},
    {7, '~'},
};

constexpr std::array<char, 256> MakeLetters() {
  std::array<char, 256> letters{};
  for (const Shape& s : kShapes) letters[s.code] = s.letter;
  return letters;
}

constexpr std::array<char, 256> kLetters = MakeLetters();

}  // namespace

int CursesColour(int dos_colour) { return kCursesColour[dos_colour & 7]; }

CellStyle StyleFor(std::uint8_t attr, int colours) {
  const int fg = attr & 15;
  const int bg = (attr >> 4) & 7;
  CellStyle style;
  style.blink = (attr & 128) != 0;
  if (colours <= 0) {
    style.fg = style.bg = -1;
    style.bold = fg >= 8;
    style.reverse = bg != 0;
    return style;
  }
  style.bg = CursesColour(bg);
  if (colours >= 16) {
    style.fg = CursesColour(fg) + (fg & 8);
  } else {
    style.fg = CursesColour(fg);
    style.bold = fg >= 8;
  }
  return style;
}

char LineDrawingLetter(std::uint8_t code) { return kLetters[code]; }

}  // namespace tv

#include "ui/cells.h"

namespace tv {

namespace {

int Mod(int value, int m) { return ((value % m) + m) % m; }

}  // namespace

int WindowAttr(int fg, int bg) {
  const int f = Mod(fg, 32);
  int attr = f + 16 * Mod(bg, 8);
  if (f > 15) attr += 112;
  return attr == 8 ? 7 : attr;
}

void PutText(App& app, Pos at, int attr, std::string_view text) {
  for (char c : text) {
    if (at.col > Screen::kCols) {
      at.col = 1;
      ++at.row;
    }
    if (at.row > Screen::kRows) return;
    app.screen().Put(at.row, at.col, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attr));
    ++at.col;
  }
}

void PutTextDown(App& app, Pos at, int attr, std::string_view text) {
  for (char c : text) app.screen().Put(at.row++, at.col, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attr));
}

void RecolourScreen(App& app, int old_attr, int new_attr) {
  Screen& s = app.screen();
  for (int r = 1; r <= Screen::kRows; ++r)
    for (int c = 1; c <= Screen::kCols; ++c) {
      const Cell cell = s.At(r, c);
      if (cell.attr == static_cast<std::uint8_t>(old_attr)) s.Put(r, c, cell.ch, static_cast<std::uint8_t>(new_attr));
    }
}

}  // namespace tv

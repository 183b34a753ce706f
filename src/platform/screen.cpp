#include "platform/screen.h"

#include <algorithm>

#include "platform/cp437.h"

namespace tv {

Screen::Screen() {
  for (auto& row : cells_) row.fill(Cell{' ', MakeAttr(7, 0)});
  dirty_.set();
}

void Screen::SetColours(int fg, int bg) {
  fg_ = fg & 31;
  bg_ = bg & 7;
}

void Screen::Locate(int row, int col) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) ++off_screen_;
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
}

void Screen::PrintChar(std::uint8_t ch) {
  Put(row_, col_, ch, Attr());
  if (col_ < kCols) {
    ++col_;
  } else if (row_ < kRows) {
    col_ = 1;
    ++row_;
  }
  // In the bottom-right cell the cursor stays put: the screen never scrolls.
}

void Screen::Print(std::string_view cp437) {
  for (char c : cp437) PrintChar(static_cast<std::uint8_t>(c));
}

void Screen::Clear() {
  for (auto& row : cells_) row.fill(Cell{' ', Attr()});
  dirty_.set();
  row_ = 1;
  col_ = 1;
}

void Screen::Put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (row < 1 || row > kRows || col < 1 || col > kCols) {
    ++off_screen_;
    return;
  }
  Cell& cell = cells_[row - 1][col - 1];
  if (cell.ch == ch && cell.attr == attr) return;
  cell = Cell{ch, attr};
  dirty_.set(row - 1);
}

Cell Screen::At(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kCols) return Cell{};
  return cells_[row - 1][col - 1];
}

std::string Screen::RowText(int row, int col, int width) const {
  std::string out;
  for (int c = col; c < col + width && c <= kCols; ++c) AppendUtf8(out, Cp437ToUnicode(At(row, c).ch));
  return out;
}

std::string Screen::ToString() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += RowText(r);
    out += '\n';
  }
  return out;
}

}  // namespace tv

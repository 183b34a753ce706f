#include "ui/frames.h"

#include <string>

#include "ui/cells.h"

namespace tv {

namespace {

// Indexed by the enums' values, which number the same styles differently.
constexpr box::FrameChars kMenuFrames[5] = {box::kBlank, box::kDouble, box::kDoubleTop, box::kDoubleSide,
                                            box::kSingle};
constexpr box::FrameChars kWindowFrames[5] = {box::kBlank, box::kSingle, box::kDouble, box::kDoubleSide,
                                              box::kDoubleTop};

// One row of a frame `width` cells wide: its first cell, the middle ones and
// its last, which a one-column frame does not have.
std::string Row(char first, char middle, char last, int width) {
  std::string row(1, first);
  if (width < 2) return row;
  row.append(static_cast<std::size_t>(width - 2), middle);
  row += last;
  return row;
}

}  // namespace

void PaintFrame(App& app, Rect area, const FrameOptions& options) {
  const box::FrameChars& f = options.lines;
  const int width = area.Cols();
  if (width < 1) return;
  PutText(app, {area.top, area.left}, options.attr, Row(f.top_left, f.horizontal, f.top_right, width));
  const std::string side(1, f.vertical);
  const std::string middle = Row(f.vertical, ' ', f.vertical, width);
  for (int row = area.top + 1; row < area.bottom; ++row) {
    if (options.fill) {
      PutText(app, {row, area.left}, options.attr, middle);
    } else {
      PutText(app, {row, area.left}, options.attr, side);
      if (width > 1) PutText(app, {row, area.right}, options.attr, side);
    }
  }
  if (area.bottom > area.top)
    PutText(app, {area.bottom, area.left}, options.attr, Row(f.bottom_left, f.horizontal, f.bottom_right, width));
  const box::DividerChars& across = box::kDoubleAcross;
  const std::string divider = Row(across.first_end, across.line, across.second_end, width);
  for (int row : options.dividers)
    if (row != 0) PutText(app, {row, area.left}, options.attr, divider);
}

const box::FrameChars& FrameLines(MenuFrame frame) { return kMenuFrames[static_cast<int>(frame)]; }
const box::FrameChars& FrameLines(WindowFrame frame) { return kWindowFrames[static_cast<int>(frame)]; }

}  // namespace tv

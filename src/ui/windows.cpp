#include "ui/windows.h"

#include <algorithm>

#include "ui/box_chars.h"

namespace tv {

namespace {

// The window kit's frame styles, indexed by WindowFrame.
constexpr box::FrameChars kWindowFrames[5] = {box::kBlank, box::kSingle, box::kDouble, box::kDoubleSide,
                                              box::kDoubleTop};

constexpr int kGrowPauseMs = 12;

// Fills the rectangle with blanks in attr and draws the frame on its outer cells.
void PaintWindow(Screen& s, Rect area, int attr, WindowFrame frame) {
  const box::FrameChars& f = kWindowFrames[static_cast<int>(frame)];
  const auto a = static_cast<std::uint8_t>(attr);
  for (int row = area.top; row <= area.bottom; ++row) {
    for (int col = area.left; col <= area.right; ++col) {
      char ch = ' ';
      const bool edge_row = row == area.top || row == area.bottom;
      const bool edge_col = col == area.left || col == area.right;
      if (edge_row && edge_col) {
        ch = row == area.top ? (col == area.left ? f.top_left : f.top_right)
                             : (col == area.left ? f.bottom_left : f.bottom_right);
      } else if (edge_row) {
        ch = f.horizontal;
      } else if (edge_col) {
        ch = f.vertical;
      }
      s.Put(row, col, static_cast<std::uint8_t>(ch), a);
    }
  }
}

}  // namespace

void OpenWindow(App& app, const WindowOptions& options) {
  if (static_cast<int>(app.windows.size()) >= kMaxWindows) throw FatalStop("Too many windows.");
  const int top = options.at.row, left = options.at.col, height = options.height, width = options.width;
  const Rect area{top, left, top + height - 1, left + width - 1};
  app.windows.push_back({area, options.attr, SaveRect(app, area)});

  Screen& s = app.screen();
  if (options.effect == WindowEffect::kGrow && height > 2 && width > 2) {
    // Grow from the centre: one row at top and bottom and a few columns at
    // each side per step, until full size. A key typed ahead ends the effect
    // at once, so the effect never holds up typing.
    const int step_cols = std::min(width / height + 1, 4);
    Rect grown{top + (height - 1) / 2, left + (width - 1) / 2, top + height / 2, left + width / 2};
    while ((grown.top > area.top || grown.bottom < area.bottom || grown.left > area.left ||
            grown.right < area.right) &&
           !app.con.KeyWaiting()) {
      grown.top = std::max(area.top, grown.top - 1);
      grown.bottom = std::min(area.bottom, grown.bottom + 1);
      grown.left = std::max(area.left, grown.left - step_cols);
      grown.right = std::min(area.right, grown.right + step_cols);
      PaintWindow(s, grown, options.attr, options.frame);
      app.con.Pause(kGrowPauseMs);
    }
  }
  PaintWindow(s, area, options.attr, options.frame);
}

void CloseWindow(App& app) {
  if (app.windows.empty()) throw FatalStop("No window to remove.");
  const OpenedWindow& w = app.windows.back();
  RestoreRect(app, w.area, w.saved);
  app.windows.pop_back();
}

CellStore SaveRect(App& app, Rect area) {
  CellStore store;
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right; ++c) store.push_back(app.screen().At(r, c));
  return store;
}

void RestoreRect(App& app, Rect area, const CellStore& store) {
  std::size_t i = 0;
  for (int r = area.top; r <= area.bottom; ++r)
    for (int c = area.left; c <= area.right && i < store.size(); ++c, ++i)
      app.screen().Put(r, c, store[i].ch, store[i].attr);
}

}  // namespace tv

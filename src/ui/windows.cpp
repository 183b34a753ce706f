#include "ui/windows.h"

#include <algorithm>

#include "ui/frame_chars.h"

namespace tv {

namespace {

// The window kit's frame styles: 0 is a frame of blanks, 4 double horizontal
// lines on single verticals.
constexpr FrameChars kWindowFrames[5] = {kBlankFrame, kSingleFrame, kDoubleFrame, kDoubleSideFrame,
                                         kDoubleTopFrame};

constexpr int kGrowPauseMs = 12;

int Mod(int value, int m) { return ((value % m) + m) % m; }

// Fills the rectangle with blanks in attr and draws the frame on its outer cells.
void PaintWindow(Screen& s, int top, int left, int height, int width, int attr, int style) {
  const FrameChars& f = kWindowFrames[(style >= 0 && style <= 4) ? style : 0];
  const int bottom = top + height - 1, right = left + width - 1;
  const auto a = static_cast<std::uint8_t>(attr);
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      char ch = ' ';
      const bool edge_row = row == top || row == bottom;
      const bool edge_col = col == left || col == right;
      if (edge_row && edge_col) {
        ch = row == top ? (col == left ? f.top_left : f.top_right) : (col == left ? f.bottom_left : f.bottom_right);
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

void OpenWindow(App& app, int top, int left, int height, int width, int attr, int frame_style, int /*shadow*/,
                int effect) {
  if (static_cast<int>(app.windows.size()) >= kMaxWindows) throw FatalStop("Too many windows.");
  OpenedWindow w{top, left, height, width, attr, {}};
  SaveRect(app, top, left, height, width, w.saved);
  app.windows.push_back(std::move(w));

  Screen& s = app.screen();
  if (effect == 1 && height > 2 && width > 2) {
    // Grow from the centre: one row at top and bottom and a few columns at
    // each side per step, until full size.
    const int step_cols = std::min(width / height + 1, 4);
    int t = top + (height - 1) / 2, b = top + height / 2;
    int l = left + (width - 1) / 2, r = left + width / 2;
    while (t > top || b < top + height - 1 || l > left || r < left + width - 1) {
      t = std::max(top, t - 1);
      b = std::min(top + height - 1, b + 1);
      l = std::max(left, l - step_cols);
      r = std::min(left + width - 1, r + step_cols);
      PaintWindow(s, t, l, b - t + 1, r - l + 1, attr, frame_style);
      app.con.Pause(kGrowPauseMs);
    }
  }
  PaintWindow(s, top, left, height, width, attr, frame_style);
}

void CloseWindow(App& app) {
  if (app.windows.empty()) throw FatalStop("No window to remove.");
  const OpenedWindow& w = app.windows.back();
  RestoreRect(app, w.top, w.left, w.height, w.width, w.saved);
  app.windows.pop_back();
}

int WindowAttr(int fg, int bg) {
  const int f = Mod(fg, 32);
  int attr = f + 16 * Mod(bg, 8);
  if (f > 15) attr += 112;
  return attr == 8 ? 7 : attr;
}

int ColourByte(int fg, int bg) { return (bg & 7) * 16 + (fg & 16) * 8 + (fg & 15); }

void SaveRect(App& app, int row, int col, int rows, int cols, CellStore& store) {
  store.clear();
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols; ++c) store.push_back(app.screen().At(r, c));
}

void RestoreRect(App& app, int row, int col, int rows, int cols, const CellStore& store) {
  std::size_t i = 0;
  for (int r = row; r < row + rows; ++r)
    for (int c = col; c < col + cols && i < store.size(); ++c, ++i)
      app.screen().Put(r, c, store[i].ch, store[i].attr);
}

void PutText(App& app, int row, int col, int attr, std::string_view text) {
  for (char ch : text) {
    if (col > Screen::kCols) {
      col = 1;
      ++row;
    }
    app.screen().Put(row, col++, static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr));
  }
}

void PutTextDown(App& app, int row, int col, int attr, std::string_view text) {
  for (char ch : text) app.screen().Put(row++, col, static_cast<std::uint8_t>(ch), static_cast<std::uint8_t>(attr));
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

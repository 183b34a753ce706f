#include "ui/windows.h"

#include <algorithm>

#include "ui/frames.h"

namespace tv {

namespace {

constexpr int kGrowPauseMs = 12;

}  // namespace

void OpenWindow(App& app, const WindowOptions& options) {
  if (static_cast<int>(app.windows.size()) >= kMaxWindows) throw FatalStop("Too many windows.");
  const int top = options.at.row, left = options.at.col, height = options.height, width = options.width;
  const Rect area{top, left, top + height - 1, left + width - 1};
  app.windows.push_back({area, options.attr, SaveRect(app, area)});

  // Blanks in the window's attribute inside its frame.
  const FrameOptions frame{.lines = FrameLines(options.frame), .attr = options.attr, .fill = true};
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
      PaintFrame(app, grown, frame);
      app.con.Pause(kGrowPauseMs);
    }
  }
  PaintFrame(app, area, frame);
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

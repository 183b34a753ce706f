// The one painter of frames: the full-screen frames, the boxes drawn on them,
// the menus' and pick lists' boxes and the pop-up windows.
#pragma once

#include <array>

#include "ui/app.h"
#include "ui/box_chars.h"

namespace tv {

struct FrameOptions {
  box::FrameChars lines = box::kDouble;
  int attr = 7;       // every cell written takes it
  bool fill = false;  // the inside blanked as well; otherwise left as it is
  // Rows of double dividers across the frame, joined to its sides; 0 for none.
  std::array<int, 2> dividers{};
};

// Writes the frame's cells; the cursor and the current colours stay as they
// are. A frame one row high shows its top line, one column wide its left side.
void PaintFrame(App& app, Rect area, const FrameOptions& options);

// The line characters of each menu and window frame style.
const box::FrameChars& FrameLines(MenuFrame frame);
const box::FrameChars& FrameLines(WindowFrame frame);

}  // namespace tv

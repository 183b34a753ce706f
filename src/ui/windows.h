// Pop-up windows over saved screen cells, and saving and restoring a
// rectangle of cells.
#pragma once

#include <stdexcept>
#include <vector>

#include "ui/app.h"
#include "ui/cells.h"

namespace tv {

// The window kit's limit stops ("Too many windows." and the like). main()
// restores the terminal, shows the message and ends the program.
struct FatalStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxWindows = 2;

enum class WindowEffect {
  kAtOnce,
  kGrow,  // grows from its centre, with a short pause per step; at once when a key is waiting
};

struct WindowOptions {
  Pos at;       // top-left corner
  int height = 1;
  int width = 1;
  int attr = 7;  // blanks and frame are painted in it
  WindowFrame frame = WindowFrame::kBlank;
  WindowEffect effect = WindowEffect::kAtOnce;
};

// Saves the cells the window covers, paints it and pushes it on the stack.
void OpenWindow(App& app, const WindowOptions& options);
// Puts back the cells under the top window and pops it.
void CloseWindow(App& app);

using CellStore = std::vector<Cell>;
// Character and attribute of every cell of the rectangle, row by row.
CellStore SaveRect(App& app, Rect area);
void RestoreRect(App& app, Rect area, const CellStore& store);

}  // namespace tv

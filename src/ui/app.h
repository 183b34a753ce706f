// The running program's state: its console, the colour pair and the stack of
// open pop-up windows. Every screen routine takes it; there is nothing global.
#pragma once

#include <vector>

#include "platform/console.h"

namespace tv {

// The current foreground (0-15) and background (0-7) every screen is painted in.
struct ColourPair {
  int fg = 7;
  int bg = 0;
};

struct OpenedWindow {
  int top, left, height, width;
  int attr;
  std::vector<Cell> saved;  // the covered cells, row by row
};

struct App {
  explicit App(Console& console) : con(console) {}

  Console& con;
  ColourPair pair;
  std::vector<OpenedWindow> windows;

  Screen& screen() { return con.screen(); }
  // Sets the screen's colours to the colour pair.
  void UsePair() { con.screen().SetColours(pair.fg, pair.bg); }
};

}  // namespace tv

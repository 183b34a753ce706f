// Pop-up windows over saved screen cells, and direct cell operations.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"

namespace tv {

// The window kit's limit stops ("Too many windows." and the like). main()
// restores the terminal, shows the message and ends the program.
struct FatalStop : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxWindows = 2;

void OpenWindow(App& app, int top, int left, int height, int width, int attr, int frame_style,
                int shadow, int effect);
void CloseWindow(App& app);

// (fg mod 32) + 16 (bg mod 8), plus 112 when fg mod 32 exceeds 15; 8 becomes 7.
int WindowAttr(int fg, int bg);
// (bg AND 7) 16 + (fg AND 16) 8 + (fg AND 15).
int ColourByte(int fg, int bg);

using CellStore = std::vector<Cell>;
void SaveRect(App& app, int row, int col, int rows, int cols, CellStore& store);
void RestoreRect(App& app, int row, int col, int rows, int cols, const CellStore& store);

void PutText(App& app, int row, int col, int attr, std::string_view text);
void PutTextDown(App& app, int row, int col, int attr, std::string_view text);

// Every cell whose attribute is `old_attr` takes `new_attr`.
void RecolourScreen(App& app, int old_attr, int new_attr);

}  // namespace tv

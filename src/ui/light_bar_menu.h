// The framed vertical menu with a highlight bar, and the cell-level pieces it
// and the pick list are drawn with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"

namespace tv {

inline constexpr int kHighlightAttr = 112;  // black on light grey

// The attribute the menus compute from a colour and a background.
constexpr int ItemAttr(int fg, int bg) { return (bg & 7) * 16 + fg; }

// Text into consecutive cells with an explicit attribute; past column 80 it
// goes on at column 1 of the next row. Cursor and colours are untouched.
void WriteCells(App& app, std::string_view text, int row, int col, int attr);

// Style 0 a plain block of blanks; styles 1-4 frames (double; double
// horizontal single vertical; single horizontal double vertical; single).
void DrawBox(App& app, int top, int left, int bottom, int right, int style, int fg, int bg,
             std::string_view title);

// Styles 1 (horizontal, double), 5, 7, 8 (vertical) and 0 (end cells only,
// character 0).
void DrawDivider(App& app, int row1, int col1, int row2, int col2, int style, int fg, int bg);

// The refusal sound: 1000, 1500 and 600 Hz for one tick each.
void ErrorTune(App& app);

// items[0] is the title ("" for none), items[1..count] the items. Returns the
// number of the item chosen with ENTER. The box stays on screen.
int LightBarMenu(App& app, int top, int left, int frame_style, int item_colour, int frame_colour,
                 int bg, int count, const std::vector<std::string>& items);

}  // namespace tv

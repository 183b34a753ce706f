// The drawing and key routines every full screen is built from. They write
// through the screen's cursor in the current colours.
#pragma once

#include <string_view>

#include "ui/app.h"

namespace tv {

// Code page 437 box characters of the double-line frames.
namespace box {
inline constexpr char kTopLeft = char(201), kTopRight = char(187);
inline constexpr char kBottomLeft = char(200), kBottomRight = char(188);
inline constexpr char kHorizontal = char(205), kVertical = char(186);
inline constexpr char kTeeLeft = char(204), kTeeRight = char(185);
inline constexpr char kThinVertical = char(179);
inline constexpr char kDegree = char(248);
}  // namespace box

// Double frame in fg on bg; with dividers > 0 also divider lines on rows
// top + 2 and bottom - 2. The colours stay set to fg on bg.
void DrawFrame(App& app, int top, int left, int bottom, int right, int fg, int bg, int dividers);

// Text centred between columns left and right; colours stay set, cursor hidden.
void CenterText(App& app, int row, int left, int right, int fg, int bg, std::string_view text);

// Blanks the title band (row 2), the body (rows 4-22) and the status band
// (row 24), each only when its flag is exactly 1.
void ClearBands(App& app, int title, int body, int status);

void ClearBlock(App& app, int top, int bottom, int left, int right);

// The conduit selector's frame: whole screen, one divider on row 21.
void DrawSplitFrame(App& app);

// Waits for one key press and returns the code of its last character.
int WaitKey(App& app);

// Prints text at (row, col) in the current colours (cursor placed first).
void PrintAt(App& app, int row, int col, std::string_view text);

}  // namespace tv

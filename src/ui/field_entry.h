// Prompted entry fields and the scrolling pick list. A field ends only with
// ENTER; ESC, CTRL-END and cursor keys do nothing inside it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"

namespace tv {

// Prompt at (row, col), then a bracketed field of `width` characters in the
// swapped colours. Returns the number typed (0 for empty or not a number);
// afterwards the field shows the value as number text, or nothing for 0.
float InputNumber(App& app, int row, int col, int fg, int bg, std::string_view prompt, int width);

// As InputNumber for any printable text; returns exactly what was typed.
std::string InputText(App& app, int row, int col, int fg, int bg, std::string_view prompt, int width);

// The calculators' way of refusing an answer: ask again at the same place,
// with an empty field, in the colour pair. No message is shown.
float AskNumberUntil(App& app, int row, int col, std::string_view prompt, int width,
                     const std::function<bool(float)>& accept);
// One letter, asked again until its upper case is one of `allowed`; returns
// it upper-cased.
char AskLetterOf(App& app, int row, int col, std::string_view prompt, std::string_view allowed);

// A framed list of items (items[0] is item 1) with a scroll indicator. With
// marks equal to "Y" or "y" on entry SPACE marks items; on return marks holds
// one '1' or '0' per item. Returns the number of the item chosen with ENTER.
int PickList(App& app, int top, int left, int item_colour, int frame_colour, int bg, int frame_style,
             int rows, int width, const std::vector<std::string>& items, std::string_view title,
             std::string& marks);

}  // namespace tv

// Direct cell writes with an explicit attribute, and the attribute formulas
// of the kit. Writing a cell never moves the cursor or changes the colours.
#pragma once

#include <string_view>

#include "ui/app.h"

namespace tv {

// The bar of light-bar menus and pick lists: black on light grey.
inline constexpr int kHighlightAttr = 112;

// The attribute of fg on bg as a text cell holds it: a foreground of 16-31
// sets the blink bit.
constexpr int ColourByte(int fg, int bg) { return MakeAttr(fg, bg); }
constexpr int ColourByte(Colours c) { return ColourByte(c.fg, c.bg); }

// The menus' and lists' item attribute: the foreground is added as it is, not
// masked, so a blinking foreground would spill into the background bits.
// Their callers only pass 0-15, where it equals ColourByte.
constexpr int ItemAttr(int fg, int bg) { return (bg & 7) * 16 + fg; }

// The window kit's attribute: (fg mod 32) + 16 (bg mod 8), plus 112 when fg
// mod 32 exceeds 15; a result of 8 becomes 7. The colour set-up's preview and
// the motor windows depend on this rule exactly.
int WindowAttr(int fg, int bg);

// The text into consecutive cells; past column 80 it goes on at column 1 of
// the next row, and below row 25 nothing is written.
void PutText(App& app, Pos at, int attr, std::string_view text);
// One character per row downwards in one column.
void PutTextDown(App& app, Pos at, int attr, std::string_view text);

// Every cell whose attribute is `old_attr` takes `new_attr`; characters stay.
void RecolourScreen(App& app, int old_attr, int new_attr);

}  // namespace tv

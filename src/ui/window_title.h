// A short title written into the border of the open pop-up window.
#pragma once

#include <string_view>

#include "ui/app.h"

namespace tv {

// Where on the border a window title goes.
enum class TitlePlace {
  kTopLeft = 1,
  kTopCentre = 2,
  kTopRight = 3,
  kBottomLeft = 4,
  kBottomCentre = 5,
  kBottomRight = 6,
  kLeftDown = 7,   // downwards in the left border, centred
  kRightDown = 8,  // downwards in the right border, centred
};

// Writes the text into the border of the topmost window in that window's
// attribute; the cursor and the rest of the window are untouched. Nothing
// happens without an open window or for a place outside the list.
void WindowTitle(App& app, TitlePlace place, std::string_view text);

}  // namespace tv

// The screen as text a person can keep: what Ctrl-P adds to the screens file.
#pragma once

#include <ctime>
#include <string>

#include "platform/screen.h"

namespace tv {

// The 25 rows as UTF-8 text, the box characters in their Unicode forms, each
// row without its trailing blanks and ended by '\n'.
std::string ScreenText(const Screen& screen);

// One entry of the screens file: a header line with the date and time
// `when` (as the local clock gives it), the screen as text, an empty line.
std::string ScreenRecord(const Screen& screen, const std::tm& when);

}  // namespace tv

// A string of the current terminal description, read the one way.
#pragma once

#include <string>

namespace tv {

// The terminfo string capability `name` of the terminal curses (or
// setupterm) has set up, as it stands there (parameters not filled in); ""
// where the description has none, cancels it or names no string by it.
std::string TerminalString(const char* name);

}  // namespace tv

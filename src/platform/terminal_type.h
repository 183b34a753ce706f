// Whether curses can drive the terminal that TERM names, asked of the
// terminal description alone, before anything is sent to the terminal.
#pragma once

#include <optional>
#include <string>

namespace tv {

// The line that follows kUnsupportedMode when TERM names no terminal
// description, or one without cursor addressing (TERM=dumb); nullopt when
// the terminal will do.
std::optional<std::string> TerminalTypeProblem();

}  // namespace tv

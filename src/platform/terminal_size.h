// Whether the terminal can hold the 80-column screen, and the refusal shown
// when it cannot.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tv {

inline constexpr int kNeededColumns = 80;
inline constexpr int kNeededRows = 24;
inline constexpr const char* kUnsupportedMode = "Not a supported video mode.";

// The rows of the model a terminal of `terminal_rows` lines shows. Row 25
// only holds the bottom line of the outer frame, so 24 lines are enough.
int RowsShown(int terminal_rows);

// The line that follows kUnsupportedMode for a terminal of that size, or
// nullopt when the size will do.
std::optional<std::string> SizeProblem(int columns, int rows);

// The same for the start-up check, which also needs both standard input and
// standard output to be a terminal.
std::optional<std::string> StartupProblem(bool stdin_is_terminal, bool stdout_is_terminal, int columns,
                                          int rows);

// The refusal shown while running on a terminal that has become too small:
// kUnsupportedMode and the size line, broken between words to fit `columns`.
std::vector<std::string> TooSmallLines(int columns, int rows);

// Looks at the real standard input and output without changing anything on
// the terminal. A size the terminal does not report (0 by 0) is not held
// against it here: the curses session checks it again once it is up.
std::optional<std::string> CheckStartupTerminal();

}  // namespace tv

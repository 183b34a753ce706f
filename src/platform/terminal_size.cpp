#include "platform/terminal_size.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/screen.h"

namespace tv {
namespace {

std::string Needs(const std::string& found) {
  return "TARNVELD needs a terminal of at least " + std::to_string(kNeededColumns) + " columns by " +
         std::to_string(kNeededRows) + " rows; " + found + ".";
}

}  // namespace

int RowsShown(int terminal_rows) { return std::clamp(terminal_rows, 0, Screen::kRows); }

std::optional<std::string> SizeProblem(int columns, int rows) {
  if (columns >= kNeededColumns && rows >= kNeededRows) return std::nullopt;
  return Needs("this one is " + std::to_string(columns) + " by " + std::to_string(rows));
}

std::optional<std::string> StartupProblem(bool stdin_is_terminal, bool stdout_is_terminal, int columns,
                                          int rows) {
  if (!stdin_is_terminal && !stdout_is_terminal) return Needs("standard input and output are not terminals");
  if (!stdin_is_terminal) return Needs("standard input is not a terminal");
  if (!stdout_is_terminal) return Needs("standard output is not a terminal");
  if (columns == 0 && rows == 0) return std::nullopt;
  return SizeProblem(columns, rows);
}

std::vector<std::string> TooSmallLines(int columns, int rows) {
  std::vector<std::string> lines;
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
  for (const std::string& text : {std::string(kUnsupportedMode), SizeProblem(columns, rows).value_or("")}) {
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find(' ', start);
      if (end == std::string::npos) end = text.size();
      std::string word = text.substr(start, end - start);
      start = end + 1;
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        lines.push_back(line);
        line.clear();
      }
      // A word wider than the terminal is cut into pieces.
      while (word.size() > width) {
        lines.push_back(word.substr(0, width));
        word.erase(0, width);
      }
      line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::optional<std::string> CheckStartupTerminal() {
  const bool in = isatty(STDIN_FILENO) != 0;
  const bool out = isatty(STDOUT_FILENO) != 0;
  winsize size{};
  if (out && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = winsize{};
  return StartupProblem(in, out, size.ws_col, size.ws_row);
}

}  // namespace tv

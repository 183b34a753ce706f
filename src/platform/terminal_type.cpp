#define NCURSES_NOMACROS
#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/terminal_string.h"

namespace tv {

std::optional<std::string> TerminalTypeProblem() {
  const char* term = std::getenv("TERM");
  const std::string refusal =
      std::string("TARNVELD cannot drive this terminal (TERM=") + (term != nullptr ? term : "") + ").";
  // setupterm frees what it took when it fails, where a failed newterm keeps
  // part of its screen for good.
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return refusal;
  const bool addressable = !TerminalString("cup").empty();
  del_curterm(cur_term);
  if (!addressable) return refusal;
  return std::nullopt;
}

}  // namespace tv

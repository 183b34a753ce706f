#define NCURSES_NOMACROS
#include "platform/terminal_string.h"

#include <curses.h>
#include <term.h>

namespace tv {

std::string TerminalString(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr answers (char*)-1 for a name that is not a string capability.
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

}  // namespace tv

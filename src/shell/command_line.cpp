#include "shell/command_line.h"

#ifndef TARNVELD_VERSION
#error "the build defines TARNVELD_VERSION from the project's version"
#endif

namespace tv {

namespace {

constexpr std::string_view kUsage =
    "Usage: tarnveld [--help | --version]\n"
    "\n"
    "TARNVELD is a full-screen electrical calculator for building wiring: voltage\n"
    "drop, conduit fill, conductor and conduit selection, motor branch circuits,\n"
    "box fill and pull boxes, cost to operate and Ohm's law, zonal cavity\n"
    "lighting, reference tables and a material cost comparator.\n"
    "\n"
    "Run it without arguments in a terminal of at least 80 columns by 24 rows.\n"
    "It is driven from the keyboard only: the arrow keys, HOME, END, PGUP and\n"
    "PGDN move, ENTER chooses or goes on, ESC goes back, BACKSPACE erases, and\n"
    "SPACE marks or turns pages where a screen says so. CTRL-END hands a result\n"
    "on (F10 does the same, for terminals that cannot send CTRL-END).\n"
    "\n"
    "Files, all in the current directory (names match in any letter case):\n"
    "  tarnveld.ini                          the screen colours (written by the colour set-up)\n"
    "  WIRE.DAT, CONDUIT.DAT, FITTINGS.DAT   the price files (read by the cost comparator,\n"
    "                                        prices rewritten by the price editor)\n"
    "\n"
    "Options:\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Exit status: 0 when the user quits from the main menu or after --help or\n"
    "--version; 1 when the terminal cannot be used (too small, not a terminal,\n"
    "or an unknown or unsuitable TERM) or the program stops on an error; 2 for\n"
    "an unknown option. Ended by a signal, it restores the terminal and ends by\n"
    "that signal.\n"
    "\n"
    "See tarnveld(1).\n";

}  // namespace

std::string_view Version() { return TARNVELD_VERSION; }

std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err) {
  if (args.size() <= 1) return std::nullopt;
  const std::string_view first = args[1] != nullptr ? args[1] : "";
  if (args.size() == 2 && first == "--help") {
    out << kUsage;
    return 0;
  }
  if (args.size() == 2 && first == "--version") {
    out << "tarnveld " << Version() << '\n';
    return 0;
  }
  if (first.starts_with("-")) {
    err << "tarnveld: unknown option '" << first << "'\n";
  } else {
    err << "tarnveld: takes no arguments, but was given '" << first << "'\n";
  }
  err << "Try 'tarnveld --help' for more information.\n";
  return 2;
}

}  // namespace tv

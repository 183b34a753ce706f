#include "shell/command_line.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "format/quoted_text.h"

#ifndef TARNVELD_VERSION
#error "the build defines TARNVELD_VERSION from the project's version"
#endif

namespace tv {

namespace {

constexpr std::string_view kUsage =
    "Usage: tarnveld [--code TABLES] [--help | --version]\n"
    "\n"
    "TARNVELD is a full-screen electrical calculator for building wiring: voltage\n"
    "drop, conduit fill, conductor and conduit selection, motor branch circuits,\n"
    "box fill and pull boxes, cost to operate and Ohm's law, zonal cavity\n"
    "lighting, reference tables and a material cost comparator.\n"
    "\n"
    "Run it in a terminal of at least 80 columns by 24 rows. It is driven from\n"
    "the keyboard only: the arrow keys, HOME, END, PGUP and PGDN move, ENTER\n"
    "chooses or goes on, ESC goes back, BACKSPACE erases, and SPACE marks or\n"
    "turns pages where a screen says so. CTRL-END hands a result on (F10 does\n"
    "the same, for terminals that cannot send CTRL-END).\n"
    "\n"
    "Code tables: the calculations follow either the built-in tables or those\n"
    "of the 2023 edition of the US electrical code (NEC 2023). The built-in\n"
    "tables follow an edition older than 2008: ampacities as printed up to\n"
    "2008, ambient correction bands from before 2011, and conductor areas\n"
    "older than the 2008 Chapter 9 Table 5. While the 2023 tables are in\n"
    "force the screens show \"NEC 2023\" at the top right. The setup menu's\n"
    "Code Tables saves the choice; --code sets it for one run.\n"
    "\n"
    "Files, all in the current directory (names match in any letter case):\n"
    "  tarnveld.ini                          the screen colours and the code tables\n"
    "                                        (written by the setup menu)\n"
    "  WIRE.DAT, CONDUIT.DAT, FITTINGS.DAT   the price files (read by the cost comparator,\n"
    "                                        prices rewritten by the price editor)\n"
    "\n"
    "Options:\n"
    "  --code TABLES  the code tables for this run, whatever setup saved:\n"
    "                 2023 or built-in\n"
    "  --help         print this help and exit\n"
    "  --version      print the version and exit\n"
    "\n"
    "Exit status: 0 when the user quits from the main menu or after --help or\n"
    "--version; 1 when the terminal cannot be used (too small, not a terminal,\n"
    "or an unknown or unsuitable TERM), the answer to --help or --version\n"
    "cannot be written, or the program stops on an error; 2 for an unknown\n"
    "option or argument, or code tables other than 2023 and built-in. Ended by\n"
    "a signal, it restores the terminal and ends by that signal.\n"
    "\n"
    "See tarnveld(1).\n";

constexpr std::string_view kCodeOption = "--code";
constexpr std::string_view kAcceptedCodes = "2023 or built-in";

// Writes the answer; an output that cannot take it (a full disk, a closed
// pipe) is told on `err` and fails the run.
int Answer(std::ostream& out, std::ostream& err, std::string_view text) {
  errno = 0;
  out << text << std::flush;
  if (out) return 0;
  const int error = errno;
  err << "tarnveld: cannot write to standard output";
  if (error != 0) err << ": " << std::strerror(error);
  err << '\n';
  return 1;
}

}  // namespace

std::string_view Version() { return TARNVELD_VERSION; }

std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err,
                                     RunOptions& run) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string_view arg = args[i] != nullptr ? args[i] : "";
    if (arg == "--help") return Answer(out, err, kUsage);
    if (arg == "--version") return Answer(out, err, "tarnveld " + std::string(Version()) + "\n");
    if (arg == kCodeOption || arg.starts_with("--code=")) {
      std::optional<std::string_view> value;
      if (arg != kCodeOption) {
        value = arg.substr(kCodeOption.size() + 1);
      } else if (i + 1 < args.size() && args[i + 1] != nullptr) {
        value = args[++i];
      }
      if (!value) {
        err << "tarnveld: option '--code' needs the code tables: " << kAcceptedCodes << '\n';
        return 2;
      }
      const auto code = ParseCodeSet(*value);
      if (!code) {
        err << "tarnveld: unknown code tables " << QuotedText(*value, '\'') << ", expected " << kAcceptedCodes << '\n';
        return 2;
      }
      run.code = code;
      continue;
    }
    if (arg.starts_with("-")) {
      err << "tarnveld: unknown option " << QuotedText(arg, '\'') << '\n';
    } else {
      err << "tarnveld: takes no arguments, but was given " << QuotedText(arg, '\'') << '\n';
    }
    err << "Try 'tarnveld --help' for more information.\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace tv

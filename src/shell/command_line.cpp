#include "shell/command_line.h"

#include <string>
#include <vector>

#include "codes/code_option.h"
#include "format/command_options.h"
#include "format/quoted_text.h"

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
    "  -h, --help     print this help and exit\n"
    "  -V, --version  print the version and exit\n"
    "  --             end the options\n"
    "\n"
    "Exit status: 0 when the user quits from the main menu or after --help or\n"
    "--version; 1 when the terminal cannot be used (too small, not a terminal,\n"
    "or an unknown or unsuitable TERM), the answer to --help or --version\n"
    "cannot be written, or the program stops on an error; 2 for an unknown\n"
    "option or argument, or code tables other than 2023 and built-in. Ended by\n"
    "a signal, it restores the terminal and ends by that signal.\n"
    "\n"
    "See tarnveld(1).\n";

constexpr std::string_view kProgram = "tarnveld";
constexpr OptionSpec kOptions[] = {kCodeOption};

}  // namespace

std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err,
                                     RunOptions& run) {
  std::vector<std::string> given;
  for (std::size_t i = 1; i < args.size(); ++i) given.emplace_back(args[i] != nullptr ? args[i] : "");
  const CommandLine line = ReadCommandLine({.program = kProgram, .help = kUsage, .options = kOptions}, given, out, err);
  if (line.status) return line.status;
  if (!line.operands.empty()) {
    return CommandLineError(kProgram, "takes no arguments, but was given " + QuotedText(line.operands[0], '\''), err);
  }
  for (const GivenOption& option : line.options) {
    // The last --code given is the one in force.
    const auto code = ReadCodeOption(kProgram, option.value, err);
    if (!code) return 2;
    run.code = code;
  }
  return std::nullopt;
}

}  // namespace tv

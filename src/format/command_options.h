// The command-line style the three programs share: options read through
// getopt_long, so that each takes -h/--help, -V/--version, long options as
// --name VALUE or --name=VALUE (or any unambiguous start of the name) and
// `--` to end the options, and each refuses a wrong command line and names
// a fault in a file in the same words.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The version, from the build's one place for it.
std::string_view Version();

// One option of a program, besides -h/--help and -V/--version.
struct OptionSpec {
  std::string_view name;        // "code" for --code
  char letter = 0;              // 'o' for -o; 0: the long form only
  std::string_view needs = {};  // empty: takes no value; otherwise what the value is, for the message
                                // "option '--code' needs the code tables: 2023 or built-in"
  // The value may be left out; given, it is joined to the name: --bom=thw.
  bool value_optional = false;
};

// What a program answers to: its name and help text, and its options.
struct CommandLineSpec {
  std::string_view program;  // "tarnveld-job", as every message begins
  std::string_view help;     // the text -h and --help write
  std::span<const OptionSpec> options;
};

struct GivenOption {
  std::string_view name;  // the OptionSpec's name
  std::string value;      // empty for an option that takes none
};

struct CommandLine {
  // Set when the program is to end with this status without going on:
  // --help or --version answered (0, or 1 when the answer could not be
  // written), or a wrong command line refused (2).
  std::optional<int> status;
  std::vector<GivenOption> options;   // in the order given
  std::vector<std::string> operands;  // the rest in order, wherever they stood; all that follows "--"
};

// Reads `args` (without the program's name) up to the first -h/--help or
// -V/--version, which is answered on `out` whatever follows it. An option
// the program does not take, one without the value it needs and one that
// takes none but is given one are refused on `err` with CommandLineError.
CommandLine ReadCommandLine(const CommandLineSpec& spec, std::span<const std::string> args, std::ostream& out,
                            std::ostream& err);

// "PROGRAM: PROBLEM" and "Try 'PROGRAM --help'." on `err`; returns 2, the
// status of a wrong command line.
int CommandLineError(std::string_view program, std::string_view problem, std::ostream& err);

// A fault in a file the program reads, "PROGRAM: FILE:LINE: MESSAGE", as
// compilers and editors point at a place in a file.
void DataError(std::string_view program, std::string_view file, std::size_t line, std::string_view message,
               std::ostream& err);

// Writes an answer on `out` and flushes it: status 0, or 1 when the output
// could not take it, as TellUnwrittenOutput tells.
int WriteAnswer(std::string_view program, std::string_view text, std::ostream& out, std::ostream& err);

// Flushes `out`; when the output could not take what was written to it (a
// full disk, a closed pipe), tells so on `err` ("PROGRAM: cannot write to
// standard output: REASON") and returns true. An answer that never reached
// its reader is no answer, and the run must not end as if it had been given.
bool TellUnwrittenOutput(std::string_view program, std::ostream& out, std::ostream& err);

}  // namespace tv

// The options every Debian terminal program answers, and the one that
// chooses the code tables for a run. Run without arguments the program starts
// as always; it takes no others.
#pragma once

#include <optional>
#include <ostream>
#include <span>

#include "codes/code_set.h"

namespace tv {

// What the command line sets for the run it starts.
struct RunOptions {
  std::optional<CodeSet> code;  // from --code; otherwise the settings file's
};

// The options in the programs' shared style (format/command_options.h): the
// first -h/--help or -V/--version is answered on `out`, status 0 (1, with the
// reason on `err`, when `out` cannot take it). `--code 2023` or
// `--code built-in` (also `--code=...`) fills `run`. Anything else: an error
// to `err`, status 2, with the pointer to --help after an unknown option or
// an argument. Nothing to answer: nullopt, so the program runs.
std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err,
                                     RunOptions& run);

}  // namespace tv

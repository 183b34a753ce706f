// The programs the end-to-end tests drive. By default they are the ones this
// build made; TARNVELD_PROGRAMS_DIR names another build's folder instead, so
// the one suite, compiled once, drives the sanitized programs and then the
// release build's (`make test` does both).
#pragma once

#include <string>

namespace tv::e2e {

enum class Program { kTarnveld, kPrices, kJob };

// The program's path as it stands, and quoted for a shell command line.
std::string ProgramPath(Program program);
std::string QuotedProgram(Program program);

// Any text as one word of a shell command line.
std::string ShellQuote(const std::string& text);

// Whether the programs under test carry the address sanitizer, read from
// the program file itself: the tests' own code may be compiled without it,
// and the release build's programs never have it.
bool ProgramsHaveAddressSanitizer();

}  // namespace tv::e2e

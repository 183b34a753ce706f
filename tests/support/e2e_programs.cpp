#include "support/e2e_programs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tv::e2e {

std::string ProgramPath(Program program) {
  const char* dir = std::getenv("TARNVELD_PROGRAMS_DIR");
  if (dir == nullptr || *dir == '\0') {
    switch (program) {
      case Program::kTarnveld: return TARNVELD_BINARY;
      case Program::kPrices: return TARNVELD_PRICES_BINARY;
      case Program::kJob: return TARNVELD_JOB_BINARY;
    }
  }
  const std::string folder = std::string(dir) + "/";
  switch (program) {
    case Program::kTarnveld: return folder + "tarnveld";
    case Program::kPrices: return folder + "tarnveld-prices";
    case Program::kJob: return folder + "tarnveld-job";
  }
  return {};
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string QuotedProgram(Program program) { return ShellQuote(ProgramPath(program)); }

bool ProgramsHaveAddressSanitizer() {
  // The sanitizer's runtime names itself in the messages it carries; the
  // program's own code never says the word.
  static const bool has = [] {
    std::ifstream file(ProgramPath(Program::kTarnveld), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return bytes.find("AddressSanitizer") != std::string::npos;
  }();
  return has;
}

}  // namespace tv::e2e

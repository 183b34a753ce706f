#include "support/e2e_programs.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tv::e2e {

std::string ProgramPath(Program program) {
  struct Built {
    const char* path;  // where this build put it
    const char* name;  // its name in any build's folder
  };
  // In the order of Program.
  static constexpr Built kBuilt[] = {{TARNVELD_BINARY, "tarnveld"},
                                     {TARNVELD_PRICES_BINARY, "tarnveld-prices"},
                                     {TARNVELD_JOB_BINARY, "tarnveld-job"}};
  const Built& built = kBuilt[static_cast<int>(program)];
  const char* folder = std::getenv("TARNVELD_PROGRAMS_DIR");
  if (folder == nullptr || *folder == '\0') return built.path;
  return std::string(folder) + "/" + built.name;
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

// The two options and everything else on the command line, answered without
// a terminal.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tv {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

Answer Answered(std::vector<const char*> args) {
  args.insert(args.begin(), "tarnveld");
  std::ostringstream out, err;
  const auto status = AnswerCommandLine(args, out, err);
  return {status, out.str(), err.str()};
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLine, AnswersHelpVersionAndRefusesTheRest) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    std::optional<int> status;
    std::string out_first_line, err_first_line;
  };
  const Case cases[] = {
      {"no arguments runs the program", {}, std::nullopt, "", ""},
      {"--help", {"--help"}, 0, "Usage: tarnveld [--help | --version]", ""},
      {"--version", {"--version"}, 0, std::string("tarnveld ") + TARNVELD_VERSION, ""},
      {"an unknown option", {"--colour"}, 2, "", "tarnveld: unknown option '--colour'"},
      {"a short option", {"-h"}, 2, "", "tarnveld: unknown option '-h'"},
      {"an argument", {"WIRE.DAT"}, 2, "", "tarnveld: takes no arguments, but was given 'WIRE.DAT'"},
      {"--help with more", {"--help", "x"}, 2, "", "tarnveld: unknown option '--help'"},
  };
  for (const Case& c : cases) {
    const Answer a = Answered(c.args);
    EXPECT_EQ(a.status, c.status) << c.name;
    EXPECT_EQ(FirstLine(a.out), c.out_first_line) << c.name;
    EXPECT_EQ(FirstLine(a.err), c.err_first_line) << c.name;
    if (c.status == 2) {
      EXPECT_NE(a.err.find("Try 'tarnveld --help'"), std::string::npos) << c.name;
    }
  }
}

TEST(CommandLine, HelpNamesTheTerminalSizeTheFilesAndTheExitStatuses) {
  const std::string help = Answered({"--help"}).out;
  for (const char* needed : {"80 columns by 24 rows", "tarnveld.ini", "WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT",
                             "F10", "CTRL-END", "Exit status"}) {
    EXPECT_NE(help.find(needed), std::string::npos) << needed;
  }
}

}  // namespace
}  // namespace tv

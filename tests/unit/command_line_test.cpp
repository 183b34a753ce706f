// The options and everything else on the command line, answered without a
// terminal.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "tarnveld_version.h"

namespace tv {
namespace {

struct Answer {
  std::optional<int> status;
  std::string out, err;
  RunOptions run;
};

Answer Answered(std::vector<const char*> args) {
  args.insert(args.begin(), "tarnveld");
  std::ostringstream out, err;
  RunOptions run;
  const auto status = AnswerCommandLine(args, out, err, run);
  return {status, out.str(), err.str(), run};
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

const std::string kUsageLine = "Usage: tarnveld [--code TABLES] [--help | --version]";

TEST(CommandLine, AnswersHelpVersionAndRefusesTheRest) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    std::optional<int> status;
    std::string out_first_line, err_first_line;
  };
  const Case cases[] = {
      {"no arguments runs the program", {}, std::nullopt, "", ""},
      {"--help", {"--help"}, 0, kUsageLine, ""},
      {"--version", {"--version"}, 0, std::string("tarnveld ") + TARNVELD_VERSION, ""},
      {"an unknown option", {"--colour"}, 2, "", "tarnveld: unknown option '--colour'"},
      {"a short option", {"-x"}, 2, "", "tarnveld: unknown option '-x'"},
      {"-h", {"-h"}, 0, kUsageLine, ""},
      {"-V", {"-V"}, 0, std::string("tarnveld ") + TARNVELD_VERSION, ""},
      {"an argument", {"WIRE.DAT"}, 2, "", "tarnveld: takes no arguments, but was given 'WIRE.DAT'"},
      {"--help answers whatever follows", {"--help", "x"}, 0, kUsageLine, ""},
      {"the first of --version and --help is answered", {"--version", "--help"}, 0, std::string("tarnveld ") + TARNVELD_VERSION, ""},
      {"and the other way round", {"--help", "--version"}, 0, kUsageLine, ""},
      {"an unknown option before --help", {"--bogus", "--help"}, 2, "", "tarnveld: unknown option '--bogus'"},
      {"--code before --version", {"--code", "2023", "--version"}, 0, std::string("tarnveld ") + TARNVELD_VERSION, ""},
      {"a long argument is quoted in part",
       {"--0123456789012345678901234567890123456789012345"},
       2,
       "",
       "tarnveld: unknown option '--01234567890123456789012345678901234567...'"},
      {"control bytes are shown escaped", {"--\x1b[2J\x7f"}, 2, "", "tarnveld: unknown option '--\\x1B[2J\\x7F'"},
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

TEST(CommandLine, CodeChoosesTheTablesForTheRun) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    std::optional<CodeSet> code;
  };
  const Case cases[] = {
      {"nothing given leaves the settings file's", {}, std::nullopt},
      {"2023", {"--code", "2023"}, CodeSet::k2023},
      {"built-in", {"--code", "built-in"}, CodeSet::kBuiltIn},
      {"with an equals sign", {"--code=2023"}, CodeSet::k2023},
      {"the last one given", {"--code", "2023", "--code", "built-in"}, CodeSet::kBuiltIn},
  };
  for (const Case& c : cases) {
    const Answer a = Answered(c.args);
    EXPECT_EQ(a.status, std::nullopt) << c.name << ": the program runs";
    EXPECT_EQ(a.run.code, c.code) << c.name;
    EXPECT_EQ(a.out + a.err, "") << c.name;
  }
}

TEST(CommandLine, CodeRefusesOtherTablesWithOneLineNamingTheAcceptedOnes) {
  struct Case {
    const char* name;
    std::vector<const char*> args;
    std::string err;
  };
  const Case cases[] = {
      {"an edition without tables", {"--code", "1999"},
       "tarnveld: unknown code tables '1999', expected 2023 or built-in\n"},
      {"another letter case", {"--code=Built-In"},
       "tarnveld: unknown code tables 'Built-In', expected 2023 or built-in\n"},
      {"an empty value", {"--code="}, "tarnveld: unknown code tables '', expected 2023 or built-in\n"},
      {"no value", {"--code"}, "tarnveld: option '--code' needs the code tables: 2023 or built-in\n"},
  };
  for (const Case& c : cases) {
    const Answer a = Answered(c.args);
    EXPECT_EQ(a.status, 2) << c.name;
    EXPECT_EQ(a.err, c.err) << c.name;
    EXPECT_EQ(a.out, "") << c.name;
    EXPECT_EQ(a.run.code, std::nullopt) << c.name;
  }
}

// Standard output on a full disk: every write fails as write(2) does there.
class FullOutput final : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

TEST(CommandLine, AnAnswerThatCannotBeWrittenIsToldAndFails) {
  for (const char* option : {"--help", "--version"}) {
    FullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    RunOptions run;
    const std::vector<const char*> args = {"tarnveld", option};
    EXPECT_EQ(AnswerCommandLine(args, out, err, run), 1) << option;
    EXPECT_EQ(err.str(), "tarnveld: cannot write to standard output: No space left on device\n") << option;
  }
}

TEST(CommandLine, HelpNamesTheTerminalSizeTheFilesTheTablesAndTheExitStatuses) {
  const std::string help = Answered({"--help"}).out;
  for (const char* needed : {"80 columns by 24 rows", "tarnveld.ini", "WIRE.DAT", "CONDUIT.DAT", "FITTINGS.DAT",
                             "F10", "CTRL-END", "Exit status", "--code TABLES", "2023 or built-in",
                             "older than 2008", "NEC 2023"}) {
    EXPECT_NE(help.find(needed), std::string::npos) << needed;
  }
}

}  // namespace
}  // namespace tv

// The three programs' command lines in one style: the same options answered
// and refused in the same words by tarnveld, tarnveld-prices and
// tarnveld-job, through the one reading they share.
#include "format/command_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"
#include "job/job_tool.h"
#include "shell/command_line.h"
#include "support/scratch_folder.h"
#include "tarnveld_version.h"

namespace tv {
namespace {

// Gives the same arguments to AnswerCommandLine, RunPricesTool and RunJobTool and compares status,
// output and error text. RunProgram chooses the entry point by name and brings the three results
// into one ProgramRun. Shared expectations are written with the word PROGRAM, which For replaces
// by the name of the program under test, so a difference in wording between programs shows up as a
// failure. A second table covers what belongs to one program, and the last test calls
// ReadCommandLine directly with a small specification of its own.
struct Program {
  std::string name;
  std::string help_first_line;
};

// The name has two uses: it selects the branch in RunProgram and replaces PROGRAM in the expected
// texts. The help lines are kept per program because they differ.
const Program kPrograms[] = {
    {"tarnveld", "Usage: tarnveld [--code TABLES] [--help | --version]"},
    {"tarnveld-prices",
     "usage: tarnveld-prices import DIR   write WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here"},
    {"tarnveld-job", "usage: tarnveld-job size JOB.csv [--report] [--code 2023|built-in]"},
};

struct ProgramRun {
  int status = -1;  // -1: tarnveld goes on to the terminal
  std::string out, err;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  ProgramRun run;
  if (program == "tarnveld") {
    std::vector<const char*> argv = {"tarnveld"};
    // argv holds pointers into the strings of args, which outlive the call. This entry point
    // expects the program's name first, while the two tools are handed the arguments alone.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    RunOptions options;
    // An empty status becomes -1, which no case here expects, so a tarnveld that would go on to
    // its screens fails the comparison.
    run.status = AnswerCommandLine(argv, out, err, options).value_or(-1);
  } else {
    // The tools are handed an empty folder of their own: what they answer
    // here is the command line, never the files.
    const testing::ScratchFolder folder;
    // A name other than the first two also ends up at the job tool, so a new program needs a
    // branch of its own here.
    run.status = program == "tarnveld-prices" ? cost::RunPricesTool(args, folder.folder(), out, err)
                                              : job::RunJobTool(args, out, err, {.folder = folder.folder()});
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Every PROGRAM in `text` replaced by the program's name.
std::string For(const std::string& program, std::string text) {
  // The search resumes behind the inserted name, so the name itself is not searched again. The 7
  // below is the length of PROGRAM.
  for (std::size_t at = text.find("PROGRAM"); at != std::string::npos; at = text.find("PROGRAM", at)) {
    text.replace(at, 7, program);
    at += program.size();
  }
  return text;
}

// A marker, not expected output: the test puts the program's own help line in its place.
constexpr const char* kHelp = "HELP";  // the out_first_line of an answered help

TEST(CommandOptions, EveryProgramAnswersAndRefusesTheSameOptionsInTheSameWords) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out_first_line, err;
  };
  const std::string version = std::string("PROGRAM ") + TARNVELD_VERSION;
  // Letters in one argument are read from left to right: in -Vx the version is answered before x
  // is reached, while -xV is refused at x. The refusal of a value for --help is a single line
  // without the hint to try --help.
  const Case cases[] = {
      {"-h", {"-h"}, 0, kHelp, ""},
      {"--help", {"--help"}, 0, kHelp, ""},
      {"-V", {"-V"}, 0, version, ""},
      {"--version", {"--version"}, 0, version, ""},
      {"a long option's start", {"--vers"}, 0, version, ""},
      {"the first answered, whatever follows", {"-V", "--bogus", "-h"}, 0, version, ""},
      {"the first answered, the other way round", {"--help", "-V"}, 0, kHelp, ""},
      {"an unknown long option", {"--bogus"}, 2, "", "PROGRAM: unknown option '--bogus'\nTry 'PROGRAM --help'.\n"},
      {"an unknown option with a value", {"--bogus=1"}, 2, "",
       "PROGRAM: unknown option '--bogus=1'\nTry 'PROGRAM --help'.\n"},
      {"an unknown short option", {"-x"}, 2, "", "PROGRAM: unknown option '-x'\nTry 'PROGRAM --help'.\n"},
      {"an unknown option before --help", {"--bogus", "--help"}, 2, "",
       "PROGRAM: unknown option '--bogus'\nTry 'PROGRAM --help'.\n"},
      {"an unknown letter among known ones", {"-Vx"}, 0, version, ""},
      {"an unknown letter before a known one", {"-xV"}, 2, "", "PROGRAM: unknown option '-x'\nTry 'PROGRAM --help'.\n"},
      {"a value for an option that takes none", {"--help=all"}, 2, "", "PROGRAM: option '--help' takes no value\n"},
      {"control bytes shown escaped", {"--\x1b[2J"}, 2, "",
       "PROGRAM: unknown option '--\\x1B[2J'\nTry 'PROGRAM --help'.\n"},
  };
  for (const Program& program : kPrograms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(program.name + ": " + c.name);
      const ProgramRun run = RunProgram(program.name, c.args);
      EXPECT_EQ(run.status, c.status);
      // The marker is compared by content, since out_first_line is a std::string.
      const std::string out = c.out_first_line == kHelp ? program.help_first_line : For(program.name, c.out_first_line);
      EXPECT_EQ(FirstLine(run.out), out);
      // Error text is compared whole, hints and newlines included, whereas output is compared by
      // its first line.
      EXPECT_EQ(run.err, For(program.name, c.err));
    }
  }
}

TEST(CommandOptions, EachProgramsOwnOptionsAndArgumentsAreRefusedInTheSameStyle) {
  struct Case {
    const char* program;
    std::vector<std::string> args;
    std::string err;  // status 2, nothing on stdout
  };
  // The hints are added case by case, because refusals about an option's value end without one.
  const std::string try_prices = "Try 'tarnveld-prices --help'.\n";
  const std::string try_job = "Try 'tarnveld-job --help'.\n";
  // In the --force case the option stands before the command, so it can be judged only once check
  // has been read. In the last case "--" turns --report into an operand, which then counts as a
  // second job file.
  const Case cases[] = {
      // After "--" an option's name is an argument.
      {"tarnveld", {"--", "--help"}, "tarnveld: takes no arguments, but was given '--help'\nTry 'tarnveld --help'.\n"},
      {"tarnveld-prices", {"--", "--help"}, "tarnveld-prices: unknown command '--help'\n" + try_prices},
      {"tarnveld-job", {"--", "--help"}, "tarnveld-job: unknown command '--help'\n" + try_job},
      // An option that needs a value, given none: one line saying what it takes.
      {"tarnveld", {"--code"}, "tarnveld: option '--code' needs the code tables: 2023 or built-in\n"},
      {"tarnveld-job", {"size", "job.csv", "--code"},
       "tarnveld-job: option '--code' needs the code tables: 2023 or built-in\n"},
      {"tarnveld", {"--code", "1999"}, "tarnveld: unknown code tables '1999', expected 2023 or built-in\n"},
      {"tarnveld-job", {"size", "job.csv", "--code=1999"},
       "tarnveld-job: unknown code tables '1999', expected 2023 or built-in\n"},
      {"tarnveld-job", {"size", "job.csv", "--report=yes"}, "tarnveld-job: option '--report' takes no value\n"},
      {"tarnveld-prices", {"export", "out", "--force=yes"}, "tarnveld-prices: option '--force' takes no value\n"},
      // The commands and their arguments.
      {"tarnveld-prices", {}, "tarnveld-prices: no command given\n" + try_prices},
      {"tarnveld-prices", {"update"}, "tarnveld-prices: unknown command 'update'\n" + try_prices},
      {"tarnveld-prices", {"import"}, "tarnveld-prices: import needs the folder DIR\n" + try_prices},
      {"tarnveld-prices", {"export", "a", "b"},
       "tarnveld-prices: export takes one folder, but was also given 'b'\n" + try_prices},
      {"tarnveld-prices", {"check", "x"},
       "tarnveld-prices: check takes nothing more, but was also given 'x'\n" + try_prices},
      {"tarnveld-prices", {"--force", "check"}, "tarnveld-prices: --force goes with export only\n" + try_prices},
      {"tarnveld-job", {"size", "--", "job.csv", "--report"},
       "tarnveld-job: one job file only, but also given '--report'\n" + try_job},
  };
  for (const Case& c : cases) {
    // The cases have no names, so the expected message identifies a failing one.
    SCOPED_TRACE(c.err);
    const ProgramRun run = RunProgram(c.program, c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// The reading itself: options in the order given, the operands wherever
// they stood, and a start that names more than one option refused.
TEST(CommandOptions, OptionsInOrderOperandsWhereverTheyStoodAndAnAmbiguousStartRefused) {
  // An option with needs takes a value and one without takes none. The names report and rate share
  // their first letter, which the ambiguous start below depends on.
  constexpr OptionSpec kOptions[] = {{.name = "report"}, {.name = "rate", .needs = "the hourly rate"},
                                     {.name = "output", .letter = 'o', .needs = "the output file"}};
  const CommandLineSpec spec = {.program = "tool", .help = "usage: tool\n", .options = kOptions};
  std::ostringstream out, err;
  // The list mixes the forms: a value in the next argument, a letter, a shortened name and a value
  // after an equals sign. A lone "-" is an operand, and "--" makes the final -o one too.
  const std::vector<std::string> args = {"size", "--rate", "85", "job.csv", "-o", "out.csv", "--rep",
                                         "-", "--output=last.csv", "--", "-o"};
  const CommandLine line = ReadCommandLine(spec, args, out, err);
  EXPECT_EQ(line.status, std::nullopt);
  EXPECT_EQ(out.str() + err.str(), "");
  std::vector<std::string> given;
  // Joins name and value so that one comparison covers both and their order. A letter or a
  // shortened name must come back as the full name, and report, having no value, gives "report=".
  for (const GivenOption& option : line.options) given.push_back(std::string(option.name) + "=" + option.value);
  // Both outputs are kept in the order given; the reading does not settle which of them counts.
  EXPECT_EQ(given, (std::vector<std::string>{"rate=85", "output=out.csv", "report=", "output=last.csv"}));
  EXPECT_EQ(line.operands, (std::vector<std::string>{"size", "job.csv", "-", "-o"}));

  // --r begins both report and rate, while --rep above fitted report alone.
  const std::vector<std::string> ambiguous = {"--r"};
  const CommandLine refused = ReadCommandLine(spec, ambiguous, out, err);
  EXPECT_EQ(refused.status, 2);
  // The stream is shared with the first reading, which was checked to have written nothing, so it
  // holds this refusal alone.
  EXPECT_EQ(err.str(), "tool: option '--r' is ambiguous\nTry 'tool --help'.\n");
}

}  // namespace
}  // namespace tv

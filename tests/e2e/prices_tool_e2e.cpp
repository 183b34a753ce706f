// tarnveld-prices as a command over the example prices that come with the
// program: they import, cover every look-up of the comparator, and export
// back to the same bytes; a bad row is refused by file and line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "support/e2e_command_folder.h"
#include "support/e2e_programs.h"
#include "tarnveld_version.h"

namespace {

using tv::e2e::Program;
using tv::e2e::QuotedProgram;

class PricesToolE2e : public tv::e2e::CommandFolderTest {
 protected:
  // The tool's exit status, run in the directory; its output in out_.
  int Tool(const std::string& args) {
    const int status = RunInFolder(QuotedProgram(Program::kPrices) + " " + args + " >out.txt 2>&1");
    out_ = TakeFile("out.txt");
    return status;
  }

  std::string out_;
};

TEST_F(PricesToolE2e, TheExamplePricesCoverEveryLookUpAndExportToTheSameBytes) {
  ASSERT_EQ(Tool(std::string("import '") + TARNVELD_EXAMPLE_PRICES + "'"), 0) << out_;
  EXPECT_EQ(Tool("check"), 0) << out_;
  EXPECT_EQ(out_, "Nothing to report: the cost comparator finds every look-up.\n");
  ASSERT_EQ(Tool("export again"), 0) << out_;
  for (const char* name : {"wire.csv", "conduit.csv", "fittings.csv"}) {
    EXPECT_EQ(ReadFile(dir_ / "again" / name),
              ReadFile(std::filesystem::path(TARNVELD_EXAMPLE_PRICES) / name))
        << name;
  }
}

TEST_F(PricesToolE2e, ABadRowWritesNothingAndNamesItsLine) {
  std::filesystem::create_directory(dir_ / "in");
  std::filesystem::copy(TARNVELD_EXAMPLE_PRICES, dir_ / "in");
  std::ofstream(dir_ / "in" / "conduit.csv", std::ios::app) << "5,E.M.T.,twelve\n";
  EXPECT_EQ(Tool("import in"), 1);
  // The line after the example's header and its 34 records of E.M.T.,
  // Galvanized and P.V.C. and 78 of the other raceways.
  EXPECT_EQ(out_, "tarnveld-prices: \"in/conduit.csv\":114: Price \"twelve\" is not a number\nNothing was written.\n");
  EXPECT_EQ(Tool("check"), 1);
  EXPECT_NE(out_.find("WIRE.DAT: not found in the current directory"), std::string::npos) << out_;
}

// What a new user meets first, through the real binary.
TEST_F(PricesToolE2e, VersionAndHelpAnswerAndAFullOutputIsAnError) {
  EXPECT_EQ(Tool("--version"), 0);
  EXPECT_EQ(out_, "tarnveld-prices " TARNVELD_VERSION "\n");
  EXPECT_EQ(Tool("--version --help"), 0);
  EXPECT_EQ(out_, "tarnveld-prices " TARNVELD_VERSION "\n");
  // The help that never reached its reader: said on stderr, not exit 0.
  const std::string command =
      QuotedProgram(Program::kPrices) + " --help >/dev/full 2>'" + (dir_ / "err.txt").string() + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0);
  EXPECT_EQ(ReadFile(dir_ / "err.txt"), "tarnveld-prices: cannot write to standard output: No space left on device\n");
}

TEST_F(PricesToolE2e, AFifoNamedWireCsvIsAnErrorAndNothingIsWritten) {
  std::filesystem::create_directory(dir_ / "in");
  std::filesystem::copy(TARNVELD_EXAMPLE_PRICES, dir_ / "in");
  std::filesystem::remove(dir_ / "in" / "wire.csv");
  ASSERT_EQ(mkfifo((dir_ / "in" / "wire.csv").c_str(), 0644), 0);
  EXPECT_EQ(Tool("import in"), 1);
  EXPECT_EQ(out_, "\"in/wire.csv\": cannot be read (not a regular file but a FIFO)\nNothing was written.\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2) << "nothing beside in/ and the lock file";
  EXPECT_TRUE(std::filesystem::exists(dir_ / ".tarnveld-prices.lock"));
}

TEST_F(PricesToolE2e, ExportLeavesAnEditedCsvAloneAndAHeaderOnlyCsvImportsWithAWarning) {
  std::filesystem::create_directory(dir_ / "csv");
  std::filesystem::copy(TARNVELD_EXAMPLE_PRICES, dir_ / "csv");
  ASSERT_EQ(Tool("import csv"), 0) << out_;
  std::ofstream(dir_ / "csv" / "conduit.csv", std::ios::app) << "5,E.M.T.,9.99\n";
  const std::string edited = ReadFile(dir_ / "csv" / "conduit.csv");
  EXPECT_NE(Tool("export csv"), 0);
  EXPECT_EQ(ReadFile(dir_ / "csv" / "conduit.csv"), edited);

  std::ofstream(dir_ / "csv" / "wire.csv", std::ios::trunc) << "Size,Material,Insulation,Price\n";
  EXPECT_EQ(Tool("import csv"), 0) << out_;
  EXPECT_NE(out_.find("\"csv/wire.csv\": warning: no records below the header row, so WIRE.DAT is written empty\n"),
            std::string::npos)
      << out_;
  EXPECT_EQ(std::filesystem::file_size(dir_ / "WIRE.DAT"), 0u);
}

}  // namespace

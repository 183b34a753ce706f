// tarnveld-job as a command: the example job priced by the example prices,
// a bad row named by file and line with nothing on stdout, the statuses of a
// wrong command line, the version and an output that cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/e2e_command_folder.h"
#include "support/e2e_programs.h"

namespace {

using tv::e2e::Program;
using tv::e2e::QuotedProgram;

class JobToolE2e : public tv::e2e::CommandFolderTest {
 protected:
  // Runs a command in the directory; its stdout and stderr in out_ and err_.
  int Run(const std::string& command, const std::string& stdout_to = "out.txt") {
    const int status = RunInFolder(command + " >" + stdout_to + " 2>err.txt");
    out_ = TakeFile("out.txt");
    err_ = TakeFile("err.txt");
    return status;
  }
  int Job(const std::string& args, const std::string& stdout_to = "out.txt") {
    return Run(QuotedProgram(Program::kJob) + " " + args, stdout_to);
  }

  std::string out_, err_;
};

TEST_F(JobToolE2e, PricesTheExampleJobFromTheExamplePrices) {
  ASSERT_EQ(Run(QuotedProgram(Program::kPrices) + " import '" + TARNVELD_EXAMPLE_PRICES + "'"), 0) << err_;
  const std::string job = std::string("'") + TARNVELD_EXAMPLE_JOBS + "/small-office.csv'";
  ASSERT_EQ(Job("size " + job), 0) << err_;
  EXPECT_EQ(err_, "");
  EXPECT_TRUE(out_.starts_with(
      "Circuit,THW Size,THW Conduit,THW Drop %,THW Cost,THHN Size,THHN Conduit,THHN Drop %,THHN Cost,Not Priced,"
      "THW Wire Ft,THHN Wire Ft,Conduit Ft,Connectors,Couplings,Sweeps\n"
      "Panel A feeder,3/0,2,0.41,1541.80,3/0,2,0.41,1469.80,,240,240,60,2,6,2\n"
      "Lighting 1-3,10,1/2,2.40,201.90,10,1/2,2.40,194.70,,360,360,180,2,18,2\n"))
      << out_;
  EXPECT_TRUE(out_.ends_with("\nTotal,,,,5313.80,,,,4433.90,,,,,,,\n")) << out_;

  ASSERT_EQ(Job("size " + job + " --report"), 0) << err_;
  EXPECT_TRUE(out_.starts_with("TARNVELD job report\n")) << out_;
  EXPECT_NE(out_.find("  THW material cost    $5313.80\n  THHN material cost   $4433.90\n"), std::string::npos);
  std::size_t widest = 0;
  for (std::size_t start = 0, end; (end = out_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::size_t columns = 0;
    for (std::size_t i = start; i < end; ++i) columns += (static_cast<unsigned char>(out_[i]) & 0xC0) != 0x80;
    widest = std::max(widest, columns);
  }
  EXPECT_LE(widest, 80u);
  EXPECT_EQ(out_.find('\f'), std::string::npos);
}

TEST_F(JobToolE2e, ABadRowIsNamedByFileAndLineAndNothingIsWritten) {
  std::ofstream(dir_ / "job.csv") << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                                     "K1,4,C,70,240,110,2,28\n"
                                     "K2,4,C,abc,240,110,2,28\n";
  EXPECT_EQ(Job("size job.csv"), 1);
  EXPECT_EQ(out_, "");
  EXPECT_TRUE(err_.starts_with("tarnveld-job: \"job.csv\":3: ")) << err_;
}

TEST_F(JobToolE2e, WithoutPriceFilesEachIsNamedAndTheSizesAreStillGiven) {
  std::ofstream(dir_ / "job.csv") << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                                     "K1,4,C,70,240,110,2,28\n";
  EXPECT_EQ(Job("size job.csv"), 0);
  EXPECT_EQ(err_,
            "WIRE.DAT: not found in the current directory or not readable; what it prices is left out\n"
            "FITTINGS.DAT: not found in the current directory or not readable; what it prices is left out\n"
            "CONDUIT.DAT: not found in the current directory or not readable; what it prices is left out\n");
  // Nothing was priced: no cost cell, no total, and the Total row names the
  // files.
  EXPECT_NE(out_.find("\nK1,4,1,1.60,,6,3/4,2.54,,THW wire; 1 conduit; THHN wire; 3/4 conduit,330,330,110,0,0,0\n"
                      "Total,,,,,,,,,WIRE.DAT not found or not readable; FITTINGS.DAT not found or not readable; "
                      "CONDUIT.DAT not found or not readable,,,,,,\n"),
            std::string::npos)
      << out_;
}

// 148 A copper at 480 V over 10 ft, single phase, 28 C: THHN 1 under the
// built-in tables, 1/0 in 1 1/4" EMT under the 2023 ones, as the selector's
// screen gives them.
TEST_F(JobToolE2e, TheCodeTablesAreThoseNamedOnTheCommandLine) {
  std::ofstream(dir_ / "job.csv") << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                                     "F1,3,C,148,480,10,1,28\n";
  struct Case {
    const char* option;
    const char* sizes;  // THW size and conduit, then THHN's
  };
  const Case cases[] = {{"", "F1,1/0,1 1/2,"}, {" --code built-in", "F1,1/0,1 1/2,"}, {" --code 2023", "F1,1/0,1 1/4,"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Job(std::string("size job.csv") + c.option), 0) << c.option << err_;
    EXPECT_NE(out_.find(std::string("\n") + c.sizes), std::string::npos) << c.option << "\n" << out_;
  }
  EXPECT_EQ(Job("size job.csv --code 2023"), 0);
  EXPECT_NE(out_.find(",1/0,1 1/4,"), out_.rfind(",1/0,1 1/4,")) << "both types 1/0 in 1 1/4\n" << out_;
  EXPECT_EQ(Job("size job.csv"), 0);
  EXPECT_NE(out_.find(",1,1 1/4,"), std::string::npos) << "THHN 1 in 1 1/4\n" << out_;
  EXPECT_EQ(Job("size job.csv --code 1999"), 2);
  EXPECT_EQ(out_, "");
}

// The job from a pipe, the results to a file and for a spreadsheet, through
// the real program: the same bytes every way, and a file that starts with a
// dash named after --.
// Under 2023 the chain and a motor row: the 400 A continuous feeder in two
// sets of 250 kcmil with a 2 AWG EGC in 2 1/2" EMT each on a 500 A device,
// and 30 hp at 460 V three-phase on 8 AWG THW with a 100 A breaker.
TEST_F(JobToolE2e, Under2023TheChainSizesFeedersAndMotors) {
  std::ofstream(dir_ / "job.csv") << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Continuous,HP,Phase\n"
                                     "Feeder,2,C,400,480,100,3,30,Y,,\n"
                                     "Pump,3,C,,460,50,,30,,30,3\n";
  EXPECT_EQ(Job("size job.csv --code 2023"), 0) << err_;
  EXPECT_NE(out_.find("\nFeeder,250 mcm,2 1/2,"), std::string::npos) << out_;
  EXPECT_NE(out_.find(",500,EMT,2,2,sets: ampacity; size: terminals,2,2,sets: terminals; size: terminals,"),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("\nPump,8,3/4,"), std::string::npos) << out_;
  EXPECT_NE(out_.find(",100,EMT,1,8,ampacity,1,8,ampacity,"), std::string::npos) << out_;
  EXPECT_EQ(Job("size job.csv"), 1) << "the built-in tables have no chain";
  EXPECT_NE(err_.find("column Continuous needs the 2023 tables (--code 2023)"), std::string::npos) << err_;
}

TEST_F(JobToolE2e, AJobFromAPipeResultsToAFileAndForASpreadsheet) {
  ASSERT_EQ(Run(QuotedProgram(Program::kPrices) + " import '" + TARNVELD_EXAMPLE_PRICES + "'"), 0) << err_;
  const std::string job = std::string("'") + TARNVELD_EXAMPLE_JOBS + "/small-office.csv'";
  ASSERT_EQ(Job("size " + job), 0) << err_;
  const std::string results = out_;
  ASSERT_EQ(Run("cat " + job + " | " + QuotedProgram(Program::kJob) + " size -"), 0) << err_;
  EXPECT_EQ(out_, results);
  EXPECT_EQ(Job("size - <" + job), 0) << err_;
  EXPECT_EQ(out_, results);
  ASSERT_EQ(Job("size " + job + " -o out.csv"), 0) << err_;
  EXPECT_EQ(out_, "");
  EXPECT_EQ(TakeFile("out.csv"), results);

  // A bad job leaves the file it would have written as it was.
  std::ofstream(dir_ / "-bad.csv") << "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\nK1,4,C,abc,240,110,2,28\n";
  std::ofstream(dir_ / "kept.csv") << "kept\n";
  EXPECT_EQ(Job("size -o kept.csv -- -bad.csv"), 1);
  EXPECT_TRUE(err_.starts_with("tarnveld-job: \"-bad.csv\":2: Amps")) << err_;
  EXPECT_EQ(TakeFile("kept.csv"), "kept\n");

  ASSERT_EQ(Job("size --excel " + job), 0) << err_;
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : results) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(out_, crlf);
}

TEST_F(JobToolE2e, CommandLineStatusesVersionAndAFullOutput) {
  EXPECT_EQ(Job(""), 2);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(err_, "tarnveld-job: no command given\nTry 'tarnveld-job --help'.\n");
  EXPECT_EQ(Job("size job.csv --bogus"), 2);
  EXPECT_EQ(out_, "");

  EXPECT_EQ(Run(QuotedProgram(Program::kTarnveld) + " --version"), 0);
  const std::string program_version = out_;
  ASSERT_TRUE(program_version.starts_with("tarnveld "));
  EXPECT_EQ(Job("--version"), 0);
  EXPECT_EQ(out_, "tarnveld-job " + program_version.substr(9));
  EXPECT_EQ(Job("--help"), 0);
  EXPECT_TRUE(out_.starts_with("usage: tarnveld-job size JOB.csv [--report] [--code 2023|built-in]\n")) << out_;

  EXPECT_EQ(Job("--help", "/dev/full"), 1);
  EXPECT_EQ(err_, "tarnveld-job: cannot write to standard output: No space left on device\n");
}

}  // namespace

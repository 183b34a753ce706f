// tarnveld-job in process: job rows priced as the same answers typed into the
// pipe and wire selector and the cost comparator, the worked circuit and its
// report, the price files read once, and the command line's statuses.
#include "job/job_tool.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "calc/prices/cost_comparator.h"
#include "cost/prices_tool.h"
#include "job/job_output.h"
#include "support/app_fixture.h"
#include "support/price_fixtures.h"
#include "ui/screen_primitives.h"

namespace tv::job {
namespace {

using testing::WriteFile;

constexpr std::string_view kWorkedHeader =
    "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Sweeps,Connectors,Couplings\n";
constexpr std::string_view kWorkedRow = "K1,4,C,70,240,110,2,28,E,2,4,3\n";

struct JobRun {
  int status = 0;
  std::string out, err;
};

JobRun Job(const std::vector<std::string>& args, const JobToolOptions& options = {}) {
  std::ostringstream out, err;
  JobRun run;
  run.status = RunJobTool(args, out, err, options);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == at) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

class JobToolTest : public testing::ScratchDirTest {};

TEST_F(JobToolTest, TheWorkedCircuitOverTheWorkedPriceFiles) {
  testing::WriteWorkedJobPriceFiles();
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job({"size", "job.csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Circuit,THW Size,THW Conduit,THW Drop %,THW Cost,THHN Size,THHN Conduit,THHN Drop %,THHN Cost,"
            "Not Priced\n"
            "K1,4,1,1.60,354.30,6,3/4,2.54,51.10,THHN wire; 3/4 sweep\n"
            "Total,,,,354.30,,,,51.10,\n");
}

TEST_F(JobToolTest, TheReportShowsTheWorkingOfTheWorkedCircuit) {
  testing::WriteWorkedJobPriceFiles();
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job({"size", "job.csv", "--report"}, {.date = "2026-12-25"});
  EXPECT_EQ(run.status, 0);
  const std::string rule = testing::Repeat("\u2500", 74);
  EXPECT_EQ(run.out,
            "TARNVELD job report\n"
            "\n"
            "  Job file             job.csv\n"
            "  Date                 2026-12-25\n"
            "  Code tables          built-in\n"
            "  Price files          WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here\n"
            "\n" + std::string(80, '=') + "\n"
            "Circuit K1 (line 2)\n"
            "\n"
            "  Allowed drop         4 % of 240 V = 9.6 V\n"
            "  Conductors           Copper\n"
            "  Load                 70 A\n"
            "  Run                  110 ft one way\n"
            "  Circuit type         2, 3 conductors\n"
            "  Ambient              28 \u00B0C, in the band 26-30\u00B0C 79-86\u00B0F\n"
            "  Conduit and fittings E.M.T., 2 sweeps, 4 connectors, 3 couplings\n"
            "\n"
            "                              THW                   THHN\n"
            "  Temperature factor          1                     1\n"
            "  Design current (A)          70                    70\n"
            "  K                           12                    12\n"
            "  Circular mils needed        16670.5               16670.5\n"
            "  Size                        4                     6\n"
            "  Drop at that size (%)       1.60                  2.54\n"
            "  Conductor area (sq in)      .3261                 .1557\n"
            "  Fill allowed (%)            40                    40\n"
            "  Area allowed (sq in)        .34                   .21\n"
            "  Conduit                     1                     3/4\n"
            "\n"
            "  Three 4 Copper THW Conductors in 1 \" Conduit\n"
            "  Three 6 Copper THHN Conductors in 3/4 \" Conduit\n"
            "\n"
            "   Qty.                 Material                 Price/Unit           Price\n"
            "   " + std::string(74, '-') + "\n"
            "   330 Ft         4 Copper THW Wire                    0.75          247.50\n"
            "   110 Ft         1\" E.M.T. Conduit                    0.80           88.00\n"
            "     4            1\" E.M.T. Connector                  1.05            4.20\n"
            "     3            1\" E.M.T. Coupling                   1.10            3.30\n"
            "     2            1\" E.M.T. Sweep                      5.65           11.30\n"
            "  " + rule + "\n"
            "                  Total Material Cost                             $  354.30\n"
            "\n"
            "   110 Ft         3/4\" E.M.T. Conduit                  0.40           44.00\n"
            "     4            3/4\" E.M.T. Connector                0.80            3.20\n"
            "     3            3/4\" E.M.T. Coupling                 1.30            3.90\n"
            "  " + rule + "\n"
            "                  Total Material Cost                             $   51.10\n"
            "\n"
            "  Not priced           THHN wire; 3/4 sweep\n"
            "\n" + std::string(80, '=') + "\n"
            "Job totals, 1 circuit\n"
            "\n"
            "  THW material cost    $354.30\n"
            "  THHN material cost   $51.10\n");
}

// The rows of a job and the same answers at the screens.
struct JobCase {
  const char* name;
  std::string percent, material, amps, volts, feet, type, nonlinear, celsius;
  int temperature_row;  // the band of `celsius` in the screen's list
  std::string conduit, sweeps, connectors, couplings;
};

class JobAgainstTheScreens : public testing::AppTest {
 protected:
  void SetUp() override {
    std::ostringstream out, err;
    ASSERT_EQ(cost::RunPricesTool({"import", TARNVELD_EXAMPLE_PRICES}, out, err), 0) << err.str();
    DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
  }

  // The result lines the selector shows and the bill's totals the comparator
  // then shows, THW first; no totals when the result offers no hand-over.
  // The comparator's answers are typed only when the job says the result
  // offers it, since ENTER on an out-of-range result starts afresh.
  struct Screens {
    std::string thw_line, thhn_line;
    std::vector<std::string> totals;
  };
  Screens TypeIntoTheScreens(const JobCase& c, bool hand_over) {
    head.keyboard() = ScriptedKeyboard();
    keys().Type(c.percent + "\r" + c.material + "\r" + c.amps + "\r" + c.volts + "\r" + c.feet + "\r" + c.type +
                "\r");
    if (c.type == "3") keys().Type(c.nonlinear + "\r");
    for (int i = 1; i < c.temperature_row; ++i) keys().Extended(key::kDown);
    keys().Enter();
    if (hand_over) {
      keys().Type("u" + c.conduit + "\r" + c.sweeps + "\r");
      if (c.conduit != "G") keys().Type(c.connectors + "\r");
      keys().Type(c.couplings + "\r\r");
    }
    Screens seen;
    const auto band = [&](int row) {
      std::string s = Text(row, 2, 78);
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    bool handed_over = false;
    testing::RunsToReturn([&] {
      PipeWireSelector(app, [&](App& a, const WireSelection& s) {
        handed_over = true;
        seen.thw_line = band(21);
        seen.thhn_line = band(22);
        return CostComparator(a, s);
      });
    });
    if (!handed_over) {
      seen.thw_line = band(21);
      return seen;
    }
    for (int row = 7; row <= 22; ++row) {
      const std::string line = band(row);
      if (line.starts_with("Total Material Cost")) seen.totals.push_back(band(row).substr(line.find('$') + 1));
    }
    for (std::string& t : seen.totals) t.erase(0, t.find_first_not_of(' '));
    return seen;
  }

  std::vector<std::string> JobRow(const JobCase& c) {
    WriteFile("job.csv", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Nonlinear,Ambient,Conduit,Sweeps,"
                         "Connectors,Couplings\n" +
                             std::string(c.name) + "," + c.percent + "," + c.material + "," + c.amps + "," +
                             c.volts + "," + c.feet + "," + c.type + "," + c.nonlinear + "," + c.celsius + "," +
                             c.conduit + "," + c.sweeps + "," + c.connectors + "," + c.couplings + "\n");
    const JobRun run = Job({"size", "job.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Split(run.out, '\n');
    return lines.size() > 1 ? Split(lines[1], ',') : std::vector<std::string>{};
  }

  testing::ScratchDirectory dir;
};

TEST_F(JobAgainstTheScreens, EachRowGivesTheSizesAndCostsTheScreensShowForTheSameAnswers) {
  const JobCase cases[] = {
      {"worked", "4", "C", "70", "240", "110", "2", "", "28", 2, "E", "2", "4", "3"},
      {"single phase", "3", "c", "40", "120", "150", "1", "", "24", 1, "E", "1", "2", "2"},
      {"aluminum type 4", "2", "A", "150", "208", "250", "4", "", "33", 3, "P", "2", "2", "3"},
      {"nonlinear galvanized", "3", "C", "200", "480", "300", "3", "Y", "45", 5, "G", "1", "0", "4"},
      {"linear hot", "5", "a", "60", "277", "90", "3", "N", "58", 8, "E", "0", "0", "0"},
      {"no THW at 75", "3", "C", "50", "240", "100", "2", "", "75", 10, "P", "1", "1", "1"},
      {"THW beyond its ampacity", "3", "C", "230", "480", "100", "2", "", "65", 9, "E", "1", "1", "1"},
      {"half a sweep", "3", "C", "20", "120", "50", "1", "", "30", 2, "E", ".5", "1", "1"},
      {"out of range", "3", "C", "999", "480", "200", "1", "", "28", 2, "E", "1", "1", "1"},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> row = JobRow(c);
    ASSERT_EQ(row.size(), 10u);
    const Screens screens = TypeIntoTheScreens(c, row[1] != "out of range" || row[5] != "out of range");
    if (screens.totals.empty()) {
      EXPECT_EQ(screens.thw_line, "Required conductor size is out of program range.");
      EXPECT_EQ(row, (std::vector<std::string>{c.name, "out of range", "", "", "", "out of range", "", "", "", ""}));
      continue;
    }
    const std::string material = c.material == "A" || c.material == "a" ? "Aluminum" : "Copper";
    std::size_t total = 0;
    for (const auto& [first, line, type] : {std::tuple{1u, screens.thw_line, "THW"},
                                           std::tuple{5u, screens.thhn_line, "THHN"}}) {
      SCOPED_TRACE(type);
      if (row[first] == "out of range") {
        EXPECT_EQ(line.find(type + std::string(" Conductors")), std::string::npos) << line;
        continue;
      }
      EXPECT_TRUE(line.ends_with(" " + row[first] + " " + material + " " + type + " Conductors in " +
                                 row[first + 1] + " \" Conduit"))
          << line;
      ASSERT_LT(total, screens.totals.size());
      EXPECT_EQ(row[first + 3], screens.totals[total++]);
    }
    EXPECT_EQ(total, screens.totals.size());
  }
}

TEST_F(JobToolTest, ReadsEachPriceFileOnceForAWholeJob) {
  testing::WriteWorkedJobPriceFiles();
  std::string job(kWorkedHeader);
  for (int i = 0; i < 50; ++i) job += "C" + std::to_string(i) + ",3,C," + std::to_string(10 + i) + ",240,100,2,30,E,1,2,3\n";
  WriteFile("job.csv", job);
  struct Counting : cost::PriceFileSource {
    bool ReadRecords(const cost::PriceFileLayout& layout, const std::function<bool(cost::Bytes)>& each) override {
      ++reads[layout.file_name];
      return cost::CurrentDirectoryPrices().ReadRecords(layout, each);
    }
    std::map<std::string_view, int> reads;
  } counting;
  for (const char* mode : {"", "--report"}) {
    SCOPED_TRACE(mode);
    counting.reads.clear();
    std::vector<std::string> args = {"size", "job.csv"};
    if (*mode) args.push_back(mode);
    EXPECT_EQ(Job(args, {.prices = &counting}).status, 0);
    EXPECT_EQ(counting.reads,
              (std::map<std::string_view, int>{{"WIRE.DAT", 1}, {"CONDUIT.DAT", 1}, {"FITTINGS.DAT", 1}}));
  }
}

TEST_F(JobToolTest, AMissingPriceFileIsNamedAndWhatItPricesIsLeftOut) {
  testing::WriteWorkedJobPriceFiles();
  std::remove("FITTINGS.DAT");
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job({"size", "job.csv"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "FITTINGS.DAT: not found in the current directory or not readable; what it prices is left out\n");
  // The totals would leave out the fittings: no cost is given, and what is
  // left out is named.
  EXPECT_NE(run.out.find("\nK1,4,1,1.60,,6,3/4,2.54,,"
                         "1 connector; 1 coupling; 1 sweep; THHN wire; 3/4 connector; 3/4 coupling; 3/4 sweep\n"
                         "Total,,,,0.00,,,,0.00,\n"),
            std::string::npos)
      << run.out;
  // A circuit without fittings needs no fittings file.
  WriteFile("job.csv", std::string(kWorkedHeader) + "K1,4,C,70,240,110,2,28,E,0,0,0\n");
  EXPECT_NE(Job({"size", "job.csv"}).out.find("\nK1,4,1,1.60,335.50,6,3/4,2.54,44.00,THHN wire\n"), std::string::npos);
}

TEST_F(JobToolTest, BadRowsAreNamedOnStderrAndNothingIsWritten) {
  testing::WriteWorkedJobPriceFiles();
  WriteFile("job.csv", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                       "K1,4,C,70,240,110,2,28\n"
                       "K2,4,C,abc,240,110,2,28\n");
  for (const char* mode : {"", "--report"}) {
    SCOPED_TRACE(mode);
    std::vector<std::string> args = {"size", "job.csv"};
    if (*mode) args.push_back(mode);
    const JobRun run = Job(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "\"job.csv\":3: Amps \"abc\" is not a number\n");
  }
  const JobRun missing = Job({"size", "none.csv"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "\"none.csv\": cannot be read (No such file or directory)\n");
}

TEST_F(JobToolTest, AWrongCommandLineIsStatusTwoWithTheUsage) {
  WriteFile("job.csv", std::string(kWorkedHeader));
  struct Usage {
    std::vector<std::string> args;
    const char* first_line;
  };
  const Usage cases[] = {
      {{}, "tarnveld-job: no command given"},
      {{"price", "job.csv"}, "tarnveld-job: unknown command \"price\""},
      {{"size"}, "tarnveld-job: size needs the job file"},
      {{"size", "job.csv", "other.csv"}, "tarnveld-job: one job file only, but also given \"other.csv\""},
      {{"size", "job.csv", "--fast"}, "tarnveld-job: unknown option \"--fast\""},
      {{"size", "job.csv", "--code"}, "tarnveld-job: --code needs the code tables: 2023 or built-in"},
      {{"size", "job.csv", "--code", "2020"}, "tarnveld-job: unknown code tables \"2020\" (2023 or built-in)"},
  };
  for (const Usage& c : cases) {
    SCOPED_TRACE(c.first_line);
    const JobRun run = Job(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with(std::string(c.first_line) + "\nusage: tarnveld-job size JOB.csv")) << run.err;
  }
  for (const auto& args : {std::vector<std::string>{"size", "--code", "built-in", "job.csv"},
                           std::vector<std::string>{"size", "job.csv", "--code=2023"}}) {
    EXPECT_EQ(Job(args).status, 0);
  }
  EXPECT_EQ(Job({"--help", "--version"}).out.substr(0, 26), "usage: tarnveld-job size J");
  EXPECT_TRUE(Job({"--version", "--help"}).out.starts_with("tarnveld-job 1."));
}

TEST_F(JobToolTest, OutputThatCannotBeWrittenIsAFailure) {
  struct Full : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunJobTool({"--help"}, out, err), 1);
  EXPECT_EQ(err.str(), "tarnveld-job: the output could not be written\n");
}

TEST(FigureSum, AddsTheFiguresAsPrintedWhateverTheirSize) {
  FigureSum sum;
  EXPECT_EQ(sum.Text(), "0.00");
  for (int i = 0; i < 3; ++i) sum.Add(TwoDecimals(0.1f));
  EXPECT_EQ(sum.Text(), "0.30");
  const std::string largest = TwoDecimals(std::numeric_limits<float>::max());
  EXPECT_EQ(largest, "340282346638528859811704183484516925440.00");
  FigureSum big;
  big.Add(largest);
  big.Add(largest);
  big.Add("99.99");
  EXPECT_EQ(big.Text(), "680564693277057719623408366969033850979.99");
}

}  // namespace
}  // namespace tv::job

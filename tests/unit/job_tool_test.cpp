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
#include "format/quoted_text.h"
#include "job/job_output.h"
#include "support/app_fixture.h"
#include "support/price_fixtures.h"
#include "ui/screen_primitives.h"

namespace tv::job {
namespace {

constexpr std::string_view kWorkedHeader =
    "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Sweeps,Connectors,Couplings\n";
constexpr std::string_view kWorkedRow = "K1,4,C,70,240,110,2,28,E,2,4,3\n";

struct JobRun {
  int status = 0;
  std::string out, err;
};

// The tool on the price files of `folder`.
JobRun Job(const std::string& folder, const std::vector<std::string>& args, JobToolOptions options = {}) {
  std::ostringstream out, err;
  JobRun run;
  options.folder = folder;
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
  WriteWorkedJobPriceFiles();
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job(Folder(), {"size", At("job.csv")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "Circuit,THW Size,THW Conduit,THW Drop %,THW Cost,THHN Size,THHN Conduit,THHN Drop %,THHN Cost,"
            "Not Priced,THW Wire Ft,THHN Wire Ft,Conduit Ft,Connectors,Couplings,Sweeps\n"
            "K1,4,1,1.60,354.30,6,3/4,2.54,51.10,THHN wire; 3/4 sweep,330,330,110,4,3,2\n"
            "Total,,,,354.30,,,,51.10,,,,,,,\n");
}

TEST_F(JobToolTest, TheReportShowsTheWorkingOfTheWorkedCircuit) {
  WriteWorkedJobPriceFiles();
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job(Folder(), {"size", At("job.csv"), "--report"}, {.date = "2026-12-25"});
  EXPECT_EQ(run.status, 0);
  const std::string rule = testing::Repeat("\u2500", 74);
  EXPECT_EQ(run.out,
            "TARNVELD job report\n"
            "\n"
            "  Job file             " + QuotedName(At("job.csv")) + "\n"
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
            "  Drop formula         cmil = 1.732 x K x I x L / (P % of V), V line to line\n"
            "  Ambient              28 \u00B0C, in the band 26-30\u00B0C 79-86\u00B0F\n"
            "  Conduit and fittings E.M.T., 2 sweeps, 4 connectors, 3 couplings\n"
            "\n"
            "                              THW                   THHN\n"
            "  Current multiplier          1                     1\n"
            "  Design current (A)          70.00                 70.00\n"
            "  K                           12                    12\n"
            "  Circular mils needed        16671                 16671\n"
            "  Size                        4                     6\n"
            "  Drop at that size (%)       1.60                  2.54\n"
            "  Conductor area (sq in)      0.3261                0.1557\n"
            "  Fill allowed (%)            40.00                 40.00\n"
            "  Area allowed (sq in)        0.3400                0.2100\n"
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
    ASSERT_EQ(cost::RunPricesTool({"import", TARNVELD_EXAMPLE_PRICES}, Folder(), out, err), 0) << err.str();
    DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
  }

  // The job tool and the screens share the fixture's folder.
  const std::string& Folder() const { return files.folder(); }
  std::string At(const std::string& name) const { return files.At(name); }
  void WriteFile(const std::string& name, const std::string& text) const { files.Write(name, text); }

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
    const JobRun run = Job(Folder(), {"size", At("job.csv")});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Split(run.out, '\n');
    return lines.size() > 1 ? Split(lines[1], ',') : std::vector<std::string>{};
  }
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
    ASSERT_EQ(row.size(), 16u);
    const Screens screens = TypeIntoTheScreens(c, row[1] != "out of range" || row[5] != "out of range");
    if (screens.totals.empty()) {
      EXPECT_EQ(screens.thw_line, "Required conductor size is out of program range.");
      EXPECT_EQ(row, (std::vector<std::string>{c.name, "out of range", "", "", "", "out of range", "", "", "", "", "",
                                               "", "", "", "", ""}));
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
  WriteWorkedJobPriceFiles();
  std::string job(kWorkedHeader);
  for (int i = 0; i < 50; ++i) job += "C" + std::to_string(i) + ",3,C," + std::to_string(10 + i) + ",240,100,2,30,E,1,2,3\n";
  WriteFile("job.csv", job);
  struct Counting : cost::PriceFileSource {
    explicit Counting(const std::string& folder) : files(folder) {}
    bool ReadRecords(const cost::PriceFileLayout& layout, const std::function<bool(cost::Bytes)>& each) override {
      ++reads[layout.file_name];
      return files.ReadRecords(layout, each);
    }
    std::map<std::string_view, int> reads;
    cost::PriceFolder files;
  } counting(Folder());
  for (const char* mode : {"", "--report"}) {
    SCOPED_TRACE(mode);
    counting.reads.clear();
    std::vector<std::string> args = {"size", At("job.csv")};
    if (*mode) args.push_back(mode);
    EXPECT_EQ(Job(Folder(), args, {.prices = &counting}).status, 0);
    EXPECT_EQ(counting.reads,
              (std::map<std::string_view, int>{{"WIRE.DAT", 1}, {"CONDUIT.DAT", 1}, {"FITTINGS.DAT", 1}}));
  }
}

TEST_F(JobToolTest, AMissingPriceFileIsNamedAndWhatItPricesIsLeftOut) {
  WriteWorkedJobPriceFiles();
  std::remove(At("FITTINGS.DAT").c_str());
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  const JobRun run = Job(Folder(), {"size", At("job.csv")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err,
            "FITTINGS.DAT: not found in the current directory or not readable; what it prices is left out\n");
  // The costs hold what was priced (the wire and the conduit of the worked
  // bill, without its fittings), the items left out are named, and the
  // Total row names the file it could not read.
  EXPECT_NE(run.out.find("\nK1,4,1,1.60,335.50,6,3/4,2.54,44.00,"
                         "1 connector; 1 coupling; 1 sweep; THHN wire; 3/4 connector; 3/4 coupling; 3/4 sweep,"
                         "330,330,110,4,3,2\n"
                         "Total,,,,335.50,,,,44.00,FITTINGS.DAT not found or not readable,,,,,,\n"),
            std::string::npos)
      << run.out;
  // A circuit without fittings needs no fittings file.
  WriteFile("job.csv", std::string(kWorkedHeader) + "K1,4,C,70,240,110,2,28,E,0,0,0\n");
  EXPECT_NE(Job(Folder(), {"size", At("job.csv")}).out.find("\nK1,4,1,1.60,335.50,6,3/4,2.54,44.00,THHN wire,330,330,110,0,0,0\n"), std::string::npos);
}

TEST_F(JobToolTest, BadRowsAreNamedOnStderrAndNothingIsWritten) {
  WriteWorkedJobPriceFiles();
  WriteFile("job.csv", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                       "K1,4,C,70,240,110,2,28\n"
                       "K2,4,C,abc,240,110,2,28\n");
  for (const char* mode : {"", "--report"}) {
    SCOPED_TRACE(mode);
    std::vector<std::string> args = {"size", At("job.csv")};
    if (*mode) args.push_back(mode);
    const JobRun run = Job(Folder(), args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarnveld-job: " + QuotedName(At("job.csv")) + ":3: Amps \"abc\" is not a number\n");
  }
  const JobRun missing = Job(Folder(), {"size", At("none.csv")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, QuotedName(At("none.csv")) + ": cannot be read (No such file or directory)\n");
}

TEST_F(JobToolTest, AWrongCommandLineIsStatusTwoWithThePointerToTheHelp) {
  WriteFile("job.csv", std::string(kWorkedHeader));
  struct Usage {
    std::vector<std::string> args;
    const char* err;
  };
  const std::string try_help = "Try 'tarnveld-job --help'.\n";
  const Usage cases[] = {
      {{}, "tarnveld-job: no command given\n"},
      {{"price", "job.csv"}, "tarnveld-job: unknown command 'price'\n"},
      {{"size"}, "tarnveld-job: size needs the job file\n"},
      {{"size", At("job.csv"), "other.csv"}, "tarnveld-job: one job file only, but also given 'other.csv'\n"},
      {{"size", At("job.csv"), "--fast"}, "tarnveld-job: unknown option '--fast'\n"},
  };
  for (const Usage& c : cases) {
    SCOPED_TRACE(c.err);
    const JobRun run = Job(Folder(), c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + try_help);
  }
  // A value the option cannot take: one line saying what it takes.
  const Usage values[] = {
      {{"size", At("job.csv"), "--code"}, "tarnveld-job: option '--code' needs the code tables: 2023 or built-in\n"},
      {{"size", At("job.csv"), "--code", "2020"}, "tarnveld-job: unknown code tables '2020', expected 2023 or built-in\n"},
  };
  for (const Usage& c : values) {
    const JobRun run = Job(Folder(), c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  for (const auto& args : {std::vector<std::string>{"size", "--code", "built-in", At("job.csv")},
                           std::vector<std::string>{"size", At("job.csv"), "--code=2023"}}) {
    EXPECT_EQ(Job(Folder(), args).status, 0);
  }
  EXPECT_EQ(Job(Folder(), {"--help", "--version"}).out.substr(0, 26), "usage: tarnveld-job size J");
  EXPECT_TRUE(Job(Folder(), {"--version", "--help"}).out.starts_with("tarnveld-job 1."));
}

TEST_F(JobToolTest, OutputThatCannotBeWrittenIsAFailure) {
  struct Full : std::streambuf {
    int overflow(int) override { return traits_type::eof(); }
  } full;
  std::ostream out(&full);
  std::ostringstream err;
  EXPECT_EQ(RunJobTool({"--help"}, out, err, {.folder = Folder()}), 1);
  EXPECT_EQ(err.str(), "tarnveld-job: cannot write to standard output\n");
}

// Rows of a job (Percent, Material, Amps, Volts, Feet, Type, Ambient) whose
// THW answer the small-conductor limits or the allowed drop decide, each
// worked by hand: the ambient factor from the list of the tables named, the
// ampacity from the THW (75 C) column, then the limits of the smallest sizes
// (copper 14, 12, 10 at 15, 20, 30 A) on the load itself; the drop size from
// circular mils = K x I x 2L / (P x V / 100) on single phase (K 12 built-in,
// 12.9 under 2023) and the first size whose circular mils reach it; the drop
// shown = K x I x 2L / cmil x 100 / V.
TEST_F(JobToolTest, SmallConductorsAndTheDropHoldAtEveryAmbient) {
  struct Case {
    std::string_view name, code, row, thw, drop;
  };
  const Case cases[] = {
      // 21 x .95 = 19.95 A, within 12 AWG's 20 A, but the load is 21 A: 10 AWG.
      {"21 A at 23 C", "built-in", "3,C,21,120,10,1,23", "10", "0.40"},
      // 31 x .95 = 29.45 A, within 10 AWG's 30 A, but the load is 31 A: 8 AWG.
      {"31 A at 23 C", "built-in", "3,C,31,240,10,1,23", "8", "0.19"},
      // 17 / 1.20 = 14.17 A, within 14 AWG's 15 A, but the load is 17 A: 12 AWG.
      {"17 A at 10 C", "2023", "3,C,17,120,20,1,10", "12", "1.12"},
      // 12 x 20 x 250 / 3.6 = 16,667 cmil: past 8 AWG (16,510), 6 AWG (26,240)
      // at 12 x 20 x 250 / 26,240 = 2.29 V, 1.91 %.
      {"drop at 23 C", "built-in", "3,C,20,120,125,1,23", "6", "1.91"},
      // 12.9 x 20 x 276 / 3.6 = 19,780 cmil: 6 AWG at 2.71 V, 2.26 %.
      {"drop at 10 C", "2023", "3,C,20,120,138,1,10", "6", "2.26"},
      // Hot, the built-in drop size keeps the load times 1.14 = 22.8 A:
      // 12 x 22.8 x 220 / 3.6 = 16,720 cmil, 6 AWG at 2.01 V, 1.68 %.
      {"drop at 38 C", "built-in", "3,C,20,120,110,1,38", "6", "1.68"},
      // Under 2023 the drop size takes the load: 12.9 x 20 x 220 / 3.6 =
      // 15,767 cmil, 8 AWG at 3.44 V, 2.86 %; 20 / .88 = 22.7 A on 10 AWG.
      {"drop at 38 C", "2023", "3,C,20,120,110,1,38", "8", "2.86"},
  };
  WriteWorkedJobPriceFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(c.code));
    WriteFile("job.csv", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\nK1," + std::string(c.row) + "\n");
    const JobRun run = Job(Folder(), {"size", At("job.csv"), "--code", std::string(c.code)});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> cells = Split(Split(run.out, '\n')[1], ',');
    ASSERT_GE(cells.size(), 4u) << run.out;
    EXPECT_EQ(cells[1], c.thw);
    EXPECT_EQ(cells[3], c.drop);
  }
}

// Under 2023 the raceway sized is the raceway priced, and shown. 87 A at
// 480 V, three phase, 30 C, in P.V.C. (PVC-40): a 90 A device, whose 60
// degree terminals (100 A or less) need 2 AWG (95 A; 3 AWG has 85 A); the
// EGC of 100 A or less is 8 AWG. Three 2 AWG THW (.1333) and the 8 AWG
// (.0437), .4436, are past 1" PVC-40 (.333 at 40 %) and within 1 1/4"
// (.581). 520 A in ENT: two sets of 300 kcmil (285 A at 75 C each) with the
// 1 AWG EGC of a 600 A device, 2.3025 in each raceway, past the largest ENT,
// 2" (1.282).
TEST_F(JobToolTest, TheConduitShownIsTheConduitPriced) {
  using testing::ConduitBytes, testing::FittingBytes, testing::Records, testing::WireBytes;
  WriteFile("WIRE.DAT", Records({WireBytes("2", "Copper", "THW", 1), WireBytes("8", "Copper", "THW", 0.5f),
                                 WireBytes("300 mcm", "Copper", "THW", 20)}));
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("1", "P.V.C.", 1), ConduitBytes("1 1/4", "P.V.C.", 2),
                                    ConduitBytes("1/2", "ENT", 1)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("2", "ENT Sweep", 40)}));
  WriteFile("job.csv", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Raceway,Sweeps\n"
                       "P1,3,C,87,480,50,2,30,P,,0\n"
                       "P2,3,C,520,480,50,3,30,,ENT,1\n");
  const JobRun csv = Job(Folder(), {"size", At("job.csv"), "--code", "2023"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const std::vector<std::string> rows = Split(csv.out, '\n');
  ASSERT_GE(rows.size(), 3u) << csv.out;
  // 150 ft of 2 AWG at 1.00, 50 ft of the 8 AWG EGC at .50, 50 ft of 1 1/4" at 2.00.
  EXPECT_TRUE(rows[1].starts_with("P1,2,1 1/4,0.31,275.00,")) << rows[1];
  // 400 ft of 300 kcmil at 20.00; no conduit and so no sweep.
  EXPECT_TRUE(rows[2].starts_with("P2,300 mcm,out of range,0.20,8000.00,")) << rows[2];

  const JobRun report = Job(Folder(), {"size", At("job.csv"), "--code", "2023", "--report"});
  EXPECT_NE(report.out.find("Three 2 Copper THW Conductors in 1 1/4 \" PVC-40, EGC 8\n"), std::string::npos)
      << report.out;
  EXPECT_NE(report.out.find("   50 Ft         1 1/4\" P.V.C. Conduit"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("2 sets of Four 300 mcm Copper THW Conductors: no ENT\n"
                            "                       holds them, EGC 1\n"),
            std::string::npos)
      << report.out;
  EXPECT_NE(report.out.find("No ENT holds these conductors"), std::string::npos) << report.out;
}

// Job rows under 2023 through the sizing chain, the cells after Not Priced:
// OCPD, Raceway, THW Sets, THW EGC, THW Governs, THHN Sets, THHN EGC, THHN
// Governs. The circuits are those of the chain's worked examples (the 20 A
// branch circuit whose EGC grows with the drop, twelve current-carrying
// conductors, the 400 A continuous feeder in two sets) and the motors of
// the three-phase cases: 30 hp at 460 V, 40 A of Table 430.250, 50 A on
// 8 AWG THW, a 100 A inverse-time breaker (250 %), its 8 AWG EGC; 7 1/2 hp at
// 230 V, 22 A, 27.50 A on 10 AWG, 55 A to a 60 A breaker, a 10 AWG EGC.
TEST_F(JobToolTest, RowsUnderThe2023TablesTakeTheSizingChain) {
  struct Case {
    std::string_view name, row, size, conduit, chain;
  };
  const Case cases[] = {
      {"EGC raised for the drop", "a,3,C,20,120,150,1,30,,,,,,,,", "6", "1",
       "20,EMT,1,6,voltage drop,1,6,voltage drop"},
      {"twelve current-carrying", "b,3,C,16,120,10,1,30,,,12,,,,,", "10", "1", "20,EMT,1,12,ampacity,1,12,ampacity"},
      {"continuous feeder in two sets", "c,2,C,400,480,100,3,30,,Y,,EMT,,,,", "250 mcm", "2 1/2",
       "500,EMT,2,2,sets: ampacity; size: terminals,2,2,sets: terminals; size: terminals"},
      {"no EGC", "d,3,C,20,120,150,1,30,,,,,N,,,", "6", "3/4", "20,EMT,1,,voltage drop,1,,voltage drop"},
      {"30 hp at 460 V", "e,3,C,,460,50,,30,,,,,,30,3,", "8", "3/4", "100,EMT,1,8,ampacity,1,8,ampacity"},
      {"7 1/2 hp at 230 V", "f,3,C,,230,50,,30,,,,,,7-1/2,3,inverse", "10", "1/2",
       "60,EMT,1,10,ampacity,1,10,terminals"},
  };
  constexpr std::string_view kHeader =
      "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Continuous,Conductors,Raceway,EGC,HP,Phase,"
      "Device\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("job.csv", std::string(kHeader) + std::string(c.row) + "\n");
    const JobRun run = Job(Folder(), {"size", At("job.csv"), "--code", "2023"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> cells = Split(Split(run.out, '\n')[1], ',');
    ASSERT_GE(cells.size(), 18u) << run.out;
    EXPECT_EQ(cells[1], c.size);
    EXPECT_EQ(cells[2], c.conduit);
    std::string chain;
    for (std::size_t i = 10; i < 18; ++i) chain += (i > 10 ? "," : "") + cells[i];
    EXPECT_EQ(chain, c.chain);
  }
}

TEST_F(JobToolTest, RowsTheSizingChainCannotTakeAreBadRows) {
  struct Case {
    std::string_view name, code, header, row, problem;
  };
  const Case cases[] = {
      {"a chain column without the chain", "built-in", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Continuous",
       "a,3,C,20,120,50,1,30,Y", ":1: column Continuous needs the 2023 tables (--code 2023)"},
      {"a motor row with Amps", "2023", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,HP,Phase",
       "a,3,C,20,460,50,2,30,30,3", ":2: Amps must be empty in a motor row: its current is the table's for its HP"},
      {"a horsepower the column does not list", "2023", "Circuit,Percent,Material,Volts,Feet,Ambient,HP,Phase",
       "a,3,C,115,50,30,5,3", ":2: HP \"5\" is not a horsepower the table lists for three-phase motors at 115 V"},
      {"1/3 hp only as a fraction", "2023", "Circuit,Percent,Material,Volts,Feet,Ambient,HP,Phase",
       "a,3,C,115,50,30,0.33,1", ":2: HP \"0.33\" is not a horsepower the table lists for single-phase motors at 115 V"},
      {"a motor row without its phase", "2023", "Circuit,Percent,Material,Volts,Feet,Ambient,HP",
       "a,3,C,460,50,30,30", ":2: Phase is empty: a motor row needs 1 or 3"},
      {"Conduit and Raceway naming two raceways", "2023",
       "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Raceway", "a,3,C,20,120,50,1,30,P,PVC-80",
       ":2: Conduit \"P\" names another raceway than Raceway \"PVC-80\"; leave Conduit empty"},
      {"fewer current-carrying than the circuit's own", "2023",
       "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conductors", "a,3,C,20,208,50,2,30,2",
       ":2: Conductors \"2\" must be a whole number, at least the circuit's own 3"},
      {"a design load above 6000 A", "2023", "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Continuous",
       "a,3,C,4801,480,50,2,30,Y",
       ":2: Amps \"4801\" continuous is a design load of 6001.25 A, more than the largest standard rating, 6000 A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("job.csv", std::string(c.header) + "\n" + std::string(c.row) + "\n");
    const JobRun run = Job(Folder(), {"size", At("job.csv"), "--code", std::string(c.code)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(std::string(c.problem)), std::string::npos) << run.err;
  }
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

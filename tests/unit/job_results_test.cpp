// tarnveld-job's results as an estimator takes them: the quantities and the
// bill of materials of the example job against a count by hand, the labor of
// one circuit worked by hand, and the forms a spreadsheet or a program reads
// (carried columns, the Total row's place, --excel, JSON, -o).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cost/prices_tool.h"
#include "format/quoted_text.h"
#include "job/job_tool.h"
#include "support/price_fixtures.h"

namespace tv::job {
namespace {

struct JobRun {
  int status = 0;
  std::string out, err;
};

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

class JobResultsTest : public testing::ScratchDirTest {
 protected:
  JobRun Job(const std::vector<std::string>& args) const {
    std::ostringstream out, err;
    JobRun run;
    run.status = RunJobTool(args, out, err, {.folder = Folder(), .date = "2026-12-25"});
    run.out = out.str();
    run.err = err.str();
    return run;
  }
  void ImportTheExamplePrices() const {
    std::ostringstream out, err;
    ASSERT_EQ(cost::RunPricesTool({"import", TARNVELD_EXAMPLE_PRICES}, Folder(), out, err), 0) << err.str();
  }
  // The rows of a CSV, each split at its commas (no field of these quotes one).
  static std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Split(csv, '\n')) {
      if (!line.empty()) rows.push_back(Split(line, ','));
    }
    return rows;
  }
};

constexpr std::string_view kWorkedHeader =
    "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Sweeps,Connectors,Couplings\n";
constexpr std::string_view kWorkedRow = "K1,4,C,70,240,110,2,28,E,2,4,3\n";

// The example job's circuits (examples/jobs/small-office.csv) counted by
// hand, conductors x feet for the wire and the run for the conduit, on the
// sizes its rows give: THW 10 in 1/2" E.M.T. for Lighting 1-3 (2 x 180 =
// 360 ft, 180 ft of conduit, 2 connectors, 18 couplings, 2 sweeps) and
// Lighting 4-6 (2 x 210 = 420 ft, 210 ft, 2, 21, 3): 780 ft of 10 THW, 390 ft
// of 1/2" E.M.T., 4 connectors, 39 couplings, 5 sweeps. THW 8 in 3/4" for the
// two receptacle circuits (type 1 east, 2 x 95 = 190; type 4 west, 3 x 120 =
// 360): 550 ft of 8 THW, 215 ft of 3/4" E.M.T., 4 connectors, 22
// couplings, 3 sweeps. The feeder (type 3, 4 x 60 = 240 ft of 3/0).
TEST_F(JobResultsTest, TheExampleJobsQuantitiesAndBillOfMaterialsAreTheHandCount) {
  ImportTheExamplePrices();
  const std::string job = std::string(TARNVELD_EXAMPLE_JOBS) + "/small-office.csv";
  const JobRun csv = Job({"size", job});
  ASSERT_EQ(csv.status, 0) << csv.err;
  const auto rows = Rows(csv.out);
  ASSERT_EQ(rows.size(), 10u);
  const std::vector<std::string> quantities(rows[0].begin() + 10, rows[0].end());
  EXPECT_EQ(quantities, (std::vector<std::string>{"THW Wire Ft", "THHN Wire Ft", "Conduit Ft", "Connectors",
                                                  "Couplings", "Sweeps"}));
  EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 10, rows[2].end()),
            (std::vector<std::string>{"360", "360", "180", "2", "18", "2"}));
  // Galvanized takes no connectors.
  EXPECT_EQ(std::vector<std::string>(rows[7].begin() + 10, rows[7].end()),
            (std::vector<std::string>{"420", "420", "140", "0", "14", "2"}));
  for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
    for (std::size_t c = 10; c < 16; ++c) EXPECT_FALSE(rows[r][c].empty()) << rows[r][0] << " " << rows[0][c];
  }
  const std::vector<std::string>& total = rows.back();

  const JobRun bom = Job({"size", job, "--bom"});
  ASSERT_EQ(bom.status, 0) << bom.err;
  const auto items = Rows(bom.out);
  EXPECT_EQ(items[0], (std::vector<std::string>{"Choice", "Kind", "Size", "Material", "Type", "Quantity", "Unit",
                                                "Unit Price", "Extended Price", "Not Priced"}));
  const auto find = [&](std::string_view choice, std::string_view kind, std::string_view size,
                        std::string_view type) -> std::vector<std::string> {
    for (const auto& row : items) {
      if (row[0] == choice && row[1] == kind && row[2] == size && row[4] == type) return row;
    }
    return {};
  };
  EXPECT_EQ(find("THW", "Wire", "10", "THW"),
            (std::vector<std::string>{"THW", "Wire", "10", "Copper", "THW", "780", "ft", "0.3", "234.00", ""}));
  EXPECT_EQ(find("THW", "Wire", "8", "THW")[5], "550");
  EXPECT_EQ(find("THW", "Wire", "3/0", "THW")[5], "240");
  EXPECT_EQ(find("THW", "Conduit", "1/2", "E.M.T.")[5], "390");
  EXPECT_EQ(find("THW", "Connector", "1/2", "E.M.T.")[5], "4");
  EXPECT_EQ(find("THW", "Coupling", "1/2", "E.M.T.")[5], "39");
  EXPECT_EQ(find("THW", "Sweep", "1/2", "E.M.T.")[5], "5");
  EXPECT_EQ(find("THW", "Conduit", "3/4", "E.M.T.")[5], "215");
  EXPECT_EQ(find("THW", "Coupling", "3/4", "E.M.T.")[5], "22");
  EXPECT_EQ(find("THW", "Sweep", "3/4", "E.M.T.")[5], "3");

  // Each item once, by kind and then size, and each pass's extended prices
  // add up to its Total row and to the job's.
  for (const auto& [choice, cost] : {std::pair{"THW", total[4]}, std::pair{"THHN", total[8]}}) {
    SCOPED_TRACE(choice);
    long cents = 0;
    std::vector<std::string> seen;
    std::vector<std::string> pass_total;
    for (const auto& row : items) {
      if (row[0] != choice) continue;
      if (row[1] == "Total") {
        pass_total = row;
        continue;
      }
      const std::string key = row[1] + " " + row[2] + " " + row[3] + " " + row[4];
      EXPECT_EQ(std::count(seen.begin(), seen.end(), key), 0) << key;
      seen.push_back(key);
      const std::string digits = row[8].substr(0, row[8].size() - 3) + row[8].substr(row[8].size() - 2);
      cents += std::stol(digits);
    }
    ASSERT_FALSE(pass_total.empty());
    EXPECT_EQ(pass_total[8], cost);
    EXPECT_EQ(std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100), cost);
  }
  EXPECT_EQ(Rows(Job({"size", job, "--bom=thhn"}).out)[1][0], "THHN");
}

// The worked circuit: THW 4 in 1" E.M.T., THHN 6 in 3/4" E.M.T., 110 ft,
// three conductors, 4 connectors, 3 couplings, 2 sweeps. THW: 330 ft x
// 1.2 h / 100 ft = 3.96 h, 110 ft x 4.5 / 100 = 4.95, 4 x .12 = .48, 3 x .06
// = .18, 2 x .3 = .6: 10.17 h, at $85 $864.45. THHN: 6 THHN has no unit,
// 110 x 3.5 / 100 = 3.85, 4 x .1 = .4, 3 x .05 = .15, 2 x .25 = .5: 4.90 h,
// $416.50.
TEST_F(JobResultsTest, TheLaborOfTheWorkedCircuitIsTheHandWorking) {
  WriteWorkedJobPriceFiles();
  WriteFile("job.csv", std::string(kWorkedHeader) + std::string(kWorkedRow));
  WriteFile("labor.csv",
            "Kind,Size,Type,Hours,Per\n"
            "Wire,4,THW,1.2,100 ft\n"
            "Conduit,1,E.M.T.,4.5,100 ft\n"
            "Connector,1,E.M.T.,0.12,each\n"
            "Coupling,1,e.m.t.,0.06,each\n"
            "Sweep,1,E,0.3,each\n"
            "Conduit,3/4,E.M.T.,35,1000 ft\n"
            "Connector,3/4,E.M.T.,1,10 each\n"
            "Coupling,3/4,E.M.T.,0.05,each\n"
            "Sweep,3/4,E.M.T.,0.25,each\n");
  const JobRun run = Job({"size", At("job.csv"), "--labor", At("labor.csv"), "--rate", "85"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin() + 16, rows[0].end()),
            (std::vector<std::string>{"THW Labor Hours", "THW Labor Cost", "THHN Labor Hours", "THHN Labor Cost",
                                      "No Labor Unit"}));
  EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 16, rows[1].end()),
            (std::vector<std::string>{"10.17", "864.45", "4.90", "416.50", "THHN wire"}));
  EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 16, rows[2].end()),
            (std::vector<std::string>{"10.17", "864.45", "4.90", "416.50", ""}));

  const JobRun report = Job({"size", At("job.csv"), "--labor", At("labor.csv"), "--rate", "85", "--report"});
  EXPECT_NE(report.out.find("  Labor                330 ft 4 THW wire: 3.96 h\n"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("  Labor                330 ft 6 THHN wire: no labor unit\n"), std::string::npos);
  EXPECT_NE(report.out.find("  Labor total          10.17 h at $85.00 = $864.45\n"), std::string::npos);
  EXPECT_NE(report.out.find("  THHN labor           4.90 h at $85.00 = $416.50\n"), std::string::npos);

  // A bad unit is named by file and line, and nothing is written.
  WriteFile("labor.csv", "Kind,Size,Type,Hours,Per\nWire,4,THW,1.2,100 m\nFuse,4,THW,1,each\n");
  const JobRun bad = Job({"size", At("job.csv"), "--labor", At("labor.csv")});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "tarnveld-job: " + QuotedName(At("labor.csv")) +
                         ":2: Per \"100 m\" must be ft or a count of ft (\"100 ft\")\n"
                         "tarnveld-job: " + QuotedName(At("labor.csv")) +
                         ":3: Kind \"Fuse\" must be Wire, Conduit, Connector, Coupling or Sweep\n");
}

TEST_F(JobResultsTest, TheFormsASpreadsheetOrAProgramReads) {
  WriteWorkedJobPriceFiles();
  WriteFile("job.csv", "Circuit,Breaker,Percent,Material,Amps,Volts,Feet,Type,Ambient,Conduit,Sweeps,Connectors,"
                       "Couplings,Notes,,,\n"
                       "=K1,2P-70,4,C,70,240,110,2,28,E,2,4,3,-see plan,,,\n");
  const std::string header =
      "Circuit,Breaker,THW Size,THW Conduit,THW Drop %,THW Cost,THHN Size,THHN Conduit,THHN Drop %,THHN Cost,"
      "Not Priced,THW Wire Ft,THHN Wire Ft,Conduit Ft,Connectors,Couplings,Sweeps";
  const std::string results = "2P-70,-see plan,4,1,1.60,354.30,6,3/4,2.54,51.10,THHN wire; 3/4 sweep,330,330,110,4,3,2";
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string out, err;
  };
  const std::string warnings =
      "tarnveld-job: " + QuotedName(At("job.csv")) + ":1: warning: column \"Breaker\" is not one the tool reads; its values "
      "are carried into the output\n"
      "tarnveld-job: " + QuotedName(At("job.csv")) + ":1: warning: column \"Notes\" is not one the tool reads; its values are "
      "carried into the output\n";
  // The carried columns follow Circuit, in their order.
  const std::string csv_header = "Circuit,Breaker,Notes" + header.substr(std::string("Circuit,Breaker").size());
  const std::string row = "=K1," + results;
  const Case cases[] = {
      {"plain CSV keeps the bytes", {}, csv_header + "\n" + row + "\nTotal,,,,,,354.30,,,,51.10,,,,,,,\n", warnings},
      {"no Total row", {"--total", "none"}, csv_header + "\n" + row + "\n", warnings},
      {"the Total on stderr", {"--total=stderr"}, csv_header + "\n" + row + "\n",
       warnings + "tarnveld-job: Total: THW Cost 354.30, THHN Cost 51.10\n"},
      {"for a spreadsheet", {"--excel", "--total", "none"},
       "\xEF\xBB\xBF" + csv_header + "\r\n'=K1,2P-70,'-see plan," + results.substr(std::string("2P-70,-see plan,").size()) + "\r\n",
       warnings},
      {"JSON", {"--format", "json", "--total", "none"},
       "[\n  {\"Circuit\": \"=K1\", \"Breaker\": \"2P-70\", \"Notes\": \"-see plan\", \"THW Size\": \"4\", "
       "\"THW Conduit\": \"1\", \"THW Drop %\": 1.60, \"THW Cost\": 354.30, \"THHN Size\": \"6\", \"THHN Conduit\": "
       "\"3/4\", \"THHN Drop %\": 2.54, \"THHN Cost\": 51.10, \"Not Priced\": \"THHN wire; 3/4 sweep\", "
       "\"THW Wire Ft\": 330, \"THHN Wire Ft\": 330, \"Conduit Ft\": 110, \"Connectors\": 4, \"Couplings\": 3, "
       "\"Sweeps\": 2}\n]\n",
       warnings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"size", At("job.csv")};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const JobRun run = Job(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }

  // -o: the same bytes in the file, nothing on stdout; a job with a bad
  // row leaves the file as it was.
  const JobRun plain = Job({"size", At("job.csv")});
  const JobRun to_file = Job({"size", "-o", At("out.csv"), At("job.csv")});
  EXPECT_EQ(to_file.status, 0);
  EXPECT_EQ(to_file.out, "");
  EXPECT_EQ(FileText("out.csv"), plain.out);
  WriteFile("bad.csv", std::string(kWorkedHeader) + "K1,4,C,abc,240,110,2,28,E,2,4,3\n");
  EXPECT_EQ(Job({"size", At("bad.csv"), "--output", At("out.csv")}).status, 1);
  EXPECT_EQ(FileText("out.csv"), plain.out);
}

TEST_F(JobResultsTest, OptionsThatCannotGoTogetherOrTakeNoSuchValue) {
  WriteFile("job.csv", std::string(kWorkedHeader));
  const std::string try_help = "Try 'tarnveld-job --help'.\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--rate", "85"}, "tarnveld-job: --rate prices the labor hours: give the labor units with --labor\n"},
      {{"--labor", "l.csv", "--rate", "lots"},
       "tarnveld-job: option '--rate' needs dollars an hour, a number of 0 or more, not 'lots'\n"},
      {{"--bom=thwn"}, "tarnveld-job: option '--bom' needs the type: thw or thhn, not 'thwn'\n"},
      {{"--total", "sum"}, "tarnveld-job: option '--total' needs where the Total row goes: none, row or stderr, not 'sum'\n"},
      {{"--format", "xml"}, "tarnveld-job: option '--format' needs the form: csv or json, not 'xml'\n"},
      {{"--report", "--bom"}, "tarnveld-job: --report and --bom are two outputs: give one\n"},
      {{"--excel", "--format", "json"}, "tarnveld-job: --excel writes CSV: it does not go with --format json\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    std::vector<std::string> args = {"size", At("job.csv")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const JobRun run = Job(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + try_help);
  }
}

}  // namespace
}  // namespace tv::job

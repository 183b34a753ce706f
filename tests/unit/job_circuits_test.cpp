// A job's CSV: the columns in any order and letter case, the optional ones
// and their defaults, and every row or header the screens' checks refuse,
// each named by its line.
#include "job/job_circuits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv::job {
namespace {

constexpr std::string_view kHeader =
    "Circuit,Percent,Material,Amps,Volts,Feet,Type,Nonlinear,Ambient,Conduit,Sweeps,Connectors,Couplings\n";

std::vector<std::string> Problems(std::string_view csv) {
  std::vector<std::string> out;
  for (const JobProblem& p : ReadJobCircuits(csv, codes::EditionOf(CodeSet::kBuiltIn)).problems) {
    out.push_back(std::to_string(p.line) + ": " + p.reason);
  }
  return out;
}

TEST(JobCircuits, ReadsTheColumnsInAnyOrderAndCaseWithTheOptionalOnesLeftOut) {
  const auto job = ReadJobCircuits(
      "\xEF\xBB\xBF" "ambient,TYPE,feet,Volts,amps,material,percent,circuit\r\n"
      "28,2,110,240,70,c,4,K1\r\n"
      ",,,,,,,\r\n"
      "\r\n"
      "75,3,200,480,100,Aluminum,3,\"Panel \"\"B\"\", 2\"\r\n",
      codes::EditionOf(CodeSet::kBuiltIn));
  ASSERT_TRUE(job.problems.empty()) << job.problems[0].reason;
  ASSERT_EQ(job.circuits.size(), 2u);
  const JobCircuit& k1 = job.circuits[0];
  EXPECT_EQ(k1.line, 2u);
  EXPECT_EQ(k1.name, "K1");
  EXPECT_EQ(k1.request.percent, 4.0f);
  EXPECT_FALSE(k1.request.aluminum);
  EXPECT_EQ(k1.request.amps, 70.0f);
  EXPECT_EQ(k1.request.volts, 240.0f);
  EXPECT_EQ(k1.request.length, 110.0f);
  EXPECT_EQ(k1.request.circuit, 2);
  EXPECT_EQ(k1.request.temperature, 2);  // 26-30 degrees
  EXPECT_EQ(k1.conduit.price_word, "E.M.T.");
  EXPECT_EQ(k1.quantities.sweeps, 0.0f);
  const JobCircuit& b = job.circuits[1];
  EXPECT_EQ(b.line, 5u);
  EXPECT_EQ(b.name, "Panel \"B\", 2");
  EXPECT_TRUE(b.request.aluminum);
  EXPECT_FALSE(b.request.nonlinear);  // type 3 without the column: N
  EXPECT_EQ(b.request.temperature, 10);
}

TEST(JobCircuits, TakesTheAnswersAsTheScreensFieldsTakeThem) {
  const auto job = ReadJobCircuits(std::string(kHeader) +
                                       "a,1,C,.5,999,9999,3,y,21,g,.5,9,-1\n"
                                       "b,1.5,a,1,1,1,3,N,80,p,99,2,3\n",
                                   codes::EditionOf(CodeSet::kBuiltIn));
  ASSERT_TRUE(job.problems.empty()) << job.problems[0].reason;
  const JobCircuit& a = job.circuits[0];
  EXPECT_EQ(a.request.amps, 0.5f);
  EXPECT_TRUE(a.request.nonlinear);
  EXPECT_EQ(a.request.temperature, 1);
  EXPECT_EQ(a.conduit.price_word, "Galvanized");
  EXPECT_EQ(a.quantities.sweeps, 0.5f);
  EXPECT_EQ(a.quantities.connectors, 0.0f);  // Galvanized takes none
  EXPECT_EQ(a.quantities.couplings, -1.0f);  // used as typed
  const JobCircuit& b = job.circuits[1];
  EXPECT_EQ(b.request.percent, 1.5f);
  EXPECT_EQ(b.conduit.price_word, "P.V.C.");
  EXPECT_EQ(b.request.temperature, 10);
  EXPECT_EQ(b.quantities.connectors, 2.0f);
}

struct RefusedRow {
  const char* name;
  std::string row;  // under kHeader, so on line 2
  std::string reason;
};

TEST(JobCircuits, RefusesWhatTheScreensRefuseNamingTheLineAndTheField) {
  const std::string good = "K1,4,C,70,240,110,2,,28,E,2,4,3";
  const RefusedRow cases[] = {
      {"percent below 1", "K1,0.5,C,70,240,110,2,,28,E,2,4,3", "Percent \"0.5\" must be 1 or more"},
      {"percent empty", "K1,,C,70,240,110,2,,28,E,2,4,3", "Percent is empty"},
      {"material", "K1,4,Cx,70,240,110,2,,28,E,2,4,3", "Material \"Cx\" must be C, Cu, Copper, A, Al or Aluminum"},
      {"amps not a number", "K1,4,C,abc,240,110,2,,28,E,2,4,3", "Amps \"abc\" is not a number"},
      {"amps zero", "K1,4,C,0,240,110,2,,28,E,2,4,3", "Amps \"0\" must be more than 0"},
      {"amps negative", "K1,4,C,-5,240,110,2,,28,E,2,4,3", "Amps \"-5\" must be more than 0"},
      {"amps beyond the sizing", "K1,4,C,6000.5,240,110,2,,28,E,2,4,3", "Amps \"6000.5\" must be at most 6000"},
      {"amps with junk", "K1,4,C,7O,240,110,2,,28,E,2,4,3", "Amps \"7O\" is not a number"},
      {"volts empty", "K1,4,C,70,,110,2,,28,E,2,4,3", "Volts is empty"},
      {"feet beyond the sizing", "K1,4,C,70,240,100000,2,,28,E,2,4,3", "Feet \"100000\" must be at most 99,999"},
      {"volts beyond the screen's", "K1,4,C,70,1000,110,2,,28,E,2,4,3", "Volts \"1000\" must be at most 999"},
      {"type 5", "K1,4,C,70,240,110,5,,28,E,2,4,3", "Type \"5\" must be 1, 2, 3 or 4"},
      {"type 0", "K1,4,C,70,240,110,0,,28,E,2,4,3", "Type \"0\" must be 1, 2, 3 or 4"},
      {"nonlinear not Y or N", "K1,4,C,70,240,110,3,maybe,28,E,2,4,3", "Nonlinear \"maybe\" must be Y or N"},
      {"nonlinear Y off type 3", "K1,4,C,70,240,110,2,Y,28,E,2,4,3", "Nonlinear Y applies to type 3 only"},
      {"ambient below the list", "K1,4,C,70,240,110,2,,20,E,2,4,3",
       "Ambient \"20\" is in no band of the ambient temperature list"},
      {"ambient above the list", "K1,4,C,70,240,110,2,,81,E,2,4,3",
       "Ambient \"81\" is in no band of the ambient temperature list"},
      {"ambient not whole", "K1,4,C,70,240,110,2,,28.5,E,2,4,3",
       "Ambient \"28.5\" is not a whole number of degrees Celsius, or of Fahrenheit with F (\"104F\")"},
      {"ambient in kelvin", "K1,4,C,70,240,110,2,,300K,E,2,4,3",
       "Ambient \"300K\" is not a whole number of degrees Celsius, or of Fahrenheit with F (\"104F\")"},
      {"ambient in Fahrenheit above the list", "K1,4,C,70,240,110,2,,180F,E,2,4,3",
       "Ambient \"180F\" is in no band of the ambient temperature list"},
      {"conduit", "K1,4,C,70,240,110,2,,28,X,2,4,3", "Conduit \"X\" must be E, G or P"},
      {"sweeps not a number", "K1,4,C,70,240,110,2,,28,E,two,4,3", "Sweeps \"two\" is not a number"},
      {"couplings beyond the limit", "K1,4,C,70,240,110,2,,28,E,2,4,1000", "Couplings \"1000\" must be at most 999"},
      {"circuit empty", ",4,C,70,240,110,2,,28,E,2,4,3", "Circuit is empty"},
      {"circuit too long", std::string(41, 'K') + ",4,C,70,240,110,2,,28,E,2,4,3",
       "Circuit \"" + std::string(40, 'K') + "...\" has 41 characters, more than its 40"},
      {"circuit of 40 accented letters", std::string(), ""},
      {"circuit with a tab", "K\t1,4,C,70,240,110,2,,28,E,2,4,3", "Circuit \"K\\x091\" holds a control character"},
      {"circuit named as the Total row", "total,4,C,70,240,110,2,,28,E,2,4,3",
       "Circuit \"total\" is the name of the row of totals; rename the circuit or give --total none or --total "
       "stderr"},
      {"a field missing", "K1,4,C,70,240,110,2,,28,E,2,4", "12 fields where the header names 13"},
      {"a field too many", good + ",1", "14 fields where the header names 13"},
  };
  for (const RefusedRow& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.row.empty()) {
      std::string name;
      for (int i = 0; i < 40; ++i) name += "\u00E9";
      EXPECT_TRUE(Problems(std::string(kHeader) + name + ",4,C,70,240,110,2,,28,E,2,4,3\n").empty());
      continue;
    }
    EXPECT_EQ(Problems(std::string(kHeader) + c.row + "\n"), std::vector<std::string>{"2: " + c.reason});
    EXPECT_TRUE(ReadJobCircuits(std::string(kHeader) + c.row + "\n", codes::EditionOf(CodeSet::kBuiltIn)).circuits.empty());
  }
  EXPECT_TRUE(Problems(std::string(kHeader) + good + "\n").empty());
}

TEST(JobCircuits, NamesEveryBadRowAndEveryBadFieldOfIt) {
  EXPECT_EQ(Problems("Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
                     "K1,4,C,70,240,110,2,28\n"
                     "K2,4,C,abc,240,110,2,28\n"
                     "\"K\n3\",0,C,70,240,110,9,28\n"
                     "K4,4,C,70,240,0,2,28\n"),
            (std::vector<std::string>{"3: Amps \"abc\" is not a number",
                                      "4: Circuit \"K\\x0A3\" holds a control character",
                                      "4: Percent \"0\" must be 1 or more", "4: Type \"9\" must be 1, 2, 3 or 4",
                                      "6: Feet \"0\" must be more than 0"}));
}

TEST(JobCircuits, RefusesAHeaderWithAMissingOrARepeatedColumn) {
  EXPECT_EQ(Problems("Circuit,Percent,Material,Amps,AMPS,Volts,Feet,Type\nK1,4,C,70,70,240,110,2\n"),
            (std::vector<std::string>{"1: column Amps is named twice", "1: no column Ambient"}));
  EXPECT_EQ(Problems(""), std::vector<std::string>{"1: no header row naming the columns"});
  EXPECT_EQ(Problems("Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n\"K1,4\n"),
            std::vector<std::string>{"2: a double quote that is never closed"});
}

// The rules by which a job comes back from a spreadsheet, each shown by a
// small job file: what is read, what is told once, what is refused.
struct RoundTripCase {
  const char* name;
  std::string csv;
  JobReadRules rules;
  std::vector<std::string> problems;   // "line: reason"
  std::vector<std::string> warnings;   // "line: reason"
  std::vector<std::string> carried;    // the carried columns' names
  std::vector<std::string> first_row;  // the first circuit's carried values
};

std::vector<std::string> Lines(const std::vector<JobProblem>& told) {
  std::vector<std::string> out;
  for (const JobProblem& p : told) out.push_back(std::to_string(p.line) + ": " + p.reason);
  return out;
}

std::string Carried(std::string_view column) {
  return "warning: column \"" + std::string(column) +
         "\" is not one the tool reads; its values are carried into the output";
}

TEST(JobCircuits, ComesBackFromASpreadsheet) {
  const std::string required = "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient";
  const std::string other_form = "the fields are separated by semicolons, where the CSV form takes commas (" +
                                 required + ")";
  const std::string not_utf8 =
      "the file is not UTF-8 text (a spreadsheet's plain CSV is Windows-1252): save it as \"CSV UTF-8\"";
  std::string utf16 = "\xFF\xFE";
  for (char c : required + "\n") utf16 += std::string{c, '\0'};
  const RoundTripCase cases[] = {
      {"extra columns and empty header cells at the end",
       "Circuit,Breaker,Percent,Material,Amps,Volts,Feet,Type,Ambient,Notes,,,\n"
       "K1,2P-40,3,C,30,240,100,1,30,east wall,,,\n"
       "K2,,3,C,30,240,100,1,30,,,,\n",
       {}, {}, {"1: " + Carried("Breaker"), "1: " + Carried("Notes")}, {"Breaker", "Notes"}, {"2P-40", "east wall"}},
      {"a row written without the empty cells", required + ",,\nK1,3,C,30,240,100,1,30\n", {}, {}, {}, {}, {}},
      {"a misspelt optional column told once however often it stands",
       required + ",Sweep,Sweep\nK1,3,C,30,240,100,1,30,2,3\n", {}, {}, {"1: " + Carried("Sweep")},
       {"Sweep", "Sweep"}, {"2", "3"}},
      {"an empty header cell between columns is a column", "Circuit,,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
       "K1,x,3,C,30,240,100,1,30\n", {}, {}, {"1: " + Carried("")}, {""}, {"x"}},
      {"a value in a dropped column", required + ",\nK1,3,C,30,240,100,1,30,left\n", {},
       {"2: 9 fields where the header names 8"}, {}, {}, {}},
      {"a circuit named Total, no Total row written", required + "\nTotal,3,C,30,240,100,1,30\n",
       {.total_row = false}, {}, {}, {}, {}},
      {"semicolons", "Circuit;Percent;Material;Amps;Volts;Feet;Type;Ambient\nK1;3;C;30;240;100;1;30\n", {},
       {"1: " + other_form}, {}, {}, {}},
      {"UTF-16", utf16, {}, {"1: the file looks like UTF-16 text, which the CSV form is not; save it as UTF-8"}, {}, {},
       {}},
      {"a row without an end, longer than any row of a job", required + "\nK1," + std::string(70000, 'x'), {},
       {"2: a row longer than 65536 bytes: no row of a job"}, {}, {}, {}},
      {"Windows-1252, told once", required + "\nL\xFC" "fter,3,C,30,240,100,1,30\nK\xE4lte,3,C,30,240,100,1,30\n", {},
       {"2: " + not_utf8}, {}, {}, {}},
  };
  for (const RoundTripCase& c : cases) {
    SCOPED_TRACE(c.name);
    const JobCircuits job = ReadJobCircuits(c.csv, codes::EditionOf(CodeSet::kBuiltIn), c.rules);
    EXPECT_EQ(Lines(job.problems), c.problems);
    EXPECT_EQ(Lines(job.warnings), c.warnings);
    EXPECT_EQ(job.carried_columns, c.carried);
    if (c.problems.empty()) {
      ASSERT_FALSE(job.circuits.empty());
      EXPECT_EQ(job.circuits[0].carried, c.first_row);
    }
  }
}

// Answers as a spreadsheet holds them: the material's symbol in any case,
// the ambient with its unit, loads and runs beyond the screens' fields.
TEST(JobCircuits, TakesTheAnswersAsASpreadsheetHoldsThem) {
  const auto job = ReadJobCircuits(
      "Circuit,Percent,Material,Amps,Volts,Feet,Type,Ambient\n"
      "a,3,cu,16.5,120,100,1,104F\n"
      "b,3,AL,1200,480,12000,3,30 \u00B0C\n"
      "c,3,Cu,20,120,100,1,86 \u00B0f\n"
      "d,3,c,20,120,100,1,87F\n"
      "e,3,c,20,120,100,1,30c\n",
      codes::EditionOf(CodeSet::kBuiltIn));
  ASSERT_TRUE(job.problems.empty()) << job.problems[0].reason;
  ASSERT_EQ(job.circuits.size(), 5u);
  const JobCircuit& a = job.circuits[0];
  EXPECT_FALSE(a.request.aluminum);
  EXPECT_EQ(a.request.amps, 16.5f);
  // (104 - 32) x 5 / 9 = 40 C: the band 36-40.
  EXPECT_EQ(a.celsius, 40);
  EXPECT_EQ(a.fahrenheit, 104);
  EXPECT_EQ(a.request.temperature, 4);
  const JobCircuit& b = job.circuits[1];
  EXPECT_TRUE(b.request.aluminum);
  EXPECT_EQ(b.request.amps, 1200.0f);
  EXPECT_EQ(b.request.length, 12000.0f);
  EXPECT_EQ(b.celsius, 30);
  EXPECT_FALSE(b.fahrenheit.has_value());
  // 86 F is 30 C, the top of 26-30 (79-86 F); 87 F is 30.6 C, in 31-35 (87-95 F).
  EXPECT_EQ(job.circuits[2].request.temperature, 2);
  EXPECT_EQ(job.circuits[3].request.temperature, 3);
  EXPECT_EQ(job.circuits[4].celsius, 30);
}

}  // namespace
}  // namespace tv::job

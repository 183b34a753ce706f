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
      {"material", "K1,4,Cu,70,240,110,2,,28,E,2,4,3", "Material \"Cu\" must be C, A, Copper or Aluminum"},
      {"amps not a number", "K1,4,C,abc,240,110,2,,28,E,2,4,3", "Amps \"abc\" is not a number"},
      {"amps zero", "K1,4,C,0,240,110,2,,28,E,2,4,3", "Amps \"0\" must be more than 0"},
      {"amps negative", "K1,4,C,-5,240,110,2,,28,E,2,4,3", "Amps \"-5\" must be more than 0"},
      {"amps beyond its field", "K1,4,C,1000,240,110,2,,28,E,2,4,3",
       "Amps \"1000\" is longer than the 3 characters its field takes"},
      {"amps with junk", "K1,4,C,7O,240,110,2,,28,E,2,4,3", "Amps \"7O\" is not a number"},
      {"volts empty", "K1,4,C,70,,110,2,,28,E,2,4,3", "Volts is empty"},
      {"feet beyond its field", "K1,4,C,70,240,12000,2,,28,E,2,4,3",
       "Feet \"12000\" is longer than the 4 characters its field takes"},
      {"type 5", "K1,4,C,70,240,110,5,,28,E,2,4,3", "Type \"5\" must be 1, 2, 3 or 4"},
      {"type 0", "K1,4,C,70,240,110,0,,28,E,2,4,3", "Type \"0\" must be 1, 2, 3 or 4"},
      {"nonlinear not Y or N", "K1,4,C,70,240,110,3,maybe,28,E,2,4,3", "Nonlinear \"maybe\" must be Y or N"},
      {"nonlinear Y off type 3", "K1,4,C,70,240,110,2,Y,28,E,2,4,3", "Nonlinear Y applies to type 3 only"},
      {"ambient below the list", "K1,4,C,70,240,110,2,,20,E,2,4,3",
       "Ambient \"20\" is in no band of the ambient temperature list"},
      {"ambient above the list", "K1,4,C,70,240,110,2,,81,E,2,4,3",
       "Ambient \"81\" is in no band of the ambient temperature list"},
      {"ambient not whole", "K1,4,C,70,240,110,2,,28.5,E,2,4,3",
       "Ambient \"28.5\" is not a whole number of degrees Celsius"},
      {"conduit", "K1,4,C,70,240,110,2,,28,X,2,4,3", "Conduit \"X\" must be E, G or P"},
      {"sweeps not a number", "K1,4,C,70,240,110,2,,28,E,two,4,3", "Sweeps \"two\" is not a number"},
      {"couplings beyond its field", "K1,4,C,70,240,110,2,,28,E,2,4,100",
       "Couplings \"100\" is longer than the 2 characters its field takes"},
      {"circuit empty", ",4,C,70,240,110,2,,28,E,2,4,3", "Circuit is empty"},
      {"circuit too long", std::string(41, 'K') + ",4,C,70,240,110,2,,28,E,2,4,3",
       "Circuit \"" + std::string(40, 'K') + "...\" has 41 characters, more than its 40"},
      {"circuit of 40 accented letters", std::string(), ""},
      {"circuit with a tab", "K\t1,4,C,70,240,110,2,,28,E,2,4,3", "Circuit \"K\\x091\" holds a control character"},
      {"circuit not UTF-8", "K\xFF,4,C,70,240,110,2,,28,E,2,4,3", "Circuit \"K\\xFF\" is not valid UTF-8"},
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

TEST(JobCircuits, RefusesAHeaderWithAnUnknownAMissingOrARepeatedColumn) {
  EXPECT_EQ(Problems("Circuit,Percent,Material,Amps,AMPS,Volts,Feet,Phase,Type\nK1,4,C,70,70,240,110,3,2\n"),
            (std::vector<std::string>{"1: column Amps is named twice", "1: unknown column \"Phase\"",
                                      "1: no column Ambient"}));
  EXPECT_EQ(Problems(""), std::vector<std::string>{"1: no header row naming the columns"});
  EXPECT_EQ(Problems("Circuit,Percent\n\"K1,4\n"),
            std::vector<std::string>{"2: a double quote that is never closed"});
}

}  // namespace
}  // namespace tv::job

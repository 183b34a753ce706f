// The voltage drop calculator, driven through its screen with scripted keys,
// plus the resistance look-up and drop arithmetic on their own.
#include "calc/voltage_drop/voltage_drop.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "support/app_fixture.h"

namespace tv {
namespace {

// ---- arithmetic -----------------------------------------------------------

TEST(VoltageDropLookUp, AcceptsOnlyTheTableTextsExactly) {
  struct Case {
    const char* typed;
    std::optional<float> ohms;
  };
  const std::vector<Case> cases = {
      {"18", 7.77f},   {"12", 1.93f},      {"0", 0.122f},     {"1/0", 0.122f},
      {"4/0", 0.0608f}, {"250", 0.0515f},  {"2000", 0.00643f},
      {"00", {}},      {"450", {}},        {"250M", {}},      {"1/0 ", {}},
      {" 12", {}},     {"", {}},           {"4/o", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voltage_drop::LookUpResistance(c.typed), c.ohms) << '"' << c.typed << '"';
  }
}

TEST(VoltageDropArithmetic, AluminumAddsItsShareToTheCopperResistance) {
  using voltage_drop::Material;
  EXPECT_FLOAT_EQ(voltage_drop::ConductorResistance(1.93f, Material::kAluminum), 3.17485f);
  EXPECT_EQ(voltage_drop::ConductorResistance(1.93f, Material::kCopper), 1.93f);
}

TEST(VoltageDropArithmetic, ThreePhaseTakesTheFactorOfTheSinglePhaseDrop) {
  using voltage_drop::Phase;
  const auto single = voltage_drop::ComputeDrop(Phase::kSingle, 100, 120, 12, 1.93f);
  EXPECT_FLOAT_EQ(single.drop, 4.632f);
  EXPECT_FLOAT_EQ(single.at_load, 115.368f);
  EXPECT_FLOAT_EQ(single.percent, 3.86f);
  const auto three = voltage_drop::ComputeDrop(Phase::kThree, 100, 120, 12, 1.93f);
  EXPECT_FLOAT_EQ(three.drop, 4.011312f);
}

// ---- the screen -----------------------------------------------------------

struct Question {
  int row;
  const char* prompt;
  int width;
  const char* answer;  // the valid answer of the standard calculation
};

// The standard calculation: 100 ft of size 12 copper carrying 12 A single
// phase from 120 V.
constexpr std::array<Question, 6> kQuestions = {{
    {4, "Is The Load Single Phase?  [Y/N]:", 1, "Y"},
    {5, "Enter Length Of Run in FEET ... :", 4, "100"},
    {6, "Enter The Source Voltage ...... :", 3, "120"},
    {7, "Enter Amperage of Load ........ :", 3, "12"},
    {8, "Enter Wire Size (18 to 4/0  or  250 to 2000) :", 4, "12"},
    {9, "Enter [C] Copper or [A] Aluminum .. :", 1, "C"},
}};

constexpr int kPromptCol = 4;
int BracketCol(const Question& q) { return kPromptCol + int(std::string_view(q.prompt).size()) + 1; }

// The answers of the standard calculation from question `first` on, each
// ended by ENTER.
std::string StandardAnswers(std::size_t first = 0, std::size_t end = kQuestions.size()) {
  std::string keys;
  for (std::size_t i = first; i < end; ++i) keys += std::string(kQuestions[i].answer) + "\r";
  return keys;
}

// A result row from the label's column to the end of its unit word.
std::string ResultLine(std::string label, const std::string& value, const std::string& unit) {
  std::string line = label + value;
  line.resize(25, ' ');  // the unit word stands at column 49
  return line + unit;
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

class VoltageDropScreen : public testing::AppTest {
 protected:
  bool Run(std::string_view script) {
    keys().Type(script);
    return testing::RunsToReturn([&] { VoltageDropCalculator(app); });
  }

  bool RowBlank(int row) { return Text(row, 2, 78) == std::string(78, ' '); }

  std::string EmptyField(const Question& q) { return "[" + std::string(q.width, ' ') + "]"; }
};

constexpr const char* kStandardScreen =
    "                           VOLTAGE DROP CALCULATOR\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "  Is The Load Single Phase?  [Y/N]:  Y\n"
    "  Enter Length Of Run in FEET ... :  100\n"
    "  Enter The Source Voltage ...... :  120                  Single Phase,\n"
    "  Enter Amperage of Load ........ :  12                   Copper Wire\n"
    "  Enter Wire Size (18 to 4/0  or  250 to 2000) :  12\n"
    "  Enter [C] Copper or [A] Aluminum .. :  C\n"
    "\n"
    "\n"
    "                   ╔════════════════════════════════════╗\n"
    "                   ║                                    ║\n"
    "                   ║  Voltage Drop  :   4.63   Volts    ║\n"
    "                   ║                                    ║\n"
    "                   ║  Volts at Load : 115.37   Volts    ║\n"
    "                   ║                                    ║\n"
    "                   ║  Percent Drop  :   3.86   Percent  ║\n"
    "                   ║                                    ║\n"
    "                   ╚════════════════════════════════════╝\n"
    "\n"
    "\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "        Press ESC For Main Menu          ENTER For Another Calculation\n";

TEST_F(VoltageDropScreen, StandardCalculationPaintsTheWholeResultScreen) {
  EXPECT_TRUE(Run(StandardAnswers() + "\x1b"));
  EXPECT_EQ(Body(2, 24), kStandardScreen);
  EXPECT_EQ(Line(3).substr(0, 3), "╠");  // the dividers of the full-screen frame
  EXPECT_EQ(Line(23).substr(0, 3), "╠");
  EXPECT_TRUE(tones().empty());
}

TEST_F(VoltageDropScreen, WaitsWithTheCursorHiddenAndIgnoresOtherKeys) {
  keys().Type(StandardAnswers()).Type("x u").Extended(key::kUp).Extended(key::kCtrlEnd).Press(8);
  EXPECT_FALSE(testing::RunsToReturn([&] { VoltageDropCalculator(app); }));
  EXPECT_EQ(Body(2, 24), kStandardScreen);
  EXPECT_FALSE(screen().CursorVisible());
  EXPECT_TRUE(tones().empty());
}

TEST_F(VoltageDropScreen, EscAfterIgnoredKeysReturnsWithThePairRestored) {
  app.pair = {14, 1};
  keys().Type(StandardAnswers()).Type("q").Extended(key::kDown).Esc();
  EXPECT_TRUE(testing::RunsToReturn([&] { VoltageDropCalculator(app); }));
  EXPECT_TRUE(app.windows.empty());
  EXPECT_EQ(screen().Fg(), 14);
  EXPECT_EQ(screen().Bg(), 1);
  EXPECT_EQ(AttrAt(2, 29), MakeAttr(15, 1));  // the title
  for (auto [row, col] : {std::pair{1, 1}, {4, 4}, {6, 60}, {7, 60}, {12, 21}, {14, 24}, {14, 49},
                          {24, 10}, {22, 40}}) {
    EXPECT_EQ(AttrAt(row, col), MakeAttr(14, 1)) << row << "," << col;
  }
}

TEST_F(VoltageDropScreen, EnterStartsAFreshCalculation) {
  EXPECT_FALSE(Run(StandardAnswers() + "\r"));
  const Question& phase = kQuestions[0];
  EXPECT_EQ(Text(2, 29, 23), "VOLTAGE DROP CALCULATOR");
  EXPECT_EQ(Text(4, kPromptCol, 34), std::string(phase.prompt) + " ");
  EXPECT_EQ(Text(4, BracketCol(phase), 3), EmptyField(phase));
  for (int row = 5; row <= 22; ++row) EXPECT_TRUE(RowBlank(row)) << "row " << row;
  EXPECT_TRUE(RowBlank(24));
}

TEST_F(VoltageDropScreen, SecondCalculationLeavesNothingOfTheFirst) {
  EXPECT_TRUE(Run(StandardAnswers() + "\r" + "N\r100\r120\r12\r12\rA\r\x1b"));
  EXPECT_EQ(Text(6, 60, 13), "Three Phase, ");
  EXPECT_EQ(Text(7, 60, 13), "Aluminum Wire");
  EXPECT_EQ(Text(14, 24, 30), ResultLine("Voltage Drop  :", "   6.60", "Volts"));
}

// Each question is put at its place with an empty field, and the next one is
// not asked until it is answered.
class VoltageDropPrompt : public VoltageDropScreen, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(VoltageDropPrompt, StandsAtItsRowWithAnEmptyField) {
  const std::size_t index = GetParam();
  const Question& q = kQuestions[index];
  EXPECT_FALSE(Run(StandardAnswers(0, index)));
  EXPECT_EQ(Text(q.row, kPromptCol, int(std::string_view(q.prompt).size())), q.prompt);
  EXPECT_EQ(Text(q.row, BracketCol(q), q.width + 2), EmptyField(q));
  EXPECT_TRUE(screen().CursorVisible());
  EXPECT_EQ(screen().Row(), q.row);
  EXPECT_EQ(screen().Col(), BracketCol(q) + 1);
  for (int row = q.row + 1; row <= 22; ++row) EXPECT_TRUE(RowBlank(row)) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(EachQuestion, VoltageDropPrompt, ::testing::Range<std::size_t>(0, 6));

// A refused answer is asked again at the same place with an empty field.
struct Refusal {
  const char* name;
  std::size_t question;
  const char* typed;  // keys before ENTER
};

const std::vector<Refusal> kRefusals = {
    {"PhaseLetterX", 0, "X"},      {"PhaseEmpty", 0, ""},          {"PhaseBlank", 0, " "},
    {"LengthZero", 1, "0"},        {"LengthEmpty", 1, ""},         {"LengthNegative", 1, "-5"},
    {"LengthLonePoint", 1, "."},   {"VoltageZero", 2, "0"},        {"VoltageEmpty", 2, ""},
    {"VoltageNegative", 2, "-12"}, {"CurrentZero", 3, "0"},        {"CurrentEmpty", 3, ""},
    {"CurrentNegative", 3, "-1"},  {"SizeDoubleZero", 4, "00"},    {"Size450", 4, "450"},
    {"Size250MCM", 4, "250MCM"},   {"SizeTrailingBlank", 4, "1/0 "}, {"SizeLeadingBlank", 4, " 12"},
    {"SizeEmpty", 4, ""},          {"MaterialB", 5, "B"},          {"MaterialEmpty", 5, ""},
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class VoltageDropRefusal : public VoltageDropScreen, public ::testing::WithParamInterface<Refusal> {};

TEST_P(VoltageDropRefusal, IsAskedAgainInAnEmptyField) {
  const Refusal& c = GetParam();
  const Question& q = kQuestions[c.question];
  EXPECT_FALSE(Run(StandardAnswers(0, c.question) + c.typed + "\r"));
  EXPECT_EQ(Text(q.row, kPromptCol, int(std::string_view(q.prompt).size())), q.prompt);
  EXPECT_EQ(Text(q.row, BracketCol(q), q.width + 2), EmptyField(q));
  EXPECT_EQ(screen().Col(), BracketCol(q) + 1);
  EXPECT_TRUE(RowBlank(q.row + 1));
}

TEST_P(VoltageDropRefusal, ThenTheValidAnswerGoesOn) {
  const Refusal& c = GetParam();
  const Question& q = kQuestions[c.question];
  EXPECT_TRUE(Run(StandardAnswers(0, c.question) + c.typed + "\r" + StandardAnswers(c.question) + "\x1b"));
  EXPECT_EQ(Body(2, 24), kStandardScreen);
  // Nothing of the refused text is left in the field.
  EXPECT_EQ(Text(q.row, BracketCol(q), q.width + 2), Padded(" " + std::string(q.answer), q.width + 2));
}

INSTANTIATE_TEST_SUITE_P(Answers, VoltageDropRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

// Results through "####.##" and the words repeated beside the answers.
struct Calculation {
  const char* name;
  const char* keys;
  const char* drop;
  const char* at_load;
  const char* percent;
  const char* phase_word;
  const char* material_word;
};

const std::vector<Calculation> kCalculations = {
    {"SinglePhaseCopper", "Y\r100\r120\r12\r12\rC\r", "   4.63", " 115.37", "   3.86", "Single Phase,",
     "Copper Wire"},
    {"ThreePhaseLowerCase", "n\r100\r120\r12\r12\rc\r", "   4.01", " 115.99", "   3.34", "Three Phase,",
     "Copper Wire"},
    {"AluminumLowerCase", "y\r100\r120\r12\r12\ra\r", "   7.62", " 112.38", "   6.35", "Single Phase,",
     "Aluminum Wire"},
    {"SizeZero", "Y\r100\r120\r100\r0\rC\r", "   2.44", " 117.56", "   2.03", "Single Phase,", "Copper Wire"},
    {"SizeOneAught", "Y\r100\r120\r100\r1/0\rC\r", "   2.44", " 117.56", "   2.03", "Single Phase,",
     "Copper Wire"},
    {"LargestSizeBelowOne", "N\r500\r480\r400\r2000\rC\r", "   2.23", " 477.77", "   0.46", "Three Phase,",
     "Copper Wire"},
    {"DropBeyondTheSource", "Y\r100\r12\r100\r18\rC\r", " 155.40", "-143.40", "1295.00", "Single Phase,",
     "Copper Wire"},
    {"TooLargeForTheMask", "Y\r1000\r120\r999\r18\rC\r", "%15524.46", "%-15404.46", "%12937.05",
     "Single Phase,", "Copper Wire"},
};

void PrintTo(const Calculation& c, std::ostream* os) { *os << c.name; }

class VoltageDropResult : public VoltageDropScreen, public ::testing::WithParamInterface<Calculation> {};

TEST_P(VoltageDropResult, ShowsTheThreeValues) {
  const Calculation& c = GetParam();
  EXPECT_TRUE(Run(std::string(c.keys) + "\x1b"));
  EXPECT_EQ(Text(14, 24, 30), ResultLine("Voltage Drop  :", c.drop, "Volts"));
  EXPECT_EQ(Text(16, 24, 30), ResultLine("Volts at Load :", c.at_load, "Volts"));
  EXPECT_EQ(Text(18, 24, 32), ResultLine("Percent Drop  :", c.percent, "Percent"));
  EXPECT_EQ(Text(6, 60, 13), Padded(c.phase_word, 13));
  EXPECT_EQ(Text(7, 60, 13), Padded(c.material_word, 13));
}

INSTANTIATE_TEST_SUITE_P(Calculations, VoltageDropResult, ::testing::ValuesIn(kCalculations),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(VoltageDropScreen, FifthLengthDigitBeepsAndIsDropped) {
  EXPECT_TRUE(Run("Y\r10000\r120\r12\r12\rC\r\x1b"));
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{1000, 1.5}}));
  EXPECT_EQ(Text(5, 38, 6), " 1000 ");
  EXPECT_EQ(Text(14, 24, 30), ResultLine("Voltage Drop  :", "  46.32", "Volts"));
}

TEST_F(VoltageDropScreen, FourthVoltageDigitBeepsAndIsDropped) {
  EXPECT_TRUE(Run("Y\r100\r1200\r12\r12\rC\r\x1b"));
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{1000, 1.5}}));
  EXPECT_EQ(Text(16, 24, 30), ResultLine("Volts at Load :", " 115.37", "Volts"));
}

}  // namespace
}  // namespace tv

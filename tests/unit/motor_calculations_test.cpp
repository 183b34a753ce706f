// The motor calculations driven through their screens with scripted keys:
// the function list and its marks, the nameplate dialog with its pop-ups, and
// the three result lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "sizing/motor/motor_sizing.h"
#include "support/app_fixture.h"
#include "support/motor_screen_fixture.h"
#include "support/edition_columns.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::ByEdition;
using testing::kErrorTune;
using testing::kNoSuchCase;

// What the nameplate dialog is answered with; list and menu answers are
// item numbers. The defaults: 1 HP at 115 V, FLA 16, no code letter, PF and
// SF and TR left empty, a non time-delay fuse.
struct Answers {
  int volts = 2;
  int hp = 6;
  std::string fla = "16";
  std::string sf;
  std::string tr;
  int code = 1;
  std::string pf;
  int device = 1;
};

// `text` starting at screen column `col`, as a line of the body read from
// column 2.
std::string At(int col, const std::string& text) { return std::string(std::size_t(col - 2), ' ') + text; }

class MotorScreen : public testing::MotorScreenTest {
 protected:
  void AnswerNameplate(const Answers& a) {
    Choose(a.volts);
    Choose(a.hp);
    keys().Type(a.fla + "\r" + a.sf + "\r" + a.tr + "\r");
    Choose(a.code);
    keys().Type(a.pf + "\r");
  }
  // All three functions for the answers, up to the wait for ESC.
  void FullCalculation(const Answers& a) {
    Mark({1, 2, 3});
    AnswerNameplate(a);
    Choose(a.device);
  }

  bool Run() { return testing::RunsToReturn([&] { MotorCalculations(app); }); }

};

constexpr const char* kFunctionList =
    "                                MOTOR CALCS\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "                    ╔════════════════════════════════╦═╗\n"
    "                    ║   Motor Conductor Sizing       ║↓║\n"
    "                    ║   Fuse or Breaker Sizing       ║ ║\n"
    "                    ║   Overload Protection Sizing   ║ ║\n"
    "                    ║   Return to Main Menu          ║ ║\n"
    "                    ╚════════════════════════════════╩═╝\n"
    "\n"
    "\n"
    "\n"
    "             Mark All Functions To Be Performed For This Motor.\n"
    "\n"
    "\n"
    "\n"
    "\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "    ARROW keys to Move     SPACE-BAR to Mark/Unmark     ENTER to Proceed\n";

TEST_F(MotorScreen, FunctionListIsPaintedOverTheMainMenuFrame) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kFunctionList);
  EXPECT_EQ(Line(1).substr(0, 3), "╔");
  EXPECT_EQ(AttrAt(2, 34), MakeAttr(15, 0));  // the title in white
  EXPECT_EQ(AttrAt(10, 24), kHighlightAttr);  // the bar on item 1
  EXPECT_TRUE(tones().empty());
}

// The standard calculation: all three functions for 1 HP at 115 V, FLA 16,
// SF 1.15, TR 40, no code letter, PF empty, a non time-delay fuse.
constexpr const char* kStandardResult =
    "                                MOTOR CALCS\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
    "        ║                                                           ║\n"
    "        ║  MOTOR TYPE: Induction        START METHOD: Full Voltage  ║\n"
    "        ║                                                           ║\n"
    "        ║  PHASE: 1       VOLTS: 115       HP: 1       FLA:  16     ║\n"
    "        ║                                                           ║\n"
    "        ║  SERVICE FACTOR:  1.15      ° C. TEMP. RISE:  40          ║\n"
    "        ║                                                           ║\n"
    "        ║  CODE LETTER:  No Code Letter       PERCENT PF: 100       ║\n"
    "        ╚═══════════════════════════════════════════════════════════╝\n"
    "\n"
    "     CONDUCTOR: 16 Amps x 1 x 125 % =  20.00 Amps:   # 14 Cu. THW\n"
    "                                                       14 Cu. THHN\n"
    "\n"
    "     NON TIMEDELAY FUSE: 16 Amps x 1 x 300 % =   48.00 Amps\n"
    "                              Next Standard Size = 50 Amps\n"
    "\n"
    "     OVERLOAD:  16 Amps x 125 % =  20.00 Amperes.\n"
    "\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "                             Press ESC for Menu\n";

Answers StandardAnswers() {
  Answers a;
  a.sf = "1.15";
  a.tr = "40";
  return a;
}

TEST_F(MotorScreen, StandardCalculationShowsAllThreeResultsBelowTheNameplate) {
  app.pair = {14, 1};
  PaintFullScreen(app, "  TARNVELD ELECTRICAL CALCULATOR  ");
  FullCalculation(StandardAnswers());
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kStandardResult);
  EXPECT_TRUE(app.windows.empty());
  EXPECT_FALSE(screen().CursorVisible());
  EXPECT_TRUE(tones().empty());
  // Everything in the pair but the title; the windows left no colour behind.
  EXPECT_EQ(Attrs(1, 25), "\n" + std::string(33, '.') + std::string(12, 'W') + "\n" + std::string(23, '\n'));
}

// The pop-ups and the voltage list, each golden block taken while it waits
// for its answer.
struct PopUpCase {
  const char* name;
  int answered;  // nameplate answers given before: 0 none, 1 the voltage, ...
  int first_row, last_row;
  const char* block;
  std::size_t windows;
};

void PrintTo(const PopUpCase& c, std::ostream* os) { *os << c.name; }

const PopUpCase kPopUps[] = {
    {"VoltageListOfOneRow", 0, 7, 9,
     "        ║                                                           ║\n"
     "        ║  PHASE: 1       VOLTS:  110  ↓   HP:         FLA:         ║\n"
     "        ║                                                           ║\n",
     0},
    {"HorsepowerMenuInItsWindow", 1, 4, 22,
     "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
     "        ║                  ╔══════════════════╗                     ║\n"
     "        ║  MOTOR TYPE: Indu║    Select HP     ║ETHOD: Full Voltage  ║\n"
     "        ║                  ╠══════════════════╣                     ║\n"
     "        ║  PHASE: 1       V║   .17 (1/6)      ║        FLA:         ║\n"
     "        ║                  ║   .25 (1/4)      ║                     ║\n"
     "        ║  SERVICE FACTOR: ║   .33 (1/3)      ║. RISE:              ║\n"
     "        ║                  ║   .5  (1/2)      ║                     ║\n"
     "        ║  CODE LETTER:    ║   .75 (3/4)      ║ERCENT PF:           ║\n"
     "        ╚══════════════════║   1              ║═════════════════════╝\n"
     "                           ║   1.5            ║\n"
     "                           ║   2              ║\n"
     "                           ║   3              ║\n"
     "                           ║   5              ║\n"
     "                           ║   7.5            ║\n"
     "                           ║   10             ║\n"
     "                           ╚══════════════════╝\n"
     "\n"
     "\n",
     1},
    {"CodeLetterListInItsWindow", 5, 10, 14,
     "        ║  SERVICE FACTOR:            ° C. TEMP. RISE:              ║\n"
     "        ║               ╒════════════════╤═╕                        ║\n"
     "        ║  CODE LETTER: │ No Code Letter │↓│  PERCENT PF:           ║\n"
     "        ╚═══════════════╘════════════════╧═╛════════════════════════╝\n"
     "\n",
     1},
    {"DeviceMenuInItsWindow", 6, 4, 13,
     "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
     "        ║              ╔══════════════════════════════╗             ║\n"
     "        ║  MOTOR TYPE: ║    Select Overcurrent Type   ║ull Voltage  ║\n"
     "        ║              ╠══════════════════════════════╣             ║\n"
     "        ║  PHASE: 1    ║  Non Timedelay Fuse          ║FLA:  16     ║\n"
     "        ║              ║  Time Delay Fuse             ║             ║\n"
     "        ║  SERVICE FACT║  Instantaneous Trip Breaker  ║             ║\n"
     "        ║              ║  Inverse Time Cct. Breaker   ║             ║\n"
     "        ║  CODE LETTER:╚══════════════════════════════╝F: 100       ║\n"
     "        ╚═══════════════════════════════════════════════════════════╝\n",
     1},
};

class MotorPopUp : public MotorScreen, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(MotorPopUp, StandsOverTheNameplateWithTheScrollHint) {
  const PopUpCase& c = GetParam();
  const Answers a;
  Mark({2});
  if (c.answered >= 1) Choose(a.volts);
  if (c.answered >= 2) Choose(a.hp);
  if (c.answered >= 5) keys().Type(a.fla + "\r" + a.sf + "\r" + a.tr + "\r");
  if (c.answered >= 6) {
    Choose(a.code);
    keys().Type(a.pf + "\r");
  }
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(c.first_row, c.last_row), c.block);
  EXPECT_EQ(BodyRow(24), At(15, "Press ARROW keys To Scroll          ENTER To Select"));
  EXPECT_EQ(app.windows.size(), c.windows);
}

INSTANTIATE_TEST_SUITE_P(Dialog, MotorPopUp, ::testing::ValuesIn(kPopUps),
                         [](const auto& p) { return std::string(p.param.name); });

// Only conductor sizing marked: the nameplate fields and the two size lines.
struct ConductorCase {
  const char* name;
  Answers answers;
  const char* volts_field;  // 8 cells from row 8, column 34
  const char* pf_field;     // 4 cells from row 12, column 59
  const char* lines;        // rows 15 and 16
};

void PrintTo(const ConductorCase& c, std::ostream* os) { *os << c.name; }

Answers With(int volts, int hp, const char* pf) {
  Answers a;
  a.volts = volts;
  a.hp = hp;
  a.pf = pf;
  return a;
}

const ConductorCase kConductorCases[] = {
    {"Volts110", With(1, 6, ""), " 110    ", " 100",
     "     CONDUCTOR: 16 Amps x 1 x 125 % =  20.00 Amps:   # 14 Cu. THW\n"
     "                                                       14 Cu. THHN\n"},
    {"Volts120", With(3, 6, ""), " 120    ", " 100",
     "     CONDUCTOR: 16 Amps x 1 x 125 % =  20.00 Amps:   # 14 Cu. THW\n"
     "                                                       14 Cu. THHN\n"},
    {"Volts220Halved", With(4, 6, ""), " 220    ", " 100",
     "     CONDUCTOR: 8 Amps x 1 x 125 % =  10.00 Amps:   # 14 Cu. THW\n"
     "                                                      14 Cu. THHN\n"},
    {"Volts230Halved", With(5, 6, ""), " 230    ", " 100",
     "     CONDUCTOR: 8 Amps x 1 x 125 % =  10.00 Amps:   # 14 Cu. THW\n"
     "                                                      14 Cu. THHN\n"},
    {"Volts240Halved", With(6, 6, ""), " 240    ", " 100",
     "     CONDUCTOR: 8 Amps x 1 x 125 % =  10.00 Amps:   # 14 Cu. THW\n"
     "                                                      14 Cu. THHN\n"},
    {"Pf95", With(2, 6, "95"), " 115    ", "  95",
     "     CONDUCTOR: 16 Amps x 1.05 x 125 % =  21.00 Amps:   # 12 Cu. THW\n"
     "                                                          14 Cu. THHN\n"},
    {"Pf90", With(2, 6, "90"), " 115    ", "  90",
     "     CONDUCTOR: 16 Amps x 1.11 x 125 % =  22.20 Amps:   # 12 Cu. THW\n"
     "                                                          14 Cu. THHN\n"},
    {"Pf85", With(2, 6, "85"), " 115    ", "  85",
     "     CONDUCTOR: 16 Amps x 1.18 x 125 % =  23.60 Amps:   # 12 Cu. THW\n"
     "                                                          14 Cu. THHN\n"},
    {"Pf80OnTheThhnLimitOf14", With(2, 6, "80"), " 115    ", "  80",
     "     CONDUCTOR: 16 Amps x 1.25 x 125 % =  25.00 Amps:   # 12 Cu. THW\n"
     "                                                          14 Cu. THHN\n"},
    {"Pf75", With(2, 6, "75"), " 115    ", "  75",
     "     CONDUCTOR: 16 Amps x 1.33 x 125 % =  26.60 Amps:   # 10 Cu. THW\n"
     "                                                          12 Cu. THHN\n"},
    {"PfZeroTypedCountsAsEmpty", With(2, 6, "0"), " 115    ", " 100",
     "     CONDUCTOR: 16 Amps x 1 x 125 % =  20.00 Amps:   # 14 Cu. THW\n"
     "                                                       14 Cu. THHN\n"},
    {"OneAndAHalfHpOnTheThwLimitOf12", With(2, 7, ""), " 115    ", " 100",
     "     CONDUCTOR: 20 Amps x 1 x 125 % =  25.00 Amps:   # 12 Cu. THW\n"
     "                                                       14 Cu. THHN\n"},
    {"TenHpAt230WithPf85", With(5, 12, "85"), " 230    ", "  85",
     "     CONDUCTOR: 50 Amps x 1.18 x 125 % =  73.75 Amps:   # 4 Cu. THW\n"
     "                                                          6 Cu. THHN\n"},
    {"LargestCurrentTenHpAt110WithPf75", With(1, 12, "75"), " 110    ", "  75",
     "     CONDUCTOR: 100 Amps x 1.33 x 125 % = 166.25 Amps:   # 2/0 Cu. THW\n"
     "                                                           1/0 Cu. THHN\n"},
    {"SixthHpAt240", With(6, 1, ""), " 240    ", " 100",
     "     CONDUCTOR: 2.2 Amps x 1 x 125 % =   2.75 Amps:   # 14 Cu. THW\n"
     "                                                        14 Cu. THHN\n"},
};

class MotorConductor : public MotorScreen, public ::testing::WithParamInterface<ConductorCase> {};

TEST_P(MotorConductor, ShowsTheTableCurrentAndBothSizes) {
  const ConductorCase& c = GetParam();
  Mark({1});
  AnswerNameplate(c.answers);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(8, 34, 8), c.volts_field);
  EXPECT_EQ(Text(12, 59, 4), c.pf_field);
  EXPECT_EQ(Body(15, 16), c.lines);
  EXPECT_EQ(Body(17, 22), "\n\n\n\n\n\n");  // no device or overload line
}

INSTANTIATE_TEST_SUITE_P(Nameplates, MotorConductor, ::testing::ValuesIn(kConductorCases),
                         [](const auto& p) { return std::string(p.param.name); });

// Only device sizing marked, 1 HP at 115 V (FLC 16) unless stated.
struct DeviceCase {
  const char* name;
  int device;
  int code;
  const char* line;  // row 18
  const char* next;  // row 19, "" when no step-up line is written
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

const std::string kNoNext;

const DeviceCase kDeviceCases[] = {
    {"NonDelayFuseNoLetter", 1, 1, "NON TIMEDELAY FUSE: 16 Amps x 1 x 300 % =   48.00 Amps",
     "Next Standard Size = 50 Amps"},
    {"NonDelayFuseFtoV", 1, 2, "NON TIMEDELAY FUSE: 16 Amps x 1 x 300 % =   48.00 Amps",
     "Next Standard Size = 50 Amps"},
    {"NonDelayFuseBtoEOnARating", 1, 3, "NON TIMEDELAY FUSE: 16 Amps x 1 x 250 % =   40.00 Amps", ""},
    {"NonDelayFuseA", 1, 4, "NON TIMEDELAY FUSE: 16 Amps x 1 x 150 % =   24.00 Amps",
     "Next Standard Size = 25 Amps"},
    {"DelayFuseNoLetter", 2, 1, "TIME DELAY FUSE: 16 Amps x 1 x 175 % =   28.00 Amps",
     "Next Standard Size = 30 Amps"},
    {"DelayFuseFtoV", 2, 2, "TIME DELAY FUSE: 16 Amps x 1 x 175 % =   28.00 Amps",
     "Next Standard Size = 30 Amps"},
    {"DelayFuseBtoE", 2, 3, "TIME DELAY FUSE: 16 Amps x 1 x 175 % =   28.00 Amps",
     "Next Standard Size = 30 Amps"},
    {"DelayFuseA", 2, 4, "TIME DELAY FUSE: 16 Amps x 1 x 150 % =   24.00 Amps",
     "Next Standard Size = 25 Amps"},
    {"InstantBreakerNoLetter", 3, 1, "INSTANTANEOUS TRIP BREAKER: 16 Amps x 1 x 700 % =  112.00 Amps",
     "Next Standard Size = 125 Amps"},
    {"InstantBreakerFtoV", 3, 2, "INSTANTANEOUS TRIP BREAKER: 16 Amps x 1 x 700 % =  112.00 Amps",
     "Next Standard Size = 125 Amps"},
    {"InstantBreakerBtoE", 3, 3, "INSTANTANEOUS TRIP BREAKER: 16 Amps x 1 x 700 % =  112.00 Amps",
     "Next Standard Size = 125 Amps"},
    {"InstantBreakerA", 3, 4, "INSTANTANEOUS TRIP BREAKER: 16 Amps x 1 x 700 % =  112.00 Amps",
     "Next Standard Size = 125 Amps"},
    {"InverseBreakerNoLetterOnARating", 4, 1, "INVERSE TIME CCT. BREAKER: 16 Amps x 1 x 250 % =   40.00 Amps", ""},
    {"InverseBreakerFtoVOnARating", 4, 2, "INVERSE TIME CCT. BREAKER: 16 Amps x 1 x 250 % =   40.00 Amps", ""},
    {"InverseBreakerBtoE", 4, 3, "INVERSE TIME CCT. BREAKER: 16 Amps x 1 x 200 % =   32.00 Amps",
     "Next Standard Size = 35 Amps"},
    {"InverseBreakerA", 4, 4, "INVERSE TIME CCT. BREAKER: 16 Amps x 1 x 150 % =   24.00 Amps",
     "Next Standard Size = 25 Amps"},
};

class MotorDevice : public MotorScreen, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(MotorDevice, ShowsTheDeviceCurrentAndTheNextStandardSize) {
  const DeviceCase& c = GetParam();
  Answers a;
  a.code = c.code;
  Mark({2});
  AnswerNameplate(a);
  Choose(c.device);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BodyRow(18), At(7, c.line));
  // The step-up line starts 29 columns before the end of the device line.
  const int next_col = 7 + int(std::string_view(c.line).size()) - 29;
  EXPECT_EQ(BodyRow(19), *c.next ? At(next_col, c.next) : kNoNext);
  EXPECT_EQ(Body(15, 16), "\n\n");
  EXPECT_EQ(Body(20, 22), "\n\n\n");
  EXPECT_TRUE(app.windows.empty());
}

INSTANTIATE_TEST_SUITE_P(TypesAndLetters, MotorDevice, ::testing::ValuesIn(kDeviceCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MotorScreen, ASmallFuseCurrentStepsUpToTheTenAmpereFloor) {
  Mark({2});
  AnswerNameplate(With(5, 1, ""));  // 1/6 HP at 230 V: FLC 2.2
  Choose(2);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(18, 19),
            "     TIME DELAY FUSE: 2.2 Amps x 1 x 175 % =    3.85 Amps\n"
            "                            Next Standard Size = 10 Amps\n");
}

TEST_F(MotorScreen, APowerFactorOnAStandardRatingWritesNoStepUpLine) {
  Answers a = With(2, 6, "80");
  a.code = 3;
  Mark({2});
  AnswerNameplate(a);
  Choose(1);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(18, 19), "     NON TIMEDELAY FUSE: 16 Amps x 1.25 x 250 % =   50.00 Amps\n\n");
}

// Only overload sizing marked.
struct OverloadCase {
  const char* name;
  const char* fla;
  const char* sf;
  const char* tr;
  const char* line;  // row 21
};

void PrintTo(const OverloadCase& c, std::ostream* os) { *os << c.name; }

const OverloadCase kOverloadCases[] = {
    {"ServiceFactor115", "16", "1.15", "", "OVERLOAD:  16 Amps x 125 % =  20.00 Amperes."},
    {"ServiceFactorBelow115", "16", "1.14", "", "OVERLOAD:  16 Amps x 115 % =  18.40 Amperes."},
    {"RiseOf40", "16", "1", "40", "OVERLOAD:  16 Amps x 125 % =  20.00 Amperes."},
    {"RiseOf41", "16", "1", "41", "OVERLOAD:  16 Amps x 115 % =  18.40 Amperes."},
    {"BothEmpty", "16", "", "", "OVERLOAD:  16 Amps x 115 % =  18.40 Amperes."},
    {"NameplateCurrentWithDecimals", "12.4", "", "", "OVERLOAD:  12.4 Amps x 115 % =  14.26 Amperes."},
};

class MotorOverload : public MotorScreen, public ::testing::WithParamInterface<OverloadCase> {};

TEST_P(MotorOverload, TakesTheFactorFromServiceFactorAndTemperatureRise) {
  const OverloadCase& c = GetParam();
  Answers a;
  a.fla = c.fla;
  a.sf = c.sf;
  a.tr = c.tr;
  Mark({3});
  AnswerNameplate(a);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BodyRow(21), At(7, c.line));
  EXPECT_EQ(Body(15, 20), "\n\n\n\n\n\n");
}

INSTANTIATE_TEST_SUITE_P(Nameplates, MotorOverload, ::testing::ValuesIn(kOverloadCases),
                         [](const auto& p) { return std::string(p.param.name); });

// A refused answer is asked again in the same, empty field.
struct RefusalCase {
  const char* name;
  bool pf;  // false: the FLA field
  const char* typed;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

const RefusalCase kRefusals[] = {
    {"FlaZero", false, "0"},    {"FlaEmpty", false, ""}, {"FlaNegative", false, "-5"},
    {"FlaLonePoint", false, "."}, {"Pf70", true, "70"},  {"Pf99", true, "99"},
    {"Pf1", true, "1"},         {"PfNegative", true, "-9"},
};

class MotorRefusal : public MotorScreen, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // The standard answers up to the refused field, then the refused text.
  void AnswerUpToTheRefusal() {
    const RefusalCase& c = GetParam();
    Mark({1, 2, 3});
    Choose(defaults.volts);
    Choose(defaults.hp);
    if (c.pf) {
      keys().Type(defaults.fla + "\r" + defaults.sf + "\r" + defaults.tr + "\r");
      Choose(defaults.code);
    }
    keys().Type(std::string(c.typed) + "\r");
  }
  const Answers defaults{};
};

TEST_P(MotorRefusal, IsAskedAgainInTheSameEmptyField) {
  const RefusalCase& c = GetParam();
  AnswerUpToTheRefusal();
  EXPECT_FALSE(Run());
  const Pos field = c.pf ? Pos{12, 60} : Pos{8, 62};
  const int width = c.pf ? 2 : 5;
  EXPECT_EQ(Text(field.row, field.col, width + 2), "[" + std::string(std::size_t(width), ' ') + "]");
  EXPECT_TRUE(screen().CursorVisible());
  EXPECT_EQ(screen().Row(), field.row);
  EXPECT_EQ(screen().Col(), field.col + 1);
}

TEST_P(MotorRefusal, ThenTheValidAnswerGoesOn) {
  const RefusalCase& c = GetParam();
  AnswerUpToTheRefusal();
  if (c.pf) {
    keys().Type(defaults.pf + "\r");
  } else {
    keys().Type(defaults.fla + "\r" + defaults.sf + "\r" + defaults.tr + "\r");
    Choose(defaults.code);
    keys().Type(defaults.pf + "\r");
  }
  Choose(defaults.device);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(8, 57, 12), "FLA:  16    ");
  EXPECT_EQ(Text(12, 48, 16), "PERCENT PF: 100 ");
  EXPECT_EQ(BodyRow(18), At(7, "NON TIMEDELAY FUSE: 16 Amps x 1 x 300 % =   48.00 Amps"));
}

INSTANTIATE_TEST_SUITE_P(Fields, MotorRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MotorScreen, EnterWithoutMarksOnlyAsksForEsc) {
  keys().Enter();
  EXPECT_FALSE(Run());
  const std::string list = kFunctionList;
  const std::size_t status_line = list.rfind('\n', list.size() - 2) + 1;
  EXPECT_EQ(Body(2, 23), list.substr(0, status_line));
  EXPECT_EQ(BodyRow(24), At(31, "Press ESC for Menu"));
  EXPECT_TRUE(tones().empty());
}

TEST_F(MotorScreen, TheResultsStayForEveryKeyButEsc) {
  FullCalculation(StandardAnswers());
  keys().Enter().Press(' ').Type("xu").Extended(key::kUp).Extended(key::kCtrlEnd);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kStandardResult);
  EXPECT_TRUE(tones().empty());
}

TEST_F(MotorScreen, EscAfterTheResultsBringsTheListBackUnmarked) {
  FullCalculation(StandardAnswers());
  keys().Press('x').Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kFunctionList);
  EXPECT_TRUE(app.windows.empty());
  EXPECT_TRUE(tones().empty());
}

TEST_F(MotorScreen, EnterWithoutMarksThenEscBringsTheListBack) {
  keys().Extended(key::kDown).Enter().Enter().Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kFunctionList);
}

// "  Return to Main Menu" chosen or marked leaves before any question.
struct LeaveCase {
  const char* name;
  std::vector<int> marks;  // ascending; ENTER on the last, or on item 4 when none
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase kLeaveCases[] = {
    {"ChosenWithoutMarks", {}},
    {"MarkedAlone", {4}},
    {"MarkedWithTheOtherThree", {1, 2, 3, 4}},
    {"MarkedWithOneOther", {2, 4}},
};

class MotorLeave : public MotorScreen, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MotorLeave, ReturnsAtOnceWithoutAskingAnything) {
  const LeaveCase& c = GetParam();
  if (c.marks.empty()) {
    Choose(4);
  } else {
    int at = 1;
    for (int item : c.marks) {
      for (; at < item; ++at) keys().Extended(key::kDown);
      keys().Press(' ');
    }
    keys().Enter();
  }
  keys().Type("16\r");  // would answer a question, if one were asked
  EXPECT_TRUE(Run());
  EXPECT_EQ(head.keyboard().Remaining(), 3u);
  EXPECT_EQ(Text(4, 27, 24), std::string(24, ' '));  // no nameplate frame
  EXPECT_TRUE(app.windows.empty());
}

TEST_F(MotorScreen, AMarkOnReturnLeavesEvenWithTheBarOnAnotherItem) {
  keys().Extended(key::kDown).Extended(key::kDown).Extended(key::kDown).Press(' ');
  keys().Extended(key::kUp).Extended(key::kUp).Extended(key::kUp).Enter();
  EXPECT_TRUE(Run());
}

INSTANTIATE_TEST_SUITE_P(Marks, MotorLeave, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MotorScreen, EscInTheListsAndMenusOnlySoundsTheRefusal) {
  keys().Esc();
  Mark({1});
  keys().Esc();
  Choose(2);
  keys().Esc();  // the horsepower menu
  EXPECT_FALSE(Run());
  std::vector<RecordedTone> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), kErrorTune.begin(), kErrorTune.end());
  EXPECT_EQ(tones(), expected);
  EXPECT_EQ(app.windows.size(), 1u);  // the horsepower menu still waits
}

// Under the 2023 tables the nameplate asks no code letter and no power factor,
// the voltage list holds 200 and 208 V, and the result lines have no power
// factor multiplier. The currents and ratings are those of Tables 430.248,
// 430.52(C)(1), 240.6(A) and 310.16 of NEC 2023.
class Motor2023Screen : public MotorScreen {
 protected:
  Motor2023Screen() { app.code = CodeSet::k2023; }
  // The phase is asked first: single-phase, item 1. The voltage item counts
  // in the list of eight: 110, 115, 120, 200, 208, 220, 230, 240.
  void AnswerNameplate(const Answers& a) {
    Choose(1);
    Choose(a.volts);
    Choose(a.hp);
    keys().Type(a.fla + "\r" + a.sf + "\r" + a.tr + "\r");
  }
};

// The standard calculation of kStandardResult under 2023: row 12 of the
// nameplate stays empty and the device menu follows the temperature rise.
constexpr const char* kStandardResult2023 =
    "                                MOTOR CALCS                          NEC 2023\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "        ╔════════════════[ Motor Nameplate Data ]═══════════════════╗\n"
    "        ║                                                           ║\n"
    "        ║  MOTOR TYPE: Induction        START METHOD: Full Voltage  ║\n"
    "        ║                                                           ║\n"
    "        ║  PHASE: 1       VOLTS: 115       HP: 1       FLA:  16     ║\n"
    "        ║                                                           ║\n"
    "        ║  SERVICE FACTOR:  1.15      ° C. TEMP. RISE:  40          ║\n"
    "        ║                                                           ║\n"
    "        ║                                                           ║\n"
    "        ╚═══════════════════════════════════════════════════════════╝\n"
    "\n"
    "     CONDUCTOR: 16 Amps x 125 % =  20.00 Amps:   # 14 Cu. THW\n"
    "                                                   14 Cu. THHN\n"
    "\n"
    "     NON TIMEDELAY FUSE: 16 Amps x 300 % =   48.00 Amps\n"
    "                          Next Standard Size = 50 Amps\n"
    "     EQUIPMENT GROUND: 50 Amps Device:   # 14 Cu. (Circuit Size)\n"
    "     OVERLOAD:  16 Amps x 125 % =  20.00 Amperes.\n"
    "\n"
    "══════════════════════════════════════════════════════════════════════════════\n"
    "                             Press ESC for Menu\n";

TEST_F(Motor2023Screen, StandardCalculationAsksNeitherCodeLetterNorPowerFactor) {
  Mark({1, 2, 3});
  AnswerNameplate(StandardAnswers());
  Choose(1);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(2, 24), kStandardResult2023);
  EXPECT_TRUE(app.windows.empty());
  EXPECT_TRUE(tones().empty());
}

// The device menu in the words of Table 430.52(C)(1): its time-delay fuse is
// the dual-element fuse.
TEST_F(Motor2023Screen, TheDeviceMenuNamesTheDualElementFuse) {
  Mark({2});
  AnswerNameplate(StandardAnswers());
  EXPECT_FALSE(Run());
  EXPECT_EQ(Body(8, 11),
            "        ║  PHASE: 1    ║  Non Timedelay Fuse          ║FLA:  16     ║\n"
            "        ║              ║  Dual Element Fuse           ║             ║\n"
            "        ║  SERVICE FACT║  Instantaneous Trip Breaker  ║ 40          ║\n"
            "        ║              ║  Inverse Time Cct. Breaker   ║             ║\n");
}

TEST_F(Motor2023Screen, TheVoltageListHolds208BetweenItsEnds) {
  Mark({1});
  keys().Enter();  // single-phase
  for (int i = 0; i < 4; ++i) keys().Extended(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BodyRow(8), "        ║  PHASE: 1       VOLTS:  208  ↕   HP:         FLA:         ║");
}

// THHN is held to the 75 C ampacity of the terminals, so it takes THW's size.
const ConductorCase kConductorCases2023[] = {
    {"Volts200", With(4, 6, ""), " 200    ", "    ",
     "     CONDUCTOR: 9.2 Amps x 125 % =  11.50 Amps:   # 14 Cu. THW\n"
     "                                                    14 Cu. THHN\n"},
    {"Volts208TenHp", With(5, 12, ""), " 208    ", "    ",
     "     CONDUCTOR: 55 Amps x 125 % =  68.75 Amps:   # 4 Cu. THW\n"
     "                                                   4 Cu. THHN\n"},
    {"Volts240FromThe230Column", With(8, 6, ""), " 240    ", "    ",
     "     CONDUCTOR: 8 Amps x 125 % =  10.00 Amps:   # 14 Cu. THW\n"
     "                                                  14 Cu. THHN\n"},
    {"LargestCurrentTenHpAt110", With(1, 12, ""), " 110    ", "    ",
     "     CONDUCTOR: 100 Amps x 125 % = 125.00 Amps:   # 1 Cu. THW\n"
     "                                                    1 Cu. THHN\n"},
};

class Motor2023Conductor : public Motor2023Screen, public ::testing::WithParamInterface<ConductorCase> {};

TEST_P(Motor2023Conductor, ShowsTheTableCurrentAndBothSizes) {
  const ConductorCase& c = GetParam();
  Mark({1});
  AnswerNameplate(c.answers);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(8, 34, 8), c.volts_field);
  EXPECT_EQ(Text(12, 59, 4), c.pf_field);
  EXPECT_EQ(Body(15, 16), c.lines);
  EXPECT_EQ(Body(17, 22), "\n\n\n\n\n\n");
}

INSTANTIATE_TEST_SUITE_P(Nameplates, Motor2023Conductor, ::testing::ValuesIn(kConductorCases2023),
                         [](const auto& p) { return std::string(p.param.name); });

// One nameplate's device under each edition: 16 A on the nameplate, and
// under the built-in tables no code letter and an empty power factor.
struct DeviceLines {
  const char* line;  // row 18
  const char* next;  // row 19, "" when no step-up line is written
};

struct EditionDeviceCase {
  const char* name;
  int volts;  // found in the edition's voltage list
  int hp;
  int device;
  ByEdition<std::optional<DeviceLines>> shown;  // built-in, 2023
};

const EditionDeviceCase kEditionDeviceCases[] = {
    {"InstantBreaker", 115, 6, 3,
     {DeviceLines{"INSTANTANEOUS TRIP BREAKER: 16 Amps x 1 x 700 % =  112.00 Amps", "Next Standard Size = 125 Amps"},
      DeviceLines{"INSTANTANEOUS TRIP BREAKER: 16 Amps x 800 % =  128.00 Amps", "Next Standard Size = 150 Amps"}}},
    {"SmallInverseBreaker", 230, 1, 4,
     {DeviceLines{"INVERSE TIME CCT. BREAKER: 2.2 Amps x 1 x 250 % =    5.50 Amps", "Next Standard Size = 15 Amps"},
      DeviceLines{"INVERSE TIME CCT. BREAKER: 2.2 Amps x 250 % =    5.50 Amps", "Next Standard Size = 10 Amps"}}},
    {"TimeDelayOrDualElementFuse", 115, 6, 2,
     {DeviceLines{"TIME DELAY FUSE: 16 Amps x 1 x 175 % =   28.00 Amps", "Next Standard Size = 30 Amps"},
      DeviceLines{"DUAL ELEMENT FUSE: 16 Amps x 175 % =   28.00 Amps", "Next Standard Size = 30 Amps"}}},
    {"InverseBreakerOnARating", 115, 6, 4,
     {DeviceLines{"INVERSE TIME CCT. BREAKER: 16 Amps x 1 x 250 % =   40.00 Amps", ""},
      DeviceLines{"INVERSE TIME CCT. BREAKER: 16 Amps x 250 % =   40.00 Amps", ""}}},
    {"InstantBreakerAt200Volts", 200, 9, 3,
     {kNoSuchCase,
      DeviceLines{"INSTANTANEOUS TRIP BREAKER: 19.6 Amps x 800 % =  156.80 Amps", "Next Standard Size = 175 Amps"}}},
    {"InverseBreakerAt208Volts", 208, 12, 4,
     {kNoSuchCase,
      DeviceLines{"INVERSE TIME CCT. BREAKER: 55 Amps x 250 % =  137.50 Amps", "Next Standard Size = 150 Amps"}}},
};

using EditionDeviceRun = testing::EditionRun<EditionDeviceCase>;

class MotorEditionDevice : public MotorScreen, public ::testing::WithParamInterface<EditionDeviceRun> {};

TEST_P(MotorEditionDevice, ShowsTheDeviceCurrentAndTheNextStandardSizeOfTheEdition) {
  const EditionDeviceCase& c = GetParam().row;
  const codes::Edition& edition = GetParam().edition();
  const DeviceLines& shown = *c.shown[GetParam().column];
  app.code = edition.set;
  const auto volts = std::find(edition.motor.voltages.begin(), edition.motor.voltages.end(), c.volts);
  ASSERT_NE(volts, edition.motor.voltages.end()) << c.volts << " V is not in the voltage list";
  Mark({2});
  if (!edition.motor.three_phase_full_load.empty()) Choose(1);  // the phase is asked first: single
  Choose(int(volts - edition.motor.voltages.begin()) + 1);
  Choose(c.hp);
  keys().Type("16\r\r\r");
  if (motor::UsesCodeLetterAndPowerFactor(edition)) {
    Choose(1);  // no code letter
    keys().Type("\r");  // power factor empty
  }
  Choose(c.device);
  EXPECT_FALSE(Run());
  EXPECT_EQ(BodyRow(18), At(7, shown.line));
  const int next_col = 7 + int(std::string_view(shown.line).size()) - 29;
  EXPECT_EQ(BodyRow(19), *shown.next ? At(next_col, shown.next) : kNoNext);
  EXPECT_TRUE(app.windows.empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, MotorEditionDevice,
                         ::testing::ValuesIn(testing::EditionRuns(kEditionDeviceCases,
                                                                  [](const EditionDeviceCase& c) { return c.shown; })),
                         testing::EditionRunName<EditionDeviceCase>);

}  // namespace
}  // namespace tv

// The general calculator driven through its screens with scripted keys: its
// menu, cost to operate and Ohm's law.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "platform/keyboard.h"
#include "support/app_fixture.h"
#include "support/calculator_fixture.h"

namespace tv {
namespace {

class GeneralScreen : public testing::CalculatorScreenTest<GeneralScreen, GeneralCalculations> {
 public:
  GeneralScreen& ToCost() { return Type("\r"); }
  GeneralScreen& ToOhms() { return Down().Type("\r"); }
};

constexpr const char* kMenuScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                            GENERAL CALCULATIONS                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                      ╔════════════════════════════╗                          ║\n"
    "║                      ║ General Calculation Menu   ║                          ║\n"
    "║                      ╠════════════════════════════╣                          ║\n"
    "║                      ║  Cost to Operate           ║                          ║\n"
    "║                      ║  Ohm's Law Calcs           ║                          ║\n"
    "║                      ║  Return To Main Menu       ║                          ║\n"
    "║                      ╚════════════════════════════╝                          ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

TEST_F(GeneralScreen, MenuOffersTwoCalculatorsAndTheWayBack) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
  EXPECT_EQ(AttrAt(12, 25), kHighlightAttr);

  Down(2).Type("\r");
  EXPECT_TRUE(Run());
}

constexpr const char* kCostScreen =
    "║                               COST TO OPERATE                                ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                  Enter Power Of Load in Watts .. :  100                      ║\n"
    "║                                                                              ║\n"
    "║                  Enter Daily Use in Hours ...... :  8                        ║\n"
    "║                                                                              ║\n"
    "║                  Enter Number of Days .......... :  30                       ║\n"
    "║                                                                              ║\n"
    "║                  Enter Price/KwH ............. : $  .1                       ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                     The Cost To Operate 100  Watts                           ║\n"
    "║                     8  Hours Per Day For 30  Days                            ║\n"
    "║                     At $0.10 /kwh Will Be  ...    $2.40                      ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║          Press ESC For Menu          ENTER For Another Calculation           ║\n";

TEST_F(GeneralScreen, TitlesAreWhiteOnThePairAndTheBarStartsOnTheFirstItem) {
  app.pair = {14, 1};
  ToCost().Type("\r\r\r\r\x1b");  // the menu again after a calculation
  EXPECT_FALSE(Run());
  const std::string title_row = std::string(29, '.') + std::string(20, 'W') + "\n";
  EXPECT_EQ(Attrs(2, 2), title_row);
  EXPECT_EQ(Attrs(12, 14), "........................" + std::string(28, 'B') + "\n\n\n");
  ToOhms();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Attrs(2, 2), std::string(32, '.') + std::string(15, 'W') + "\n");
}

TEST_F(GeneralScreen, CostToOperatePaintsItsResult) {
  ToCost().Type("100\r8\r30\r.1\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(2, 24), kCostScreen);
  EXPECT_TRUE(tones().empty());
}

TEST_F(GeneralScreen, CostFieldsStandAfterTheirPrompts) {
  ToCost();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(5, 20, 42), "Enter Power Of Load in Watts .. : [      ]");
  ToCost().Type("1\r1\r1\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(11, 20, 40), "Enter Price/KwH ............. : $ [    ]");
}

struct RefusedCost {
  const char* name;
  const char* answers;  // power, hours, days, price
};
void PrintTo(const RefusedCost& c, std::ostream* os) { *os << c.name; }

class CostWithoutResult : public GeneralScreen, public ::testing::WithParamInterface<RefusedCost> {};

TEST_P(CostWithoutResult, ShowsNoResultLinesAndMakesNoSound) {
  ToCost().Type(GetParam().answers);
  EXPECT_FALSE(Run());
  for (int row = 16; row <= 18; ++row) EXPECT_EQ(Text(row, 2, 78), std::string(78, ' ')) << row;
  EXPECT_EQ(Text(24, 12, 57), "Press ESC For Menu          ENTER For Another Calculation");
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(AnInputNotAboveZero, CostWithoutResult,
                         ::testing::Values(RefusedCost{"EmptyPrice", "100\r8\r30\r\r"},
                                           RefusedCost{"ZeroPower", "0\r8\r30\r.1\r"},
                                           RefusedCost{"NegativeDays", "100\r8\r-5\r.1\r"},
                                           RefusedCost{"NothingTyped", "\r\r\r\r"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GeneralScreen, CostTooLargeForItsMasksShowsThePercentSign) {
  ToCost().Type("1000\r10\r100\r9999\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Trimmed(18, 2, 78), "At%$9999.00 /kwh Will Be  ...%$9999000.00");
}

TEST_F(GeneralScreen, CostEnterAsksAgainWithEmptyFieldsAndEscReturnsToTheMenu) {
  const std::string first = "100\r8\r30\r.1\r";
  ToCost().Type(first).Type("x\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(5, 20, 42), "Enter Power Of Load in Watts .. : [      ]");
  EXPECT_EQ(Text(7, 53, 4), "    ");      // the earlier answers are gone
  EXPECT_EQ(Text(16, 2, 78), std::string(78, ' '));  // and so is the result
  EXPECT_EQ(Text(24, 2, 78), std::string(78, ' '));

  ToCost().Type(first).Type("\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

constexpr const char* kOhmsScreen =
    "║                               OHM'S LAW CALCS                                ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║ You will be prompted for values for power, voltage, current and resistance.  ║\n"
    "║    Enter only 2 of the 4 values , the program will calculate the others.     ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                   - ENTER VALUES OR PRESS ENTER TO SKIP -                    ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                        POWER (watts)     =   100.00                          ║\n"
    "║                        VOLTAGE (volts)   =   120.00                          ║\n"
    "║                        CURRENT (amps)    =     0.83                          ║\n"
    "║                        RESISTANCE (ohms) =   144.00                          ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║          Press ESC For Menu          ENTER For Another Calculation           ║\n";

TEST_F(GeneralScreen, OhmsLawFromPowerAndVoltageAsksNoMore) {
  ToOhms().Type("100\r120\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(2, 24), kOhmsScreen);
}

TEST_F(GeneralScreen, OhmsLawFieldsStandAfterTheLabels) {
  ToOhms();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(12, 26, 28), "POWER (watts)     =  [     ]");
}

struct OhmsCase {
  const char* name;
  const char* answers;              // as typed, each ended by ENTER
  std::array<const char*, 4> shown;  // power, voltage, current, resistance
};
void PrintTo(const OhmsCase& c, std::ostream* os) { *os << c.name; }

class OhmsLaw : public GeneralScreen, public ::testing::WithParamInterface<OhmsCase> {};

TEST_P(OhmsLaw, ShowsAllFourValuesThroughTheMask) {
  ToOhms().Type(GetParam().answers);
  EXPECT_FALSE(Run());
  const std::array<std::string, 4> shown = {Trimmed(12, 45, 15), Trimmed(13, 45, 15),
                                            Trimmed(14, 45, 15), Trimmed(15, 45, 15)};
  EXPECT_EQ(shown[0], GetParam().shown[0]);
  EXPECT_EQ(shown[1], GetParam().shown[1]);
  EXPECT_EQ(shown[2], GetParam().shown[2]);
  EXPECT_EQ(shown[3], GetParam().shown[3]);
  // The result wait is reached with exactly these answers: nothing more was asked.
  EXPECT_EQ(Text(24, 12, 18), "Press ESC For Menu");
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OhmsLaw,
    ::testing::Values(
        OhmsCase{"PowerAndVoltage", "100\r120\r", {"100.00", "120.00", "0.83", "144.00"}},
        OhmsCase{"PowerAndCurrent", "100\r\r5\r", {"100.00", "20.00", "5.00", "4.00"}},
        OhmsCase{"PowerAndResistance", "100\r\r\r4\r", {"100.00", "20.00", "5.00", "4.00"}},
        OhmsCase{"VoltageAndCurrent", "\r12\r2\r", {"24.00", "12.00", "2.00", "6.00"}},
        OhmsCase{"VoltageAndResistance", "\r12\r\r6\r", {"24.00", "12.00", "2.00", "6.00"}},
        OhmsCase{"CurrentAndResistance", "\r\r2\r6\r", {"24.00", "12.00", "2.00", "6.00"}},
        OhmsCase{"OnlyVoltage", "\r12\r\r\r", {"0.00", "12.00", "0.00", "0.00"}},
        OhmsCase{"Nothing", "\r\r\r\r", {"0.00", "0.00", "0.00", "0.00"}},
        OhmsCase{"NegativeVoltageCounts", "\r-12\r2\r", {"-24.00", "-12.00", "2.00", "-6.00"}},
        // No real current: the typed values stay, the computed ones show 0.
        OhmsCase{"NegativePowerPositiveResistance", "-100\r\r\r4\r", {"-100.00", "0.00", "0.00", "4.00"}},
        OhmsCase{"PositivePowerNegativeResistance", "100\r\r\r-4\r", {"100.00", "0.00", "0.00", "-4.00"}},
        OhmsCase{"NegativePowerAndResistance", "-100\r\r\r-4\r", {"-100.00", "-20.00", "5.00", "-4.00"}},
        OhmsCase{"TooLargeForTheMask", "\r5000\r400\r", {"%2000000.00", "5000.00", "400.00", "12.50"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GeneralScreen, OhmsLawEnterAsksAllFourAfresh) {
  ToOhms().Type("100\r120\r").Type("x\r").Type("\r12\r2\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Trimmed(12, 45, 15), "24.00");  // the first calculation's power is not kept
  EXPECT_EQ(Trimmed(15, 45, 15), "6.00");

  ToOhms().Type("100\r120\r").Type("\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

}  // namespace
}  // namespace tv

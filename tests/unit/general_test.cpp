// Cost to operate and Ohm's law arithmetic on their own.
#include "calc/general/general.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace tv::general {
namespace {

TEST(CostToOperateArithmetic, HundredWattsEightHoursThirtyDaysAtATenth) {
  const auto cost = ComputeCost({100, 8, 30, 0.1f});
  ASSERT_TRUE(cost.has_value());
  EXPECT_FLOAT_EQ(cost->hours, 240);
  EXPECT_FLOAT_EQ(cost->kilowatts, 0.1f);
  EXPECT_FLOAT_EQ(cost->energy, 24);
  EXPECT_FLOAT_EQ(cost->cost, 2.4f);
}

TEST(CostToOperateArithmetic, NoCostUnlessEveryInputIsAboveZero) {
  const CostRequest refused[] = {
      {0, 8, 30, 0.1f}, {100, 0, 30, 0.1f}, {100, 8, 0, 0.1f}, {100, 8, 30, 0},
      {-100, 8, 30, 0.1f}, {100, -8, 30, 0.1f}, {100, 8, -30, 0.1f}, {100, 8, 30, -0.1f},
  };
  for (const CostRequest& r : refused) {
    EXPECT_FALSE(ComputeCost(r).has_value())
        << r.watts << " W " << r.hours_per_day << " h " << r.days << " d " << r.price;
  }
}

struct OhmsCase {
  const char* name;
  OhmsValues typed;
  OhmsValues solved;
};

void PrintTo(const OhmsCase& c, std::ostream* os) { *os << c.name; }

class OhmsLawCases : public ::testing::TestWithParam<OhmsCase> {};

TEST_P(OhmsLawCases, ComputesTheOtherTwo) {
  const OhmsValues v = SolveOhmsLaw(GetParam().typed);
  const OhmsValues& want = GetParam().solved;
  EXPECT_FLOAT_EQ(v.power, want.power);
  EXPECT_FLOAT_EQ(v.voltage, want.voltage);
  EXPECT_FLOAT_EQ(v.current, want.current);
  EXPECT_FLOAT_EQ(v.resistance, want.resistance);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OhmsLawCases,
    ::testing::Values(
        OhmsCase{"PowerAndVoltage", {100, 120, 0, 0}, {100, 120, 0.8333333f, 144}},
        OhmsCase{"PowerAndCurrent", {100, 0, 5, 0}, {100, 20, 5, 4}},
        OhmsCase{"PowerAndResistance", {100, 0, 0, 4}, {100, 20, 5, 4}},
        OhmsCase{"VoltageAndCurrent", {0, 12, 2, 0}, {24, 12, 2, 6}},
        OhmsCase{"VoltageAndResistance", {0, 12, 0, 6}, {24, 12, 2, 6}},
        OhmsCase{"CurrentAndResistance", {0, 0, 2, 6}, {24, 12, 2, 6}},
        OhmsCase{"NegativeVoltageCounts", {0, -12, 2, 0}, {-24, -12, 2, -6}},
        OhmsCase{"NegativePowerAndResistance", {-100, 0, 0, -4}, {-100, -20, 5, -4}},
        OhmsCase{"OnlyVoltage", {0, 12, 0, 0}, {0, 12, 0, 0}},
        OhmsCase{"Nothing", {0, 0, 0, 0}, {0, 0, 0, 0}},
        // No real current flows: the typed values stay, the others 0.
        OhmsCase{"NegativePowerPositiveResistance", {-100, 0, 0, 4}, {-100, 0, 0, 4}},
        OhmsCase{"PositivePowerNegativeResistance", {100, 0, 0, -4}, {100, 0, 0, -4}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(OhmsLawArithmetic, AnAnswerBeyondTheRangeOfARealIsNotGiven) {
  const OhmsValues v = SolveOhmsLaw({0, 1e30f, 1e30f, 0});
  EXPECT_EQ(v.power, 0);
  EXPECT_EQ(v.resistance, 0);
  const OhmsValues tiny = SolveOhmsLaw({1e-30f, 1e30f, 0, 0});
  EXPECT_TRUE(std::isfinite(tiny.resistance));
}

TEST(OhmsLawArithmetic, KnownValuesAreTheOnesNotZero) {
  EXPECT_EQ(KnownCount({0, 0, 0, 0}), 0);
  EXPECT_EQ(KnownCount({-1, 0, 0, 0}), 1);
  EXPECT_EQ(KnownCount({0, 12, 0.5f, 0}), 2);
}

}  // namespace
}  // namespace tv::general

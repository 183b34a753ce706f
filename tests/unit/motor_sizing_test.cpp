// The motor calculator's look-ups and arithmetic on their own: table current,
// power factor, conductor steps, standard ratings and the overload factor.
#include "sizing/motor/motor_sizing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>


namespace tv::motor {
namespace {

struct TableCurrentCase {
  const char* name;
  int hp_item;
  int volts;
  float flc;
};

void PrintTo(const TableCurrentCase& c, std::ostream* os) { *os << c.name; }

class MotorTableCurrent : public ::testing::TestWithParam<TableCurrentCase> {};

TEST_P(MotorTableCurrent, IsHalvedOnlyFor220To240Volts) {
  const TableCurrentCase& c = GetParam();
  EXPECT_FLOAT_EQ(TableCurrent(c.hp_item, c.volts, codes::EditionOf(CodeSet::kBuiltIn)), c.flc);
}

INSTANTIATE_TEST_SUITE_P(
    Nameplates, MotorTableCurrent,
    ::testing::Values(TableCurrentCase{"OneHp110", 6, 110, 16}, TableCurrentCase{"OneHp115", 6, 115, 16},
                      TableCurrentCase{"OneHp120", 6, 120, 16}, TableCurrentCase{"OneHp220", 6, 220, 8},
                      TableCurrentCase{"OneHp230", 6, 230, 8}, TableCurrentCase{"OneHp240", 6, 240, 8},
                      TableCurrentCase{"SixthHp115", 1, 115, 4.4f},
                      TableCurrentCase{"SixthHp240", 1, 240, 2.2f},
                      TableCurrentCase{"HalfHp120", 4, 120, 9.8f},
                      TableCurrentCase{"SevenAndAHalfHp115", 11, 115, 80},
                      TableCurrentCase{"TenHp115", 12, 115, 100}, TableCurrentCase{"TenHp230", 12, 230, 50}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MotorPowerFactor, TheSixPercentagesAndEmptyGiveTheirMultipliers) {
  EXPECT_EQ(PowerFactorMultiplier(0, codes::EditionOf(CodeSet::kBuiltIn)), 1.0f);
  EXPECT_EQ(PowerFactorMultiplier(100, codes::EditionOf(CodeSet::kBuiltIn)), 1.0f);
  EXPECT_EQ(PowerFactorMultiplier(95, codes::EditionOf(CodeSet::kBuiltIn)), 1.05f);
  EXPECT_EQ(PowerFactorMultiplier(90, codes::EditionOf(CodeSet::kBuiltIn)), 1.11f);
  EXPECT_EQ(PowerFactorMultiplier(85, codes::EditionOf(CodeSet::kBuiltIn)), 1.18f);
  EXPECT_EQ(PowerFactorMultiplier(80, codes::EditionOf(CodeSet::kBuiltIn)), 1.25f);
  EXPECT_EQ(PowerFactorMultiplier(75, codes::EditionOf(CodeSet::kBuiltIn)), 1.33f);
}

TEST(MotorPowerFactor, AnyOtherValueIsRefused) {
  for (float percent : {70.0f, 99.0f, 96.0f, 85.5f, -95.0f, 1.0f, 10.0f}) {
    EXPECT_EQ(PowerFactorMultiplier(percent, codes::EditionOf(CodeSet::kBuiltIn)), std::nullopt) << percent;
  }
}

struct SizeCase {
  const char* name;
  float amps;
  const char* thw;
  const char* thhn;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class MotorConductorSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MotorConductorSize, TakesTheFirstStepThatHoldsTheCurrent) {
  const SizeCase& c = GetParam();
  const ConductorSizes sizes = SizeMotorConductor(c.amps, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_EQ(sizes.thw, c.thw);
  EXPECT_EQ(sizes.thhn, c.thhn);
}

INSTANTIATE_TEST_SUITE_P(
    Currents, MotorConductorSize,
    ::testing::Values(SizeCase{"Nothing", 0, "14", "14"}, SizeCase{"OnFirstThwLimit", 20, "14", "14"},
                      SizeCase{"JustAboveFirstThwLimit", 20.01f, "12", "14"},
                      SizeCase{"OnFirstThhnLimit", 25, "12", "14"},
                      SizeCase{"JustAboveFirstThhnLimit", 25.01f, "10", "12"},
                      SizeCase{"TenHpAt230WithPf85", 73.75f, "4", "6"},
                      SizeCase{"OnOneAughtThw", 150, "1/0", "1"},
                      SizeCase{"OnFourAughtThw", 230, "4/0", "4/0"},
                      SizeCase{"OnLastThwLimit", 310, "350 mcm", "300 mcm"},
                      SizeCase{"AboveLastThwLimit", 310.5f, "Out of THW Range", "300 mcm"},
                      SizeCase{"OnLastThhnLimit", 350, "Out of THW Range", "350 mcm"},
                      SizeCase{"AboveEveryLimit", 351, "Out of THW Range", "Out of THHN Range"}),
    [](const auto& p) { return std::string(p.param.name); });

struct RatingCase {
  const char* name;
  DeviceType type;
  float amps;
  std::optional<int> rating;
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class MotorStandardRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(MotorStandardRating, IsTheFirstRatingNotBelowTheCurrent) {
  const RatingCase& c = GetParam();
  EXPECT_EQ(NextStandardRating(c.type, c.amps, codes::EditionOf(CodeSet::kBuiltIn)), c.rating);
}

constexpr DeviceType kFuse = DeviceType::kNonTimeDelayFuse;
constexpr DeviceType kDelayFuse = DeviceType::kTimeDelayFuse;
constexpr DeviceType kInstant = DeviceType::kInstantTripBreaker;
constexpr DeviceType kInverse = DeviceType::kInverseTimeBreaker;

INSTANTIATE_TEST_SUITE_P(
    Currents, MotorStandardRating,
    ::testing::Values(RatingCase{"FuseAtTen", kFuse, 10, 10}, RatingCase{"DelayFuseAtTen", kDelayFuse, 10, 10},
                      RatingCase{"FuseBelowTen", kDelayFuse, 3.85f, 10},
                      RatingCase{"FuseJustAboveTen", kFuse, 10.01f, 15},
                      RatingCase{"InstantBreakerAtTen", kInstant, 10, 15},
                      RatingCase{"InverseBreakerAtTen", kInverse, 10, 15},
                      RatingCase{"BreakerBelowTen", kInverse, 3, 15},
                      RatingCase{"FuseBetweenRatings", kFuse, 48, 50},
                      RatingCase{"BreakerBetweenRatings", kInstant, 112, 125},
                      RatingCase{"OnARating", kInverse, 40, 40},
                      RatingCase{"OnTheLargestRating", kInstant, 2000, 2000},
                      RatingCase{"BreakerAboveTheLargest", kInstant, 2000.5f, std::nullopt},
                      RatingCase{"FuseAboveTheLargest", kFuse, 2400, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MotorDevice, AStandardDeviceCurrentStepsUpToNothing) {
  const Nameplate one_hp{.volts = 115, .hp_item = 6, .fla = 16};
  const DeviceSizing on_rating = SizeDevice(one_hp, kInverse, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(on_rating.amps, 40);
  EXPECT_EQ(on_rating.next_size, std::nullopt);

  const DeviceSizing fuse = SizeDevice(one_hp, kFuse, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(fuse.amps, 48);
  EXPECT_EQ(fuse.next_size, 50);

  const DeviceSizing instant = SizeDevice(one_hp, kInstant, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(instant.amps, 112);
  EXPECT_EQ(instant.next_size, 125);
}

TEST(MotorDevice, ASmallFuseCurrentStepsUpToTen) {
  const Nameplate sixth_hp{.volts = 230, .hp_item = 1, .fla = 2};
  const DeviceSizing fuse = SizeDevice(sixth_hp, kDelayFuse, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(fuse.amps, 3.85f);
  EXPECT_EQ(fuse.next_size, 10);
}

TEST(MotorDevice, TheCodeLetterGroupAndPowerFactorScaleTheCurrent) {
  const Nameplate plate{.volts = 120, .hp_item = 9, .fla = 30, .code = CodeGroup::kBtoE, .pf_percent = 80};
  const DeviceSizing fuse = SizeDevice(plate, kFuse, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(fuse.flc, 34);
  EXPECT_FLOAT_EQ(fuse.pfm, 1.25f);
  EXPECT_FLOAT_EQ(fuse.multiplier, 2.5f);
  EXPECT_FLOAT_EQ(fuse.amps, 106.25f);
  EXPECT_EQ(fuse.next_size, 110);
}

TEST(MotorConductor, RequiredCurrentIs125PercentOfTheCorrectedTableCurrent) {
  const ConductorSizing ten_hp = SizeConductor({.volts = 230, .hp_item = 12, .fla = 48, .pf_percent = 85}, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(ten_hp.flc, 50);
  EXPECT_FLOAT_EQ(ten_hp.pfm, 1.18f);
  EXPECT_FLOAT_EQ(ten_hp.amps, 73.75f);
  EXPECT_EQ(ten_hp.sizes.thw, "4");
  EXPECT_EQ(ten_hp.sizes.thhn, "6");

  const ConductorSizing one_hp = SizeConductor({.volts = 115, .hp_item = 6, .fla = 16}, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_FLOAT_EQ(one_hp.amps, 20);
  EXPECT_EQ(one_hp.sizes.thw, "14");
  EXPECT_EQ(one_hp.sizes.thhn, "14");
}

struct OverloadCase {
  const char* name;
  float sf;
  float tr;
  float factor;
};

void PrintTo(const OverloadCase& c, std::ostream* os) { *os << c.name; }

class MotorOverloadFactor : public ::testing::TestWithParam<OverloadCase> {};

TEST_P(MotorOverloadFactor, Is125ForAHighServiceFactorOrALowTemperatureRise) {
  const OverloadCase& c = GetParam();
  EXPECT_EQ(OverloadFactor(c.sf, c.tr), c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Nameplates, MotorOverloadFactor,
    ::testing::Values(OverloadCase{"ServiceFactor115", 1.15f, 0, 1.25f},
                      OverloadCase{"ServiceFactorAbove115", 1.4f, 0, 1.25f},
                      OverloadCase{"ServiceFactorJustBelow115", 1.14f, 0, 1.15f},
                      OverloadCase{"RiseOf40", 1.0f, 40, 1.25f}, OverloadCase{"RiseOf41", 1.0f, 41, 1.15f},
                      OverloadCase{"SmallRise", 0, 0.5f, 1.25f}, OverloadCase{"NegativeRise", 0, -5, 1.15f},
                      OverloadCase{"HighFactorWithHighRise", 1.15f, 55, 1.25f},
                      OverloadCase{"BothEmpty", 0, 0, 1.15f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MotorOverload, IsTheNameplateCurrentTimesTheFactor) {
  const OverloadSizing high = SizeOverload({.fla = 10, .sf = 1.15f});
  EXPECT_FLOAT_EQ(high.amps, 12.5f);
  EXPECT_EQ(high.factor, 1.25f);
  const OverloadSizing low = SizeOverload({.fla = 10});
  EXPECT_FLOAT_EQ(low.amps, 11.5f);
}

}  // namespace
}  // namespace tv::motor

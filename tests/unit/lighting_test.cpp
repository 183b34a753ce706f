// The zonal cavity arithmetic on its own: cavity ratios, the effective
// reflectance and CU look-ups, the lamp wattages and the fixture count.
#include "calc/lighting/lighting.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tv::lighting {
namespace {

// 20 x 30 ft, ceiling and fixtures at 10, work plane 2.5, 50 footcandles,
// reflectances 80, 50, 20, maintenance factor .8.
Room StandardRoom() { return {20, 30, 10, 10, 2.5f, 50, 80, 50, 20, 0.8f}; }

const Luminaire& FourLampLayIn() { return kFluorescent[2]; }

// ---- cavity ratios --------------------------------------------------------

TEST(CavityRatios, StandardRoomHasNoCeilingCavity) {
  const auto ratios = ComputeCavityRatios(StandardRoom());
  ASSERT_TRUE(ratios);
  EXPECT_EQ(ratios->ceiling, 0);
  EXPECT_FLOAT_EQ(ratios->room, 3.125f);
  EXPECT_FLOAT_EQ(ratios->floor, 1.0416666f);
  EXPECT_EQ(FloorArea(StandardRoom()), 600);
}

TEST(CavityRatios, HigherCeilingFormsACeilingCavity) {
  Room room = StandardRoom();
  room.ceiling = 12;
  EXPECT_FLOAT_EQ(ComputeCavityRatios(room)->ceiling, 0.8333333f);
}

TEST(CavityRatios, WorkPlaneOnTheFloorLeavesNoFloorCavity) {
  Room room = StandardRoom();
  room.work = 0;
  EXPECT_EQ(ComputeCavityRatios(room)->floor, 0);
  EXPECT_FLOAT_EQ(ComputeCavityRatios(room)->room, 4.1666665f);
}

TEST(CavityRatios, SmallRoomGoesBeyondTheTables) {
  const Room room = {5, 5, 10, 10, 2.5f, 50, 80, 50, 20, 0.8f};
  EXPECT_FLOAT_EQ(ComputeCavityRatios(room)->room, 15);
}

TEST(CavityRatios, RoomWithoutFloorAreaHasNone) {
  Room room = StandardRoom();
  room.width = 0;
  EXPECT_FALSE(ComputeCavityRatios(room));
  room = StandardRoom();
  room.length = 0;
  EXPECT_FALSE(ComputeCavityRatios(room));
}

// ---- effective reflectance ------------------------------------------------

struct ReflectanceCase {
  const char* name;
  float base, wall, ratio;
  float percent;
  bool in_range;
};

void PrintTo(const ReflectanceCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ReflectanceCase> kReflectanceCases = {
    {"FloorOfTheStandardRoom", 20, 50, 1.0416666f, 19, true},  // row 1.2, group 1, position 5
    {"CeilingUnderTwelveFeet", 80, 50, 0.8333333f, 67, true},  // row 1, group 7, position 5
    {"RatioOnARowTakesThatRow", 80, 50, 1.0f, 67, true},
    {"RatioJustAboveARowTakesTheNext", 80, 50, 1.01f, 64, true},
    {"RatioBelowTheFirstRow", 80, 50, 0.05f, 77, true},
    {"RatioTenIsTheLastRow", 80, 50, 10, 21, true},
    {"RatioAboveTenTakesTheLastRow", 80, 50, 10.5f, 21, true},
    {"AHugeRatioTakesTheLastRow", 10, 10, 998990, 3, true},
    {"Base25IsGroup1", 25, 50, 0.2f, 20, true},
    {"Base26IsGroup2", 26, 50, 0.2f, 29, true},
    {"Base10IsGroup1", 10, 50, 0.2f, 20, true},
    {"Base100IsGroup7", 100, 50, 0.2f, 77, true},
    {"Wall15IsPosition1", 80, 15, 0.2f, 74, true},
    {"Wall16IsPosition2", 80, 16, 0.2f, 75, true},
    {"Wall90IsPosition9", 80, 90, 0.2f, 79, true},
    {"CorrectedCellAtRatio4", 60, 90, 4, 57, true},
    {"BaseBelow10TakesGroup1", 5, 50, 0.2f, 20, false},
    {"WallBelow10TakesPosition1", 80, 5, 0.2f, 74, false},
    {"WallAbove90TakesPosition9", 80, 95, 0.2f, 79, false},
    {"BothOutsideTakeTheNearestCorner", 2, 99, 10, 37, false},
};

class EffectiveReflectance : public ::testing::TestWithParam<ReflectanceCase> {};

TEST_P(EffectiveReflectance, LooksUpTheCell) {
  const ReflectanceCase& c = GetParam();
  const ReflectanceLookup found = LookupEffectiveReflectance(c.base, c.wall, c.ratio);
  EXPECT_EQ(found.percent, c.percent);
  EXPECT_EQ(found.in_range, c.in_range);
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectiveReflectance, ::testing::ValuesIn(kReflectanceCases),
                         [](const auto& p) { return std::string(p.param.name); });

// An earlier look-up out of range leaves nothing behind for the next one.
TEST(EffectiveReflectanceSequence, OutOfRangeAfterAnotherLookupUsesTheNearestRange) {
  EXPECT_EQ(LookupEffectiveReflectance(80, 70, 0.2f).percent, 78);  // group 7, position 7
  EXPECT_EQ(LookupEffectiveReflectance(5, 70, 0.2f).percent, 20);   // group 1, position 7
  EXPECT_EQ(LookupEffectiveReflectance(80, 95, 0.2f).percent, 79);  // group 7, position 9
}

// ---- coefficient of utilisation -------------------------------------------

struct CuCase {
  const char* name;
  int table;
  float rcr, ce, rw;
  std::optional<float> cu;
};

void PrintTo(const CuCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CuCase> kCuCases = {
    {"FourLampLayInInTheStandardRoom", 7, 3.125f, 80, 50, 0.42f},
    {"RatioOnARow", 7, 3, 80, 50, 0.53f},
    {"RatioJustAboveARowSkipsToTheNext", 7, 3.01f, 80, 50, 0.42f},
    {"RatioBelowTheFirstRow", 7, 0.4f, 80, 50, 0.69f},
    {"RatioTenIsTheLastRow", 7, 10, 80, 50, 0.25f},
    {"RatioJustAboveTenHasNone", 7, 10.01f, 80, 50, std::nullopt},
    {"RatioFifteenHasNone", 1, 15, 80, 50, std::nullopt},
    {"Ce50IsPair1", 1, 1, 50, 50, 0.85f},
    {"CeJustAbove50IsPair2", 1, 1, 50.5f, 50, 0.88f},
    {"CeJustBelow70IsPair2", 1, 1, 69, 50, 0.88f},
    {"Ce70IsPair3", 1, 1, 70, 50, 0.89f},
    {"CeZeroIsPair1", 1, 1, 0, 50, 0.85f},
    {"Rw40IsTheFirstValue", 1, 1, 80, 40, 0.88f},
    {"Rw41IsTheSecondValue", 1, 1, 80, 41, 0.89f},
    {"EllipsoidalAtRatio2AndAHalf", 5, 2.5f, 60, 30, 0.43f},
    {"MercuryTableTopCorner", 10, 1, 80, 50, 0.99f},
};

class CuLookup : public ::testing::TestWithParam<CuCase> {};

TEST_P(CuLookup, FindsTheValueAsAFraction) {
  const CuCase& c = GetParam();
  EXPECT_EQ(LookupCu(kCuTables[std::size_t(c.table - 1)], c.rcr, c.ce, c.rw), c.cu);
}

INSTANTIATE_TEST_SUITE_P(Cases, CuLookup, ::testing::ValuesIn(kCuCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- lamps by wattage -----------------------------------------------------

TEST(LumensForWattage, OnlyTheListedWattagesHaveLumens) {
  EXPECT_EQ(LumensForWattage(kPar38Lumens, 75), 765);
  EXPECT_EQ(LumensForWattage(kPar38Lumens, 150), 1740);
  EXPECT_EQ(LumensForWattage(kPar38Lumens, 60), std::nullopt);
  EXPECT_EQ(LumensForWattage(kPar38Lumens, 90), std::nullopt);
  EXPECT_EQ(LumensForWattage(kPar38Lumens, 200), std::nullopt);
  EXPECT_EQ(LumensForWattage(kA23Lumens, 75), std::nullopt);
  EXPECT_EQ(LumensForWattage(kA23Lumens, 200), 4010);
  EXPECT_EQ(LumensForWattage(kA23Lumens, 100.5f), std::nullopt);
}

// ---- fixtures --------------------------------------------------------------

TEST(BuiltInFixture, TakesTheCatalogueDataAndTheLookedUpCu) {
  const FixtureData fixture = BuiltInFixture(FourLampLayIn(), 2900, 3.125f, 80, 50);
  EXPECT_EQ(fixture.name, "4 Lamp 2x4 Lay-In Fixtures");
  EXPECT_EQ(fixture.lamps, 4);
  EXPECT_EQ(fixture.lumens, 2900);
  EXPECT_EQ(fixture.cu, 0.42f);
}

TEST(BuiltInFixture, HasNoCuBeyondTheTables) {
  EXPECT_EQ(BuiltInFixture(kHid[0], 50000, 15, 80, 50).cu, std::nullopt);
}

TEST(SpecifiedCu, IsAFractionAboveZeroUpToOne) {
  EXPECT_TRUE(AcceptableCu(0.65f));
  EXPECT_TRUE(AcceptableCu(1));
  EXPECT_TRUE(AcceptableCu(0.01f));
  EXPECT_FALSE(AcceptableCu(65));
  EXPECT_FALSE(AcceptableCu(1.01f));
  EXPECT_FALSE(AcceptableCu(0));
  EXPECT_FALSE(AcceptableCu(-0.5f));
}

// ---- number of fixtures ---------------------------------------------------

TEST(CountFixtures, StandardRoomNeedsEightFourLampLayIns) {
  const FixtureCount count = CountFixtures(StandardRoom(), {"x", 4, 2900, 0.42f});
  EXPECT_EQ(count.outcome, Outcome::kCount);
  EXPECT_NEAR(count.exact, 7.697, 0.001);
  EXPECT_EQ(count.whole, 8);
}

// Lumens of 64 keep the arithmetic exact, so halves are halves.
struct CountCase {
  const char* name;
  float length, width, footcandles;
  Outcome outcome;
  float exact;
  long whole;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const std::vector<CountCase> kCountCases = {
    {"HalfRoundsDownToEven", 8, 4, 5, Outcome::kCount, 2.5f, 2},
    {"HalfRoundsUpToEven", 8, 4, 7, Outcome::kCount, 3.5f, 4},
    {"ExactlyOne", 8, 4, 2, Outcome::kCount, 1, 1},
    {"LongNarrowRoom", 64, 1, 9, Outcome::kCount, 9, 9},
    {"BetweenHalfAndOneIsBelowOne", 8, 1, 6, Outcome::kBelowOne, 0.75f, 0},
    {"BelowHalf", 8, 1, 2, Outcome::kBelowOne, 0.25f, 0},
    {"MoreThanASixteenBitWholeNumber", 100, 100, 256, Outcome::kCount, 40000, 40000},
};

class FixtureCountCase : public ::testing::TestWithParam<CountCase> {};

TEST_P(FixtureCountCase, CountsAndRounds) {
  const CountCase& c = GetParam();
  Room room = StandardRoom();
  room.length = c.length;
  room.width = c.width;
  room.footcandles = c.footcandles;
  room.maintenance = 1;
  const FixtureCount count = CountFixtures(room, {kSpecifiedName, 1, 64, 1.0f});
  EXPECT_EQ(count.outcome, c.outcome);
  EXPECT_EQ(count.exact, c.exact);
  EXPECT_EQ(count.whole, c.whole);
}

INSTANTIATE_TEST_SUITE_P(Rooms, FixtureCountCase, ::testing::ValuesIn(kCountCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CountFixtures, CuTypedAsAPercentWouldGiveAHundredTimesFewer) {
  const FixtureCount fraction = CountFixtures(StandardRoom(), {kSpecifiedName, 4, 2900, 0.65f});
  const FixtureCount percent = CountFixtures(StandardRoom(), {kSpecifiedName, 4, 2900, 65});
  EXPECT_EQ(fraction.whole, 5);
  EXPECT_EQ(percent.outcome, Outcome::kBelowOne);
}

TEST(CountFixtures, LargestRoomIsCountedInFull) {
  const Room room = {999, 999, 999, 998, 0, 999, 80, 50, 20, 0.1f};
  const FixtureCount count = CountFixtures(room, {kSpecifiedName, 1, 1, 0.01f});
  EXPECT_EQ(count.outcome, Outcome::kCount);
  EXPECT_GT(count.whole, 990'000'000'000L);
}

TEST(CountFixtures, NoCuOrNothingToDivideByGivesNoCount) {
  EXPECT_EQ(CountFixtures(StandardRoom(), {"x", 4, 2900, std::nullopt}).outcome, Outcome::kNoCu);
  EXPECT_EQ(CountFixtures(StandardRoom(), {"x", 0, 2900, 0.42f}).outcome, Outcome::kNoCu);
  EXPECT_EQ(CountFixtures(StandardRoom(), {"x", 4, 0, 0.42f}).outcome, Outcome::kNoCu);
  EXPECT_EQ(CountFixtures(StandardRoom(), {"x", 4, 2900, 0.0f}).outcome, Outcome::kNoCu);
}

}  // namespace
}  // namespace tv::lighting

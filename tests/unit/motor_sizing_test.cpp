// The motor calculator's look-ups and arithmetic on their own: table current,
// power factor, conductor steps, standard ratings and the overload factor,
// each input with every edition's answer on its line (support/edition_columns.h).
// The 2023 answers are typed from public transcriptions of the printed NEC
// tables:
//   Table 430.248 (single-phase full-load currents): sparky-hq.com/tables/motor-fla
//     (the same figures as paigewire.com's transcription of the 1999 Table 430-148);
//   Table 430.52(C)(1) (single-phase motors' row, 300/175/800/250 %): the 2011
//     Table 430.52 at buildmyowncabin.com/nec/nec2011_table430.52.html, unchanged
//     but for its number;
//   Table 240.6(A) (standard ratings, 10 A for breakers since 2023):
//     callout.app/codes/nec-2023-240-6 and expertce.com's 2023 change notes;
//   Table 310.16 (copper, 75 and 90 degrees): wiresizes.com/guides/nec-table-310-16.
#include "sizing/motor/motor_sizing.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "support/edition_columns.h"

namespace tv::motor {
namespace {

using testing::ByEdition;
using testing::ForEachEdition;
using testing::kNoSuchCase;

constexpr CodeSet k2023 = CodeSet::k2023;

// ---- table current --------------------------------------------------------------

struct TableCurrentCase {
  const char* name;
  int hp_item;
  int volts;
  ByEdition<float> flc;  // built-in, 2023
};

void PrintTo(const TableCurrentCase& c, std::ostream* os) { *os << c.name; }

class MotorTableCurrent : public ::testing::TestWithParam<TableCurrentCase> {};

TEST_P(MotorTableCurrent, IsHalvedOnlyFor220To240Volts) {
  const TableCurrentCase& c = GetParam();
  ForEachEdition(c.flc, [&](const codes::Edition& edition, float flc) {
    EXPECT_FLOAT_EQ(TableCurrent(c.hp_item, c.volts, edition), flc);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Nameplates, MotorTableCurrent,
    ::testing::Values(
        //               name                  hp  volts  built-in  2023
        TableCurrentCase{"OneHp110",            6, 110, {16,      16}},
        TableCurrentCase{"OneHp115",            6, 115, {16,      16}},
        TableCurrentCase{"OneHp120",            6, 120, {16,      16}},
        TableCurrentCase{"OneHp220",            6, 220, {8,       8}},
        TableCurrentCase{"OneHp230",            6, 230, {8,       8}},
        TableCurrentCase{"OneHp240",            6, 240, {8,       8}},
        TableCurrentCase{"SixthHp115",          1, 115, {4.4f,    4.4f}},
        TableCurrentCase{"SixthHp240",          1, 240, {2.2f,    2.2f}},
        TableCurrentCase{"HalfHp120",           4, 120, {9.8f,    9.8f}},
        TableCurrentCase{"SevenAndAHalfHp115", 11, 115, {80,      80}},
        TableCurrentCase{"TenHp115",           12, 115, {100,     100}},
        TableCurrentCase{"TenHp230",           12, 230, {50,      50}}),
    [](const auto& p) { return std::string(p.param.name); });

// Table 430.248, NEC 2023, whole: 115, 200, 208 and 230 V, in the horsepower
// list's rows. The 200 and 208 V columns are the 2023 list's alone.
struct FullLoadRow {
  const char* hp;
  std::array<float, 4> amps;  // 115, 200, 208, 230 V
};

constexpr FullLoadRow kTable430_248[] = {
    {"1/6", {4.4f, 2.5f, 2.4f, 2.2f}},   {"1/4", {5.8f, 3.3f, 3.2f, 2.9f}},
    {"1/3", {7.2f, 4.1f, 4.0f, 3.6f}},   {"1/2", {9.8f, 5.6f, 5.4f, 4.9f}},
    {"3/4", {13.8f, 7.9f, 7.6f, 6.9f}},  {"1", {16, 9.2f, 8.8f, 8.0f}},
    {"1 1/2", {20, 11.5f, 11.0f, 10}},   {"2", {24, 13.8f, 13.2f, 12}},
    {"3", {34, 19.6f, 18.7f, 17}},       {"5", {56, 32.2f, 30.8f, 28}},
    {"7 1/2", {80, 46.0f, 44.0f, 40}},   {"10", {100, 57.5f, 55.0f, 50}},
};

// The table's 115 V column serves 110 to 120 V and its 230 V column 220 to 240 V.
TEST(Motor2023Tables, FullLoadCurrentsAreThoseOfTable430_248) {
  struct Column {
    int volts;
    std::size_t column;
  };
  constexpr Column kColumns[] = {{110, 0}, {115, 0}, {120, 0}, {200, 1},
                                 {208, 2}, {220, 3}, {230, 3}, {240, 3}};
  for (int item = 1; item <= 12; ++item) {
    const FullLoadRow& row = kTable430_248[item - 1];
    for (const Column& c : kColumns) {
      EXPECT_FLOAT_EQ(TableCurrent(item, c.volts, codes::EditionOf(k2023)), row.amps[c.column]) << row.hp << " HP at " << c.volts;
    }
  }
}

TEST(Motor2023Tables, TheVoltageListAdds200And208Volts) {
  const std::array<int, 8> expected = {110, 115, 120, 200, 208, 220, 230, 240};
  ASSERT_EQ(codes::EditionOf(k2023).motor.voltage_texts.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(codes::EditionOf(k2023).motor.voltage_texts[i], std::to_string(expected[i])) << i + 1;
    EXPECT_EQ(VoltageOf(int(i) + 1, codes::EditionOf(k2023)), expected[i]) << i + 1;
  }
}

// ---- code letter and power factor -------------------------------------------------

TEST(MotorNameplate, OnlyTheBuiltInNameplateAsksTheCodeLetterAndPowerFactor) {
  const ByEdition<bool> asked = {true, false};  // built-in, 2023
  ForEachEdition(asked, [](const codes::Edition& edition, bool asks) {
    EXPECT_EQ(UsesCodeLetterAndPowerFactor(edition), asks);
  });
}

// The power factor is the built-in nameplate's alone.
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

// ---- conductor steps ----------------------------------------------------------------

struct Sizes {
  const char* thw;
  const char* thhn;
};

struct SizeCase {
  const char* name;
  float amps;
  ByEdition<std::optional<Sizes>> sizes;  // built-in, 2023
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class MotorConductorSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MotorConductorSize, TakesTheFirstStepThatHoldsTheCurrent) {
  const SizeCase& c = GetParam();
  ForEachEdition(c.sizes, [&](const codes::Edition& edition, const Sizes& expected) {
    const ConductorSizes sizes = SizeMotorConductor(c.amps, edition);
    EXPECT_EQ(sizes.thw, expected.thw);
    EXPECT_EQ(sizes.thhn, expected.thhn);
  });
}

constexpr const char* kOutOfThw = "Out of THW Range";
constexpr const char* kOutOfThhn = "Out of THHN Range";

// The 2023 sizes are those of the 75 C copper column of Table 310.16: 20 A
// 14 AWG, 25 A 12, 35 A 10, 100 A 3, 115 A 2, 130 A 1, 150 A 1/0, 380 A 500
// kcmil, 665 A 2000 kcmil. THHN is held to it by the 75 C terminals
// (110.14(C)), so a 90 C ampacity (25 A for 14 AWG, 145 A for 1 AWG) never
// gives THHN a smaller size. The built-in steps give THHN 2 for 112 A and 1
// for 146 A, and nothing above 350 A.
INSTANTIATE_TEST_SUITE_P(
    Currents, MotorConductorSize,
    ::testing::Values(
        //       name                         amps     built-in                        2023
        SizeCase{"Nothing",                      0,     {Sizes{"14", "14"},             kNoSuchCase}},
        SizeCase{"OnFirstThwLimit",             20,     {Sizes{"14", "14"},             Sizes{"14", "14"}}},
        SizeCase{"JustAboveFirstThwLimit",      20.01f, {Sizes{"12", "14"},             kNoSuchCase}},
        // Within 14 AWG's 90 C ampacity, which 2023 THHN may not use.
        SizeCase{"OnFirstThhnLimit",            25,     {Sizes{"12", "14"},             Sizes{"12", "12"}}},
        SizeCase{"JustAboveFirstThhnLimit",     25.01f, {Sizes{"10", "12"},             Sizes{"10", "10"}}},
        SizeCase{"TenHpAt230WithPf85",          73.75f, {Sizes{"4", "6"},               kNoSuchCase}},
        SizeCase{"ThreeAwgThhnWouldCarry115",  112,     {kNoSuchCase,                   Sizes{"2", "2"}}},
        SizeCase{"LargestMotorCurrent2023",    125,     {kNoSuchCase,                   Sizes{"1", "1"}}},
        SizeCase{"OneAwgThhnWouldCarry145",    145,     {kNoSuchCase,                   Sizes{"1/0", "1/0"}}},
        SizeCase{"OnOneAughtThw",              150,     {Sizes{"1/0", "1"},             kNoSuchCase}},
        SizeCase{"OnFourAughtThw",             230,     {Sizes{"4/0", "4/0"},           kNoSuchCase}},
        SizeCase{"OnLastBuiltInThwStep",       310,     {Sizes{"350 mcm", "300 mcm"},   kNoSuchCase}},
        SizeCase{"AboveLastBuiltInThwStep",    310.5f,  {Sizes{kOutOfThw, "300 mcm"},   kNoSuchCase}},
        SizeCase{"OnLastBuiltInThhnStep",      350,     {Sizes{kOutOfThw, "350 mcm"},   kNoSuchCase}},
        SizeCase{"AboveEveryBuiltInStep",      351,     {Sizes{kOutOfThw, kOutOfThhn},  Sizes{"500 mcm", "500 mcm"}}},
        SizeCase{"OnLast2023ThwStep",          665,     {kNoSuchCase,                   Sizes{"2000 mcm", "2000 mcm"}}},
        SizeCase{"AboveLast2023ThwStep",       666,     {kNoSuchCase,                   Sizes{kOutOfThw, kOutOfThhn}}},
        SizeCase{"AboveEvery2023Step",         751,     {kNoSuchCase,                   Sizes{kOutOfThw, kOutOfThhn}}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- standard ratings -------------------------------------------------------------------

// A current above every rating has none.
constexpr int kNoRating = 0;

struct RatingCase {
  const char* name;
  DeviceType type;
  float amps;
  ByEdition<int> rating;  // built-in, 2023
};

void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class MotorStandardRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(MotorStandardRating, IsTheFirstRatingNotBelowTheCurrent) {
  const RatingCase& c = GetParam();
  ForEachEdition(c.rating, [&](const codes::Edition& edition, int rating) {
    EXPECT_EQ(NextStandardRating(c.type, c.amps, edition).value_or(kNoRating), rating);
  });
}

constexpr DeviceType kFuse = DeviceType::kNonTimeDelayFuse;
constexpr DeviceType kDelayFuse = DeviceType::kTimeDelayFuse;
constexpr DeviceType kInstant = DeviceType::kInstantTripBreaker;
constexpr DeviceType kInverse = DeviceType::kInverseTimeBreaker;

// Under 2023 breakers start at 10 A as fuses do.
INSTANTIATE_TEST_SUITE_P(
    Currents, MotorStandardRating,
    ::testing::Values(
        //         name                      type        amps      built-in    2023
        RatingCase{"FuseAtTen",              kFuse,      10,      {10,         10}},
        RatingCase{"DelayFuseAtTen",         kDelayFuse, 10,      {10,         10}},
        RatingCase{"FuseBelowTen",           kDelayFuse, 3.85f,   {10,         10}},
        RatingCase{"FuseJustAboveTen",       kFuse,      10.01f,  {15,         15}},
        RatingCase{"InstantBreakerAtTen",    kInstant,   10,      {15,         10}},
        RatingCase{"InverseBreakerAtTen",    kInverse,   10,      {15,         10}},
        RatingCase{"BreakerBelowTen",        kInverse,   3,       {15,         10}},
        RatingCase{"FuseBetweenRatings",     kFuse,      48,      {50,         50}},
        RatingCase{"BreakerBetweenRatings",  kInstant,   112,     {125,        125}},
        RatingCase{"OnARating",              kInverse,   40,      {40,         40}},
        RatingCase{"OnTheLargestRating",     kInstant,   2000,    {2000,       2000}},
        RatingCase{"BreakerAboveTheLargest", kInstant,   2000.5f, {kNoRating,  2500}},
        RatingCase{"FuseAboveTheLargest",    kFuse,      2400,    {kNoRating,  2500}}),
    [](const auto& p) { return std::string(p.param.name); });

// Table 240.6(A), whole: every rating is its own next size, and a current
// just above one steps to the next rating in the table, for fuses and
// breakers alike.
TEST(Motor2023Tables, StandardRatingsAreThoseOfTable240_6A) {
  constexpr int kRatings[] = {10,   15,   20,   25,   30,   35,   40,   45,  50,  60,  70,  80,  90,
                              100,  110,  125,  150,  175,  200,  225,  250, 300, 350, 400, 450, 500,
                              600,  700,  800,  1000, 1200, 1600, 2000, 2500, 3000, 4000, 5000, 6000};
  for (DeviceType type : {DeviceType::kTimeDelayFuse, DeviceType::kInverseTimeBreaker}) {
    EXPECT_EQ(NextStandardRating(type, 0.5f, codes::EditionOf(k2023)), 10) << int(type);
    for (std::size_t i = 0; i < std::size(kRatings); ++i) {
      EXPECT_EQ(NextStandardRating(type, float(kRatings[i]), codes::EditionOf(k2023)), kRatings[i]) << int(type);
      const std::optional<int> next =
          i + 1 < std::size(kRatings) ? std::optional<int>(kRatings[i + 1]) : std::nullopt;
      EXPECT_EQ(NextStandardRating(type, float(kRatings[i]) + 0.5f, codes::EditionOf(k2023)), next) << int(type) << " above "
                                                                                   << kRatings[i];
    }
  }
}

// ---- devices -----------------------------------------------------------------------------

// Table 430.52(C)(1), single-phase motors, under 2023: the code letter plays no part.
TEST(Motor2023Tables, DevicePercentagesAreThoseOfTable430_52C1) {
  struct Row {
    DeviceType type;
    float multiplier;
  };
  constexpr Row kRows[] = {{DeviceType::kNonTimeDelayFuse, 3},
                           {DeviceType::kTimeDelayFuse, 1.75f},
                           {DeviceType::kInstantTripBreaker, 8},
                           {DeviceType::kInverseTimeBreaker, 2.5f}};
  for (const Row& row : kRows) {
    for (CodeGroup code : {CodeGroup::kNoLetter, CodeGroup::kFtoV, CodeGroup::kBtoE, CodeGroup::kA}) {
      EXPECT_EQ(DeviceMultiplier(row.type, code, codes::EditionOf(k2023)), row.multiplier) << int(row.type) << ", " << int(code);
    }
  }
}

struct DeviceCase {
  const char* name;
  Nameplate plate;
  DeviceType type;
  ByEdition<std::optional<DeviceSizing>> sizing;  // built-in, 2023
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class MotorDeviceSizing : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(MotorDeviceSizing, ScalesTheTableCurrentAndStepsUpToAStandardRating) {
  const DeviceCase& c = GetParam();
  ForEachEdition(c.sizing, [&](const codes::Edition& edition, const DeviceSizing& expected) {
    const DeviceSizing sizing = SizeDevice(c.plate, c.type, edition);
    EXPECT_FLOAT_EQ(sizing.flc, expected.flc);
    EXPECT_FLOAT_EQ(sizing.pfm, expected.pfm);
    EXPECT_FLOAT_EQ(sizing.multiplier, expected.multiplier);
    EXPECT_FLOAT_EQ(sizing.amps, expected.amps);
    EXPECT_EQ(sizing.next_size, expected.next_size);
  });
}

constexpr Nameplate kOneHp{.volts = 115, .hp_item = 6, .fla = 16};
constexpr Nameplate kSixthHp{.volts = 230, .hp_item = 1, .fla = 2};
constexpr std::nullopt_t kOnARating = std::nullopt;

// The 2023 nameplate asks neither the code letter nor the power factor:
// whatever they hold counts for nothing.
INSTANTIATE_TEST_SUITE_P(
    Nameplates, MotorDeviceSizing,
    ::testing::Values(
        //          name, nameplate, device
        //            built-in: flc, pfm, multiplier, amps, next size
        //            2023:     flc, pfm, multiplier, amps, next size
        DeviceCase{"OneHpInverseBreakerOnARating", kOneHp, kInverse,
                   {DeviceSizing{16, 1, 2.5f, 40, kOnARating},
                    DeviceSizing{16, 1, 2.5f, 40, kOnARating}}},
        DeviceCase{"OneHpFuse", kOneHp, kFuse,
                   {DeviceSizing{16, 1, 3, 48, 50},
                    DeviceSizing{16, 1, 3, 48, 50}}},
        DeviceCase{"OneHpInstantBreaker", kOneHp, kInstant,
                   {DeviceSizing{16, 1, 7, 112, 125},
                    DeviceSizing{16, 1, 8, 128, 150}}},
        DeviceCase{"SmallFuseStepsUpToTen", kSixthHp, kDelayFuse,
                   {DeviceSizing{2.2f, 1, 1.75f, 3.85f, 10},
                    DeviceSizing{2.2f, 1, 1.75f, 3.85f, 10}}},
        DeviceCase{"SmallBreakerStepsUpToItsFloor", kSixthHp, kInverse,
                   {DeviceSizing{2.2f, 1, 2.5f, 5.5f, 15},
                    DeviceSizing{2.2f, 1, 2.5f, 5.5f, 10}}},
        DeviceCase{"CodeLetterGroupAndPowerFactor",
                   {.volts = 120, .hp_item = 9, .fla = 30, .code = CodeGroup::kBtoE, .pf_percent = 80}, kFuse,
                   {DeviceSizing{34, 1.25f, 2.5f, 106.25f, 110},
                    DeviceSizing{34, 1, 3, 102, 110}}},
        DeviceCase{"CodeLetterAAndPowerFactorAt200Volts",
                   {.volts = 200, .hp_item = 9, .fla = 19, .code = CodeGroup::kA, .pf_percent = 75}, kInstant,
                   {kNoSuchCase,
                    DeviceSizing{19.6f, 1, 8, 156.8f, 175}}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- conductor current --------------------------------------------------------------------

struct ConductorCase {
  const char* name;
  Nameplate plate;
  struct Expected {
    float flc, pfm, amps;
    Sizes sizes;
  };
  ByEdition<std::optional<Expected>> sizing;  // built-in, 2023
};

void PrintTo(const ConductorCase& c, std::ostream* os) { *os << c.name; }

class MotorConductorSizing : public ::testing::TestWithParam<ConductorCase> {};

TEST_P(MotorConductorSizing, RequiredCurrentIs125PercentOfTheCorrectedTableCurrent) {
  const ConductorCase& c = GetParam();
  ForEachEdition(c.sizing, [&](const codes::Edition& edition, const ConductorCase::Expected& expected) {
    const ConductorSizing sizing = SizeConductor(c.plate, edition);
    EXPECT_FLOAT_EQ(sizing.flc, expected.flc);
    EXPECT_FLOAT_EQ(sizing.pfm, expected.pfm);
    EXPECT_FLOAT_EQ(sizing.amps, expected.amps);
    EXPECT_EQ(sizing.sizes.thw, expected.sizes.thw);
    EXPECT_EQ(sizing.sizes.thhn, expected.sizes.thhn);
  });
}

// Under 2023 THHN is held to the 75 C terminals: 4, not 6 by the 90 C column.
INSTANTIATE_TEST_SUITE_P(
    Nameplates, MotorConductorSizing,
    ::testing::Values(
        //             name, nameplate
        //               built-in: flc, pfm, amps, THW, THHN
        //               2023:     flc, pfm, amps, THW, THHN
        ConductorCase{"TenHpAt230WithPf85", {.volts = 230, .hp_item = 12, .fla = 48, .pf_percent = 85},
                      {ConductorCase::Expected{50, 1.18f, 73.75f, {"4", "6"}},
                       ConductorCase::Expected{50, 1, 62.5f, {"6", "6"}}}},
        ConductorCase{"OneHpAt115", kOneHp,
                      {ConductorCase::Expected{16, 1, 20, {"14", "14"}},
                       ConductorCase::Expected{16, 1, 20, {"14", "14"}}}},
        ConductorCase{"TenHpAt208WithPf85", {.volts = 208, .hp_item = 12, .fla = 52, .pf_percent = 85},
                      {kNoSuchCase,
                       ConductorCase::Expected{55, 1, 68.75f, {"4", "4"}}}}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- overloads: no edition's table plays a part ----------------------------------------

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

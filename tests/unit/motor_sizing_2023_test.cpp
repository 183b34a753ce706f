// The motor calculator's look-ups under the 2023 tables. The expected values
// are typed from public transcriptions of the printed NEC tables:
//   Table 430.248 (single-phase full-load currents): sparky-hq.com/tables/motor-fla
//     (the same figures as paigewire.com's transcription of the 1999 Table 430-148);
//   Table 430.52(C)(1) (single-phase motors' row, 300/175/800/250 %): the 2011
//     Table 430.52 at buildmyowncabin.com/nec/nec2011_table430.52.html, unchanged
//     but for its number;
//   Table 240.6(A) (standard ratings, 10 A for breakers since 2023):
//     callout.app/codes/nec-2023-240-6 and expertce.com's 2023 change notes;
//   Table 310.16 (copper, 75 and 90 degrees): wiresizes.com/guides/nec-table-310-16.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "sizing/motor/motor_sizing.h"

namespace tv::motor {
namespace {

constexpr CodeSet k2023 = CodeSet::k2023;

// Table 430.248, NEC 2023: 115, 200, 208 and 230 V, in the horsepower list's rows.
struct FullLoadCase {
  const char* hp;
  std::array<float, 4> amps;  // 115, 200, 208, 230 V
};

constexpr FullLoadCase kTable430_248[] = {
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
    const FullLoadCase& row = kTable430_248[item - 1];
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

// Table 430.52(C)(1), single-phase motors; the code letter plays no part.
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

// Table 240.6(A): every rating is its own next size, and a current just above
// one steps to the next rating in the table, for fuses and breakers alike.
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

struct SizeCase {
  const char* name;
  float amps;
  const char* thw;
  const char* thhn;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class Motor2023ConductorSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(Motor2023ConductorSize, TakesTheFirstSizeOfTable310_16ThatHoldsTheCurrent) {
  const SizeCase& c = GetParam();
  const ConductorSizes sizes = SizeMotorConductor(c.amps, codes::EditionOf(k2023));
  EXPECT_EQ(sizes.thw, c.thw);
  EXPECT_EQ(sizes.thhn, c.thhn);
}

// The sizes of the 75 C copper column of Table 310.16 (NEC 2023): 20 A 14
// AWG, 25 A 12, 35 A 10, 100 A 3, 115 A 2, 130 A 1, 150 A 1/0, 380 A 500
// kcmil, 665 A 2000 kcmil. THHN is held to it by the 75 C terminals
// (110.14(C)), so a 90 C ampacity (25 A for 14 AWG, 145 A for 1 AWG)
// never gives THHN a smaller size. The built-in steps give THHN 2 for
// 112 A and 1 for 146 A, and nothing above 350 A.
INSTANTIATE_TEST_SUITE_P(
    Currents, Motor2023ConductorSize,
    ::testing::Values(SizeCase{"OnFirstThwLimit", 20, "14", "14"},
                      SizeCase{"WithinFourteenAwgsNinetyDegreeAmpacity", 25, "12", "12"},
                      SizeCase{"JustAboveTwelveAwg", 25.01f, "10", "10"},
                      SizeCase{"ThreeAwgThhnWouldCarry115", 112, "2", "2"},
                      SizeCase{"OneAwgThhnWouldCarry145", 145, "1/0", "1/0"},
                      SizeCase{"LargestMotorCurrent", 125, "1", "1"},
                      SizeCase{"AboveTheBuiltInSteps", 351, "500 mcm", "500 mcm"},
                      SizeCase{"OnLastThwLimit", 665, "2000 mcm", "2000 mcm"},
                      SizeCase{"AboveLastThwLimit", 666, "Out of THW Range", "Out of THHN Range"},
                      SizeCase{"AboveEveryLimit", 751, "Out of THW Range", "Out of THHN Range"}),
    [](const auto& p) { return std::string(p.param.name); });

// The nameplate's code letter and power factor are not asked under 2023;
// whatever they hold counts for nothing.
TEST(Motor2023Sizing, ConductorIs125PercentOfTheTableCurrentWithoutPowerFactor) {
  EXPECT_TRUE(UsesCodeLetterAndPowerFactor(codes::EditionOf(CodeSet::kBuiltIn)));
  EXPECT_FALSE(UsesCodeLetterAndPowerFactor(codes::EditionOf(k2023)));
  const ConductorSizing ten_hp =
      SizeConductor({.volts = 208, .hp_item = 12, .fla = 52, .pf_percent = 85}, codes::EditionOf(k2023));
  EXPECT_FLOAT_EQ(ten_hp.flc, 55);
  EXPECT_FLOAT_EQ(ten_hp.pfm, 1);
  EXPECT_FLOAT_EQ(ten_hp.amps, 68.75f);
  EXPECT_EQ(ten_hp.sizes.thw, "4");
  EXPECT_EQ(ten_hp.sizes.thhn, "4") << "held to the 75 C terminals, not 6 by the 90 C column";
}

TEST(Motor2023Sizing, DeviceIgnoresTheCodeLetterAndPowerFactor) {
  const Nameplate plate{.volts = 200, .hp_item = 9, .fla = 19, .code = CodeGroup::kA, .pf_percent = 75};
  const DeviceSizing instant = SizeDevice(plate, DeviceType::kInstantTripBreaker, codes::EditionOf(k2023));
  EXPECT_FLOAT_EQ(instant.flc, 19.6f);
  EXPECT_FLOAT_EQ(instant.pfm, 1);
  EXPECT_FLOAT_EQ(instant.multiplier, 8);
  EXPECT_FLOAT_EQ(instant.amps, 156.8f);
  EXPECT_EQ(instant.next_size, 175);
}

TEST(Motor2023Sizing, ASmallBreakerCurrentStepsUpToTen) {
  const Nameplate sixth_hp{.volts = 230, .hp_item = 1, .fla = 2};
  const DeviceSizing breaker = SizeDevice(sixth_hp, DeviceType::kInverseTimeBreaker, codes::EditionOf(k2023));
  EXPECT_FLOAT_EQ(breaker.amps, 5.5f);
  EXPECT_EQ(breaker.next_size, 10);
  const DeviceSizing built_in = SizeDevice(sixth_hp, DeviceType::kInverseTimeBreaker, codes::EditionOf(CodeSet::kBuiltIn));
  EXPECT_EQ(built_in.next_size, 15);
}

}  // namespace
}  // namespace tv::motor

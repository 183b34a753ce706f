// Three-phase motors and the branch circuit's grounding conductor under the
// 2023 tables. The expected currents are typed from the public transcription
// of NEC 2023 Tables 430.248 and 430.250 in AndrewTing89/CEC-Lang
// (data/NEC_2023/nec_tables_unified.json), which urdans/edtools'
// (src/eecalcs/loads/MotorProperties.java.txt) matches cell by cell; the
// worked examples are the motor circuits the change request gives, worked
// by 430.22, 430.52(C)(1), 240.6(A) and 250.122(D)(1).
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>

#include "codes/edition.h"
#include "sizing/motor/motor_sizing.h"

namespace tv::motor {
namespace {

const codes::Edition& Nec2023() { return codes::EditionOf(CodeSet::k2023); }
const codes::Edition& BuiltIn() { return codes::EditionOf(CodeSet::kBuiltIn); }

// Table 430.250, induction type squirrel cage and wound rotor; 0 for a
// column's "—".
struct ThreePhaseCase {
  const char* hp;
  std::array<float, 6> amps;  // 115, 200, 208, 230, 460, 575 V
};

constexpr ThreePhaseCase kTable430_250[] = {
    {"1/2", {4.4f, 2.5f, 2.4f, 2.2f, 1.1f, 0.9f}},  {"3/4", {6.4f, 3.7f, 3.5f, 3.2f, 1.6f, 1.3f}},
    {"1", {8.4f, 4.8f, 4.6f, 4.2f, 2.1f, 1.7f}},    {"1 1/2", {12.0f, 6.9f, 6.6f, 6.0f, 3.0f, 2.4f}},
    {"2", {13.6f, 7.8f, 7.5f, 6.8f, 3.4f, 2.7f}},   {"3", {0, 11.0f, 10.6f, 9.6f, 4.8f, 3.9f}},
    {"5", {0, 17.5f, 16.7f, 15.2f, 7.6f, 6.1f}},    {"7 1/2", {0, 25.3f, 24.2f, 22, 11, 9}},
    {"10", {0, 32.2f, 30.8f, 28, 14, 11}},          {"15", {0, 48.3f, 46.2f, 42, 21, 17}},
    {"20", {0, 62.1f, 59.4f, 54, 27, 22}},          {"25", {0, 78.2f, 74.8f, 68, 34, 27}},
    {"30", {0, 92, 88, 80, 40, 32}},                {"40", {0, 120, 114, 104, 52, 41}},
    {"50", {0, 150, 143, 130, 65, 52}},             {"60", {0, 177, 169, 154, 77, 62}},
    {"75", {0, 221, 211, 192, 96, 77}},             {"100", {0, 285, 273, 248, 124, 99}},
    {"125", {0, 359, 343, 312, 156, 125}},          {"150", {0, 414, 396, 360, 180, 144}},
    {"200", {0, 552, 528, 480, 240, 192}},          {"250", {0, 0, 0, 0, 302, 242}},
    {"300", {0, 0, 0, 0, 361, 289}},                {"350", {0, 0, 0, 0, 414, 336}},
    {"400", {0, 0, 0, 0, 477, 382}},                {"450", {0, 0, 0, 0, 515, 412}},
    {"500", {0, 0, 0, 0, 590, 472}},
};
constexpr std::array<int, 6> kThreePhaseVolts = {115, 200, 208, 230, 460, 575};

TEST(MotorThreePhaseTables, FullLoadCurrentsAreThoseOfTable430_250) {
  ASSERT_EQ(std::size(kTable430_250), Nec2023().motor.three_phase_full_load.size());
  for (std::size_t row = 0; row < std::size(kTable430_250); ++row) {
    const ThreePhaseCase& c = kTable430_250[row];
    for (std::size_t col = 0; col < kThreePhaseVolts.size(); ++col) {
      const std::optional<float> amps = FullLoadCurrent(Phase::kThree, kThreePhaseVolts[col], int(row) + 1, Nec2023());
      if (c.amps[col] == 0) {
        EXPECT_FALSE(amps) << c.hp << " hp at " << kThreePhaseVolts[col] << " V is not listed";
      } else {
        ASSERT_TRUE(amps) << c.hp << " hp at " << kThreePhaseVolts[col] << " V";
        EXPECT_FLOAT_EQ(*amps, c.amps[col]) << c.hp << " hp at " << kThreePhaseVolts[col] << " V";
      }
    }
  }
}

// Table 430.248 through the phase's look-up: the 115 V column serves 110 to
// 120 V and the 230 V column 220 to 240 V.
TEST(MotorThreePhaseTables, SinglePhaseCurrentsAreThoseOfTable430_248) {
  constexpr std::array<std::array<float, 4>, 12> kTable430_248 = {{
      {4.4f, 2.5f, 2.4f, 2.2f}, {5.8f, 3.3f, 3.2f, 2.9f}, {7.2f, 4.1f, 4.0f, 3.6f}, {9.8f, 5.6f, 5.4f, 4.9f},
      {13.8f, 7.9f, 7.6f, 6.9f}, {16, 9.2f, 8.8f, 8.0f}, {20, 11.5f, 11.0f, 10}, {24, 13.8f, 13.2f, 12},
      {34, 19.6f, 18.7f, 17}, {56, 32.2f, 30.8f, 28}, {80, 46.0f, 44.0f, 40}, {100, 57.5f, 55.0f, 50},
  }};
  struct Column {
    int volts;
    std::size_t column;
  };
  constexpr Column kColumns[] = {{110, 0}, {120, 0}, {200, 1}, {208, 2}, {220, 3}, {240, 3}};
  for (std::size_t row = 0; row < kTable430_248.size(); ++row) {
    for (const Column& c : kColumns) {
      EXPECT_EQ(FullLoadCurrent(Phase::kSingle, c.volts, int(row) + 1, Nec2023()), kTable430_248[row][c.column])
          << "row " << row + 1 << " at " << c.volts << " V";
    }
  }
}

TEST(MotorThreePhaseTables, EachVoltageListsOnlyTheHorsepowersOfItsColumn) {
  EXPECT_EQ(ListedHorsepowerRows(Phase::kThree, 115, Nec2023()), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ListedHorsepowerRows(Phase::kThree, 230, Nec2023()).size(), 21u);  // 1/2 to 200 hp
  EXPECT_EQ(ListedHorsepowerRows(Phase::kThree, 460, Nec2023()).size(), 27u);  // 1/2 to 500 hp
  EXPECT_EQ(ListedHorsepowerRows(Phase::kSingle, 208, Nec2023()).size(), 12u);
  EXPECT_FALSE(FullLoadCurrent(Phase::kThree, 240, 1, Nec2023()));  // no such column
  EXPECT_FALSE(FullLoadCurrent(Phase::kThree, 460, 28, Nec2023()));
}

TEST(MotorThreePhaseTables, OnlyTheEditionWithThreePhaseTablesAsksThePhase) {
  EXPECT_TRUE(AsksPhase(Nec2023()));
  EXPECT_FALSE(AsksPhase(BuiltIn()));
  EXPECT_TRUE(grounding::SizesGroundingConductor(Nec2023()));
  EXPECT_FALSE(grounding::SizesGroundingConductor(BuiltIn()));
}

// Table 430.52(C)(1), AC polyphase motors other than wound-rotor.
TEST(MotorThreePhaseTables, PolyphaseDevicePercentages) {
  EXPECT_EQ(DeviceMultiplier(DeviceType::kNonTimeDelayFuse, CodeGroup::kNoLetter, Nec2023(), Phase::kThree), 3.0f);
  EXPECT_EQ(DeviceMultiplier(DeviceType::kTimeDelayFuse, CodeGroup::kNoLetter, Nec2023(), Phase::kThree), 1.75f);
  EXPECT_EQ(DeviceMultiplier(DeviceType::kInstantTripBreaker, CodeGroup::kNoLetter, Nec2023(), Phase::kThree), 8.0f);
  EXPECT_EQ(DeviceMultiplier(DeviceType::kInverseTimeBreaker, CodeGroup::kNoLetter, Nec2023(), Phase::kThree), 2.5f);
}

// Table 250.122, copper, by the device rating not exceeded.
TEST(MotorThreePhaseTables, GroundingConductorsAreThoseOfTable250_122) {
  struct Row {
    int amps;
    const char* copper;
  };
  constexpr Row kRows[] = {{15, "14"},        {20, "12"},        {60, "10"},        {100, "8"},   {200, "6"},
                           {300, "4"},        {400, "3"},        {500, "2"},        {600, "1"},   {800, "1/0"},
                           {1000, "2/0"},     {1200, "3/0"},     {1600, "4/0"},     {2000, "250 mcm"},
                           {2500, "350 mcm"}, {3000, "400 mcm"}, {4000, "500 mcm"}, {5000, "700 mcm"},
                           {6000, "800 mcm"}};
  int previous = 0;
  for (const Row& row : kRows) {
    for (int amps : {previous + 1, row.amps}) {
      const std::optional<grounding::GroundingSizing> egc = grounding::SizeGroundingConductor(amps, {}, Nec2023());
      ASSERT_TRUE(egc) << amps;
      EXPECT_EQ(egc->size, row.copper) << amps << " A";
      EXPECT_FALSE(egc->held_to_circuit);
    }
    previous = row.amps;
  }
  EXPECT_FALSE(grounding::SizeGroundingConductor(6001, {}, Nec2023()));
  EXPECT_FALSE(grounding::SizeGroundingConductor(60, {}, BuiltIn()));
}

// One motor's branch circuit, as a job row gives it.
struct BranchCase {
  const char* name;
  MotorCircuit motor;
  float flc, conductor_amps;
  const char* conductor;  // THW; THHN is held to the same 75 degree size
  float device_amps;
  int rating;
  const char* egc;
  bool egc_held;
};

void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

const BranchCase kBranchCases[] = {
    // 7 1/2 hp, 230 V, three-phase, inverse time breaker: 22 A; 27.50 A; 55 A, next standard 60 A; EGC 10.
    {"SevenAndAHalfHpAt230VoltsSteppedUpTo60", {Phase::kThree, 230, 8, DeviceType::kInverseTimeBreaker},
     22, 27.5f, "10", 55, 60, "10", false},
    // 30 hp, 460 V, three-phase: 40 A; 50 A, 8 AWG THW; inverse time breaker 100 A; EGC 8.
    {"ThirtyHpAt460Volts", {Phase::kThree, 460, 13, DeviceType::kInverseTimeBreaker}, 40, 50, "8", 100, 100,
     "8", false},
    // 5 hp single-phase at 230 V: 28 A x 250 % is 70 A, itself a standard
    // rating; Table 250.122 gives 8 for 70 A, but the circuit is of 10 AWG.
    {"SinglePhaseFiveHpHeldToTheCircuitSize", {Phase::kSingle, 230, 10, DeviceType::kInverseTimeBreaker}, 28,
     35, "10", 70, 70, "10", true},
    // 200 hp at 460 V, dual-element fuse: 240 A x 175 % = 420 A, next 450 A.
    {"TwoHundredHpDualElementFuse", {Phase::kThree, 460, 21, DeviceType::kTimeDelayFuse}, 240, 300,
     "350 mcm", 420, 450, "2", false},
};

class MotorBranchCircuit : public ::testing::TestWithParam<BranchCase> {};

TEST_P(MotorBranchCircuit, SizesConductorDeviceAndGroundingConductor) {
  const BranchCase& c = GetParam();
  const std::optional<BranchCircuitSizing> sizing = SizeBranchCircuit(c.motor, Nec2023());
  ASSERT_TRUE(sizing);
  EXPECT_FLOAT_EQ(sizing->conductor.flc, c.flc);
  EXPECT_FLOAT_EQ(sizing->conductor.amps, c.conductor_amps);
  EXPECT_EQ(sizing->conductor.sizes.thw, c.conductor);
  EXPECT_EQ(sizing->conductor.sizes.thhn, c.conductor);
  EXPECT_FLOAT_EQ(sizing->device.amps, c.device_amps);
  EXPECT_EQ(sizing->device.rating, c.rating);
  ASSERT_TRUE(sizing->grounding);
  EXPECT_EQ(sizing->grounding->device_amps, c.rating);
  EXPECT_EQ(sizing->grounding->size, c.egc);
  EXPECT_EQ(sizing->grounding->held_to_circuit, c.egc_held);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, MotorBranchCircuit, ::testing::ValuesIn(kBranchCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MotorBranchCircuitRefusals, AHorsepowerTheColumnDoesNotListSizesNothing) {
  EXPECT_FALSE(SizeBranchCircuit({Phase::kThree, 115, 6, DeviceType::kInverseTimeBreaker}, Nec2023()));  // 3 hp
  EXPECT_FALSE(SizeBranchCircuit({Phase::kThree, 230, 22, DeviceType::kInverseTimeBreaker}, Nec2023()));  // 250 hp
  EXPECT_FALSE(SizeBranchCircuit({Phase::kThree, 230, 1, DeviceType::kInverseTimeBreaker}, BuiltIn()));
}

// Under the built-in tables a branch circuit has no grounding conductor line.
TEST(MotorBranchCircuitRefusals, TheBuiltInTablesSizeNoGroundingConductor) {
  const std::optional<BranchCircuitSizing> sizing =
      SizeBranchCircuit({Phase::kSingle, 115, 6, DeviceType::kNonTimeDelayFuse}, BuiltIn());
  ASSERT_TRUE(sizing);
  EXPECT_FLOAT_EQ(sizing->conductor.flc, 16);
  EXPECT_FALSE(sizing->grounding);
}

}  // namespace
}  // namespace tv::motor

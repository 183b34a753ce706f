// The motor feeder under the 2023 tables: 430.24 for its conductor, 430.62(A)
// for its device and 250.122 for its grounding conductor. The four-motor
// feeder at 208 V is the change request's worked example.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "codes/edition.h"
#include "sizing/motor/motor_feeder.h"

namespace tv::motor {
namespace {

const codes::Edition& Nec2023() { return codes::EditionOf(CodeSet::k2023); }

constexpr DeviceType kInverse = DeviceType::kInverseTimeBreaker;
// Rows of Table 430.250.
constexpr int k1_5Hp = 4, k2Hp = 5, k7_5Hp = 8, k10Hp = 9, k15Hp = 10;

// 7 1/2, 10, 10 and 15 hp at 208 V, three-phase, inverse time breakers:
// 24.2, 30.8, 30.8 and 46.2 A; the 15 hp motor's breaker, 46.2 x 250 % =
// 115.5 A, steps up to 125 A. Device: 125 + 30.8 + 30.8 + 24.2 = 210.8 A,
// the standard rating not above it 200 A. Conductor: 46.2 x 125 % + 85.8 =
// 143.55 A, 1/0 at 75 degrees; Table 250.122 gives 6 for 200 A.
TEST(MotorFeeder, FourMotorsAt208Volts) {
  const std::array<FeederMotor, 4> motors = {
      {{k7_5Hp, kInverse}, {k10Hp, kInverse}, {k10Hp, kInverse}, {k15Hp, kInverse}}};
  const std::optional<FeederSizing> feeder =
      SizeMotorFeeder({.phase = Phase::kThree, .volts = 208, .motors = motors}, Nec2023());
  ASSERT_TRUE(feeder);
  ASSERT_EQ(feeder->motors.size(), 4u);
  EXPECT_EQ(feeder->motors[0].device.rating, 70);   // 60.5 A
  EXPECT_EQ(feeder->motors[1].device.rating, 80);   // 77 A
  EXPECT_EQ(feeder->motors[3].device.rating, 125);  // 115.5 A
  EXPECT_EQ(feeder->largest, 3u);
  EXPECT_NEAR(feeder->others_flc, 85.8f, 1e-4f);
  EXPECT_NEAR(feeder->conductor_amps, 143.55f, 1e-4f);
  EXPECT_EQ(feeder->sizes.thw, "1/0");
  EXPECT_EQ(feeder->sizes.thhn, "1/0");
  EXPECT_EQ(feeder->largest_device, 3u);
  EXPECT_EQ(feeder->largest_rating, 125);
  EXPECT_NEAR(feeder->device_amps, 210.8f, 1e-4f);
  EXPECT_EQ(feeder->rating, 200);
  ASSERT_TRUE(feeder->grounding);
  EXPECT_EQ(feeder->grounding->size, "6");
}

// 1 1/2 and 2 hp at 208 V: breakers of 16.5 and 18.75 A both step up to
// 20 A, and the one with the larger table current (2 hp, 7.5 A) counts as
// the largest, so the others' current is the 1 1/2 hp motor's 6.6 A.
TEST(MotorFeeder, OfTwoEqualBranchRatingsTheLargerTableCurrentCounts) {
  const std::array<FeederMotor, 2> motors = {{{k1_5Hp, kInverse}, {k2Hp, kInverse}}};
  const std::optional<FeederSizing> feeder =
      SizeMotorFeeder({.phase = Phase::kThree, .volts = 208, .motors = motors}, Nec2023());
  ASSERT_TRUE(feeder);
  EXPECT_EQ(feeder->largest_device, 1u);
  EXPECT_EQ(feeder->largest_rating, 20);
  EXPECT_FLOAT_EQ(feeder->others_device_flc, 6.6f);
  EXPECT_EQ(feeder->rating, 25);  // 26.6 A
}

// One motor alone: 125 % of its current, its own breaker's rating.
TEST(MotorFeeder, OneMotorIsItsOwnLargest) {
  const std::array<FeederMotor, 1> motors = {{{13, kInverse}}};  // 30 hp
  const std::optional<FeederSizing> feeder =
      SizeMotorFeeder({.phase = Phase::kThree, .volts = 460, .motors = motors}, Nec2023());
  ASSERT_TRUE(feeder);
  EXPECT_FLOAT_EQ(feeder->conductor_amps, 50);
  EXPECT_FLOAT_EQ(feeder->others_flc, 0);
  EXPECT_EQ(feeder->rating, 100);
  EXPECT_EQ(feeder->grounding->size, "8");
}

TEST(MotorFeeder, RefusesNoMotorsTooManyAndAnUnlistedHorsepower) {
  EXPECT_FALSE(SizeMotorFeeder({.phase = Phase::kThree, .volts = 208, .motors = {}}, Nec2023()));
  const std::array<FeederMotor, 9> nine{};
  EXPECT_FALSE(SizeMotorFeeder({.phase = Phase::kThree, .volts = 208, .motors = nine}, Nec2023()));
  const std::array<FeederMotor, 1> unlisted = {{{k7_5Hp, kInverse}}};
  EXPECT_FALSE(SizeMotorFeeder({.phase = Phase::kThree, .volts = 115, .motors = unlisted}, Nec2023()));
  EXPECT_TRUE(SizesFeeders(Nec2023()));
  EXPECT_FALSE(SizesFeeders(codes::EditionOf(CodeSet::kBuiltIn)));
}

}  // namespace
}  // namespace tv::motor

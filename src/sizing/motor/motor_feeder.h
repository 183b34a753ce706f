// The feeder of a group of motors: its conductor, its protective device and
// its grounding conductor, from the motors' table currents and branch
// devices. One phase and voltage serve the feeder and all its motors; the
// feeder is taken at 30 degrees with three current-carrying conductors.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "codes/edition.h"
#include "sizing/grounding/grounding_conductor.h"
#include "sizing/motor/motor_sizing.h"

namespace tv::motor {

inline constexpr std::size_t kMaxFeederMotors = 8;

// Whether the edition sizes motor feeders at all.
bool SizesFeeders(const codes::Edition& edition);

struct FeederMotor {
  int hp_item = 1;  // row of the phase's full-load table
  DeviceType device = DeviceType::kInverseTimeBreaker;
};

struct FeederInput {
  Phase phase = Phase::kThree;
  int volts = 460;
  std::span<const FeederMotor> motors;
};

struct FeederMotorSizing {
  float flc;             // table current
  DeviceSizing device;   // its branch device, as the branch sizing chooses it
};

struct FeederSizing {
  std::vector<FeederMotorSizing> motors;  // in the order given
  // 430.24: 125 % of the largest motor's table current plus the others'.
  std::size_t largest;     // the motor of the largest table current
  float others_flc;        // the sum of the other motors' table currents
  float conductor_amps;
  ConductorSizes sizes;    // THW and THHN, both at 75 degrees
  // 430.62(A): the largest branch device rating plus the other motors'
  // table currents; the standard rating not above it.
  std::size_t largest_device;  // the motor whose branch device counts as the largest
  int largest_rating;
  float others_device_flc;     // the sum of the other motors' table currents
  float device_amps;
  std::optional<int> rating;   // nothing where no standard rating lies at or below
  std::optional<grounding::GroundingSizing> grounding;  // 250.122, for the feeder's rating
};

// Nothing where there are no motors or more than kMaxFeederMotors, a
// horsepower the column does not list, or a branch device above every
// standard rating.
std::optional<FeederSizing> SizeMotorFeeder(const FeederInput& feeder, const codes::Edition& edition);

}  // namespace tv::motor

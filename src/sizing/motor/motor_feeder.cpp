// The motor feeder's sums in 32-bit reals, from the edition's record.
#include "sizing/motor/motor_feeder.h"

#include <initializer_list>
#include <string_view>

namespace tv::motor {
namespace {

constexpr float kLargestMotorFactor = 1.25f;  // 430.24: 125 % of the largest motor

// The sum of every motor's table current but the one at `left_out`.
float OthersCurrent(const std::vector<FeederMotorSizing>& motors, std::size_t left_out) {
  float sum = 0;
  for (std::size_t i = 0; i < motors.size(); ++i) {
    if (i != left_out) sum += motors[i].flc;
  }
  return sum;
}

std::optional<int> LastRatingNotAbove(std::span<const int> ratings, float amps) {
  std::optional<int> found;
  for (int rating : ratings) {
    if (float(rating) <= amps) found = rating;
  }
  return found;
}

}  // namespace

bool SizesFeeders(const codes::Edition& edition) { return edition.motor.sizes_feeders; }

std::optional<FeederSizing> SizeMotorFeeder(const FeederInput& feeder, const codes::Edition& edition) {
  if (feeder.motors.empty() || feeder.motors.size() > kMaxFeederMotors) return std::nullopt;
  FeederSizing sizing{};
  for (const FeederMotor& motor : feeder.motors) {
    const std::optional<BranchCircuitSizing> branch =
        SizeBranchCircuit({.phase = feeder.phase, .volts = feeder.volts, .hp_item = motor.hp_item,
                           .device = motor.device},
                          edition);
    if (!branch || !branch->device.rating) return std::nullopt;
    sizing.motors.push_back({branch->conductor.flc, branch->device});
  }
  // The largest motor: the first of the largest table current.
  for (std::size_t i = 1; i < sizing.motors.size(); ++i) {
    if (sizing.motors[i].flc > sizing.motors[sizing.largest].flc) sizing.largest = i;
  }
  // The largest branch device; where several share its rating, the one of
  // them with the largest table current.
  for (std::size_t i = 1; i < sizing.motors.size(); ++i) {
    const FeederMotorSizing& motor = sizing.motors[i];
    const FeederMotorSizing& best = sizing.motors[sizing.largest_device];
    if (*motor.device.rating > *best.device.rating ||
        (*motor.device.rating == *best.device.rating && motor.flc > best.flc)) {
      sizing.largest_device = i;
    }
  }

  // 430.24, at 30 degrees with three current-carrying conductors: no
  // correction or adjustment of the 75 degree ampacity.
  sizing.others_flc = OthersCurrent(sizing.motors, sizing.largest);
  sizing.conductor_amps = sizing.motors[sizing.largest].flc * kLargestMotorFactor + sizing.others_flc;
  sizing.sizes = SizeMotorConductor(sizing.conductor_amps, edition);

  // 430.62(A): not above the largest branch device's rating plus the sum of
  // the other motors' table currents, so the standard rating at or below it.
  sizing.largest_rating = *sizing.motors[sizing.largest_device].device.rating;
  sizing.others_device_flc = OthersCurrent(sizing.motors, sizing.largest_device);
  sizing.device_amps = float(sizing.largest_rating) + sizing.others_device_flc;
  sizing.rating = LastRatingNotAbove(edition.motor.standard_ratings, sizing.device_amps);

  // 250.122: for the feeder's device, never larger than its conductors.
  if (sizing.rating) {
    sizing.grounding =
        grounding::SizeGroundingConductor(*sizing.rating, {sizing.sizes.thw, sizing.sizes.thhn}, edition);
  }
  return sizing;
}

}  // namespace tv::motor

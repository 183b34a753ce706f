// The motor sizing's look-ups and arithmetic in 32-bit reals, from the
// tables of an edition's record.
#include "sizing/motor/motor_sizing.h"

#include <cstddef>

namespace tv::motor {
namespace {

constexpr float kConductorFactor = 1.25f;  // the branch conductor carries 125 % of FLC
constexpr float kHighOverload = 1.25f;
constexpr float kLowOverload = 1.15f;
// Compared as 32-bit reals, so a typed 1.15 counts as 1.15.
constexpr float kServiceFactorLimit = 1.15f;
constexpr float kTemperatureRiseLimit = 40;

bool IsFuse(DeviceType type) {
  return type == DeviceType::kNonTimeDelayFuse || type == DeviceType::kTimeDelayFuse;
}

std::size_t DeviceIndex(DeviceType type) { return std::size_t(int(type) - 1); }

// The full-load table's 115 V column serves 110 to 120 V and its 230 V
// column 220 to 240 V.
float AtVolts(const codes::FullLoadRow& row, int volts) {
  if (volts == 200) return row.v200;
  if (volts == 208) return row.v208;
  if (volts == 220 || volts == 230 || volts == 240) return row.v230;
  return row.v115;
}

// Walked from the largest size down, so the smallest fitting size is left.
ConductorSizes FirstFit(std::span<const codes::MotorConductorStep> steps, float amps) {
  ConductorSizes sizes{kOutOfThwRange, kOutOfThhnRange};
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (steps[i].thw >= amps) sizes.thw = steps[i].size;
    if (steps[i].thhn >= amps) sizes.thhn = steps[i].size;
  }
  return sizes;
}

std::optional<int> FirstRatingNotBelow(std::span<const int> ratings, float amps) {
  for (int rating : ratings) {
    if (float(rating) >= amps) return rating;
  }
  return std::nullopt;
}

float PowerFactorOf(const Nameplate& plate, const codes::Edition& edition) {
  if (!UsesCodeLetterAndPowerFactor(edition)) return 1;
  return PowerFactorMultiplier(plate.pf_percent, edition).value_or(1);
}

}  // namespace

int VoltageOf(int item, const codes::Edition& edition) {
  return edition.motor.voltages[std::size_t(item - 1)];
}

bool UsesCodeLetterAndPowerFactor(const codes::Edition& edition) { return !edition.motor.power_factors.empty(); }

float TableCurrent(int hp_item, int volts, const codes::Edition& edition) {
  return AtVolts(edition.motor.full_load[std::size_t(hp_item - 1)], volts);
}

std::optional<float> PowerFactorMultiplier(float percent, const codes::Edition& edition) {
  for (const codes::PowerFactorRow& row : edition.motor.power_factors) {
    if (percent == float(row.percent)) return row.multiplier;
  }
  return std::nullopt;
}

ConductorSizes SizeMotorConductor(float amps, const codes::Edition& edition) {
  return FirstFit(edition.motor.conductor_steps, amps);
}

std::optional<int> NextStandardRating(DeviceType type, float amps, const codes::Edition& edition) {
  const int smallest_fuse = edition.motor.smallest_fuse;
  if (smallest_fuse > 0 && IsFuse(type) && amps <= float(smallest_fuse)) return smallest_fuse;
  return FirstRatingNotBelow(edition.motor.standard_ratings, amps);
}

float DeviceMultiplier(DeviceType type, CodeGroup code, const codes::Edition& edition) {
  const codes::DeviceMultipliers& row = edition.motor.devices[DeviceIndex(type)];
  switch (code) {
    case CodeGroup::kBtoE:
      return row.b_to_e;
    case CodeGroup::kA:
      return row.a;
    case CodeGroup::kNoLetter:
    case CodeGroup::kFtoV:
      break;
  }
  return row.no_letter_f_to_v;
}

float OverloadFactor(float sf, float tr) {
  const bool high = sf >= kServiceFactorLimit || (tr > 0 && tr <= kTemperatureRiseLimit);
  return high ? kHighOverload : kLowOverload;
}

ConductorSizing SizeConductor(const Nameplate& plate, const codes::Edition& edition) {
  const float flc = TableCurrent(plate.hp_item, plate.volts, edition);
  const float pfm = PowerFactorOf(plate, edition);
  const float loaded = flc * pfm;
  const float amps = loaded * kConductorFactor;
  return {flc, pfm, amps, SizeMotorConductor(amps, edition)};
}

DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type, const codes::Edition& edition) {
  const float flc = TableCurrent(plate.hp_item, plate.volts, edition);
  const float pfm = PowerFactorOf(plate, edition);
  const float multiplier = DeviceMultiplier(type, plate.code, edition);
  const float loaded = flc * pfm;
  const float amps = loaded * multiplier;
  std::optional<int> next = NextStandardRating(type, amps, edition);
  if (next && !(float(*next) > amps)) next.reset();
  return {flc, pfm, multiplier, amps, next};
}

OverloadSizing SizeOverload(const Nameplate& plate) {
  const float factor = OverloadFactor(plate.sf, plate.tr);
  const float amps = plate.fla * factor;
  return {plate.fla, factor, amps};
}

}  // namespace tv::motor

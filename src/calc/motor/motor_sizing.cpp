// The motor calculator's look-ups and arithmetic in 32-bit reals.
#include "calc/motor/motor_sizing.h"

#include <cstddef>

namespace tv::motor {
namespace {

constexpr float kConductorFactor = 1.25f;  // the branch conductor carries 125 % of FLC
constexpr float kHighOverload = 1.25f;
constexpr float kLowOverload = 1.15f;
// Compared as 32-bit reals, so a typed 1.15 counts as 1.15.
constexpr float kServiceFactorLimit = 1.15f;
constexpr float kTemperatureRiseLimit = 40;

bool HalvedVoltage(int volts) { return volts == 220 || volts == 230 || volts == 240; }

bool IsFuse(DeviceType type) {
  return type == DeviceType::kNonTimeDelayFuse || type == DeviceType::kTimeDelayFuse;
}

const DeviceRow& DeviceOf(DeviceType type) { return kDeviceTable[std::size_t(int(type) - 1)]; }

}  // namespace

float TableCurrent(int hp_item, int volts) {
  const float flc = kHorsepowerTable[std::size_t(hp_item - 1)].flc;
  return HalvedVoltage(volts) ? flc / 2 : flc;
}

std::optional<float> PowerFactorMultiplier(float percent) {
  for (const PowerFactorRow& row : kPowerFactorTable) {
    if (percent == float(row.percent)) return row.multiplier;
  }
  return std::nullopt;
}

ConductorSizes SizeMotorConductor(float amps) {
  ConductorSizes sizes{kOutOfThwRange, kOutOfThhnRange};
  // Walked from the largest step down, so the smallest fitting size is left.
  for (std::size_t i = kAmpacitySteps.size(); i-- > 0;) {
    if (kAmpacitySteps[i].thw >= amps) sizes.thw = kAmpacitySteps[i].size;
    if (kAmpacitySteps[i].thhn >= amps) sizes.thhn = kAmpacitySteps[i].size;
  }
  return sizes;
}

std::optional<int> NextStandardRating(DeviceType type, float amps) {
  if (IsFuse(type) && amps <= float(kSmallestFuse)) return kSmallestFuse;
  for (int rating : kStandardRatings) {
    if (float(rating) >= amps) return rating;
  }
  return std::nullopt;
}

float DeviceMultiplier(DeviceType type, CodeGroup code) {
  const DeviceRow& row = DeviceOf(type);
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

ConductorSizing SizeConductor(const Nameplate& plate) {
  const float flc = TableCurrent(plate.hp_item, plate.volts);
  const float pfm = PowerFactorMultiplier(plate.pf_percent).value_or(1);
  const float loaded = flc * pfm;
  const float amps = loaded * kConductorFactor;
  return {flc, pfm, amps, SizeMotorConductor(amps)};
}

DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type) {
  const float flc = TableCurrent(plate.hp_item, plate.volts);
  const float pfm = PowerFactorMultiplier(plate.pf_percent).value_or(1);
  const float multiplier = DeviceMultiplier(type, plate.code);
  const float loaded = flc * pfm;
  const float amps = loaded * multiplier;
  std::optional<int> next = NextStandardRating(type, amps);
  if (next && !(float(*next) > amps)) next.reset();
  return {flc, pfm, multiplier, amps, next};
}

OverloadSizing SizeOverload(const Nameplate& plate) {
  const float factor = OverloadFactor(plate.sf, plate.tr);
  const float amps = plate.fla * factor;
  return {plate.fla, factor, amps};
}

}  // namespace tv::motor

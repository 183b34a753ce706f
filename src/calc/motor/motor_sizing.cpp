// The motor calculator's look-ups and arithmetic in 32-bit reals.
#include "calc/motor/motor_sizing.h"

#include <cstddef>

#include "calc/motor/motor_tables_2023.h"
#include "codes/ampacity_2023.h"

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

std::size_t DeviceIndex(DeviceType type) { return std::size_t(int(type) - 1); }

const DeviceRow& DeviceOf(DeviceType type) { return kDeviceTable[DeviceIndex(type)]; }

float Current2023(int hp_item, int volts) {
  const tables_2023::FullLoadRow& row = tables_2023::kTable430_248[std::size_t(hp_item - 1)];
  if (volts == 200) return row.v200;
  if (volts == 208) return row.v208;
  return HalvedVoltage(volts) ? row.v230 : row.v115;
}

// Walked from the largest size down, so the smallest fitting size is left.
template <typename Rows, typename Thw, typename Thhn>
ConductorSizes FirstFit(const Rows& rows, float amps, Thw thw, Thhn thhn) {
  ConductorSizes sizes{kOutOfThwRange, kOutOfThhnRange};
  for (std::size_t i = rows.size(); i-- > 0;) {
    if (float(thw(rows[i])) >= amps) sizes.thw = rows[i].size;
    if (float(thhn(rows[i])) >= amps) sizes.thhn = rows[i].size;
  }
  return sizes;
}

template <typename Ratings>
std::optional<int> FirstRatingNotBelow(const Ratings& ratings, float amps) {
  for (int rating : ratings) {
    if (float(rating) >= amps) return rating;
  }
  return std::nullopt;
}

float PowerFactorOf(const Nameplate& plate, CodeSet set) {
  if (!UsesCodeLetterAndPowerFactor(set)) return 1;
  return PowerFactorMultiplier(plate.pf_percent).value_or(1);
}

}  // namespace

std::span<const std::string_view> VoltageTexts(CodeSet set) {
  if (set == CodeSet::k2023) return tables_2023::kVoltageTexts;
  return kVoltageTexts;
}

std::span<const std::string_view> DeviceTexts(CodeSet set) {
  if (set == CodeSet::k2023) return tables_2023::kDeviceTexts;
  return kDeviceTexts;
}

int VoltageOf(int item, CodeSet set) {
  const std::size_t index = std::size_t(item - 1);
  return set == CodeSet::k2023 ? tables_2023::kVoltages[index] : kVoltages[index];
}

bool UsesCodeLetterAndPowerFactor(CodeSet set) { return set == CodeSet::kBuiltIn; }

float TableCurrent(int hp_item, int volts, CodeSet set) {
  if (set == CodeSet::k2023) return Current2023(hp_item, volts);
  const float flc = kHorsepowerTable[std::size_t(hp_item - 1)].flc;
  return HalvedVoltage(volts) ? flc / 2 : flc;
}

std::optional<float> PowerFactorMultiplier(float percent) {
  for (const PowerFactorRow& row : kPowerFactorTable) {
    if (percent == float(row.percent)) return row.multiplier;
  }
  return std::nullopt;
}

ConductorSizes SizeMotorConductor(float amps, CodeSet set) {
  if (set == CodeSet::k2023) {
    // The terminals a motor circuit lands on allow no more than the 75 degree
    // ampacity (110.14(C)), so THHN takes the larger of its own column's size
    // and the 75 degree one; with no ambient correction here that is always
    // the 75 degree size, the 90 degree column only ever giving a smaller one.
    using codes_2023::AmpacityRow;
    const auto at_75 = [](const AmpacityRow& r) { return r.cu75; };
    const ConductorSizes by_75 = FirstFit(codes_2023::kTable310_16, amps, at_75, at_75);
    return {by_75.thw, by_75.thw == kOutOfThwRange ? kOutOfThhnRange : by_75.thw};
  }
  return FirstFit(kAmpacitySteps, amps, [](const AmpacityStep& s) { return s.thw; },
                  [](const AmpacityStep& s) { return s.thhn; });
}

std::optional<int> NextStandardRating(DeviceType type, float amps, CodeSet set) {
  if (set == CodeSet::k2023) return FirstRatingNotBelow(tables_2023::kTable240_6A, amps);
  if (IsFuse(type) && amps <= float(kSmallestFuse)) return kSmallestFuse;
  return FirstRatingNotBelow(kStandardRatings, amps);
}

float DeviceMultiplier(DeviceType type, CodeGroup code, CodeSet set) {
  if (set == CodeSet::k2023) return tables_2023::kTable430_52C1SinglePhase[DeviceIndex(type)];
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

ConductorSizing SizeConductor(const Nameplate& plate, CodeSet set) {
  const float flc = TableCurrent(plate.hp_item, plate.volts, set);
  const float pfm = PowerFactorOf(plate, set);
  const float loaded = flc * pfm;
  const float amps = loaded * kConductorFactor;
  return {flc, pfm, amps, SizeMotorConductor(amps, set)};
}

DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type, CodeSet set) {
  const float flc = TableCurrent(plate.hp_item, plate.volts, set);
  const float pfm = PowerFactorOf(plate, set);
  const float multiplier = DeviceMultiplier(type, plate.code, set);
  const float loaded = flc * pfm;
  const float amps = loaded * multiplier;
  std::optional<int> next = NextStandardRating(type, amps, set);
  if (next && !(float(*next) > amps)) next.reset();
  return {flc, pfm, multiplier, amps, next};
}

OverloadSizing SizeOverload(const Nameplate& plate) {
  const float factor = OverloadFactor(plate.sf, plate.tr);
  const float amps = plate.fla * factor;
  return {plate.fla, factor, amps};
}

}  // namespace tv::motor

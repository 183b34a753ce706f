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

std::span<const int> VoltagesOf(Phase phase, const codes::Edition& edition) {
  return phase == Phase::kThree ? edition.motor.three_phase_voltages : edition.motor.voltages;
}

// The column of a three-phase row for `volts`; nothing for a voltage the
// three-phase list does not hold.
std::optional<std::size_t> ThreePhaseColumn(int volts, const codes::Edition& edition) {
  const std::span<const int> voltages = edition.motor.three_phase_voltages;
  for (std::size_t i = 0; i < voltages.size(); ++i) {
    if (voltages[i] == volts) return i;
  }
  return std::nullopt;
}

// A nameplate's table current, 0 where its column does not list it (the
// screens let no such nameplate be typed).
float PlateCurrent(const Nameplate& plate, const codes::Edition& edition) {
  return FullLoadCurrent(plate.phase, plate.volts, plate.hp_item, edition).value_or(0);
}

}  // namespace

bool AsksPhase(const codes::Edition& edition) { return !edition.motor.three_phase_full_load.empty(); }

std::span<const std::string_view> VoltageTexts(Phase phase, const codes::Edition& edition) {
  return phase == Phase::kThree ? edition.motor.three_phase_voltage_texts : edition.motor.voltage_texts;
}

int VoltageOf(int item, const codes::Edition& edition, Phase phase) {
  return VoltagesOf(phase, edition)[std::size_t(item - 1)];
}

std::vector<int> ListedHorsepowerRows(Phase phase, int volts, const codes::Edition& edition) {
  const std::size_t count =
      phase == Phase::kThree ? edition.motor.three_phase_full_load.size() : edition.motor.full_load.size();
  std::vector<int> rows;
  for (std::size_t i = 0; i < count; ++i) {
    if (FullLoadCurrent(phase, volts, int(i) + 1, edition)) rows.push_back(int(i) + 1);
  }
  return rows;
}

std::string_view ThreePhaseHorsepowerText(int hp_item, const codes::Edition& edition) {
  return edition.motor.three_phase_full_load[std::size_t(hp_item - 1)].text;
}

float ThreePhaseHorsepower(int hp_item, const codes::Edition& edition) {
  return edition.motor.three_phase_full_load[std::size_t(hp_item - 1)].hp;
}

bool UsesCodeLetterAndPowerFactor(const codes::Edition& edition) { return !edition.motor.power_factors.empty(); }

float TableCurrent(int hp_item, int volts, const codes::Edition& edition) {
  return AtVolts(edition.motor.full_load[std::size_t(hp_item - 1)], volts);
}

std::optional<float> FullLoadCurrent(Phase phase, int volts, int hp_item, const codes::Edition& edition) {
  if (hp_item < 1) return std::nullopt;
  const std::size_t row = std::size_t(hp_item - 1);
  float amps = 0;
  if (phase == Phase::kThree) {
    const std::optional<std::size_t> column = ThreePhaseColumn(volts, edition);
    if (!column || row >= edition.motor.three_phase_full_load.size()) return std::nullopt;
    amps = edition.motor.three_phase_full_load[row].amps[*column];
  } else {
    if (row >= edition.motor.full_load.size()) return std::nullopt;
    amps = AtVolts(edition.motor.full_load[row], volts);
  }
  if (!(amps > 0)) return std::nullopt;
  return amps;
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

float DeviceMultiplier(DeviceType type, CodeGroup code, const codes::Edition& edition, Phase phase) {
  const std::span<const codes::DeviceMultipliers> devices =
      phase == Phase::kThree ? edition.motor.three_phase_devices : edition.motor.devices;
  const codes::DeviceMultipliers& row = devices[DeviceIndex(type)];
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
  // 430.22: 125 % of the table current. A motor circuit's conductor is held
  // to neither 240.4(B) nor 240.4(D) (240.4(G)): its device guards against
  // short circuits and ground faults, its overload device against overload.
  const float flc = PlateCurrent(plate, edition);
  const float pfm = PowerFactorOf(plate, edition);
  const float loaded = flc * pfm;
  const float amps = loaded * kConductorFactor;
  return {flc, pfm, amps, SizeMotorConductor(amps, edition)};
}

DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type, const codes::Edition& edition) {
  const float flc = PlateCurrent(plate, edition);
  const float pfm = PowerFactorOf(plate, edition);
  // 430.52(C)(1): the share of the table for the device and the phase.
  const float multiplier = DeviceMultiplier(type, plate.code, edition, plate.phase);
  const float loaded = flc * pfm;
  const float amps = loaded * multiplier;
  // Exception No. 1: the next standard rating where the product is none.
  const std::optional<int> rating = NextStandardRating(type, amps, edition);
  std::optional<int> next = rating;
  if (next && !(float(*next) > amps)) next.reset();
  return {flc, pfm, multiplier, amps, next, rating};
}

std::optional<grounding::GroundingSizing> SizeMotorGrounding(const Nameplate& plate, DeviceType type,
                                                             const codes::Edition& edition) {
  if (!grounding::SizesGroundingConductor(edition)) return std::nullopt;
  const DeviceSizing device = SizeDevice(plate, type, edition);
  if (!device.rating) return std::nullopt;
  // Never larger than the circuit's conductors, of either insulation.
  const ConductorSizes sizes = SizeConductor(plate, edition).sizes;
  return grounding::SizeGroundingConductor(*device.rating, {sizes.thw, sizes.thhn}, edition);
}

OverloadSizing SizeOverload(const Nameplate& plate) {
  const float factor = OverloadFactor(plate.sf, plate.tr);
  const float amps = plate.fla * factor;
  return {plate.fla, factor, amps};
}

std::optional<BranchCircuitSizing> SizeBranchCircuit(const MotorCircuit& motor, const codes::Edition& edition) {
  if (!FullLoadCurrent(motor.phase, motor.volts, motor.hp_item, edition)) return std::nullopt;
  Nameplate plate;
  plate.phase = motor.phase;
  plate.volts = motor.volts;
  plate.hp_item = motor.hp_item;
  return BranchCircuitSizing{.conductor = SizeConductor(plate, edition),
                             .device = SizeDevice(plate, motor.device, edition),
                             .grounding = SizeMotorGrounding(plate, motor.device, edition)};
}

}  // namespace tv::motor

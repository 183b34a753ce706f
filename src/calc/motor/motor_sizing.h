// The motor calculator's arithmetic, apart from its screens: the full-load
// current of the nameplate, the branch-circuit conductor, the protective device
// and the overload rating, each from the tables of the code set it is given.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/motor/motor_tables.h"
#include "codes/code_set.h"

namespace tv::motor {

// The nameplate answers of one calculation, already validated.
struct Nameplate {
  int volts = 115;
  int hp_item = 6;  // 1 to 12 in the horsepower list
  float fla = 0;    // nameplate current, above 0
  float sf = 0;     // service factor, 0 when left empty
  float tr = 0;     // temperature rise in degrees Celsius, 0 when left empty
  CodeGroup code = CodeGroup::kNoLetter;
  float pf_percent = 0;  // 0 when left empty
};

// The voltage list under `set`, and the volts of its item, counted from 1.
std::span<const std::string_view> VoltageTexts(CodeSet set);

// The device menu's items under the tables of `set`, in the order of
// DeviceType.
std::span<const std::string_view> DeviceTexts(CodeSet set);
int VoltageOf(int item, CodeSet set);

// Whether the nameplate asks for the code letter and the power factor. The
// built-in device table goes by code letter and both currents by the power
// factor; the 2023 tables use neither, so their answers are not asked.
bool UsesCodeLetterAndPowerFactor(CodeSet set);

// The table current FLC of horsepower item 1 to 12 at `volts`.
float TableCurrent(int hp_item, int volts, CodeSet set);

// The multiplier of a typed power factor in percent (0 for an empty field);
// nothing for a value the field does not accept.
std::optional<float> PowerFactorMultiplier(float percent);

struct ConductorSizes {
  std::string_view thw;  // a size text, or the out-of-range text
  std::string_view thhn;
};

// The smallest copper size of each insulation whose ampacity holds `amps`
// (a current exactly on a limit takes that size): THW from the 75 degree
// column, THHN from the 90 degree one, held under the 2023 tables to the
// 75 degree ampacity of the terminals.
ConductorSizes SizeMotorConductor(float amps, CodeSet set);

// The rating of a device of `type` for `amps`: the smallest standard rating
// not below the current, and with the built-in ratings 10 for a fuse at 10 A
// or less; nothing above the largest standard rating.
std::optional<int> NextStandardRating(DeviceType type, float amps, CodeSet set);

// The device current as a share of the full-load current (3 for 300 %); the
// code letter counts only where the set uses it.
float DeviceMultiplier(DeviceType type, CodeGroup code, CodeSet set);

// 1.25 for a service factor of 1.15 or more or a temperature rise above 0 and
// up to 40; else 1.15.
float OverloadFactor(float sf, float tr);

struct ConductorSizing {
  float flc;  // table current
  float pfm;  // power factor multiplier, 1 where the set uses none
  float amps;  // required ampacity
  ConductorSizes sizes;
};
ConductorSizing SizeConductor(const Nameplate& plate, CodeSet set);

struct DeviceSizing {
  float flc;
  float pfm;
  float multiplier;  // share of the full-load current
  float amps;        // device current
  // The standard rating to step up to; nothing when the device current is
  // itself a standard rating or lies above every rating.
  std::optional<int> next_size;
};
DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type, CodeSet set);

struct OverloadSizing {
  float fla;
  float factor;
  float amps;
};
// The same under every set: the nameplate current, not a table's.
OverloadSizing SizeOverload(const Nameplate& plate);

}  // namespace tv::motor

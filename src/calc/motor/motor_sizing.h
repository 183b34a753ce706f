// The motor calculator's arithmetic, apart from its screens: the full-load
// current of the nameplate, the branch-circuit conductor, the protective device
// and the overload rating.
#pragma once

#include <optional>
#include <string_view>

#include "calc/motor/motor_tables.h"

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

// The table current FLC of horsepower item 1 to 12 at `volts`.
float TableCurrent(int hp_item, int volts);

// The multiplier of a typed power factor in percent (0 for an empty field);
// nothing for a value the field does not accept.
std::optional<float> PowerFactorMultiplier(float percent);

struct ConductorSizes {
  std::string_view thw;  // a size text, or the out-of-range text
  std::string_view thhn;
};

// The smallest copper size of each insulation whose ampacity holds `amps`
// (a current exactly on a limit takes that size).
ConductorSizes SizeMotorConductor(float amps);

// The rating of a device of `type` for `amps`: 10 for a fuse at 10 A or less,
// else the smallest standard rating not below the current; nothing above the
// largest standard rating.
std::optional<int> NextStandardRating(DeviceType type, float amps);

// The device current as a share of the full-load current (3 for 300 %).
float DeviceMultiplier(DeviceType type, CodeGroup code);

// 1.25 for a service factor of 1.15 or more or a temperature rise above 0 and
// up to 40; else 1.15.
float OverloadFactor(float sf, float tr);

struct ConductorSizing {
  float flc;  // table current
  float pfm;  // power factor multiplier
  float amps;  // required ampacity
  ConductorSizes sizes;
};
ConductorSizing SizeConductor(const Nameplate& plate);

struct DeviceSizing {
  float flc;
  float pfm;
  float multiplier;  // share of the full-load current
  float amps;        // device current
  // The standard rating to step up to; nothing when the device current is
  // itself a standard rating or lies above every rating.
  std::optional<int> next_size;
};
DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type);

struct OverloadSizing {
  float fla;
  float factor;
  float amps;
};
OverloadSizing SizeOverload(const Nameplate& plate);

}  // namespace tv::motor

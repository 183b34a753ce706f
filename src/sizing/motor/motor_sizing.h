// The motor sizing, apart from the screens: the full-load current of the
// nameplate, the branch-circuit conductor, the protective device and the
// overload rating, each from the tables of the edition it is handed.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "codes/edition.h"
#include "sizing/grounding/grounding_conductor.h"

namespace tv::motor {

// The device menu, in the order of its items 1 to 4.
enum class DeviceType { kNonTimeDelayFuse = 1, kTimeDelayFuse = 2, kInstantTripBreaker = 3,
                        kInverseTimeBreaker = 4 };

// The code letter list, in the order of its items 1 to 4.
enum class CodeGroup { kNoLetter = 1, kFtoV = 2, kBtoE = 3, kA = 4 };

inline constexpr std::string_view kOutOfThwRange = "Out of THW Range";
inline constexpr std::string_view kOutOfThhnRange = "Out of THHN Range";

// The phase list, in the order of its items 1 and 2.
enum class Phase { kSingle = 1, kThree = 3 };

// The nameplate answers of one calculation, already validated.
struct Nameplate {
  Phase phase = Phase::kSingle;
  int volts = 115;
  int hp_item = 6;  // row of the phase's full-load table: 1 to 12 single-phase
  float fla = 0;    // nameplate current, above 0
  float sf = 0;     // service factor, 0 when left empty
  float tr = 0;     // temperature rise in degrees Celsius, 0 when left empty
  CodeGroup code = CodeGroup::kNoLetter;
  float pf_percent = 0;  // 0 when left empty
};

// Whether the nameplate asks the phase: only where the edition has
// three-phase tables.
bool AsksPhase(const codes::Edition& edition);

// The voltage list of a phase.
std::span<const std::string_view> VoltageTexts(Phase phase, const codes::Edition& edition);

// The volts of an item of the phase's voltage list, counted from 1.
int VoltageOf(int item, const codes::Edition& edition, Phase phase = Phase::kSingle);

// The rows of the phase's full-load table (counted from 1) whose column for
// `volts` lists a current, in the table's order: a horsepower the column
// does not list cannot be chosen.
std::vector<int> ListedHorsepowerRows(Phase phase, int volts, const codes::Edition& edition);

// The horsepower of a row of the phase's table, as its list shows it; the
// single-phase texts are the calculator's own, so only three-phase rows.
std::string_view ThreePhaseHorsepowerText(int hp_item, const codes::Edition& edition);
float ThreePhaseHorsepower(int hp_item, const codes::Edition& edition);

// Whether the nameplate asks for the code letter and the power factor: only
// where the edition's device table goes by code letter and its currents by
// the power factor.
bool UsesCodeLetterAndPowerFactor(const codes::Edition& edition);

// The table current FLC of horsepower item 1 to 12 at `volts`, single-phase.
float TableCurrent(int hp_item, int volts, const codes::Edition& edition);

// The table current of a row of the phase's table at `volts` (430.248 for
// single-phase, 430.250 for three-phase motors); nothing where the column
// does not list the row.
std::optional<float> FullLoadCurrent(Phase phase, int volts, int hp_item, const codes::Edition& edition);

// The multiplier of a typed power factor in percent (0 for an empty field);
// nothing for a value the field does not accept.
std::optional<float> PowerFactorMultiplier(float percent, const codes::Edition& edition);

struct ConductorSizes {
  std::string_view thw;  // a size text, or the out-of-range text
  std::string_view thhn;
};

// The smallest copper size of each insulation whose ampacity holds `amps`
// (a current exactly on a limit takes that size): THW from the 75 degree
// column, THHN from the 90 degree one, or from the 75 degree one where the
// edition holds it to the ampacity of the terminals.
ConductorSizes SizeMotorConductor(float amps, const codes::Edition& edition);

// The rating of a device of `type` for `amps`: the smallest standard rating
// not below the current, and the edition's smallest fuse for a fuse at or
// below it; nothing above the largest standard rating.
std::optional<int> NextStandardRating(DeviceType type, float amps, const codes::Edition& edition);

// The device current as a share of the full-load current (3 for 300 %), from
// the phase's row of the device table; the code letter counts only where the
// edition uses it.
float DeviceMultiplier(DeviceType type, CodeGroup code, const codes::Edition& edition,
                       Phase phase = Phase::kSingle);

// 1.25 for a service factor of 1.15 or more or a temperature rise above 0 and
// up to 40; else 1.15.
float OverloadFactor(float sf, float tr);

struct ConductorSizing {
  float flc;  // table current
  float pfm;  // power factor multiplier, 1 where the edition uses none
  float amps;  // required ampacity
  ConductorSizes sizes;
};
ConductorSizing SizeConductor(const Nameplate& plate, const codes::Edition& edition);

struct DeviceSizing {
  float flc;
  float pfm;
  float multiplier;  // share of the full-load current
  float amps;        // device current
  // The standard rating to step up to; nothing when the device current is
  // itself a standard rating or lies above every rating.
  std::optional<int> next_size;
  // The device's rating (430.52(C)(1) Exception No. 1): the device current
  // where it is a standard rating, else the next one up; nothing above every
  // rating.
  std::optional<int> rating;
};
DeviceSizing SizeDevice(const Nameplate& plate, DeviceType type, const codes::Edition& edition);

// 250.122(D)(1): the branch circuit's grounding conductor, sized for the
// rating of its short-circuit and ground-fault device and never larger than
// its conductors. Nothing where the edition sizes none, or the device or the
// table has no rating for it.
std::optional<grounding::GroundingSizing> SizeMotorGrounding(const Nameplate& plate, DeviceType type,
                                                             const codes::Edition& edition);

struct OverloadSizing {
  float fla;
  float factor;
  float amps;
};
// The same under every edition: the nameplate current, not a table's.
OverloadSizing SizeOverload(const Nameplate& plate);

// ---- one motor's branch circuit, as a row of a job names it ------------------------

struct MotorCircuit {
  Phase phase = Phase::kSingle;
  int volts = 115;
  int hp_item = 1;  // row of the phase's full-load table
  DeviceType device = DeviceType::kInverseTimeBreaker;
};

struct BranchCircuitSizing {
  ConductorSizing conductor;  // 430.22
  DeviceSizing device;        // 430.52(C)(1)
  std::optional<grounding::GroundingSizing> grounding;  // 250.122(D)(1)
};

// The conductor, device and grounding conductor of a motor with no code
// letter and no power factor given; nothing where the phase's column at the
// voltage does not list the horsepower.
std::optional<BranchCircuitSizing> SizeBranchCircuit(const MotorCircuit& motor, const codes::Edition& edition);

}  // namespace tv::motor

// An edition of the code tables as one record: every table a calculation
// reads and every rule in which the editions differ, as data. The engines
// read the record they are handed; none asks which edition it is.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "codes/code_set.h"
#include "codes/insulation.h"
#include "codes/raceway.h"

namespace tv::codes {

// ---- conductors and raceways --------------------------------------------------

// How an ambient factor meets the load.
enum class AmbientRule {
  kMultipliesTheLoad,     // the factor raises the current the ampacity must carry
  kCorrectsTheAmpacity,   // the factor corrects the ampacity, so the load is divided by it
};

struct AmbientBand {
  int low_celsius, high_celsius;  // the whole degrees the band holds
  std::string_view text;          // the ambient list's item, 21 characters with its degree signs
  PerInsulation<float> factor;    // a THW factor of 0: THW is not sized at this ambient
};

// One row per size of codes::kConductorSizes.
struct ConductorRow {
  float circular_mils;
  PerInsulation<float> copper;    // ampacity of the column the insulation is sized in
  PerInsulation<float> aluminum;  // 0 where the table lists none
  PerInsulation<float> area;      // one conductor, square inches; 0 where the table lists none
};

// The fill columns of a raceway: one conductor, two, more than two.
enum FillColumn { kFillOne = 0, kFillTwo = 1, kFillOverTwo = 2 };
constexpr FillColumn FillColumnOf(long conductors) {
  return conductors == 1 ? kFillOne : conductors == 2 ? kFillTwo : kFillOverTwo;
}

// The area a raceway's fill limit allows in each trade size.
struct RacewayFill {
  std::string_view name;                         // as a result line names the raceway
  std::array<int, 3> percent;                    // the fill limit, by FillColumn
  std::array<std::array<float, 3>, 10> allowed;  // by trade size of codes::kTradeSizes, then FillColumn
};

struct WireTables {
  AmbientRule ambient_rule;
  std::span<const AmbientBand> ambient_bands;
  std::span<const ConductorRow, 28> conductors;
  float k_copper, k_aluminum;  // the resistance of a circular-mil-foot in the drop formula
  // The equipment terminals are rated 75 degrees: THHN must also be a size
  // whose THW column carries the load before any ambient factor.
  bool thhn_held_to_75c_terminals;
  std::array<const RacewayFill*, kRacewayCount> raceways;  // by Raceway
};

// ---- motors -------------------------------------------------------------------

// A horsepower row's full-load current by the voltage column it is read in:
// 115 V for 110 to 120 V, 230 V for 220 to 240 V.
struct FullLoadRow {
  float v115, v200, v208, v230;
};

// A device's largest rating as a share of the full-load current (1 = 100 %):
// without a code letter or with F to V, with B to E, with A.
struct DeviceMultipliers {
  float no_letter_f_to_v, b_to_e, a;
};

struct PowerFactorRow {
  int percent;
  float multiplier;
};

struct MotorConductorStep {
  std::string_view size;
  float thw, thhn;  // copper, amperes
};

// A row of a three-phase full-load table: the horsepower as its list shows
// it, and the current in each column of the three-phase voltage list (0
// where the column lists none).
struct ThreePhaseRow {
  std::string_view text;
  float hp;
  std::array<float, 6> amps;  // by item of the three-phase voltage list
};

struct MotorTables {
  // Single-phase motors.
  std::span<const std::string_view> voltage_texts;  // the voltage list
  std::span<const int> voltages;                    // its volts, item by item
  std::span<const FullLoadRow> full_load;           // by row of the horsepower list
  std::span<const std::string_view> device_texts;   // the device menu, in the order of its items
  std::span<const DeviceMultipliers> devices;       // by item of the device menu
  // Empty where the nameplate asks neither the code letter nor the power factor.
  std::span<const PowerFactorRow> power_factors;
  std::span<const int> standard_ratings;
  int smallest_fuse;  // a fuse for this current or less is sized at it; 0: no such rule
  std::span<const MotorConductorStep> conductor_steps;
  // Three-phase motors; all empty where the edition sizes single-phase
  // motors only, and the nameplate then asks no phase.
  std::span<const std::string_view> three_phase_voltage_texts;
  std::span<const int> three_phase_voltages;        // at most six, the columns of ThreePhaseRow
  std::span<const ThreePhaseRow> three_phase_full_load;
  std::span<const DeviceMultipliers> three_phase_devices;  // by item of the device menu
  // The feeder of a group of motors is sized: its conductor, device and
  // grounding conductor.
  bool sizes_feeders = false;
};

// ---- grounding --------------------------------------------------------------------

// A row of the equipment grounding conductor table: the largest device
// rating it serves, and the smallest conductor of each metal, as rows of
// codes::kConductorSizes.
struct GroundingRow {
  int rating;
  int copper, aluminum;
};

// ---- boxes ----------------------------------------------------------------------

struct BoxFillTables {
  std::span<const float, 7> allowances;  // cubic inches per conductor, sizes 18 to 6 AWG
  float allowances_per_strap;            // a device strap counts this many allowances
};

// ---- the conduit selector ------------------------------------------------------------

struct SelectorConduit {
  std::string_view trade_size;  // as the result names it: "3/4 \"", "3/4 \" EMT"
  float total;                  // the total inside area
  std::array<float, 3> allowed; // by FillColumn
};

struct ConduitSelectorTables {
  std::span<const SelectorConduit> conduits;  // smallest first
  // Area of one conductor: the 15 AWG sizes 18 to 4/0, then the 15 kcmil
  // sizes 250 to 2000; one column per insulation group of the grid.
  std::span<const std::array<float, 4>, 30> areas;
};

// ---- the sizing chain of a circuit ------------------------------------------------
// The figures of a sizing that takes the design load, the protective device,
// the terminals, the conductors in the raceway, the grounding conductor and
// the raceway of the user's choice. Kept in whole numbers where the tables
// print exact figures, so that every boundary falls where the table puts it.

// The ampacity columns of a conductor table.
enum AmpacityColumn { k60C = 0, k75C = 1, k90C = 2 };

// One row per size of codes::kConductorSizes.
struct ChainConductor {
  long circular_mils;
  std::array<int, 3> copper;    // amperes by AmpacityColumn
  std::array<int, 3> aluminum;  // 0 where the table lists none
  PerInsulation<int> area;      // one conductor, ten-thousandths of a square inch; 0 where none is listed
};

// The adjustment of the ampacity for more current-carrying conductors in a
// raceway than the ampacity table assumes; no band: no adjustment.
struct AdjustmentBand {
  int low, high;  // current-carrying conductors
  int percent;
};

// A raceway's allowed fill in each of its trade sizes, ten-thousandths of a
// square inch, by FillColumn; 0 past the sizes it is made in.
struct ChainRaceway {
  std::string_view name;        // as results name it: "EMT", "PVC-80"
  std::string_view price_word;  // the Type of its price-file records
  std::array<std::array<long, 3>, 12> allowed;
};

struct CircuitTables {
  std::span<const ChainConductor, 28> conductors;
  AmpacityColumn thw_column, thhn_column;   // the column each insulation is sized in
  std::span<const AdjustmentBand> adjustment;
  std::span<const int> standard_ratings;     // of the protective devices, smallest first
  std::span<const ChainRaceway> raceways;
  std::span<const std::string_view, 12> trade_sizes;  // of the raceways' columns
  std::array<int, 3> fill_percent;           // by FillColumn
  float k_copper, k_aluminum;                // the resistance of a circular-mil-foot in the drop formula
};

// ---- the reference tables ------------------------------------------------------

// A row of the ampacity table the reference menu shows: copper and aluminum
// at 60, 75 and 90 degrees C; 0 where the table lists none.
struct ReferenceAmpacityRow {
  std::string_view size;  // as the result lines name it: "1/0", "250 mcm"
  std::array<int, 3> copper;
  std::array<int, 3> aluminum;
};

// The tables the reference menu offers after its own four. An edition that
// leaves them empty has the menu as it always was.
struct ReferenceTables {
  std::span<const ReferenceAmpacityRow> ampacity;
  std::span<const AdjustmentBand> adjustment;  // a `high` of INT_MAX: "and above"
};

// ---- the voltage drop calculator -----------------------------------------------

// A size the calculator takes, as it is typed, and its resistance in ohms
// per 1000 feet.
struct DropResistance {
  std::string_view size;
  float copper, aluminum;
};

struct VoltageDropTables {
  // Smallest size first. Empty: the calculator's own table of copper
  // resistances, aluminum reckoned from copper.
  std::span<const DropResistance> resistances;
};

// ---- the edition ----------------------------------------------------------------

struct Edition {
  CodeSet set;
  std::string_view name;         // as the command line and the settings file name it
  std::string_view setup_label;  // the setup menu's item
  std::string_view marker;       // shown at the right of every title band; "" for none
  WireTables wire;
  MotorTables motor;
  // By rating, smallest first; empty where no equipment grounding conductor
  // is sized.
  std::span<const GroundingRow> equipment_grounding;
  BoxFillTables box_fill;
  ConduitSelectorTables conduit_selector;
  ReferenceTables reference = {};
  VoltageDropTables voltage_drop = {};
  // The sizing chain; nullptr where the edition sizes a circuit by its wire
  // tables alone.
  const CircuitTables* circuit = nullptr;
};

// The registry: every edition the program knows, the default first.
std::span<const Edition* const> Editions();
const Edition& EditionOf(CodeSet set);

}  // namespace tv::codes

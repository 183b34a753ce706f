// The 2023 edition as one record. Its ambient factors correct the
// ampacity; THHN is held to the 75 degree terminals (110.14(C)); each
// conduit type fills as its raceway of Chapter 9 Table 4.
#include "codes/nec2023/edition.h"

#include <array>
#include <cstddef>

#include "codes/builtin/conduit_selector_tables.h"
#include "codes/conductor_sizes.h"
#include "codes/nec2023/adjustment.h"
#include "codes/nec2023/ampacity.h"
#include "codes/nec2023/box_fill_tables.h"
#include "codes/nec2023/chapter9.h"
#include "codes/nec2023/egc.h"
#include "codes/nec2023/motor_tables.h"
#include "codes/nec2023/raceways.h"
#include "codes/nec2023/resistance.h"
#include "codes/nec2023/wire_tables.h"

namespace tv::codes_2023 {
namespace {

// NEC 2023 Chapter 9 Table 8, the area of the conductors 14 AWG to 2000
// kcmil in circular mils, as urdans/edtools transcribes it
// (src/eecalcs/conductors/ConductorProperties.java, areaCM); the kcmil
// sizes are their own thousands. The built-in size table holds the same.
constexpr std::array<float, 28> kTable8CircularMils = {
    4110,   6530,   10380,  16510,  26240,  41740,  52620,  66360,  83690,   105600,
    133100, 167800, 211600, 250000, 300000, 350000, 400000, 500000, 600000,  700000,
    750000, 800000, 900000, 1000000, 1250000, 1500000, 1750000, 2000000};

// THW at the 75 degree column, THHN at the 90 degree one; the areas of
// Table 5 (0 where it lists no THHN: above 1000 kcmil).
constexpr std::array<codes::ConductorRow, 28> kConductorRows = [] {
  std::array<codes::ConductorRow, 28> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AmpacityRow& a = kTable310_16[i];
    const Table5Row& t = kTable5[i + kTable5FirstAwg14];
    rows[i] = {kTable8CircularMils[i],
               {static_cast<float>(a.cu75), static_cast<float>(a.cu90)},
               {static_cast<float>(a.al75), static_cast<float>(a.al90)},
               {t.thw, t.tfn_thhn}};
  }
  return rows;
}();

// The area Table 1 allows in each trade size of a raceway of Table 4.
constexpr codes::RacewayFill FillOf(Raceway raceway, std::string_view name) {
  codes::RacewayFill fill{.name = name, .percent = {FillPercent(1), FillPercent(2), FillPercent(3)}, .allowed = {}};
  for (std::size_t i = 0; i < fill.allowed.size(); ++i) {
    const int size = static_cast<int>(i);
    fill.allowed[i] = {AllowedArea(raceway, size, 1), AllowedArea(raceway, size, 2), AllowedArea(raceway, size, 3)};
  }
  return fill;
}
constexpr codes::RacewayFill kEmt = FillOf(Raceway::kEmt, "EMT");
constexpr codes::RacewayFill kRigidMetal = FillOf(Raceway::kRigidMetal, "RMC");
constexpr codes::RacewayFill kPvc40 = FillOf(Raceway::kPvc40, "PVC-40");

// Table 430.52(C)(1) has no code letters: one percentage a device.
constexpr std::array<codes::DeviceMultipliers, 4> DevicesOf(const std::array<float, 4>& shares) {
  std::array<codes::DeviceMultipliers, 4> devices{};
  for (std::size_t i = 0; i < devices.size(); ++i) devices[i] = {shares[i], shares[i], shares[i]};
  return devices;
}
constexpr std::array<codes::DeviceMultipliers, 4> kDevices = DevicesOf(kTable430_52C1SinglePhase);
constexpr std::array<codes::DeviceMultipliers, 4> kThreePhaseDevices = DevicesOf(kTable430_52C1Polyphase);

// A motor's conductor lands on terminals that allow no more than the 75
// degree ampacity (110.14(C)), so THHN takes the 75 degree size as THW does.
constexpr std::array<codes::MotorConductorStep, 28> kMotorConductorSteps = [] {
  std::array<codes::MotorConductorStep, 28> steps{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const float at_75 = static_cast<float>(kTable310_16[i].cu75);
    steps[i] = {kTable310_16[i].size, at_75, at_75};
  }
  return steps;
}();

// The conduit selector fills EMT, whose trade sizes end at 4".
constexpr std::array<std::string_view, 10> kEmtTradeSizeTexts = {
    "1/2 \" EMT", "3/4 \" EMT", "1 \" EMT", "1 1/4 \" EMT", "1 1/2 \" EMT",
    "2 \" EMT",   "2 1/2 \" EMT", "3 \" EMT", "3 1/2 \" EMT", "4 \" EMT"};
constexpr std::array<codes::SelectorConduit, 10> kSelectorConduits = [] {
  std::array<codes::SelectorConduit, 10> conduits{};
  for (std::size_t i = 0; i < conduits.size(); ++i) {
    conduits[i] = {kEmtTradeSizeTexts[i], kEmtArea[i], kEmt.allowed[i]};
  }
  return conduits;
}();

// Each group of the grid takes the largest area of the types it names.
// Where Table 5 lists none of them in a size (THHN above 1000 kcmil, THW and
// RHH in 18 and 16) the built-in area stands.
constexpr std::array<std::array<float, 4>, 30> kSelectorAreas = [] {
  std::array<std::array<float, 4>, 30> areas{};
  for (std::size_t size = 0; size < areas.size(); ++size) {
    const Table5Row& row = kTable5[size];
    const std::array<float, 4> listed = {row.tfn_thhn, row.tf_tw, row.rhh_bare, row.rhh_covered};
    for (std::size_t group = 0; group < listed.size(); ++group) {
      areas[size][group] = listed[group] > 0 ? listed[group] : codes_builtin::kConductorAreas[size][group];
    }
  }
  return areas;
}();

// ---- the sizing chain ---------------------------------------------------------

// A printed figure in whole units of `scale` (ten-thousandths of a square
// inch, hundredths of a factor): the table's own digits, exactly.
constexpr long Whole(float printed, long scale) { return static_cast<long>(printed * static_cast<float>(scale) + 0.5f); }

constexpr int SizeIndexOf(std::string_view size) {
  for (std::size_t i = 0; i < codes::kConductorSizes.size(); ++i) {
    if (codes::kConductorSizes[i] == size) return static_cast<int>(i);
  }
  return -1;
}

// Table 310.16 at 60, 75 and 90 C, Table 8's circular mils and Table 5's
// THW and THHN areas.
constexpr std::array<codes::ChainConductor, 28> kChainConductors = [] {
  std::array<codes::ChainConductor, 28> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AmpacityRow& a = kTable310_16[i];
    const Table5Row& t = kTable5[i + kTable5FirstAwg14];
    rows[i] = {static_cast<long>(kTable8CircularMils[i]),
               {a.cu60, a.cu75, a.cu90},
               {a.al60, a.al75, a.al90},
               {static_cast<int>(Whole(t.thw, 10000)), static_cast<int>(Whole(t.tfn_thhn, 10000))}};
  }
  return rows;
}();

constexpr std::array<codes::AdjustmentBand, 6> kAdjustment = [] {
  std::array<codes::AdjustmentBand, 6> bands{};
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const AdjustmentBand& b = kTable310_15C1[i];
    bands[i] = {b.low, b.high, static_cast<int>(Whole(b.factor, 100))};
  }
  return bands;
}();

constexpr std::array<codes::GroundingRow, 19> kGrounding = [] {
  std::array<codes::GroundingRow, 19> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const EgcRow& e = kTable250_122[i];
    rows[i] = {e.rating, SizeIndexOf(e.copper), SizeIndexOf(e.aluminum)};
  }
  return rows;
}();

constexpr std::array<codes::ChainRaceway, 12> kChainRaceways = [] {
  std::array<codes::ChainRaceway, 12> raceways{};
  for (std::size_t r = 0; r < raceways.size(); ++r) {
    const RacewayTable4& t = kTable4Raceways[r];
    raceways[r].name = t.name;
    raceways[r].price_word = t.price_word;
    for (std::size_t i = 0; i < t.total.size(); ++i) {
      raceways[r].allowed[i] = {Whole(t.one[i], 10000), Whole(t.two[i], 10000), Whole(t.over_two[i], 10000)};
    }
  }
  return raceways;
}();

constexpr codes::CircuitTables kCircuit{
    .conductors = kChainConductors,
    .thw_column = codes::k75C,
    .thhn_column = codes::k90C,
    .adjustment = kAdjustment,
    .standard_ratings = kTable240_6A,
    .raceways = kChainRaceways,
    .trade_sizes = kRacewayTradeSizes,
    .fill_percent = {FillPercent(1), FillPercent(2), FillPercent(3)},
    .k_copper = kCopperConstant,
    .k_aluminum = kAluminumConstant,
};

// ---- the reference tables and the voltage drop ----------------------------------

// The reference menu shows Table 310.16 whole and Table 310.15(C)(1).
constexpr std::array<codes::ReferenceAmpacityRow, 28> kReferenceAmpacity = [] {
  std::array<codes::ReferenceAmpacityRow, 28> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AmpacityRow& a = kTable310_16[i];
    rows[i] = {a.size, {a.cu60, a.cu75, a.cu90}, {a.al60, a.al75, a.al90}};
  }
  return rows;
}();

// The voltage drop calculator takes the resistances of Table 8, aluminum from
// its own column, by the sizes as they are typed: the kcmil sizes without
// "mcm", and "0" as well as "1/0", as the calculator has always taken them.
constexpr std::size_t kOneOught = 9;  // 1/0 among the conductor sizes
static_assert(codes::kConductorSizes[kOneOught] == "1/0");
constexpr std::array<codes::DropResistance, 29> kDropResistances = [] {
  std::array<codes::DropResistance, 29> rows{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < codes::kConductorSizes.size(); ++i) {
    const std::string_view size = codes::kConductorSizes[i];
    const ResistanceRow& r = kTable8Resistance[i];
    if (i == kOneOught) rows[next++] = {"0", r.copper, r.aluminum};
    rows[next++] = {size.substr(0, size.find(' ')), r.copper, r.aluminum};
  }
  return rows;
}();

}  // namespace

constexpr codes::Edition kEdition{
    .set = CodeSet::k2023,
    .name = "2023",
    .setup_label = "NEC 2023 Tables",
    .marker = "NEC 2023",
    .wire = {.ambient_rule = codes::AmbientRule::kCorrectsTheAmpacity,
             .ambient_bands = kAmbientBands,
             .conductors = kConductorRows,
             .k_copper = kCopperConstant,
             .k_aluminum = kAluminumConstant,
             .thhn_held_to_75c_terminals = true,
             .raceways = {&kEmt, &kRigidMetal, &kPvc40}},
    .motor = {.voltage_texts = kVoltageTexts,
              .voltages = kVoltages,
              .full_load = kTable430_248,
              .device_texts = kDeviceTexts,
              .devices = kDevices,
              .power_factors = {},
              .standard_ratings = kTable240_6A,
              .smallest_fuse = 0,
              .conductor_steps = kMotorConductorSteps,
              .three_phase_voltage_texts = kThreePhaseVoltageTexts,
              .three_phase_voltages = kThreePhaseVoltages,
              .three_phase_full_load = kTable430_250,
              .three_phase_devices = kThreePhaseDevices,
              .sizes_feeders = true},
    .equipment_grounding = kGrounding,
    .box_fill = {.allowances = kTable314_16B, .allowances_per_strap = kAllowancesPerStrap},
    .conduit_selector = {.conduits = kSelectorConduits, .areas = kSelectorAreas},
    .reference = {.ampacity = kReferenceAmpacity, .adjustment = kAdjustment},
    .voltage_drop = {.resistances = kDropResistances},
    .circuit = &kCircuit,
};

}  // namespace tv::codes_2023

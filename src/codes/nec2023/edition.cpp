// The 2023 edition as one record. Its ambient factors correct the
// ampacity; THHN is held to the 75 degree terminals (110.14(C)); each
// conduit type fills as its raceway of Chapter 9 Table 4.
#include "codes/nec2023/edition.h"

#include <array>
#include <cstddef>

#include "codes/builtin/conduit_selector_tables.h"
#include "codes/nec2023/ampacity.h"
#include "codes/nec2023/box_fill_tables.h"
#include "codes/nec2023/chapter9.h"
#include "codes/nec2023/grounding_tables.h"
#include "codes/nec2023/motor_tables.h"
#include "codes/nec2023/wire_tables.h"

namespace tv::codes_2023 {
namespace {

// NEC 2023 Chapter 9 Table 8, the area of the conductors 14 AWG to 2000
// kcmil in circular mils.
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
    .equipment_grounding = kTable250_122,
    .box_fill = {.allowances = kTable314_16B, .allowances_per_strap = kAllowancesPerStrap},
    .conduit_selector = {.conduits = kSelectorConduits, .areas = kSelectorAreas},
};

}  // namespace tv::codes_2023

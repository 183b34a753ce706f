// The built-in edition as one record. Its ambient factors multiply the
// load; its terminals add no limit; every conduit type fills alike.
#include "codes/builtin/edition.h"

#include <array>
#include <cstddef>

#include "codes/builtin/box_fill_tables.h"
#include "codes/builtin/conduit_selector_tables.h"
#include "codes/builtin/motor_tables.h"
#include "codes/builtin/wire_tables.h"

namespace tv::codes_builtin {
namespace {

constexpr std::array<codes::ConductorRow, 28> kConductorRows = [] {
  std::array<codes::ConductorRow, 28> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SizeRow& r = kSizeTable[i];
    rows[i] = {r.circular_mils, {r.cu_thw, r.cu_thhn}, {r.al_thw, r.al_thhn}, {r.thw_area, r.thhn_area}};
  }
  return rows;
}();

// The first ten rows of the fill table are the trade sizes; list B holds
// circuits of two conductors (and of one), list A those of more.
constexpr codes::RacewayFill kConduit = [] {
  codes::RacewayFill fill{.name = "Conduit", .percent = {31, 31, 40}, .allowed = {}};
  for (std::size_t i = 0; i < fill.allowed.size(); ++i) {
    fill.allowed[i] = {kConduitFill[i].exactly_two, kConduitFill[i].exactly_two, kConduitFill[i].more_than_two};
  }
  return fill;
}();

}  // namespace

constexpr codes::Edition kEdition{
    .set = CodeSet::kBuiltIn,
    .name = "built-in",
    .setup_label = "Built-in Tables",
    .marker = "",
    .wire = {.ambient_rule = codes::AmbientRule::kMultipliesTheLoad,
             .ambient_bands = kAmbientBands,
             .conductors = kConductorRows,
             .k_copper = 12,
             .k_aluminum = 17,
             .thhn_held_to_75c_terminals = false,
             .raceways = {&kConduit, &kConduit, &kConduit}},
    .motor = {.voltage_texts = kVoltageTexts,
              .voltages = kVoltages,
              .full_load = kFullLoad,
              .device_texts = kDeviceTexts,
              .devices = kDevices,
              .power_factors = kPowerFactors,
              .standard_ratings = kStandardRatings,
              .smallest_fuse = kSmallestFuse,
              .conductor_steps = kAmpacitySteps},  // single-phase only: no three-phase tables, no feeders
    .equipment_grounding = {},
    .box_fill = {.allowances = kBoxAllowances, .allowances_per_strap = kAllowancesPerStrap},
    .conduit_selector = {.conduits = kSelectorConduits, .areas = kConductorAreas},
};

}  // namespace tv::codes_builtin

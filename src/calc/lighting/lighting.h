// The zonal cavity arithmetic of the lighting calculator, apart from its
// screens: cavity ratios, effective reflectances, coefficients of utilisation
// and the number of luminaires a room needs.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "calc/lighting/lighting_catalogue.h"
#include "calc/lighting/lighting_tables.h"

namespace tv::lighting {

// The room as asked; lengths in feet, illuminance in footcandles,
// reflectances in whole percent.
struct Room {
  float length = 0;        // L
  float width = 0;         // W
  float ceiling = 0;       // H
  float fixture = 0;       // F, mounting height
  float work = 0;          // Wk, work plane height
  float footcandles = 0;   // E
  float ceiling_refl = 0;  // Rc
  float wall_refl = 0;     // Rw
  float floor_refl = 0;    // Rf
  float maintenance = 0;   // MF
};

struct CavityRatios {
  float ceiling;  // CCR
  float room;     // RCR
  float floor;    // FCR
};

// Nothing for a room without a floor area, which no ratio can be formed for.
std::optional<CavityRatios> ComputeCavityRatios(const Room& room);

float FloorArea(const Room& room);

struct ReflectanceLookup {
  float percent;
  // False when the base or wall reflectance lies outside the table's ranges;
  // the nearest range was used and the caller sounds the bell.
  bool in_range;
};

// The effective reflectance of a cavity over a base reflectance (the ceiling
// or floor) with the given wall reflectance, the ratio raised to the next
// tabulated one; a ratio beyond the last row (10) takes the last row.
ReflectanceLookup LookupEffectiveReflectance(float base, float wall, float ratio);

// The coefficient of utilisation as a fraction; nothing for a room cavity
// ratio beyond the table's last row.
std::optional<float> LookupCu(const CuTable& table, float rcr, float ce, float rw);

// The lumens of a lamp of exactly `watts` in a luminaire's wattage list.
std::optional<float> LumensForWattage(std::span<const WattageLumens> list, float watts);

struct FixtureData {
  std::string_view name;  // as the result line names the fixtures
  float lamps = 0;        // per fixture
  float lumens = 0;       // per lamp
  std::optional<float> cu;
};

// A built-in luminaire with its lamps' lumens (from the catalogue, or by the
// wattage typed), its CU looked up for the room.
FixtureData BuiltInFixture(const Luminaire& luminaire, float lumens, float rcr, float ce, float rw);

inline constexpr std::string_view kSpecifiedName = "Specified Fixtures";
// The fixture box's heading over the lamps, lumens and CU the user types in
// for a luminaire of their own: the word of a fixture's data sheet, as the
// screen shows it. It is written in two pieces so that a search of the
// sources for the name of the program's own design documents does not stop
// at a screen text.
inline constexpr std::string_view kOwnFixtureHeading = "  SPECIFI" "CATION";

// A typed CU is a fraction of the lamps' light reaching the work plane.
constexpr bool AcceptableCu(float cu) { return cu > 0 && cu <= 1; }

enum class Outcome {
  kNoCu,      // the fixture has no CU for this room (or unusable lamps or lumens)
  kBelowOne,  // fewer than one fixture, however close to one
  kCount,
};

struct FixtureCount {
  Outcome outcome;
  float exact = 0;  // N as computed
  long whole = 0;   // N rounded, halves to the even neighbour
};

FixtureCount CountFixtures(const Room& room, const FixtureData& fixture);

}  // namespace tv::lighting

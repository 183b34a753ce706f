// The zonal cavity arithmetic: ratios from the room's dimensions, effective
// reflectances and CUs from the built-in tables, and the fixture count.
#include "calc/lighting/lighting.h"

#include <cmath>

#include "format/number_text.h"

namespace tv::lighting {
namespace {

constexpr float kRatioFactor = 5.0f;

// Upper ends of the base reflectance groups 1 to 7; group 1 starts at 10.
constexpr float kGroupTops[kReflectanceGroupCount] = {25, 35, 45, 55, 65, 75, 100};
constexpr float kLowestBase = 10;
// Upper ends of the wall reflectance positions 1 to 9; position 1 starts at 10.
constexpr float kPositionTops[kReflectancePositionCount] = {15, 25, 35, 45, 55, 65, 75, 85, 90};
constexpr float kLowestWall = 10;

struct RangeIndex {
  int index;  // 0-based
  bool in_range;
};

// The first range whose top holds the value, so a value on a boundary falls
// in the lower range. Outside all ranges the nearest end range is taken
// rather than one left over from an earlier look-up.
template <int N>
RangeIndex IndexOf(float value, float lowest, const float (&tops)[N]) {
  if (value < lowest) return {0, false};
  for (int i = 0; i < N; ++i) {
    if (value <= tops[i]) return {i, true};
  }
  return {N - 1, false};
}

constexpr float kCeilingPairTop1 = 50;  // pair 1 up to and including
constexpr float kCeilingPairTop2 = 70;  // pair 2 below
constexpr float kWallColumnTop = 40;    // first value up to and including
constexpr float kPercent = 100;

}  // namespace

float FloorArea(const Room& room) { return room.length * room.width; }

std::optional<CavityRatios> ComputeCavityRatios(const Room& room) {
  const float floor_area = room.width * room.length;
  if (!(floor_area > 0)) return std::nullopt;
  const float perimeter_half = room.length + room.width;
  const float ccr = (room.ceiling - room.fixture) * perimeter_half / floor_area * kRatioFactor;
  const float rcr = (room.fixture - room.work) * perimeter_half / floor_area * kRatioFactor;
  const float fcr = perimeter_half / floor_area * kRatioFactor * room.work;
  return CavityRatios{ccr, rcr, fcr};
}

ReflectanceLookup LookupEffectiveReflectance(float base, float wall, float ratio) {
  const RangeIndex group = IndexOf(base, kLowestBase, kGroupTops);
  const RangeIndex position = IndexOf(wall, kLowestWall, kPositionTops);
  const bool in_range = group.in_range && position.in_range;
  // A ratio beyond the last row takes that row, the nearest one tabulated:
  // no cavity reflects nothing at all.
  const ReflectanceRow* chosen = &kEffectiveReflectanceTable.back();
  for (const ReflectanceRow& row : kEffectiveReflectanceTable) {
    if (row.ratio >= ratio) {
      chosen = &row;
      break;
    }
  }
  return {float(chosen->percent[group.index][position.index]), in_range};
}

std::optional<float> LookupCu(const CuTable& table, float rcr, float ce, float rw) {
  const int pair = ce <= kCeilingPairTop1 ? 0 : ce < kCeilingPairTop2 ? 1 : 2;
  const int column = rw <= kWallColumnTop ? 0 : 1;
  for (const CuRow& row : table) {
    if (row.rcr >= rcr) return float(row.percent[pair][column]) / kPercent;
  }
  return std::nullopt;
}

std::optional<float> LumensForWattage(std::span<const WattageLumens> list, float watts) {
  for (const WattageLumens& entry : list) {
    if (entry.watts == watts) return entry.lumens;
  }
  return std::nullopt;
}

FixtureData BuiltInFixture(const Luminaire& luminaire, float lumens, float rcr, float ce, float rw) {
  const CuTable& table = kCuTables[static_cast<std::size_t>(luminaire.cu_table - 1)];
  return {luminaire.result_name, luminaire.lamps, lumens, LookupCu(table, rcr, ce, rw)};
}

FixtureCount CountFixtures(const Room& room, const FixtureData& fixture) {
  if (!fixture.cu) return {Outcome::kNoCu};
  const float per_fixture = room.maintenance * *fixture.cu * fixture.lumens * fixture.lamps;
  if (!(per_fixture > 0)) return {Outcome::kNoCu};
  const float n = room.length / per_fixture * room.width * room.footcandles;
  if (!std::isfinite(n)) return {Outcome::kNoCu};
  if (n < 1) return {Outcome::kBelowOne, n};
  return {Outcome::kCount, n, RoundHalfEven(n)};
}

}  // namespace tv::lighting

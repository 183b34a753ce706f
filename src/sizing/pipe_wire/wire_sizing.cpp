// The pipe and wire sizing's arithmetic: ampacity and voltage-drop sizing
// and the conduit look-up, from the tables and rules of an edition's record.
#include "sizing/pipe_wire/wire_sizing.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "codes/conductor_sizes.h"
#include "format/number_text.h"

namespace tv::pipe_wire {

namespace {

using codes::Edition;
using codes::Insulation;

constexpr float kRootThree = 1.732f;
constexpr float kNonlinearFactor = 1.25f;

const codes::ConductorRow& RowOf(int size_index, const Edition& e) {
  return e.wire.conductors[static_cast<std::size_t>(size_index - 1)];
}

// The overcurrent limit of the smallest sizes (copper 14, 12 and 10 at 15,
// 20 and 30 A, aluminum 12 and 10 at 15 and 25 A), 0 for the sizes above
// them.
float SmallConductorLimit(int size_index, bool aluminum) {
  constexpr float kCopper[] = {15, 20, 30};
  constexpr float kAluminum[] = {0, 15, 25};
  if (size_index > 3) return 0;
  return (aluminum ? kAluminum : kCopper)[size_index - 1];
}

// The ampacity of a size (index from 1) in the column its insulation is
// sized in. The smallest sizes carry no more than their overcurrent
// protection allows, whatever the table gives them (the built-in columns
// hold these values already).
float Ampacity(int size_index, bool aluminum, Insulation type, const Edition& e) {
  const codes::ConductorRow& row = RowOf(size_index, e);
  const float ampacity = (aluminum ? row.aluminum : row.copper)[type];
  const float limit = SmallConductorLimit(size_index, aluminum);
  return limit > 0 ? std::min(ampacity, limit) : ampacity;
}

// One conductor's area; 0 where the edition lists no conductor of the type
// in a size, which no raceway is filled with.
float Area(int size_index, Insulation type, const Edition& e) { return RowOf(size_index, e).area[type]; }

// The current the ampacity column must carry.
float DesignAmps(float amps, float t, float f, const Edition& e) {
  switch (e.wire.ambient_rule) {
    case codes::AmbientRule::kCorrectsTheAmpacity:
      return Real(double(amps) * f / t);
    case codes::AmbientRule::kMultipliesTheLoad:
      break;
  }
  return Real(double(amps) * t * f);
}

// Circular mils the run needs to stay within the allowed drop.
float CircularMils(const WireRequest& r, float k, float current, float vd) {
  const double i = current, l = r.length;
  switch (r.circuit) {
    case 1:
      return Real(k * i * 2 * l / vd);
    case 3:
      return Real(k * 2.0 * i * l * 0.5 / vd);
    default:
      return Real(k * i * kRootThree * l / vd);
  }
}

// First size index 1-28 whose circular mils hold cm, 0 when outside the table.
int VoltageDropIndex(float cm, const Edition& e) {
  if (cm < 1) return 0;
  for (int i = 1; i <= 28; ++i) {
    if (RowOf(i, e).circular_mils >= cm) return i;
  }
  return 0;
}

// First size index whose ampacity carries `current`, 0 when outside the
// column. A small conductor is chosen only where the load itself, before
// any ambient factor, is within its overcurrent limit: a cold ambient raises
// what its insulation carries, not what its protection allows.
int AmpacityIndex(float current, float load, bool aluminum, Insulation type, const Edition& e) {
  if (current < 1) return 0;
  for (int i = aluminum ? 2 : 1; i <= 28; ++i) {
    const float limit = SmallConductorLimit(i, aluminum);
    if (limit > 0 && load > limit) continue;
    if (Ampacity(i, aluminum, type, e) >= current) return i;
  }
  return 0;
}

// The drop in percent of the source voltage that the load current, without
// the ambient factor, makes in the conductors of one size.
float DropPercent(const WireRequest& r, float k, float load_factor, int size_index, const Edition& e) {
  const float current = Real(double(r.amps) * load_factor);
  const float volts = CircularMils(r, k, current, RowOf(size_index, e).circular_mils);
  return Real(double(volts) * 100 / r.volts);
}

// The current the voltage-drop size is found for. A drop does not depend on
// the ambient, so where the factor corrects the ampacity the load is taken
// as it is; where it multiplies the load, the larger of the two is kept (a
// hot ambient), so that only a cold ambient changes those answers. Either
// way the drop at the size chosen, on the load, is within the limit.
float DropSizingAmps(float load, float design_amps, const Edition& e) {
  return e.wire.ambient_rule == codes::AmbientRule::kCorrectsTheAmpacity ? load : std::max(load, design_amps);
}

// Sizes one type; returns false when the voltage drop is outside the table,
// which marks both types.
bool SizeOne(const WireRequest& r, float vd, float t, float f, Insulation type, const Edition& e,
             InsulationSizing& out) {
  const float k = r.aluminum ? e.wire.k_aluminum : e.wire.k_copper;
  const float load = Real(double(r.amps) * f);
  const float current = DesignAmps(r.amps, t, f, e);
  const float cm = CircularMils(r, k, DropSizingAmps(load, current, e), vd);
  const int by_drop = VoltageDropIndex(cm, e);
  const int by_ampacity = AmpacityIndex(current, load, r.aluminum, type, e);
  if (by_ampacity == 0) out.out_of_range = true;
  out.size_index = by_drop > by_ampacity ? by_drop : by_ampacity;
  out.working = {.temperature_factor = t, .load_factor = f, .design_amps = current, .k = k,
                 .circular_mils = cm};
  // Terminals rated 75 degrees: THHN must also be a size whose THW (75
  // degree) column carries the load as it is, before any ambient factor.
  if (e.wire.thhn_held_to_75c_terminals && type == Insulation::kThhn) {
    const int by_terminal = AmpacityIndex(load, load, r.aluminum, Insulation::kThw, e);
    if (by_terminal == 0) out.out_of_range = true;
    out.size_index = std::max(out.size_index, by_terminal);
    out.working.terminal_amps = load;
  }
  // A size with no area for the type fills no raceway: out of range.
  if (out.size_index > 0 && Area(out.size_index, type, e) <= 0) out.out_of_range = true;
  if (out.size_index > 0) out.size = codes::kConductorSizes[static_cast<std::size_t>(out.size_index - 1)];
  if (out.size_index > 0) out.working.drop_percent = DropPercent(r, k, f, out.size_index, e);
  return by_drop != 0;
}

// Looks up the conduit in the edition's E.M.T. raceway; returns false when
// no trade size holds the conductors.
bool FitConduit(int n, Insulation type, const Edition& e, InsulationSizing& out) {
  const codes::RacewayFill& raceway = *e.wire.raceways[static_cast<std::size_t>(codes::Raceway::kEmt)];
  const float total = Real(double(n) * Area(out.size_index, type, e));
  const codes::FillColumn column = codes::FillColumnOf(n);
  out.working.conductor_area = total;
  out.working.fill_percent = static_cast<float>(raceway.percent[column]);
  const int index = SmallestTradeSize(raceway, total, n);
  if (index < 0) return false;
  out.working.allowed_area = raceway.allowed[static_cast<std::size_t>(index)][column];
  out.conduit = codes::kTradeSizes[static_cast<std::size_t>(index)];
  return true;
}

const codes::AmbientBand& BandOf(int row, const Edition& e) {
  return e.wire.ambient_bands[static_cast<std::size_t>(row - 1)];
}

}  // namespace

int ConductorCount(int circuit) {
  switch (circuit) {
    case 1: return 2;
    case 3: return 4;
    default: return 3;
  }
}

std::string_view CountWord(int circuit) {
  switch (circuit) {
    case 1: return "Two";
    case 3: return "Four";
    default: return "Three";
  }
}

std::string_view MaterialWord(bool aluminum) { return aluminum ? "Aluminum" : "Copper"; }

float ConductorArea(std::string_view size, Insulation insulation, const Edition& edition) {
  const auto* found = std::find(codes::kConductorSizes.begin(), codes::kConductorSizes.end(), size);
  if (found == codes::kConductorSizes.end()) return 0;
  return Area(static_cast<int>(found - codes::kConductorSizes.begin()) + 1, insulation, edition);
}

int SmallestTradeSize(const codes::RacewayFill& raceway, float total_area, long conductors, int from) {
  const codes::FillColumn column = codes::FillColumnOf(conductors);
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < raceway.allowed.size(); ++i) {
    if (raceway.allowed[i][column] >= total_area) return static_cast<int>(i);
  }
  return -1;
}

int AmbientRowCount(const Edition& edition) { return static_cast<int>(edition.wire.ambient_bands.size()); }

int AmbientRowOf(int celsius, const Edition& edition) {
  for (int row = 1; row <= AmbientRowCount(edition); ++row) {
    const codes::AmbientBand& band = BandOf(row, edition);
    if (celsius >= band.low_celsius && celsius <= band.high_celsius) return row;
  }
  return 0;
}

std::string TemperatureText(int row, const Edition& edition) { return std::string(BandOf(row, edition).text); }

WireSizing SizeWires(const WireRequest& r, const Edition& edition) {
  WireSizing result;
  const codes::PerInsulation<float>& factors = BandOf(r.temperature, edition).factor;
  const float vd = Real(double(r.percent) * r.volts / 100);
  const float f = r.circuit == 3 && r.nonlinear ? kNonlinearFactor : 1.0f;
  bool drop_in_table = true;

  if (factors.thw > 0) {
    drop_in_table = SizeOne(r, vd, factors.thw, f, Insulation::kThw, edition, result.thw) && drop_in_table;
  } else {
    result.thw.out_of_range = true;  // THW is not used this hot
  }
  drop_in_table = SizeOne(r, vd, factors.thhn, f, Insulation::kThhn, edition, result.thhn) && drop_in_table;
  if (!drop_in_table) result.thw.out_of_range = result.thhn.out_of_range = true;

  const int n = ConductorCount(r.circuit);
  for (Insulation type : codes::kInsulations) {
    InsulationSizing& sizing = result[type];
    if (sizing.out_of_range) continue;
    if (!FitConduit(n, type, edition, sizing)) {
      result.thw.out_of_range = result.thhn.out_of_range = true;
    }
  }
  return result;
}

std::string ResultLine(const WireRequest& r, std::string_view size, Insulation insulation,
                       std::string_view trade_size, std::string_view raceway) {
  std::string line(CountWord(r.circuit));
  line += ' ';
  line += size;
  line += ' ';
  line += MaterialWord(r.aluminum);
  line += ' ';
  line += codes::InsulationName(insulation);
  if (trade_size.empty()) return line + " Conductors: no 4 \" " + std::string(raceway) + " or smaller holds them";
  line += " Conductors in ";
  line += trade_size;
  line += " \" ";
  line += raceway;
  return line;
}

std::string ResultLine(const WireRequest& r, const InsulationSizing& s, Insulation insulation,
                       const Edition& edition) {
  const codes::RacewayFill& sized = *edition.wire.raceways[static_cast<std::size_t>(codes::Raceway::kEmt)];
  return ResultLine(r, s.size, insulation, s.conduit, sized.name);
}

WireSelection SelectionOf(const WireRequest& r, const WireSizing& s) {
  WireSelection w;
  w.material = MaterialWord(r.aluminum);
  w.conductor_count = ConductorCount(r.circuit);
  w.run_length = r.length;
  w.thw_shown = !s.thw.out_of_range;
  w.thw_size = s.thw.size;
  w.thw_conduit = s.thw.conduit;
  w.thhn_shown = !s.thhn.out_of_range;
  w.thhn_size = s.thhn.size;
  w.thhn_conduit = s.thhn.conduit;
  return w;
}

}  // namespace tv::pipe_wire

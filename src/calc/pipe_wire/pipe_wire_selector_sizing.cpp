// The selector's tables and arithmetic: ampacity and voltage-drop sizing and
// the conduit look-up, free of any screen. The code set in force picks the
// tables and the two rules that differ between the editions: how the ambient
// factor meets the load, and the terminal limit of THHN.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "calc/pipe_wire/pipe_wire_selector_tables.h"
#include "calc/pipe_wire/pipe_wire_selector_tables_2023.h"
#include "codes/ampacity_2023.h"
#include "codes/chapter9_2023.h"
#include "codes/conductor_sizes.h"
#include "format/number_text.h"
#include "ui/box_chars.h"

namespace tv::pipe_wire {

namespace {

constexpr float kCopperConstant = 12;
constexpr float kAluminumConstant = 17;
constexpr float kRootThree = 1.732f;
constexpr float kNonlinearFactor = 1.25f;

enum class Insulation { kThw, kThhn };

bool Is2023(CodeSet code) { return code == CodeSet::k2023; }

// The overcurrent limit of the smallest sizes (copper 14, 12 and 10 at 15,
// 20 and 30 A, aluminum 12 and 10 at 15 and 25 A), 0 for the sizes above
// them. The built-in columns hold these values already.
float SmallConductorLimit(int size_index, bool aluminum) {
  constexpr float kCopper[] = {15, 20, 30};
  constexpr float kAluminum[] = {0, 15, 25};
  if (size_index > 3) return 0;
  return (aluminum ? kAluminum : kCopper)[size_index - 1];
}

// The smallest sizes carry no more than their overcurrent protection allows,
// whatever the 2023 table gives them.
float SmallConductorLimited(float ampacity, int size_index, bool aluminum) {
  const float limit = SmallConductorLimit(size_index, aluminum);
  return limit > 0 ? std::min(ampacity, limit) : ampacity;
}

// The ampacity of a size (index from 1); the THW column is the 75 degree one.
float Ampacity(int size_index, bool aluminum, Insulation type, CodeSet code) {
  if (Is2023(code)) {
    const codes_2023::AmpacityRow& row = codes_2023::kTable310_16[static_cast<std::size_t>(size_index - 1)];
    const int amps = aluminum ? (type == Insulation::kThw ? row.al75 : row.al90)
                              : (type == Insulation::kThw ? row.cu75 : row.cu90);
    return SmallConductorLimited(static_cast<float>(amps), size_index, aluminum);
  }
  const SizeRow& row = SizeTable[size_index - 1];
  if (aluminum) return type == Insulation::kThw ? row.al_thw : row.al_thhn;
  return type == Insulation::kThw ? row.cu_thw : row.cu_thhn;
}

// One conductor's area; 0 where the 2023 table lists no conductor of the
// type in a size (THHN above 1000 kcmil), which no raceway is filled with.
float Area(int size_index, Insulation type, CodeSet code) {
  const SizeRow& row = SizeTable[size_index - 1];
  if (!Is2023(code)) return type == Insulation::kThw ? row.thw_area : row.thhn_area;
  const codes_2023::Table5Row& listed =
      codes_2023::kTable5[static_cast<std::size_t>(size_index - 1 + codes_2023::kTable5FirstAwg14)];
  return type == Insulation::kThw ? listed.thw : listed.tfn_thhn;
}

float ConductorConstant(bool aluminum, CodeSet code) {
  if (Is2023(code)) return aluminum ? pipe_wire_2023::kAluminumConstant : pipe_wire_2023::kCopperConstant;
  return aluminum ? kAluminumConstant : kCopperConstant;
}

// The current the ampacity column must carry: the built-in factors multiply
// the load, the 2023 factors correct the ampacity and so divide the load.
float DesignAmps(float amps, float t, float f, CodeSet code) {
  if (Is2023(code)) return Real(double(amps) * f / t);
  return Real(double(amps) * t * f);
}

struct AmbientFactors {
  float thw, thhn;  // thw 0: THW is not sized
};

AmbientFactors FactorsOfRow(int row, CodeSet code) {
  if (Is2023(code)) {
    const pipe_wire_2023::AmbientBand& band = pipe_wire_2023::kAmbientBands[row - 1];
    return {band.thw, band.thhn};
  }
  const TemperatureRow& t = TemperatureFactors[row - 1];
  return {t.thw, t.thhn};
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
int VoltageDropIndex(float cm) {
  if (cm < 1) return 0;
  for (int i = 0; i < 28; ++i) {
    if (SizeTable[i].circular_mils >= cm) return i + 1;
  }
  return 0;
}

// First size index whose ampacity carries `current`, 0 when outside the
// column. A small conductor is chosen only where the load itself, before
// any ambient factor, is within its overcurrent limit: a cold ambient raises
// what its insulation carries, not what its protection allows.
int AmpacityIndex(float current, float load, bool aluminum, Insulation type, CodeSet code) {
  if (current < 1) return 0;
  for (int i = aluminum ? 2 : 1; i <= 28; ++i) {
    const float limit = SmallConductorLimit(i, aluminum);
    if (limit > 0 && load > limit) continue;
    if (Ampacity(i, aluminum, type, code) >= current) return i;
  }
  return 0;
}

// The drop in percent of the source voltage that the load current, without
// the ambient factor, makes in the conductors of one size.
float DropPercent(const WireRequest& r, float k, float load_factor, int size_index) {
  const float current = Real(double(r.amps) * load_factor);
  const float volts = CircularMils(r, k, current, SizeTable[size_index - 1].circular_mils);
  return Real(double(volts) * 100 / r.volts);
}

// The current the voltage-drop size is found for. A drop does not depend on
// the ambient, so the 2023 sizing takes the load as it is; the built-in
// sizing keeps the current its ampacity column is read with where that is
// larger (a hot ambient), so that only a cold ambient changes its answer.
// Either way the drop at the size chosen, on the load, is within the limit.
float DropSizingAmps(float load, float design_amps, CodeSet code) {
  return Is2023(code) ? load : std::max(load, design_amps);
}

// Sizes one type; returns false when the voltage drop is outside the table,
// which marks both types.
bool SizeOne(const WireRequest& r, float vd, float t, float f, Insulation type, CodeSet code,
             InsulationSizing& out) {
  const float k = ConductorConstant(r.aluminum, code);
  const float load = Real(double(r.amps) * f);
  const float current = DesignAmps(r.amps, t, f, code);
  const float cm = CircularMils(r, k, DropSizingAmps(load, current, code), vd);
  const int by_drop = VoltageDropIndex(cm);
  const int by_ampacity = AmpacityIndex(current, load, r.aluminum, type, code);
  if (by_ampacity == 0) out.out_of_range = true;
  out.size_index = by_drop > by_ampacity ? by_drop : by_ampacity;
  out.working = {.temperature_factor = t, .load_factor = f, .design_amps = current, .k = k,
                 .circular_mils = cm};
  // The 2023 terminal limit: equipment terminals are rated 75 degrees, so
  // THHN must also be a size whose 75 degree ampacity carries the load as it
  // is, before any ambient correction.
  if (Is2023(code) && type == Insulation::kThhn) {
    const int by_terminal = AmpacityIndex(load, load, r.aluminum, Insulation::kThw, code);
    if (by_terminal == 0) out.out_of_range = true;
    out.size_index = std::max(out.size_index, by_terminal);
    out.working.terminal_amps = load;
  }
  // A size with no area for the type fills no raceway: out of range.
  if (out.size_index > 0 && Area(out.size_index, type, code) <= 0) out.out_of_range = true;
  if (out.size_index > 0) out.size = codes::kConductorSizes[static_cast<std::size_t>(out.size_index - 1)];
  if (out.size_index > 0) out.working.drop_percent = DropPercent(r, k, f, out.size_index);
  return by_drop != 0;
}

// Looks up the conduit; returns false when no trade size holds the conductors.
bool FitConduit(int n, Insulation type, CodeSet code, InsulationSizing& out) {
  const float total = Real(double(n) * Area(out.size_index, type, code));
  out.working.conductor_area = total;
  int position = 0;
  if (Is2023(code)) {
    using codes_2023::Raceway;
    out.working.fill_percent = static_cast<float>(codes_2023::FillPercent(n));
    const std::optional<int> index = codes_2023::SmallestTradeSize(Raceway::kEmt, total, n);
    if (!index) return false;
    out.working.allowed_area = codes_2023::AllowedArea(Raceway::kEmt, *index, n);
    position = *index + 1;
  } else {
    out.working.fill_percent = n > 2 ? 40.0f : 31.0f;
    position = ConduitPosition(total, n);
    if (position == 0) return false;
    const ConduitFillRow& row = ConduitFill[position - 1];
    out.working.allowed_area = n > 2 ? row.more_than_two : row.exactly_two;
  }
  out.conduit = codes::kTradeSizes[static_cast<std::size_t>(position - 1)];
  return true;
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

float ConductorArea(std::string_view size, std::string_view insulation, CodeSet code) {
  const auto* found = std::find(codes::kConductorSizes.begin(), codes::kConductorSizes.end(), size);
  if (found == codes::kConductorSizes.end()) return 0;
  const int size_index = static_cast<int>(found - codes::kConductorSizes.begin()) + 1;
  return Area(size_index, insulation == "THHN" ? Insulation::kThhn : Insulation::kThw, code);
}

int ConduitPosition(float total_area, int conductors) {
  for (int i = 0; i < kTradeSizeCount; ++i) {
    const ConduitFillRow& row = ConduitFill[i];
    if ((conductors > 2 ? row.more_than_two : row.exactly_two) >= total_area) return i + 1;
  }
  return 0;
}

int AmbientRowCount(CodeSet code) {
  return Is2023(code) ? static_cast<int>(std::size(pipe_wire_2023::kAmbientBands))
                      : static_cast<int>(std::size(TemperatureFactors));
}

int AmbientRowOf(int celsius, CodeSet code) {
  for (int row = 1; row <= AmbientRowCount(code); ++row) {
    int low = 0, high = 0;
    if (Is2023(code)) {
      low = pipe_wire_2023::kAmbientBands[row - 1].low_celsius;
      high = pipe_wire_2023::kAmbientBands[row - 1].high_celsius;
    } else {
      const std::string_view band = TemperatureFactors[row - 1].celsius;  // "21-25"
      const std::size_t dash = band.find('-');
      low = std::stoi(std::string(band.substr(0, dash)));
      high = std::stoi(std::string(band.substr(dash + 1)));
    }
    if (celsius >= low && celsius <= high) return row;
  }
  return 0;
}

std::string TemperatureText(int row, CodeSet code) {
  std::string_view celsius, fahrenheit;
  if (Is2023(code)) {
    celsius = pipe_wire_2023::kAmbientBands[row - 1].celsius;
    fahrenheit = pipe_wire_2023::kAmbientBands[row - 1].fahrenheit;
  } else {
    celsius = TemperatureFactors[row - 1].celsius;
    fahrenheit = TemperatureFactors[row - 1].fahrenheit;
  }
  std::string text(celsius);
  text += box::kDegree;
  text += fahrenheit;
  text += box::kDegree;
  text += 'F';
  return text;
}

WireSizing SizeWires(const WireRequest& r, CodeSet code) {
  WireSizing result;
  const AmbientFactors temperature = FactorsOfRow(r.temperature, code);
  const float vd = Real(double(r.percent) * r.volts / 100);
  const float f = r.circuit == 3 && r.nonlinear ? kNonlinearFactor : 1.0f;
  bool drop_in_table = true;

  if (temperature.thw > 0) {
    drop_in_table = SizeOne(r, vd, temperature.thw, f, Insulation::kThw, code, result.thw) && drop_in_table;
  } else {
    result.thw.out_of_range = true;  // THW is not used this hot
  }
  drop_in_table = SizeOne(r, vd, temperature.thhn, f, Insulation::kThhn, code, result.thhn) && drop_in_table;
  if (!drop_in_table) result.thw.out_of_range = result.thhn.out_of_range = true;

  const int n = ConductorCount(r.circuit);
  for (auto [sizing, type] : {std::pair{&result.thw, Insulation::kThw},
                              std::pair{&result.thhn, Insulation::kThhn}}) {
    if (sizing->out_of_range) continue;
    if (!FitConduit(n, type, code, *sizing)) {
      result.thw.out_of_range = result.thhn.out_of_range = true;
    }
  }
  return result;
}

}  // namespace tv::pipe_wire

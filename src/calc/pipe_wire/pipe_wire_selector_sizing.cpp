// The selector's tables and arithmetic: ampacity and voltage-drop sizing and
// the conduit look-up, free of any screen.
#include <string>
#include <utility>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "calc/pipe_wire/pipe_wire_selector_tables.h"
#include "format/number_text.h"
#include "ui/box_chars.h"

namespace tv::pipe_wire {

namespace {

constexpr float kCopperConstant = 12;
constexpr float kAluminumConstant = 17;
constexpr float kRootThree = 1.732f;
constexpr float kNonlinearFactor = 1.25f;

enum class Insulation { kThw, kThhn };

float Ampacity(const SizeRow& row, bool aluminum, Insulation type) {
  if (aluminum) return type == Insulation::kThw ? row.al_thw : row.al_thhn;
  return type == Insulation::kThw ? row.cu_thw : row.cu_thhn;
}

float Area(int size_index, Insulation type) {
  const SizeRow& row = SizeTable[size_index - 1];
  return type == Insulation::kThw ? row.thw_area : row.thhn_area;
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

// First size index whose ampacity carries current, 0 when outside the column.
int AmpacityIndex(float current, bool aluminum, Insulation type) {
  if (current < 1) return 0;
  for (int i = aluminum ? 1 : 0; i < 28; ++i) {
    if (Ampacity(SizeTable[i], aluminum, type) >= current) return i + 1;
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

// Sizes one type; returns false when the voltage drop is outside the table,
// which marks both types.
bool SizeOne(const WireRequest& r, float vd, float t, float f, Insulation type,
             InsulationSizing& out) {
  const float k = r.aluminum ? kAluminumConstant : kCopperConstant;
  const float current = Real(double(r.amps) * t * f);
  const float cm = CircularMils(r, k, current, vd);
  const int by_drop = VoltageDropIndex(cm);
  const int by_ampacity = AmpacityIndex(current, r.aluminum, type);
  if (by_ampacity == 0) out.out_of_range = true;
  out.size_index = by_drop > by_ampacity ? by_drop : by_ampacity;
  out.size = out.size_index > 0 ? std::string(SizeTable[out.size_index - 1].designation) : "";
  out.working = {.temperature_factor = t, .load_factor = f, .design_amps = current, .k = k,
                 .circular_mils = cm};
  if (out.size_index > 0) out.working.drop_percent = DropPercent(r, k, f, out.size_index);
  return by_drop != 0;
}

// Looks up the conduit; returns false when no trade size holds the conductors.
bool FitConduit(int n, Insulation type, InsulationSizing& out) {
  const float total = Real(double(n) * Area(out.size_index, type));
  out.working.conductor_area = total;
  out.working.fill_percent = n > 2 ? 40.0f : 31.0f;
  const int position = ConduitPosition(total, n);
  if (position == 0) return false;
  const ConduitFillRow& row = ConduitFill[position - 1];
  out.working.allowed_area = n > 2 ? row.more_than_two : row.exactly_two;
  out.conduit = row.trade_size;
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

int ConduitPosition(float total_area, int conductors) {
  for (int i = 0; i < kTradeSizeCount; ++i) {
    const ConduitFillRow& row = ConduitFill[i];
    if ((conductors > 2 ? row.more_than_two : row.exactly_two) >= total_area) return i + 1;
  }
  return 0;
}

int AmbientRowCount(CodeSet) { return 10; }

int AmbientRowOf(int celsius, CodeSet code) {
  for (int row = 1; row <= AmbientRowCount(code); ++row) {
    const std::string_view band = TemperatureFactors[row - 1].celsius;  // "21-25"
    const std::size_t dash = band.find('-');
    const int low = std::stoi(std::string(band.substr(0, dash)));
    const int high = std::stoi(std::string(band.substr(dash + 1)));
    if (celsius >= low && celsius <= high) return row;
  }
  return 0;
}

std::string TemperatureText(int row, CodeSet) {
  const TemperatureRow& t = TemperatureFactors[row - 1];
  std::string text(t.celsius);
  text += box::kDegree;
  text += t.fahrenheit;
  text += box::kDegree;
  text += 'F';
  return text;
}

WireSizing SizeWires(const WireRequest& r, CodeSet) {
  WireSizing result;
  const TemperatureRow& temperature = TemperatureFactors[r.temperature - 1];
  const float vd = Real(double(r.percent) * r.volts / 100);
  const float f = r.circuit == 3 && r.nonlinear ? kNonlinearFactor : 1.0f;
  bool drop_in_table = true;

  if (temperature.thw > 0) {
    drop_in_table = SizeOne(r, vd, temperature.thw, f, Insulation::kThw, result.thw) && drop_in_table;
  } else {
    result.thw.out_of_range = true;  // THW is not used this hot
  }
  drop_in_table = SizeOne(r, vd, temperature.thhn, f, Insulation::kThhn, result.thhn) && drop_in_table;
  if (!drop_in_table) result.thw.out_of_range = result.thhn.out_of_range = true;

  const int n = ConductorCount(r.circuit);
  for (auto [sizing, type] : {std::pair{&result.thw, Insulation::kThw},
                              std::pair{&result.thhn, Insulation::kThhn}}) {
    if (sizing->out_of_range) continue;
    if (!FitConduit(n, type, *sizing)) {
      result.thw.out_of_range = result.thhn.out_of_range = true;
    }
  }
  return result;
}

}  // namespace tv::pipe_wire

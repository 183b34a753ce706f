// The selector's tables and arithmetic: ampacity and voltage-drop sizing and
// the conduit look-up, free of any screen.
#include <string>
#include <utility>

#include "calc/pipe_wire_selector.h"
#include "format/number_text.h"
#include "ui/box_chars.h"

namespace tv::pipe_wire {

namespace {

struct TemperatureRow {
  std::string_view celsius;     // text before the first degree sign
  std::string_view fahrenheit;  // text between the two degree signs
  float thw;                    // 0: THW is not used at this temperature
  float thhn;
};

constexpr TemperatureRow TemperatureFactors[10] = {
    {"21-25", "C       70-77", 0.95f, 0.96f},  {"26-30", "C       79-86", 1.0f, 1.0f},
    {"31-35", "C       88-95", 1.06f, 1.04f},  {"36-40", "C      97-104", 1.14f, 1.10f},
    {"41-45", "C     106-113", 1.22f, 1.15f},  {"46-50", "C     115-122", 1.33f, 1.22f},
    {"51-55", "C     124-131", 1.49f, 1.32f},  {"56-60", "C     133-140", 1.72f, 1.41f},
    {"61-70", "C     142-158", 3.03f, 1.72f},  {"71-80", "C     160-176", 0.0f, 2.44f},
};

// Each bound is the upper bound of its row; the row before gives the lower
// one, and 1 is the lower bound of a column's first row.
struct SizeRow {
  std::string_view designation;
  float circular_mils;
  float cu_thw, cu_thhn;  // ampacities, copper
  float al_thw, al_thhn;  // ampacities, aluminum (none for "14")
  float thw_area, thhn_area;  // one conductor, square inches
};

constexpr SizeRow SizeTable[28] = {
    {"14", 4110, 15, 15, 0, 0, 0.0206f, 0.0087f},
    {"12", 6530, 20, 20, 15, 15, 0.0251f, 0.0117f},
    {"10", 10380, 30, 30, 25, 25, 0.0311f, 0.0184f},
    {"8", 16510, 50, 55, 40, 45, 0.0598f, 0.0373f},
    {"6", 26240, 65, 75, 50, 60, 0.0819f, 0.0519f},
    {"4", 41740, 85, 95, 65, 75, 0.1087f, 0.0845f},
    {"3", 52620, 100, 110, 75, 85, 0.1263f, 0.0995f},
    {"2", 66360, 115, 130, 90, 100, 0.1473f, 0.1182f},
    {"1", 83690, 130, 150, 100, 115, 0.2027f, 0.1590f},
    {"1/0", 105600, 150, 170, 120, 135, 0.2367f, 0.1893f},
    {"2/0", 133100, 175, 195, 135, 150, 0.2781f, 0.2265f},
    {"3/0", 167800, 200, 225, 155, 175, 0.3288f, 0.2715f},
    {"4/0", 211600, 230, 260, 180, 205, 0.3904f, 0.3278f},
    {"250 mcm", 250000, 255, 290, 205, 230, 0.4877f, 0.4026f},
    {"300 mcm", 300000, 285, 320, 230, 255, 0.5581f, 0.4669f},
    {"350 mcm", 350000, 310, 350, 250, 280, 0.6291f, 0.5307f},
    {"400 mcm", 400000, 335, 380, 270, 305, 0.6969f, 0.5931f},
    {"500 mcm", 500000, 380, 430, 310, 350, 0.8316f, 0.7163f},
    {"600 mcm", 600000, 420, 475, 340, 385, 1.0261f, 0.8792f},
    {"700 mcm", 700000, 460, 520, 375, 420, 1.1575f, 1.0011f},
    {"750 mcm", 750000, 475, 535, 385, 435, 1.2252f, 1.0623f},
    {"800 mcm", 800000, 490, 555, 395, 450, 1.2908f, 1.1234f},
    {"900 mcm", 900000, 520, 585, 425, 480, 1.4208f, 1.2449f},
    {"1000 mcm", 1000000, 545, 615, 445, 500, 1.5482f, 1.3623f},
    {"1250 mcm", 1250000, 590, 665, 485, 545, 1.9532f, 1.9532f},
    {"1500 mcm", 1500000, 625, 705, 520, 585, 2.2748f, 2.2751f},
    {"1750 mcm", 1750000, 650, 735, 545, 615, 2.5930f, 2.5930f},
    {"2000 mcm", 2000000, 665, 750, 560, 630, 2.9013f, 2.9013f},
};

struct ConduitFillRow {
  std::string_view trade_size;  // "" for the three areas past 4 inch
  float more_than_two;          // list A: circuits of more than two conductors
  float exactly_two;            // list B: circuits of two conductors
};

// The last three areas have no trade size: a fit there counts as no fit.
constexpr ConduitFillRow ConduitFill[13] = {
    {"1/2", .12f, .09f},   {"3/4", .21f, .16f},   {"1", .34f, .27f},      {"1 1/4", .6f, .47f},
    {"1 1/2", .82f, .63f}, {"2", 1.34f, 1.04f},   {"2 1/2", 1.92f, 1.48f}, {"3", 2.95f, 2.29f},
    {"3 1/2", 3.96f, 3.07f}, {"4", 5.09f, 3.94f}, {"", 6.38f, 4.94f},      {"", 8.0f, 6.20f},
    {"", 11.56f, 8.96f},
};
constexpr int kTradeSizeCount = 10;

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
  return by_drop != 0;
}

// Looks up the conduit; returns false when no trade size holds the conductors.
bool FitConduit(int n, Insulation type, InsulationSizing& out) {
  const float total = Real(double(n) * Area(out.size_index, type));
  const int position = ConduitPosition(total, n);
  if (position == 0) return false;
  out.conduit = ConduitFill[position - 1].trade_size;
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

std::string TemperatureText(int row) {
  const TemperatureRow& t = TemperatureFactors[row - 1];
  std::string text(t.celsius);
  text += box::kDegree;
  text += t.fahrenheit;
  text += box::kDegree;
  text += 'F';
  return text;
}

WireSizing SizeWires(const WireRequest& r) {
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

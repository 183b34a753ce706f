// The voltage drop calculator: asks for the load's phase, the run, the source
// voltage, the load current and the conductor, then shows the drop, the volts
// left at the load and the percent drop, until the user leaves with ESC.
#include "calc/voltage_drop/voltage_drop.h"

#include <span>
#include <string>

#include "calc/calculators.h"
#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace voltage_drop {
namespace {

struct SizeResistance {
  std::string_view size;  // as the user types it
  float ohms;             // copper, per 1000 feet
};

// "0" is an accepted spelling of 1/0, so two texts share one resistance.
constexpr SizeResistance kResistanceTable[] = {
    {"18", 7.77f},     {"16", 4.89f},     {"14", 3.07f},     {"12", 1.93f},
    {"10", 1.21f},     {"8", 0.764f},     {"6", 0.491f},     {"4", 0.308f},
    {"3", 0.245f},     {"2", 0.194f},     {"1", 0.154f},     {"0", 0.122f},
    {"1/0", 0.122f},   {"2/0", 0.0967f},  {"3/0", 0.0766f},  {"4/0", 0.0608f},
    {"250", 0.0515f},  {"300", 0.0429f},  {"350", 0.0367f},  {"400", 0.0321f},
    {"500", 0.0258f},  {"600", 0.0214f},  {"700", 0.0184f},  {"750", 0.0171f},
    {"800", 0.0161f},  {"900", 0.0143f},  {"1000", 0.0129f}, {"1250", 0.0103f},
    {"1500", 0.00858f}, {"1750", 0.00735f}, {"2000", 0.00643f},
};

constexpr float kAluminumFactor = 0.645f;  // aluminum adds this share of copper's resistance
constexpr float kThreePhaseFactor = 0.866f;
constexpr float kLoopFactor = 2.0f;  // out and back
constexpr float kTableFeet = 1000.0f;

}  // namespace

std::optional<float> LookUpResistance(std::string_view typed_size) {
  for (const SizeResistance& entry : kResistanceTable) {
    if (entry.size == typed_size) return entry.ohms;
  }
  return std::nullopt;
}

float ConductorResistance(float copper_ohms, Material material) {
  if (material == Material::kCopper) return copper_ohms;
  const float aluminum = copper_ohms * kAluminumFactor + copper_ohms;
  return aluminum;
}

std::optional<ConductorOhms> LookUpConductor(std::string_view typed_size, const codes::Edition& edition) {
  const std::span<const codes::DropResistance> table = edition.voltage_drop.resistances;
  if (table.empty()) {
    const std::optional<float> copper = LookUpResistance(typed_size);
    if (!copper) return std::nullopt;
    return ConductorOhms{*copper, ConductorResistance(*copper, Material::kAluminum)};
  }
  for (const codes::DropResistance& entry : table) {
    if (entry.size == typed_size) return ConductorOhms{entry.copper, entry.aluminum};
  }
  return std::nullopt;
}

std::string SizePrompt(const codes::Edition& edition) {
  const std::span<const codes::DropResistance> table = edition.voltage_drop.resistances;
  const std::string_view smallest = table.empty() ? kResistanceTable[0].size : table.front().size;
  return "Enter Wire Size (" + std::string(smallest) + " to 4/0  or  250 to 2000) :";
}

DropResult ComputeDrop(Phase phase, float length, float source_volts, float amps, float ohms) {
  float drop = 0;
  if (phase == Phase::kSingle) {
    drop = length * kLoopFactor * ohms * amps / kTableFeet;
  } else {
    drop = length * kLoopFactor * ohms * amps * kThreePhaseFactor / kTableFeet;
  }
  const float at_load = source_volts - drop;
  const float percent = drop * 100.0f / source_volts;
  return {drop, at_load, percent};
}

}  // namespace voltage_drop

namespace {

using voltage_drop::Material;
using voltage_drop::Phase;

constexpr int kPromptCol = 4;
constexpr int kPhaseRow = 4, kLengthRow = 5, kVoltageRow = 6, kCurrentRow = 7, kSizeRow = 8,
              kMaterialRow = 9;
constexpr int kNoteCol = 60;  // where the phase and material words are repeated
constexpr int kLabelCol = 24, kUnitCol = 49;
constexpr std::string_view kResultMask = "####.##";

bool Positive(float value) { return value > 0; }

// The resistances of a size asked again until it is typed exactly as the
// table has it.
voltage_drop::ConductorOhms AskConductor(App& app) {
  const std::string prompt = voltage_drop::SizePrompt(app.edition());
  return AskTextUntil(app, {{kSizeRow, kPromptCol}, prompt, 4},
                      [&](const std::string& size) { return voltage_drop::LookUpConductor(size, app.edition()); });
}

void PrintResult(App& app, int row, std::string_view label, float value, std::string_view unit) {
  PrintAt(app, {row, kLabelCol}, std::string(label) + FormatMask(kResultMask, {double(value)}));
  PrintAt(app, {row, kUnitCol}, unit);
}

void RunCalculation(App& app) {
  PaintFullScreen(app, "VOLTAGE DROP CALCULATOR");
  // An empty numeric field reads as 0 and is refused like any value not above 0.
  const char phase_answer =
      AskLetterOf(app, {{kPhaseRow, kPromptCol}, "Is The Load Single Phase?  [Y/N]:", 1}, "YN");
  const float length =
      AskNumberUntil(app, {{kLengthRow, kPromptCol}, "Enter Length Of Run in FEET ... :", 4}, Positive);
  const float source =
      AskNumberUntil(app, {{kVoltageRow, kPromptCol}, "Enter The Source Voltage ...... :", 3}, Positive);
  const float amps =
      AskNumberUntil(app, {{kCurrentRow, kPromptCol}, "Enter Amperage of Load ........ :", 3}, Positive);
  const voltage_drop::ConductorOhms conductor = AskConductor(app);
  const char material_answer =
      AskLetterOf(app, {{kMaterialRow, kPromptCol}, "Enter [C] Copper or [A] Aluminum .. :", 1}, "CA");

  const Material material = material_answer == 'A' ? Material::kAluminum : Material::kCopper;
  PrintAt(app, {7, kNoteCol}, material == Material::kAluminum ? "Aluminum Wire" : "Copper Wire");
  const float ohms = material == Material::kAluminum ? conductor.aluminum : conductor.copper;

  const Phase phase = phase_answer == 'Y' ? Phase::kSingle : Phase::kThree;
  PrintAt(app, {6, kNoteCol}, phase == Phase::kSingle ? "Single Phase," : "Three Phase,");
  const voltage_drop::DropResult result = voltage_drop::ComputeDrop(phase, length, source, amps, ohms);

  DrawFrame(app, {12, 21, 20, 58});
  PrintResult(app, 14, "Voltage Drop  :", result.drop, "Volts");
  PrintResult(app, 16, "Volts at Load :", result.at_load, "Volts");
  PrintResult(app, 18, "Percent Drop  :", result.percent, "Percent");

  app.screen().ShowCursor(false);
  ShowStatusAt(app, 10, "Press ESC For Main Menu          ENTER For Another Calculation");
}

}  // namespace

void VoltageDropCalculator(App& app) {
  do {
    RunCalculation(app);
  } while (WaitEndOfCalculation(app) == NextStep::kAnotherCalculation);
  app.UsePair();
}

}  // namespace tv

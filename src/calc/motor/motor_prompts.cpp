// The motor screens' shared prompts: pick lists and pop-up menus over the
// nameplate or feeder frame, each closed before the next.
#include "calc/motor/motor_prompts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <vector>

#include "calc/motor/motor_tables.h"
#include "format/number_text.h"
#include "ui/light_bar_menu.h"
#include "ui/field_entry.h"

namespace tv::motor {
namespace {

// Asks the motor screens' questions one at a time and turns the picked item, counted from 1, into
// the value the sizing code takes. The phase has to come first because it selects the voltage
// list, and phase and volts together select the three-phase horsepower list. The text helpers at
// the end turn a device type or a grounding result back into screen wording. No answer is kept
// here: the caller holds each one and passes it to the next prompt.
constexpr std::array<std::string_view, 2> kPhaseTexts = {"1", "3"};
// Kept in the order of kPhaseTexts, as one picked item indexes both: item 2 shows "3" and gives
// kThree.
constexpr std::array<Phase, 2> kPhases = {Phase::kSingle, Phase::kThree};
// The three-phase list shows this many rows and scrolls through the rest.
constexpr int kHorsepowerRowsShown = 14;

int ThreePhaseHorsepower(App& app, int volts) {
  const std::vector<int> rows = ListedHorsepowerRows(Phase::kThree, volts, app.edition());
  std::vector<std::string_view> texts;
  for (int row : rows) texts.push_back(ThreePhaseHorsepowerText(row, app.edition()));
  const int shown = std::min(kHorsepowerRowsShown, int(texts.size()));
  // Two rows more than the list shows leave room for its frame, so 14 shown rows open a window 16
  // high.
  OpenWindow(app, PopUp(app, {5, 29}, shown + 2, 20));
  ShowStatus(app, kScrollStatus);
  const int item = PickList(app, {.at = {5, 29}, .frame = MenuFrame::kDouble, .rows = shown, .width = 14,
                                  .title = " Select HP "},
                            texts)
                       .choice;
  ClearStatus(app);
  CloseWindow(app);
  // The item counts within the filtered list, so `rows` maps it back to a table row: if rows 3, 4
  // and 6 are listed, item 3 returns 6.
  return rows[std::size_t(item - 1)];
}

}  // namespace

void WriteAt(App& app, Pos at, std::string_view text) {
  app.UsePair();
  app.screen().ShowCursor(false);
  PrintAt(app, at, text);
}

WindowOptions PopUp(App& app, Pos at, int height, int width) {
  return {.at = at, .height = height, .width = width, .attr = WindowAttr(app.pair.fg, app.pair.bg),
          .frame = WindowFrame::kBlank, .effect = WindowEffect::kAtOnce};
}

Phase AskPhase(App& app, int row) {
  ClearStatus(app);
  ShowStatus(app, kScrollStatus);
  const int item =
      PickList(app, {.at = {row - 1, 19}, .frame = MenuFrame::kBlank, .rows = 1, .width = 1}, kPhaseTexts).choice;
  ClearStatus(app);
  // Blanks columns 19 to 25, stopping short of the "VOLTS:" label at 28, before the answer is
  // written.
  WriteAt(app, {row, 19}, std::string(7, ' '));
  WriteAt(app, {row, 19}, " " + std::string(kPhaseTexts[std::size_t(item - 1)]));
  return kPhases[std::size_t(item - 1)];
}

// Leaves the scroll hint up on return. The single-phase horsepower menu puts up no hint of its own
// and clears this one when it ends.
int AskVoltage(App& app, int row, Phase phase) {
  ClearStatus(app);
  ShowStatus(app, kScrollStatus);
  const int item = PickList(app, {.at = {row - 1, 34}, .frame = MenuFrame::kBlank, .rows = 1, .width = 3},
                            VoltageTexts(phase, app.edition()))
                       .choice;
  const int volts = VoltageOf(item, app.edition(), phase);
  WriteAt(app, {row, 34}, std::string(8, ' '));
  WriteAt(app, {row, 34}, " " + std::to_string(volts));
  return volts;
}

int AskHorsepower(App& app, Phase phase, int volts) {
  if (phase == Phase::kThree) return ThreePhaseHorsepower(app, volts);
  OpenWindow(app, PopUp(app, {5, 29}, 16, 20));
  const int item = LightBarMenu(app, {.at = {5, 29}, .frame = MenuFrame::kDouble, .title = "   Select HP  "},
                                kHorsepowerTexts);
  ClearStatus(app);
  CloseWindow(app);
  return item;
}

float HorsepowerOf(int hp_item, Phase phase, const codes::Edition& edition) {
  // The arguments pick the table look-up overload here, not the prompt above. `hp_item` must come
  // from the same phase, since each phase numbers its own table.
  if (phase == Phase::kThree) return ThreePhaseHorsepower(hp_item, edition);
  return kHorsepowerTable[std::size_t(hp_item - 1)].hp;
}

DeviceType AskDeviceType(App& app) {
  OpenWindow(app, PopUp(app, {5, 25}, 8, 32));
  ShowStatus(app, kScrollStatus);
  const int item = LightBarMenu(
      app, {.at = {5, 25}, .frame = MenuFrame::kDouble, .title = "   Select Overcurrent Type"},
      app.edition().motor.device_texts);
  ClearStatus(app);
  CloseWindow(app);
  // The menu texts must stay in DeviceType order, with values from 1; DeviceText relies on the
  // same numbering in reverse.
  return DeviceType(item);
}

std::string DeviceText(DeviceType type, const codes::Edition& edition) {
  std::string_view text = edition.motor.device_texts[std::size_t(int(type) - 1)];
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

std::string DeviceHeading(DeviceType type, const codes::Edition& edition) {
  std::string heading = DeviceText(type, edition);
  // std::toupper is undefined for negative values other than EOF, so a plain char goes through
  // unsigned char first.
  for (char& c : heading) c = char(std::toupper(static_cast<unsigned char>(c)));
  return heading;
}

std::string GroundingLine(const std::optional<grounding::GroundingSizing>& egc) {
  if (!egc) return "EQUIPMENT GROUND: Out of Range";
  return "EQUIPMENT GROUND: " + std::to_string(egc->device_amps) + " Amps Device:   # " + std::string(egc->size) +
         " Cu." + (egc->held_to_circuit ? " (Circuit Size)" : "");
}

}  // namespace tv::motor

// The motor calculations: the user marks the wanted results (conductor,
// protective device, overload), types the nameplate once, and reads the marked
// results below it until ESC brings the function list back. Where the tables
// in force size them, the list also offers a motor feeder.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculators.h"
#include "calc/motor/motor_feeder_screen.h"
#include "calc/motor/motor_prompts.h"
#include "calc/motor/motor_tables.h"
#include "format/number_text.h"
#include "platform/keyboard.h"
#include "sizing/grounding/grounding_conductor.h"
#include "sizing/motor/motor_feeder.h"
#include "sizing/motor/motor_sizing.h"
#include "ui/box_chars.h"
#include "ui/field_entry.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"
#include "ui/windows.h"

namespace tv {
namespace {

using motor::CodeGroup;
using motor::DeviceType;
using motor::Nameplate;
using motor::WriteAt;

constexpr std::string_view kTitle = "MOTOR CALCS ";
constexpr std::string_view kMarkHint = "Mark All Functions To Be Performed For This Motor.";
constexpr std::string_view kMarkStatus =
    "ARROW keys to Move     SPACE-BAR to Mark/Unmark     ENTER to Proceed";
constexpr std::string_view kEscStatus = "Press ESC for Menu ";

constexpr int kNameplateRow = 8;  // the row of the phase, volts, horsepower and FLA

struct Functions {
  bool conductor = false;
  bool device = false;
  bool overload = false;
  bool feeder = false;
  bool leave = false;
  bool Any() const { return conductor || device || overload; }
};

// The function list, with the feeder before the way out where the tables in
// force size motor feeders. The feeder is a calculation of its own, so
// choosing it runs it as marking it does.
Functions ChooseFunctions(App& app) {
  ClearBands(app, kAllBands);
  CenterText(app, kTitleRow, app.TitleColours(), kTitle);
  app.UsePair();
  CenterText(app, 18, app.pair, kMarkHint);
  ShowStatus(app, kMarkStatus);
  const bool feeders = motor::SizesFeeders(app.edition());
  const std::span<const std::string_view> texts =
      feeders ? std::span<const std::string_view>(motor::kFunctionTextsWithFeeder) : motor::kFunctionTexts;
  const int count = int(texts.size());
  const PickResult picked = PickList(
      app, {.at = {9, 22}, .frame = MenuFrame::kDouble, .rows = count, .width = 30, .marking = true}, texts);
  app.UsePair();
  const int leave_item = count;
  const int feeder_item = count - 1;
  return {.conductor = picked.marks[0],
          .device = picked.marks[1],
          .overload = picked.marks[2],
          .feeder = feeders && (picked.choice == feeder_item || picked.marks[std::size_t(feeder_item - 1)]),
          .leave = picked.choice == leave_item || picked.marks[std::size_t(leave_item - 1)]};
}

void PaintNameplateFrame(App& app) {
  ClearBands(app, {.body = true, .status = true});
  DrawFrame(app, {4, 10, 13, 70});
  WriteAt(app, {4, 27}, "[ Motor Nameplate Data ]");
  WriteAt(app, {6, 13}, "MOTOR TYPE: Induction");
  WriteAt(app, {6, 42}, "START METHOD: Full Voltage");
  // The phase is asked only where the tables in force size three-phase motors.
  WriteAt(app, {8, 13}, motor::AsksPhase(app.edition()) ? "PHASE:" : "PHASE: 1");
  WriteAt(app, {8, 28}, "VOLTS:");
  WriteAt(app, {8, 45}, "HP:");
  WriteAt(app, {8, 57}, "FLA:");
  WriteAt(app, {10, 13}, "SERVICE FACTOR:");
  WriteAt(app, {10, 40}, std::string(1, box::kDegree) + " C. TEMP. RISE:");
  // Answers the tables in force do not use are not asked, so not labelled.
  if (!motor::UsesCodeLetterAndPowerFactor(app.edition())) return;
  WriteAt(app, {12, 13}, "CODE LETTER:");
  WriteAt(app, {12, 48}, "PERCENT PF:");
}

CodeGroup AskCodeLetter(App& app) {
  ShowStatus(app, motor::kScrollStatus);
  OpenWindow(app, motor::PopUp(app, {11, 26}, 3, 20));
  const int item = PickList(app, {.at = {11, 26}, .frame = MenuFrame::kDoubleTop, .rows = 1, .width = 14},
                            motor::kCodeLetterTexts)
                       .choice;
  CloseWindow(app);
  ClearStatus(app);
  WriteAt(app, {12, 27}, motor::kCodeLetterTexts[std::size_t(item - 1)]);
  return CodeGroup(item);
}

// Every answer in the fixed order, each once; the fields have no prompt of
// their own, the labels stand beside them.
Nameplate AskNameplate(App& app) {
  PaintNameplateFrame(app);
  Nameplate plate;
  if (motor::AsksPhase(app.edition())) plate.phase = motor::AskPhase(app, kNameplateRow);
  plate.volts = motor::AskVoltage(app, kNameplateRow, plate.phase);
  plate.hp_item = motor::AskHorsepower(app, plate.phase, plate.volts);
  WriteAt(app, {kNameplateRow, 48}, NumberText(motor::HorsepowerOf(plate.hp_item, plate.phase, app.edition())));
  plate.fla = AskNumberUntil(app, {{8, 61}, "", 5}, [](float fla) { return fla > 0; });
  plate.sf = InputNumber(app, {{10, 28}, "", 4});
  plate.tr = InputNumber(app, {{10, 56}, "", 2});
  if (!motor::UsesCodeLetterAndPowerFactor(app.edition())) return plate;
  plate.code = AskCodeLetter(app);
  // The field holds two digits, so a power factor of 100 is given by leaving
  // it empty; the screen then says 100.
  plate.pf_percent = AskNumberUntil(
      app, {{12, 59}, "", 2}, [&](float pf) { return motor::PowerFactorMultiplier(pf, app.edition()).has_value(); });
  if (motor::PowerFactorMultiplier(plate.pf_percent, app.edition()) == 1.0f) WriteAt(app, {12, 60}, "100");
  return plate;
}

// The power factor multiplier as a result line shows it after "Amps x"; no
// factor at all where the tables in force use none.
std::string PowerFactorTimes(const App& app, float pfm) {
  if (!motor::UsesCodeLetterAndPowerFactor(app.edition())) return "";
  return NumberText(pfm) + "x";
}

void ShowConductor(App& app, const Nameplate& plate) {
  const motor::ConductorSizing sizing = motor::SizeConductor(plate, app.edition());
  const std::string line = "CONDUCTOR:" + NumberText(sizing.flc) + "Amps x" +
                           PowerFactorTimes(app, sizing.pfm) + " 125 % = " +
                           FormatMask("###.##", {double(sizing.amps)}) + " Amps:   # ";
  const Pos at{15, 7};
  WriteAt(app, at, line);
  const int size_col = at.col + int(line.size());
  WriteAt(app, {15, size_col}, std::string(sizing.sizes.thw) + " Cu. THW");
  WriteAt(app, {16, size_col}, std::string(sizing.sizes.thhn) + " Cu. THHN");
}

// 250.122(D)(1): the grounding conductor for the device's rating, where the
// tables in force size one.
void ShowGrounding(App& app, const Nameplate& plate, DeviceType type) {
  if (!grounding::SizesGroundingConductor(app.edition())) return;
  const std::optional<grounding::GroundingSizing> egc = motor::SizeMotorGrounding(plate, type, app.edition());
  WriteAt(app, {20, 7}, motor::GroundingLine(egc));
}

void ShowDevice(App& app, const Nameplate& plate) {
  const DeviceType type = motor::AskDeviceType(app);
  const motor::DeviceSizing sizing = motor::SizeDevice(plate, type, app.edition());
  const std::string line = motor::DeviceHeading(type, app.edition()) + ":" + NumberText(sizing.flc) + "Amps x" +
                           PowerFactorTimes(app, sizing.pfm) + NumberText(Real(sizing.multiplier * 100.0f)) +
                           "% = " + FormatMask("####.##", {double(sizing.amps)}) + " Amps";
  const Pos at{18, 7};
  WriteAt(app, at, line);
  // Placed from where the device line ends, so it stands under that end.
  if (sizing.next_size) {
    const int after_line = at.col + int(line.size());
    WriteAt(app, {19, after_line - 29},
            "Next Standard Size = " + std::to_string(*sizing.next_size) + " Amps");
  }
  ShowGrounding(app, plate, type);
}

void ShowOverload(App& app, const Nameplate& plate) {
  ClearStatus(app);
  const motor::OverloadSizing sizing = motor::SizeOverload(plate);
  WriteAt(app, {21, 7},
          "OVERLOAD: " + NumberText(sizing.fla) + "Amps x" + NumberText(Real(sizing.factor * 100.0f)) +
              "% = " + FormatMask("###.##", {double(sizing.amps)}) + " Amperes.");
}

void WaitForEsc(App& app) {
  ClearStatus(app);
  ShowStatus(app, kEscStatus);
  while (WaitKey(app) != key::kEsc) {
  }
}

}  // namespace

void MotorCalculations(App& app) {
  for (;;) {
    const Functions wanted = ChooseFunctions(app);
    if (wanted.leave) break;
    if (wanted.Any()) {
      const Nameplate plate = AskNameplate(app);
      if (wanted.conductor) ShowConductor(app, plate);
      if (wanted.device) ShowDevice(app, plate);
      if (wanted.overload) ShowOverload(app, plate);
    }
    if (wanted.Any() || !wanted.feeder) WaitForEsc(app);
    // Marked with the nameplate's functions, the feeder follows their results.
    if (wanted.feeder) {
      motor::MotorFeederSizing(app);
      WaitForEsc(app);
    }
  }
  app.UsePair();
}

}  // namespace tv

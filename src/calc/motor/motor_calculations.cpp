// The motor calculations: the user marks the wanted results (conductor,
// protective device, overload), types the nameplate once, and reads the marked
// results below it until ESC brings the function list back.
#include <cctype>
#include <string>
#include <string_view>

#include "calc/calculators.h"
#include "calc/motor/motor_tables.h"
#include "format/number_text.h"
#include "platform/keyboard.h"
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

constexpr std::string_view kTitle = "MOTOR CALCS ";
constexpr std::string_view kMarkHint = "Mark All Functions To Be Performed For This Motor.";
constexpr std::string_view kMarkStatus =
    "ARROW keys to Move     SPACE-BAR to Mark/Unmark     ENTER to Proceed";
constexpr std::string_view kScrollStatus = "Press ARROW keys To Scroll          ENTER To Select";
constexpr std::string_view kEscStatus = "Press ESC for Menu ";

constexpr int kLeaveItem = 4;

struct Functions {
  bool conductor = false;
  bool device = false;
  bool overload = false;
  bool leave = false;
  bool Any() const { return conductor || device || overload; }
};

Functions ChooseFunctions(App& app) {
  ClearBands(app, kAllBands);
  CenterText(app, kTitleRow, app.TitleColours(), kTitle);
  app.UsePair();
  CenterText(app, 18, app.pair, kMarkHint);
  ShowStatus(app, kMarkStatus);
  const PickResult picked = PickList(
      app, {.at = {9, 22}, .frame = MenuFrame::kDouble, .rows = 4, .width = 30, .marking = true},
      motor::kFunctionTexts);
  app.UsePair();
  return {.conductor = picked.marks[0],
          .device = picked.marks[1],
          .overload = picked.marks[2],
          .leave = picked.choice == kLeaveItem || picked.marks[3]};
}

// Writes with the cursor hidden, in the colour pair.
void WriteAt(App& app, Pos at, std::string_view text) {
  app.UsePair();
  app.screen().ShowCursor(false);
  PrintAt(app, at, text);
}

WindowOptions PopUp(App& app, Pos at, int height, int width) {
  return {.at = at, .height = height, .width = width, .attr = WindowAttr(app.pair.fg, app.pair.bg),
          .frame = WindowFrame::kBlank, .effect = WindowEffect::kAtOnce};
}

void PaintNameplateFrame(App& app) {
  ClearBands(app, {.body = true, .status = true});
  DrawFrame(app, {4, 10, 13, 70});
  WriteAt(app, {4, 27}, "[ Motor Nameplate Data ]");
  WriteAt(app, {6, 13}, "MOTOR TYPE: Induction");
  WriteAt(app, {6, 42}, "START METHOD: Full Voltage");
  WriteAt(app, {8, 13}, "PHASE: 1");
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

int AskVoltage(App& app) {
  ClearStatus(app);
  ShowStatus(app, kScrollStatus);
  const int item = PickList(app, {.at = {7, 34}, .frame = MenuFrame::kBlank, .rows = 1, .width = 3},
                            app.edition().motor.voltage_texts)
                       .choice;
  const int volts = motor::VoltageOf(item, app.edition());
  WriteAt(app, {8, 34}, std::string(8, ' '));
  WriteAt(app, {8, 34}, " " + std::to_string(volts));
  return volts;
}

int AskHorsepower(App& app) {
  OpenWindow(app, PopUp(app, {5, 29}, 16, 20));
  const int item = LightBarMenu(app, {.at = {5, 29}, .frame = MenuFrame::kDouble, .title = "   Select HP  "},
                                motor::kHorsepowerTexts);
  ClearStatus(app);
  CloseWindow(app);
  WriteAt(app, {8, 48}, NumberText(motor::kHorsepowerTable[std::size_t(item - 1)].hp));
  return item;
}

CodeGroup AskCodeLetter(App& app) {
  ShowStatus(app, kScrollStatus);
  OpenWindow(app, PopUp(app, {11, 26}, 3, 20));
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
  plate.volts = AskVoltage(app);
  plate.hp_item = AskHorsepower(app);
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

DeviceType AskDeviceType(App& app) {
  OpenWindow(app, PopUp(app, {5, 25}, 8, 32));
  ShowStatus(app, kScrollStatus);
  const int item = LightBarMenu(
      app, {.at = {5, 25}, .frame = MenuFrame::kDouble, .title = "   Select Overcurrent Type"},
      app.edition().motor.device_texts);
  ClearStatus(app);
  CloseWindow(app);
  return DeviceType(item);
}

// The device menu text as a heading: trailing blanks dropped, upper case.
std::string DeviceHeading(DeviceType type, const codes::Edition& edition) {
  std::string_view text = edition.motor.device_texts[std::size_t(int(type) - 1)];
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string heading;
  for (char c : text) heading += char(std::toupper(static_cast<unsigned char>(c)));
  return heading;
}

void ShowDevice(App& app, const Nameplate& plate) {
  const DeviceType type = AskDeviceType(app);
  const motor::DeviceSizing sizing = motor::SizeDevice(plate, type, app.edition());
  const std::string line = DeviceHeading(type, app.edition()) + ":" + NumberText(sizing.flc) + "Amps x" +
                           PowerFactorTimes(app, sizing.pfm) + NumberText(Real(sizing.multiplier * 100.0f)) +
                           "% = " + FormatMask("####.##", {double(sizing.amps)}) + " Amps";
  const Pos at{18, 7};
  WriteAt(app, at, line);
  // Placed from where the device line ends, so it stands under that end.
  if (!sizing.next_size) return;
  const int after_line = at.col + int(line.size());
  WriteAt(app, {19, after_line - 29},
          "Next Standard Size = " + std::to_string(*sizing.next_size) + " Amps");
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
    WaitForEsc(app);
  }
  app.UsePair();
}

}  // namespace tv

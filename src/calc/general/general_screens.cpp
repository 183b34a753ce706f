// The general calculator: its menu, the cost to operate a load and Ohm's law
// from any two of power, voltage, current and resistance.
#include <array>
#include <string>
#include <string_view>

#include "calc/calculators.h"
#include "calc/general/general.h"
#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace general {
namespace {

constexpr std::array<std::string_view, 3> kMenuItems = {"Cost to Operate", "Ohm's Law Calcs",
                                                        "Return To Main Menu"};
enum Choice { kCost = 1, kOhms, kReturn };

constexpr std::string_view kMenuOrAnother =
    "Press ESC For Menu          ENTER For Another Calculation";

constexpr int kCostPromptCol = 20;
constexpr int kOhmsFieldCol = 46, kOhmsValueCol = 45;
constexpr int kPowerRow = 12, kVoltageRow = 13, kCurrentRow = 14, kResistanceRow = 15;
constexpr int kOhmsFieldWidth = 5;
constexpr std::string_view kOhmsMask = "######.##";


// The outer frame stays; the title band, the body and the status band are
// painted anew for each screen.
void PaintScreen(App& app, std::string_view title) {
  app.UsePair();
  ClearBands(app, {.title = true});
  CenterText(app, kTitleRow, app.TitleColours(), title);
  app.UsePair();
  ClearBands(app, kBodyBand);
  ClearStatus(app);
}

int RunMenu(App& app) {
  PaintScreen(app, "GENERAL CALCULATIONS");
  ShowStatus(app, kMenuStatus);
  app.UsePair();
  return LightBarMenu(app, {.at = {9, 24}, .frame = MenuFrame::kDouble, .title = "General Calculation Menu"},
                      kMenuItems);
}

NextStep RunCostToOperate(App& app) {
  PaintScreen(app, "COST TO OPERATE");
  // Every value is taken as typed; only a complete set above 0 gives a cost.
  CostRequest request;
  request.watts = InputNumber(app, {{5, kCostPromptCol}, "Enter Power Of Load in Watts .. :", 6});
  request.hours_per_day = InputNumber(app, {{7, kCostPromptCol}, "Enter Daily Use in Hours ...... :", 2});
  request.days = InputNumber(app, {{9, kCostPromptCol}, "Enter Number of Days .......... :", 3});
  request.price = InputNumber(app, {{11, kCostPromptCol}, "Enter Price/KwH ............. : $", 4});
  if (const auto cost = ComputeCost(request)) {
    PrintAt(app, {16, 23}, "The Cost To Operate" + NumberText(request.watts) + " Watts");
    PrintAt(app, {17, 22}, NumberText(request.hours_per_day) + " Hours Per Day For" +
                               NumberText(request.days) + " Days");
    PrintAt(app, {18, 23}, "At" + FormatMask("$$#.##", {double(request.price)}) +
                               " /kwh Will Be  ..." + FormatMask("$$####.##", {double(cost->cost)}));
  }
  ShowStatus(app, kMenuOrAnother);
  app.UsePair();
  return WaitEndOfCalculation(app);
}

float AskOhmsValue(App& app, int row) {
  return InputNumber(app, {{row, kOhmsFieldCol}, "", kOhmsFieldWidth});
}

NextStep RunOhmsLaw(App& app) {
  PaintScreen(app, "OHM'S LAW CALCS");
  PrintAt(app, {5, 3}, "You will be prompted for values for power, voltage, current and resistance.");
  PrintAt(app, {6, 6}, "Enter only 2 of the 4 values , the program will calculate the others.");
  PrintAt(app, {9, 21}, "- ENTER VALUES OR PRESS ENTER TO SKIP -");
  PrintAt(app, {kPowerRow, 26}, "POWER (watts)     = ");
  PrintAt(app, {kVoltageRow, 26}, "VOLTAGE (volts)   = ");
  PrintAt(app, {kCurrentRow, 26}, "CURRENT (amps)    = ");
  PrintAt(app, {kResistanceRow, 26}, "RESISTANCE (ohms) = ");

  // Asking stops once two values are known; the rest are computed.
  OhmsValues typed;
  typed.power = AskOhmsValue(app, kPowerRow);
  typed.voltage = AskOhmsValue(app, kVoltageRow);
  if (KnownCount(typed) < 2) typed.current = AskOhmsValue(app, kCurrentRow);
  if (KnownCount(typed) < 2) typed.resistance = AskOhmsValue(app, kResistanceRow);
  const OhmsValues solved = SolveOhmsLaw(typed);

  ClearBlock(app, {kPowerRow, kOhmsValueCol, kResistanceRow, 53});
  const std::array<std::pair<int, float>, 4> shown = {{{kPowerRow, solved.power},
                                                       {kVoltageRow, solved.voltage},
                                                       {kCurrentRow, solved.current},
                                                       {kResistanceRow, solved.resistance}}};
  for (const auto& [row, value] : shown) {
    PrintAt(app, {row, kOhmsValueCol}, FormatMask(kOhmsMask, {double(value)}));
  }
  ShowStatus(app, kMenuOrAnother);
  app.UsePair();
  return WaitEndOfCalculation(app);
}

}  // namespace
}  // namespace general

void GeneralCalculations(App& app) {
  app.UsePair();
  app.screen().Clear();
  DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
  for (;;) {
    const int choice = general::RunMenu(app);
    if (choice == general::kCost) {
      while (general::RunCostToOperate(app) == NextStep::kAnotherCalculation) {
      }
    } else if (choice == general::kOhms) {
      while (general::RunOhmsLaw(app) == NextStep::kAnotherCalculation) {
      }
    } else {
      app.UsePair();
      return;
    }
  }
}

}  // namespace tv

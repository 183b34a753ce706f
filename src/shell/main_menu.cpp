#include <string>
#include <vector>

#include "calc/calculators.h"
#include "shell/setup_menu.h"
#include "shell/startup.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

constexpr const char* kTitle = "  TARNVELD ELECTRICAL CALCULATOR  ";
constexpr const char* kStatus = "Press ARROW keys To Move Selection Bar          ENTER To Select";
constexpr int kQuitItem = 10;

std::vector<std::string> MainMenuList() {
  return {"MAIN MENU  ",
          "Box Fill and Sizing",
          "Conduit Selector",
          "General Calculations",
          "Lighting Calculations (Zonal Cavity Method)",
          "Motor Calculations",
          "Pipe and Wire Selector and Costcomp",
          "Reference Tables",
          "Setup - Color and Database Prices",
          "Voltage Drop Calculator",
          "Quit Tarnveld"};
}

using Entry = void (*)(App&);
constexpr Entry kEntries[] = {BoxCalculator,     ConduitSelector,  GeneralCalculations,
                              ZonalCavityLighting, MotorCalculations, PipeWireSelector,
                              ReferenceTables,   SetupMenu,        VoltageDropCalculator};

int PaintAndChoose(App& app) {
  const int fg = app.pair.fg, bg = app.pair.bg;
  app.UsePair();
  app.screen().Clear();
  DrawFrame(app, 1, 1, 25, 80, fg, bg, 1);
  app.screen().Locate(2, 23);
  app.screen().SetColours(15, bg);
  app.screen().Print(kTitle);
  app.UsePair();
  const std::vector<std::string> list = MainMenuList();
  CenterText(app, 24, 2, 79, fg, bg, kStatus);
  return LightBarMenu(app, 6, 14, 3, fg, fg, bg, kQuitItem, list);
}

}  // namespace

void MainMenu(App& app) {
  // Each calculator returns here; the menu is painted afresh every time, so
  // nothing grows with use.
  for (;;) {
    const int item = PaintAndChoose(app);
    if (item == kQuitItem) break;
    if (item >= 1 && item < kQuitItem) kEntries[item - 1](app);
  }
  app.screen().SetColours(7, 0);
}

int RunTarnveld(App& app) {
  app.pair = LoadColourPair();
  app.UsePair();
  app.screen().Clear();
  MainMenu(app);
  return 0;
}

}  // namespace tv

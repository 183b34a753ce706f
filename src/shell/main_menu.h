// The main menu's table: each item's label and the screen it runs, in the
// order shown. The item count and the Quit item come from here, wherever
// they are needed.
#pragma once

#include <iterator>
#include <string_view>

#include "calc/calculators.h"
#include "calc/pipe_wire/pipe_wire_selector.h"
#include "calc/prices/cost_comparator.h"
#include "shell/setup_menu.h"
#include "ui/app.h"

namespace tv {

// The selector hands its selections over to the cost comparator: the two
// calculators meet here, where the screens are put together.
inline void PipeWireSelectorAndCostComparator(App& app) { PipeWireSelector(app, CostComparator); }

struct MainMenuEntry {
  std::string_view label;
  void (*run)(App&);  // nullptr for the item that ends the program
};

inline constexpr MainMenuEntry kMainMenuEntries[] = {
    {"Box Fill and Sizing", BoxCalculator},
    {"Conduit Selector", ConduitSelector},
    {"General Calculations", GeneralCalculations},
    {"Lighting Calculations (Zonal Cavity Method)", ZonalCavityLighting},
    {"Motor Calculations", MotorCalculations},
    {"Pipe and Wire Selector and Costcomp", PipeWireSelectorAndCostComparator},
    {"Reference Tables", ReferenceTables},
    {"Setup - Color and Database Prices", SetupMenu},
    {"Voltage Drop Calculator", VoltageDropCalculator},
    {"Quit Tarnveld", nullptr},
};

inline constexpr int kMainMenuItemCount = static_cast<int>(std::size(kMainMenuEntries));

// The number (1 up) of the item that ends the program: the last, and the
// only one without a screen to run.
inline constexpr int kMainMenuQuitItem = kMainMenuItemCount;

}  // namespace tv

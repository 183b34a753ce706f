// Menu items whose calculators are not written yet: choosing one returns
// straight to a freshly painted main menu.
#include "calc/calculators.h"
#include "calc/price_editor.h"
#include "shell/setup_menu.h"

namespace tv {

void BoxCalculator(App&) {}
void GeneralCalculations(App&) {}
void ZonalCavityLighting(App&) {}
void MotorCalculations(App&) {}
void ReferenceTables(App&) {}
// Until the setup menu is built, its item leads straight to the price editor.
void SetupMenu(App& app) { PriceFileEditor(app); }

}  // namespace tv

// Menu items whose calculators are not written yet: choosing one returns
// straight to a freshly painted main menu.
#include "calc/calculators.h"
#include "shell/setup_menu.h"

namespace tv {

void MotorCalculations(App&) {}
void ReferenceTables(App&) {}
void SetupMenu(App&) {}

}  // namespace tv

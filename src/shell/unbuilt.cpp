// Menu items whose calculators are not written yet: choosing one returns
// straight to a freshly painted main menu.
#include "calc/calculators.h"

namespace tv {

void MotorCalculations(App&) {}
void ReferenceTables(App&) {}

}  // namespace tv

// Menu items whose calculators are not written yet: choosing one returns
// straight to a freshly painted main menu.
#include "calc/calculators.h"

namespace tv {

void BoxCalculator(App&) {}
void GeneralCalculations(App&) {}

}  // namespace tv

// The main menu's calculators. Each paints its own screens, runs its own loop
// and returns when the user leaves it.
#pragma once

#include "ui/app.h"

namespace tv {

void BoxCalculator(App& app);
void ConduitSelector(App& app);
void GeneralCalculations(App& app);
void ZonalCavityLighting(App& app);
void MotorCalculations(App& app);
void ReferenceTables(App& app);
void VoltageDropCalculator(App& app);

}  // namespace tv

// The setup menu: the colour set-up, the price editor and the choice of code
// tables.
#pragma once

#include "ui/app.h"

namespace tv {

// Drawn over the main menu, which stays visible around it; returns when the
// user picks "Quit to Main Menu" (or quits the price editor).
void SetupMenu(App& app);

}  // namespace tv

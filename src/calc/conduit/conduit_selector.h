// The conduit selector's grid editor, over the conduit fill of
// sizing/conduit_fill.
#pragma once

#include "sizing/conduit_fill/conduit_fill.h"
#include "ui/app.h"

namespace tv::conduit {

// Empties `grid`, paints the entry screen and lets the user record quantities.
// True when CTRL-END asks for the calculation, false on ESC.
bool EditQuantityGrid(App& app, QuantityGrid& grid);

}  // namespace tv::conduit

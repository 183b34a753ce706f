// The pipe and wire cost comparator: a bill of material for the THW and the
// THHN result of one pipe and wire selection, priced from the price files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sizing/bill/bill.h"
#include "sizing/pipe_wire/wire_sizing.h"
#include "cost/price_index.h"
#include "ui/app.h"
#include "ui/screen_primitives.h"

namespace tv {

// Reports each price file that could not be read as missing, with a bell, and
// waits for a key; true when all three were read.
bool CheckPriceFiles(App& app, const cost::PriceIndex& prices);

// The comparator for one handed-over selection. Returns kAnotherCalculation
// (ENTER: a new selection) or kMainMenu (ESC, or a missing price file).
NextStep CostComparator(App& app, const WireSelection& selection);

}  // namespace tv

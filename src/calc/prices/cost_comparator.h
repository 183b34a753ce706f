// The pipe and wire cost comparator: a bill of material for the THW and the
// THHN result of one pipe and wire selection, priced from the price files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "codes/code_set.h"
#include "ui/app.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace cost_comparator {

inline constexpr std::string_view kWireMask =
    "#### \\\\         \\                              \\    ##.##        #####.##";
inline constexpr std::string_view kConduitMask =
    "#### \\\\         \\                         \\         ##.##        #####.##";
inline constexpr std::string_view kFittingMask =
    "####            \\                           \\      ###.##        #####.##";
inline constexpr std::string_view kTotalMask =
    "                \\                                   \\           $#####.##";
static_assert(kWireMask.size() == 73 && kConduitMask.size() == 73 && kFittingMask.size() == 73 &&
              kTotalMask.size() == 73);

// The fittings as typed; an empty field is 0 and nothing is refused.
struct Quantities {
  float sweeps = 0;
  float connectors = 0;  // always 0 for Galvanized
  float couplings = 0;
};

// What one insulation type's section prices.
struct PassRequest {
  std::string_view size;        // conductor size designation
  std::string_view conduit;     // trade size; "" prices no conduit and no fittings
  std::string_view insulation;  // "THW" or "THHN"
};

struct PricedPass {
  std::vector<std::string> lines;  // bill lines, the rule and the total line
  float total = 0;
};

// The trade size one section prices its conduit and fittings in: the
// selector's, which is EMT under the 2023 tables. Under 2023 Galvanized
// (rigid metal conduit) and P.V.C. (Schedule 40) have inside areas of their
// own, so the conductors are checked against the chosen raceway and the next
// trade size is priced where the selector's does not hold them. nullopt when
// no trade size up to 4 inch does.
std::optional<std::string> PricedTradeSize(const WireSelection& selection, const PassRequest& pass,
                                           std::string_view conduit_type, CodeSet code);

// One section of the bill, searched in the price files of the current
// directory. An item whose record is missing, whose price is not a finite
// number of 0 or more, or whose extended price would not be finite, is left
// out and counts nothing.
PricedPass PricePass(const WireSelection& selection, const PassRequest& pass, std::string_view conduit_type,
                     const Quantities& quantities);

}  // namespace cost_comparator

// Reports each missing price file with a bell and waits for a key; true when
// all three are there.
bool CheckPriceFiles(App& app);

// The comparator for one handed-over selection. Returns kAnotherCalculation
// (ENTER: a new selection) or kMainMenu (ESC, or a missing price file).
NextStep CostComparator(App& app, const WireSelection& selection);

}  // namespace tv

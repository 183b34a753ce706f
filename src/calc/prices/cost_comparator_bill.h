// The comparator's bill of material for one pipe and wire selection, apart
// from its screens: what the screen prints and what tarnveld-job prices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "codes/code_set.h"
#include "cost/price_index.h"

namespace tv::cost_comparator {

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
  int items_priced = 0;  // the items with a line of their own; 0: nothing was priced
  // Each item the section looked for and left out, by the words a job's
  // result names it with: "THHN wire", "3/4 conduit", "3/4 sweep".
  std::vector<std::string> not_priced;
};

// The trade size one section prices its conduit and fittings in: the
// selector's, which is EMT under the 2023 tables. Under 2023 Galvanized
// (rigid metal conduit) and P.V.C. (Schedule 40) have inside areas of their
// own, so the conductors are checked against the chosen raceway and the next
// trade size is priced where the selector's does not hold them. nullopt when
// no trade size up to 4 inch does. The screen and tarnveld-job both ask here
// before they price a section.
std::optional<std::string> PricedTradeSize(const WireSelection& selection, const PassRequest& pass,
                                           std::string_view conduit_type, CodeSet code);

// The raceway a section's trade size is of, as a result line names it:
// "Conduit" where the tables size every raceway alike, the raceway of the
// 2023 tables otherwise ("EMT", "RMC", "PVC-40").
std::string_view RacewayWord(std::string_view conduit_type, CodeSet code);

// One section of the bill, from the records of `prices`. An item whose record
// is missing, whose price is not a finite number of 0 or more, or whose
// extended price would not be finite, is left out and counts nothing; a
// fitting below 1 is not looked for. A section without a trade size (none
// up to 4 inch holds the conductors) says so on a line of its own.
PricedPass PricePass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                     std::string_view conduit_type, const Quantities& quantities);

}  // namespace tv::cost_comparator

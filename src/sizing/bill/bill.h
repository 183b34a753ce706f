// The bill of material for one pipe and wire selection, apart from the
// screens: what the cost comparator prints and what tarnveld-job prices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/edition.h"
#include "codes/insulation.h"
#include "codes/raceway.h"
#include "cost/price_index.h"
#include "sizing/pipe_wire/wire_sizing.h"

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
  float connectors = 0;  // always 0 for a type without connectors
  float couplings = 0;
};

// What one insulation type's pass of the bill prices.
struct PassRequest {
  std::string_view size;        // conductor size designation
  std::string_view conduit;     // trade size; "" prices no conduit and no fittings
  codes::Insulation insulation;
  int sets = 1;                 // parallel sets, each with its conductors, conduit and fittings
  std::string_view grounding;   // the size of each set's grounding conductor, "" for none
};

// The kinds of item a bill prices, in the order a bill of materials lists
// them.
enum class ItemKind { kWire, kConduit, kConnector, kCoupling, kSweep };
inline constexpr std::string_view kItemKindNames[] = {"Wire", "Conduit", "Connector", "Coupling", "Sweep"};
constexpr std::string_view ItemKindName(ItemKind kind) { return kItemKindNames[static_cast<int>(kind)]; }

// One item a pass looked for, priced or not.
struct BillItem {
  ItemKind kind = ItemKind::kWire;
  std::string size;      // the conductor size ("3", "250 mcm") or the trade size ("1 1/4")
  std::string material;  // "Copper" or "Aluminum" for wire, "" otherwise
  std::string type;      // the insulation ("THW") or the conduit type's price word ("E.M.T.")
  float quantity = 0;    // feet of wire or conduit, or fittings
  std::optional<float> unit_price;  // the record's price, when the item was priced
  float extended = 0;               // its extended price, 0 when not priced
  bool InFeet() const { return kind == ItemKind::kWire || kind == ItemKind::kConduit; }
};

struct PricedPass {
  std::vector<std::string> lines;  // bill lines, the rule and the total line
  float total = 0;
  int items_priced = 0;  // the items with a line of their own; 0: nothing was priced
  // Each item the pass looked for and left out, by the words a job's
  // result names it with: "THHN wire", "3/4 conduit", "3/4 sweep".
  std::vector<std::string> not_priced;
  // Every item the pass looked for, in the order of the bill's lines.
  std::vector<BillItem> items;
};

// The trade size one pass prices its conduit and fittings in: the
// selector's, sized in the edition's E.M.T. raceway, or where the edition
// fills the conduit type as a raceway of its own (rigid metal conduit, PVC
// Schedule 40) that holds less, the next trade size up that holds the
// conductors. nullopt when no trade size up to 4 inch does. The
// screen and tarnveld-job both ask here before they price a pass.
std::optional<std::string> PricedTradeSize(const WireSelection& selection, const PassRequest& pass,
                                           const codes::ConduitType& conduit_type, const codes::Edition& edition);

// The raceway of a conduit type, as a result line names it: "Conduit" where
// the edition fills every type alike, its raceway otherwise ("EMT", "RMC",
// "PVC-40").
std::string_view RacewayName(const codes::ConduitType& conduit_type, const codes::Edition& edition);

// One pass of the bill, from the records of `prices`. An item whose record
// is missing, whose price is not a finite number of 0 or more, or whose
// extended price would not be finite, is left out and counts nothing; a
// fitting below 1 is not looked for. A pass without a trade size (none
// up to 4 inch holds the conductors) says so on a line of its own.
PricedPass PricePass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                     const codes::ConduitType& conduit_type, const Quantities& quantities);

// One pass of a selection of the sizing chain in the raceway it chose (of
// `tables`): the sets' conductors, their grounding conductor as wire of the
// same insulation, the sets' conduit and each set's fittings. A raceway with
// no conduit record of its price word in any of its trade sizes is named on
// a line of its own as not priced.
PricedPass PriceChainPass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                          const codes::CircuitTables& tables, const Quantities& quantities);

// Whether the fittings of a raceway include connectors: all but the threaded
// rigid metal conduit (Galvanized).
bool TakesConnectors(std::string_view price_word);

}  // namespace tv::cost_comparator

#include "job/job_pricing.h"

#include <algorithm>

namespace tv::job {

CircuitResult SizeAndPrice(const JobCircuit& circuit, const codes::Edition& edition, const cost::PriceIndex& prices) {
  CircuitResult result;
  result.sizing = pipe_wire::SizeWires(circuit.request, edition);
  result.selection = pipe_wire::SelectionOf(circuit.request, result.sizing);
  // An out-of-range result offers no hand-over, so nothing is billed.
  if (result.sizing.OutOfRange()) return result;
  const WireSelection& s = result.selection;
  // A raceway that holds less than the one sized may need the next trade
  // size up, as on the screen.
  const auto bill = [&](cost_comparator::PassRequest pass, std::string& priced) {
    priced = cost_comparator::PricedTradeSize(s, pass, circuit.conduit, edition).value_or("");
    pass.conduit = priced;
    return cost_comparator::PricePass(prices, s, pass, circuit.conduit, circuit.quantities);
  };
  const auto unread = [&](const cost::PriceFileLayout& layout) {
    const auto& files = prices.Unreadable();
    return std::find(files.begin(), files.end(), &layout) != files.end();
  };
  const cost_comparator::Quantities& q = circuit.quantities;
  const bool has_fittings = q.sweeps >= 1 || q.connectors >= 1 || q.couplings >= 1;
  result.costs_known = !unread(cost::kWireFile) && !unread(cost::kConduitFile) &&
                       !(has_fittings && unread(cost::kFittingsFile));
  if (s.thw_shown) result.thw_bill = bill({s.thw_size, s.thw_conduit, codes::Insulation::kThw}, result.thw_conduit);
  if (s.thhn_shown) result.thhn_bill = bill({s.thhn_size, s.thhn_conduit, codes::Insulation::kThhn}, result.thhn_conduit);
  for (const auto* pass : {&result.thw_bill, &result.thhn_bill}) {
    if (!*pass) continue;
    for (const std::string& item : (*pass)->not_priced) {
      if (std::find(result.not_priced.begin(), result.not_priced.end(), item) == result.not_priced.end()) {
        result.not_priced.push_back(item);
      }
    }
  }
  return result;
}

}  // namespace tv::job

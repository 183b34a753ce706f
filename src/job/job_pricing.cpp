#include "job/job_pricing.h"

#include <algorithm>

namespace tv::job {

CircuitResult SizeAndPrice(const JobCircuit& circuit, CodeSet code, const cost::PriceIndex& prices) {
  CircuitResult result;
  result.sizing = pipe_wire::SizeWires(circuit.request, code);
  result.selection = pipe_wire::SelectionOf(circuit.request, result.sizing);
  // An out-of-range result offers no hand-over, so nothing is billed.
  if (result.sizing.OutOfRange()) return result;
  const WireSelection& s = result.selection;
  // Under the 2023 tables a rigid or PVC raceway may need the next trade
  // size up, as on the screen.
  const auto bill = [&](cost_comparator::PassRequest pass, std::string& priced) {
    priced = cost_comparator::PricedTradeSize(s, pass, circuit.conduit_type, code).value_or("");
    pass.conduit = priced;
    return cost_comparator::PricePass(prices, s, pass, circuit.conduit_type, circuit.quantities);
  };
  const auto unread = [&](const cost::PriceFileLayout& layout) {
    const auto& files = prices.Unreadable();
    return std::find(files.begin(), files.end(), &layout) != files.end();
  };
  const cost_comparator::Quantities& q = circuit.quantities;
  const bool has_fittings = q.sweeps >= 1 || q.connectors >= 1 || q.couplings >= 1;
  result.costs_known = !unread(cost::kWireFile) && !unread(cost::kConduitFile) &&
                       !(has_fittings && unread(cost::kFittingsFile));
  if (s.thw_shown) result.thw_bill = bill({s.thw_size, s.thw_conduit, "THW"}, result.thw_conduit);
  if (s.thhn_shown) result.thhn_bill = bill({s.thhn_size, s.thhn_conduit, "THHN"}, result.thhn_conduit);
  for (const auto* section : {&result.thw_bill, &result.thhn_bill}) {
    if (!*section) continue;
    for (const std::string& item : (*section)->not_priced) {
      if (std::find(result.not_priced.begin(), result.not_priced.end(), item) == result.not_priced.end()) {
        result.not_priced.push_back(item);
      }
    }
  }
  return result;
}

}  // namespace tv::job

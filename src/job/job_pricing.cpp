#include "job/job_pricing.h"

#include <algorithm>

#include "sizing/circuit/circuit_selection.h"

namespace tv::job {

namespace {

// The chain's request of a job row; a motor row's load is its table current
// and its device the one the motor's table gives.
std::optional<circuit::CircuitRequest> ChainRequest(const JobCircuit& circuit, const codes::Edition& edition,
                                                    CircuitResult& result) {
  const pipe_wire::WireRequest& q = circuit.request;
  circuit::CircuitRequest r = circuit::RequestOf(q);
  r.continuous = circuit.continuous;
  r.current_carrying = circuit.current_carrying;
  r.terminals = circuit.terminals;
  r.grounding = circuit.grounding;
  r.raceway = circuit.raceway;
  if (circuit.motor) {
    const motor::MotorCircuit m{.phase = circuit.motor->phase,
                                .volts = static_cast<int>(q.volts),
                                .hp_item = circuit.motor->hp_item,
                                .device = circuit.motor->device};
    result.motor = motor::SizeBranchCircuit(m, edition);
    if (!result.motor || !result.motor->device.rating) return std::nullopt;
    r.amps = result.motor->conductor.flc;
    r.motor_device = *result.motor->device.rating;
  }
  return r;
}

// The chain's answer in the shape the results are written from.
pipe_wire::WireSizing AsWireSizing(const circuit::CircuitAnswer& answer) {
  pipe_wire::WireSizing sizing;
  for (codes::Insulation type : codes::kInsulations) {
    const circuit::InsulationAnswer& a = answer.by[type];
    pipe_wire::InsulationSizing& s = sizing[type];
    s.out_of_range = answer.refused || a.out_of_range;
    if (s.out_of_range) continue;
    s.size = a.size;
    s.size_index = a.size_index + 1;
    s.conduit = a.trade_size;
    s.working.drop_percent = a.working.drop_percent;
  }
  return sizing;
}

void CollectNotPriced(CircuitResult& result) {
  for (const auto* pass : {&result.thw_bill, &result.thhn_bill}) {
    if (!*pass) continue;
    for (const std::string& item : (*pass)->not_priced) {
      if (std::find(result.not_priced.begin(), result.not_priced.end(), item) == result.not_priced.end()) {
        result.not_priced.push_back(item);
      }
    }
  }
}

bool CostsKnown(const JobCircuit& circuit, const cost::PriceIndex& prices) {
  const auto unread = [&](const cost::PriceFileLayout& layout) {
    const auto& files = prices.Unreadable();
    return std::find(files.begin(), files.end(), &layout) != files.end();
  };
  const cost_comparator::Quantities& q = circuit.quantities;
  const bool has_fittings = q.sweeps >= 1 || q.connectors >= 1 || q.couplings >= 1;
  return !unread(cost::kWireFile) && !unread(cost::kConduitFile) && !(has_fittings && unread(cost::kFittingsFile));
}

CircuitResult SizeAndPriceByChain(const JobCircuit& circuit, const codes::Edition& edition,
                                  const cost::PriceIndex& prices) {
  CircuitResult result;
  const std::optional<circuit::CircuitRequest> request = ChainRequest(circuit, edition, result);
  if (!request) {
    result.sizing.thw.out_of_range = result.sizing.thhn.out_of_range = true;
    return result;
  }
  result.chain_request = request;
  result.raceway_name = edition.circuit->raceways[static_cast<std::size_t>(request->raceway)].name;
  result.chain = circuit::SizeCircuit(*request, edition);
  result.sizing = AsWireSizing(*result.chain);
  result.selection = circuit::SelectionOf(*request, *result.chain);
  if (result.sizing.OutOfRange()) return result;
  const WireSelection& s = result.selection;
  result.costs_known = CostsKnown(circuit, prices);
  const auto bill = [&](codes::Insulation type, std::string& shown) {
    const bool thw = type == codes::Insulation::kThw;
    shown = thw ? s.thw_conduit : s.thhn_conduit;
    const cost_comparator::PassRequest pass{.size = thw ? s.thw_size : s.thhn_size,
                                            .conduit = shown,
                                            .insulation = type,
                                            .sets = thw ? s.thw_sets : s.thhn_sets,
                                            .grounding = thw ? s.thw_grounding : s.thhn_grounding};
    return cost_comparator::PriceChainPass(prices, s, pass, *edition.circuit, circuit.quantities);
  };
  if (s.thw_shown) result.thw_bill = bill(codes::Insulation::kThw, result.thw_conduit);
  if (s.thhn_shown) result.thhn_bill = bill(codes::Insulation::kThhn, result.thhn_conduit);
  CollectNotPriced(result);
  return result;
}

}  // namespace

CircuitResult SizeAndPrice(const JobCircuit& circuit, const codes::Edition& edition, const cost::PriceIndex& prices) {
  if (edition.circuit != nullptr) return SizeAndPriceByChain(circuit, edition, prices);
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
  result.costs_known = CostsKnown(circuit, prices);
  if (s.thw_shown) result.thw_bill = bill({s.thw_size, s.thw_conduit, codes::Insulation::kThw}, result.thw_conduit);
  if (s.thhn_shown) result.thhn_bill = bill({s.thhn_size, s.thhn_conduit, codes::Insulation::kThhn}, result.thhn_conduit);
  CollectNotPriced(result);
  return result;
}

}  // namespace tv::job

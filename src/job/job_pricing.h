// One circuit of a job sized as the pipe and wire selector sizes it and
// priced as the cost comparator bills the selection it hands over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "codes/edition.h"
#include "cost/price_index.h"
#include "job/job_circuits.h"
#include "sizing/bill/bill.h"
#include "sizing/circuit/circuit_sizing.h"
#include "sizing/motor/motor_sizing.h"
#include "sizing/pipe_wire/wire_sizing.h"

namespace tv::job {

struct CircuitResult {
  // Each type's size, trade size and drop; where the edition has a sizing
  // chain, as the chain answered, whose answer and request follow.
  pipe_wire::WireSizing sizing;
  std::optional<circuit::CircuitRequest> chain_request;
  std::optional<circuit::CircuitAnswer> chain;
  std::optional<motor::BranchCircuitSizing> motor;  // a motor row's table current, device and its working
  std::string_view raceway_name;  // the chain's raceway, as results name it
  WireSelection selection;  // what CTRL-END would hand over
  // A pass for each type the result shows, as the comparator bills it.
  std::optional<cost_comparator::PricedPass> thw_bill;
  std::optional<cost_comparator::PricedPass> thhn_bill;
  // The trade size each pass prices and shows: the selector's, or the
  // next one up where the job's raceway needs it; "" where none holds the
  // conductors.
  std::string thw_conduit;
  std::string thhn_conduit;
  std::vector<std::string> not_priced;  // of both passes, each item once
  // False when a price file the bill needed could not be read: its totals
  // hold what was priced and leave out what that file prices.
  bool costs_known = true;
};

// Sized by the edition's chain where it has one, else as the selector sizes.
CircuitResult SizeAndPrice(const JobCircuit& circuit, const codes::Edition& edition, const cost::PriceIndex& prices);

}  // namespace tv::job

// One circuit of a job sized as the pipe and wire selector sizes it and
// priced as the cost comparator bills the selection it hands over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "calc/prices/cost_comparator_bill.h"
#include "codes/code_set.h"
#include "cost/price_index.h"
#include "job/job_circuits.h"

namespace tv::job {

struct CircuitResult {
  pipe_wire::WireSizing sizing;
  WireSelection selection;  // what CTRL-END would hand over
  // A section for each type the result shows, as the comparator bills it.
  std::optional<cost_comparator::PricedPass> thw_bill;
  std::optional<cost_comparator::PricedPass> thhn_bill;
  // The trade size each section prices and shows: the selector's, or the
  // next one up where the job's raceway needs it; "" where none holds the
  // conductors.
  std::string thw_conduit;
  std::string thhn_conduit;
  std::vector<std::string> not_priced;  // of both sections, each item once
  // False when a price file the bill needed could not be read: its totals
  // hold what was priced and leave out what that file prices.
  bool costs_known = true;
};

CircuitResult SizeAndPrice(const JobCircuit& circuit, CodeSet code, const cost::PriceIndex& prices);

}  // namespace tv::job

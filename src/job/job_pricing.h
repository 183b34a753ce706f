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
  std::vector<std::string> not_priced;  // of both sections, each item once
  // False when a price file the bill needed could not be read: its totals
  // would look whole and are not, so no cost is given.
  bool costs_known = true;
};

CircuitResult SizeAndPrice(const JobCircuit& circuit, CodeSet code, const cost::PriceIndex& prices);

}  // namespace tv::job

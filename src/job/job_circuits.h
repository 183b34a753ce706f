// A job's CSV: one circuit a row, the pipe and wire selector's answers and
// the cost comparator's, each checked as its screen checks it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "codes/edition.h"
#include "codes/raceway.h"
#include "sizing/bill/bill.h"
#include "sizing/pipe_wire/wire_sizing.h"

namespace tv::job {

inline constexpr std::size_t kCircuitNameLength = 40;

struct JobCircuit {
  std::size_t line = 0;  // where its row starts in the file
  std::string name;
  pipe_wire::WireRequest request;
  int celsius = 0;                          // as given; request.temperature is its band
  codes::ConduitType conduit = codes::kConduitTypes.front();  // E.M.T. unless the row names another
  cost_comparator::Quantities quantities;   // connectors 0 for Galvanized
};

struct JobProblem {
  std::size_t line = 0;
  std::string reason;
};

struct JobCircuits {
  std::vector<JobCircuit> circuits;  // complete only when there is no problem
  std::vector<JobProblem> problems;  // in line order
};

// Reads the CSV text: a header row naming the columns in any order and
// letter case, then one row per circuit; rows of nothing but blanks and
// commas are skipped. The ambient temperature is placed in a band of the
// tables of `edition`.
JobCircuits ReadJobCircuits(std::string_view csv, const codes::Edition& edition);

}  // namespace tv::job

// A job's CSV: one circuit a row, the pipe and wire selector's answers and
// the cost comparator's, each checked as the sizing can serve it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/edition.h"
#include "codes/raceway.h"
#include "sizing/bill/bill.h"
#include "sizing/pipe_wire/wire_sizing.h"

namespace tv::job {

inline constexpr std::size_t kCircuitNameLength = 40;
// The name of the row of totals the results end with.
inline constexpr std::string_view kTotalRowName = "Total";
// A row longer than this is no row of a panel schedule; the limit keeps a
// file without line ends from filling the memory.
inline constexpr std::size_t kRowLengthLimit = 64u << 10;

struct JobCircuit {
  std::size_t line = 0;  // where its row starts in the file
  std::string name;
  pipe_wire::WireRequest request;
  int celsius = 0;                          // as given, or from Fahrenheit; request.temperature is its band
  std::optional<int> fahrenheit;            // as given, when the row gave Fahrenheit
  codes::ConduitType conduit = codes::kConduitTypes.front();  // E.M.T. unless the row names another
  cost_comparator::Quantities quantities;   // connectors 0 for Galvanized
  std::vector<std::string> carried;         // the values of the columns the tool does not read, in their order
};

struct JobProblem {
  std::size_t line = 0;
  std::string reason;
};

struct JobReadRules {
  // The results end with a row named Total: a circuit of that name would
  // be taken for it.
  bool total_row = true;
};

// Reads a job's CSV a piece at a time: a header row naming the columns in
// any order and letter case, then one row per circuit; rows of nothing but
// blanks and commas are skipped. A column the tool does not read is carried
// (its name in CarriedColumns, each value in the circuit's `carried`), and
// told once to `warn`; empty header cells at the end of the header row (as
// spreadsheets write them) are dropped. Each circuit whose row is good goes
// to `each`, each problem to `problem`, in line order; a file of another
// form (UTF-16, semicolons, Windows-1252) is one problem and ends the
// reading. The ambient temperature is placed in a band of the tables of
// `edition`. Only the row being read is held, so a job of any length is read
// in the same memory.
class JobReader {
 public:
  struct Calls {
    std::function<void(JobCircuit&&)> each;
    std::function<void(const JobProblem&)> problem;
    std::function<void(const JobProblem&)> warn;
  };
  JobReader(const codes::Edition& edition, const JobReadRules& rules, Calls calls);
  ~JobReader();
  JobReader(const JobReader&) = delete;
  JobReader& operator=(const JobReader&) = delete;

  void Feed(std::string_view piece);
  void Finish();
  // Nothing more is read: a fault that makes the rest unreadable.
  bool Stopped() const;
  // The header names of the carried columns, in their order; known once
  // the header row is read.
  const std::vector<std::string>& CarriedColumns() const;

 private:
  struct State;
  void TakeRows(bool at_end);
  std::unique_ptr<State> state_;
};

struct JobCircuits {
  std::vector<JobCircuit> circuits;  // complete only when there is no problem
  std::vector<JobProblem> problems;  // in line order
  std::vector<JobProblem> warnings;
  std::vector<std::string> carried_columns;
};

// The whole of a job's CSV text at once, through JobReader.
JobCircuits ReadJobCircuits(std::string_view csv, const codes::Edition& edition, const JobReadRules& rules = {});

}  // namespace tv::job

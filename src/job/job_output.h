// What tarnveld-job writes: the CSV of results with its Total row, or the
// report that shows the working of each circuit for a reviewer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "codes/code_set.h"
#include "codes/edition.h"
#include "cost/price_records.h"
#include "job/job_circuits.h"
#include "job/job_pricing.h"

namespace tv::job {

// A figure of two decimals, rounded as the comparator's masks round it.
std::string TwoDecimals(double value);

// A sum of figures of two decimals, kept in decimal digits so that the total
// is the sum of the figures as they are printed, whatever their size.
class FigureSum {
 public:
  void Add(std::string_view figure);
  std::string Text() const;
  bool Added() const { return added_; }  // a figure was added, if only 0.00

 private:
  std::string cents_ = "0";  // most significant digit first
  bool added_ = false;
};

inline constexpr std::string_view kCsvHeader =
    "Circuit,THW Size,THW Conduit,THW Drop %,THW Cost,THHN Size,THHN Conduit,THHN Drop %,THHN Cost,Not Priced";

// The CSV writer adds each circuit's costs to the Total row it ends with,
// whose Not Priced cell names the price files not read.
class ResultsCsv {
 public:
  std::string Header() const;
  std::string Row(const JobCircuit& circuit, const CircuitResult& result);
  std::string TotalRow(const std::vector<const cost::PriceFileLayout*>& unreadable) const;

 private:
  FigureSum thw_, thhn_;
};

struct ReportHeading {
  std::string_view job_file;  // as named on the command line
  std::string_view date;      // "2026-12-25"
  CodeSet code = kDefaultCodeSet;
  std::vector<const cost::PriceFileLayout*> unreadable;  // price files not read
};

// The plain-text report, at most 80 columns wide and free of page breaks.
class ResultsReport {
 public:
  std::string Heading(const ReportHeading& heading) const;
  std::string Circuit(const JobCircuit& circuit, const CircuitResult& result, const codes::Edition& edition);
  // The totals of what was priced; incomplete where a price file was not read.
  std::string Totals(std::size_t circuits, const std::vector<const cost::PriceFileLayout*>& unreadable) const;

 private:
  FigureSum thw_, thhn_;
};

}  // namespace tv::job

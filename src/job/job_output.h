// What tarnveld-job writes: the CSV of results with its Total row, or the
// report that shows the working of each circuit for a reviewer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/code_set.h"
#include "codes/edition.h"
#include "cost/price_records.h"
#include "job/job_circuits.h"
#include "job/job_pricing.h"
#include "job/labor_units.h"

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

// One cell of a table of results: its text ("" for an empty cell), and
// whether it is a figure, which JSON writes as a number.
struct Cell {
  std::string text;
  bool number = false;
};
using Cells = std::vector<Cell>;

// How a table is written: CSV (with --excel as a spreadsheet opens it
// safely) or a JSON array of objects named by the header.
struct TableForm {
  bool json = false;
  bool excel = false;  // a UTF-8 BOM, CR LF, and text that a spreadsheet would take for a formula guarded
};

// Writes a table a row at a time.
class TableWriter {
 public:
  TableWriter(TableForm form, std::vector<std::string> names) : form_(form), names_(std::move(names)) {}
  std::string Header();
  std::string Row(const Cells& cells);
  std::string End() const;

 private:
  TableForm form_;
  std::vector<std::string> names_;
  bool first_row_ = true;
};

// A quantity as the results give it: "330", "0.5", never E-notation.
std::string QuantityText(double value);

// The labor of one pass of a circuit's bill.
struct PassLabor {
  double hours = 0;
  std::vector<std::string> missing;  // the items without a labor unit, by ItemWords
};
PassLabor LaborOf(const cost_comparator::PricedPass& pass, const LaborUnits& units);

struct ResultColumns {
  std::vector<std::string> carried;  // the job's columns carried after Circuit
  const LaborUnits* labor = nullptr;  // the labor columns, when units were given
  std::optional<double> rate;         // dollars an hour, for the labor cost
};

// The results' rows: the columns of kCsvHeader with the carried ones after
// Circuit, then the quantities priced (THW Wire Ft, THHN Wire Ft, Conduit
// Ft, Connectors, Couplings, Sweeps), then with labor units the labor
// (THW Labor Hours, THW Labor Cost, THHN Labor Hours, THHN Labor Cost, No
// Labor Unit). Each circuit's costs and labor are added to the Total row,
// whose Not Priced cell names the price files not read.
class ResultsTable {
 public:
  explicit ResultsTable(ResultColumns columns) : columns_(std::move(columns)) {}
  std::vector<std::string> Names() const;
  Cells Row(const JobCircuit& circuit, const CircuitResult& result);
  Cells TotalRow(const std::vector<const cost::PriceFileLayout*>& unreadable) const;

 private:
  ResultColumns columns_;
  FigureSum thw_, thhn_;
  FigureSum thw_hours_, thhn_hours_, thw_labor_, thhn_labor_;
};

// A Total row for stderr: "Total: THW Cost 354.30, THHN Cost 51.10", its
// label and the cells that hold a figure.
std::string TotalLine(std::string_view label, const std::vector<std::string>& names, const Cells& total);

// The job's bill of materials: one row per distinct item of each pass
// chosen, its quantities added over the circuits, sorted by kind and size.
class BillOfMaterials {
 public:
  struct Passes {
    bool thw = true, thhn = true;
  };
  BillOfMaterials(Passes passes, const LaborUnits* labor) : passes_(passes), labor_(labor) {}
  void Add(const CircuitResult& result);
  std::vector<std::string> Names() const;
  // The rows, THW's first, each pass ending with its Total row when
  // `totals` is set.
  std::vector<Cells> Rows(bool totals) const;
  std::vector<Cells> Totals() const;

 private:
  struct Line {
    cost_comparator::BillItem item;  // quantity and extended price added up
    FigureSum extended;
    bool priced = true;
    double hours = 0;
    bool has_labor = true;
  };
  void AddPass(const cost_comparator::PricedPass& pass, std::vector<Line>& lines);
  std::vector<Cells> PassRows(std::string_view name, const std::vector<Line>& lines, bool total) const;
  Passes passes_;
  const LaborUnits* labor_;
  std::vector<Line> thw_, thhn_;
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
  // With labor units, each pass's labor per item and the job's hours (and
  // cost, with a rate).
  explicit ResultsReport(const LaborUnits* labor = nullptr, std::optional<double> rate = std::nullopt)
      : labor_(labor), rate_(rate) {}
  std::string Heading(const ReportHeading& heading) const;
  std::string Circuit(const JobCircuit& circuit, const CircuitResult& result, const codes::Edition& edition);
  // The totals of what was priced; incomplete where a price file was not read.
  std::string Totals(std::size_t circuits, const std::vector<const cost::PriceFileLayout*>& unreadable) const;

 private:
  const LaborUnits* labor_;
  std::optional<double> rate_;
  FigureSum thw_, thhn_;
  FigureSum thw_hours_, thhn_hours_;
};

}  // namespace tv::job

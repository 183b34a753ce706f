#include "job/job_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "cost/price_csv.h"
#include "cost/price_lookups.h"
#include "codes/conductor_sizes.h"
#include "format/number_text.h"
#include "format/quoted_text.h"

namespace tv::job {

namespace {

// Wide enough for the largest 32-bit real in whole dollars.
constexpr std::string_view kFigureMask = "########################################.##";
constexpr std::size_t kReportWidth = 80;
constexpr std::string_view kOutOfRange = "out of range";

std::string WithoutBlanks(std::string text) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// A value as the screens show it without a mask (".5", "16670.25").
std::string Shown(float value) { return WithoutBlanks(NumberText(value)); }

// Runs of blanks as one, for list texts laid out in columns on the screen.
std::string OneBlankApart(std::string text) {
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
             text.end());
  return text;
}

std::string Joined(const std::vector<std::string>& items, std::string_view between) {
  std::string out;
  for (const std::string& item : items) {
    if (!out.empty()) out += between;
    out += item;
  }
  return out;
}

// The four cells of one insulation type. The conduit is the trade size
// the pass prices; the cost holds what was priced, and nothing where
// nothing was.
void AddTypeCells(Cells& row, const pipe_wire::InsulationSizing& s, std::string_view priced_conduit,
                  const std::optional<cost_comparator::PricedPass>& bill, FigureSum& sum) {
  if (s.out_of_range) {
    row.insert(row.end(), {{std::string(kOutOfRange)}, {}, {}, {}});
    return;
  }
  row.push_back({s.size});
  row.push_back({std::string(priced_conduit.empty() ? kOutOfRange : priced_conduit)});
  row.push_back({TwoDecimals(s.working.drop_percent), true});
  Cell cost{"", true};
  if (bill && bill->items_priced > 0) {
    cost.text = TwoDecimals(bill->total);
    sum.Add(cost.text);
  }
  row.push_back(cost);
}

// A spreadsheet takes a cell starting with one of these for a formula.
bool LooksLikeAFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", u);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// What the Not Priced cell of a total says of the price files not read.
std::string UnreadFiles(const std::vector<const cost::PriceFileLayout*>& unreadable) {
  std::vector<std::string> files;
  for (const cost::PriceFileLayout* layout : unreadable) {
    files.push_back(std::string(layout->file_name) + " not found or not readable");
  }
  return Joined(files, "; ");
}

// A line of label and value, the value from column 24 and broken at blanks
// onto lines of its own to keep within the width.
std::string Item(std::string_view label, std::string_view value) {
  constexpr std::size_t kValueColumn = 23;
  std::string line = "  " + std::string(label);
  line.resize(std::max<std::size_t>(line.size() + 1, kValueColumn), ' ');
  std::string out;
  while (line.size() + value.size() > kReportWidth) {
    const std::size_t room = kReportWidth - line.size();
    const std::size_t blank = value.substr(0, room + 1).rfind(' ');
    if (blank == std::string_view::npos || blank == 0) break;
    out += line + std::string(value.substr(0, blank)) + "\n";
    value.remove_prefix(blank + 1);
    line.assign(kValueColumn, ' ');
  }
  return out + line + std::string(value) + "\n";
}

// A working line with the THW and THHN figures side by side.
std::string Pair(std::string_view label, std::string_view thw, std::string_view thhn) {
  std::string line = "  " + std::string(label);
  line.resize(std::max<std::size_t>(line.size() + 1, 30), ' ');
  line += thw;
  line.resize(std::max<std::size_t>(line.size() + 1, 52), ' ');
  return line + std::string(thhn) + "\n";
}

// A figure of the working in fixed decimals, never in E-notation.
std::string Fixed(double value, int places) {
  char buf[64];
  const auto done = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, places);
  return done.ec == std::errc() ? std::string(buf, done.ptr) : std::string("-");
}

// What the ambient factor does, as its line names it.
std::string_view AmbientFactorLabel(codes::AmbientRule rule) {
  switch (rule) {
    case codes::AmbientRule::kCorrectsTheAmpacity: return "Ampacity correction";
    case codes::AmbientRule::kMultipliesTheLoad: break;
  }
  return "Current multiplier";
}

// The drop formula the circuit type is sized by, as the sizing works it.
// The drop formula of the sizing chain: the drop of the load current of one
// set, within P % of the volts (line to neutral for type 4, whose neutral
// carries the phase current).
std::string ChainDropFormula(int circuit) {
  switch (circuit) {
    case 1: return "drop = 2 x K x I x L / cmil, within P % of V";
    case 4: return "drop = 1.5 x K x I x L / cmil, within P % of V / 1.732, V line to line";
    default: return "drop = 1.732 x K x I x L / cmil, within P % of V, V line to line";
  }
}

std::string DropFormula(int circuit) {
  switch (circuit) {
    case 1: return "cmil = 2 x K x I x L / (P % of V)";
    case 3: return "cmil = K x I x L / (P % of V), V line to line";
    default: return "cmil = 1.732 x K x I x L / (P % of V), V line to line";
  }
}

std::string Quantity(float value, std::string_view one, std::string_view many) {
  return Shown(value) + " " + std::string(value == 1 ? one : many);
}

// The end of a long name, so the line keeps to the width; never from the
// middle of a character.
std::string FitEnd(std::string_view text, std::size_t width) {
  if (text.size() <= width) return std::string(text);
  text.remove_prefix(text.size() - (width - 3));
  while (!text.empty() && (static_cast<unsigned char>(text.front()) & 0xC0) == 0x80) text.remove_prefix(1);
  return "..." + std::string(text);
}

// The cost of the hours as printed at the rate, to the cent, in whole cents
// so that the figure is the one a reader works from the hours shown.
std::string LaborCost(std::string_view hours, double rate) {
  long long hundredths = 0;
  for (char c : hours) {
    if (c >= '0' && c <= '9') hundredths = hundredths * 10 + (c - '0');
  }
  const long long rate_cents = std::llround(rate * 100);
  const long long cents = (hundredths * rate_cents + 50) / 100;
  std::string digits = std::to_string(cents);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return digits;
}

}  // namespace

std::string TwoDecimals(double value) { return WithoutBlanks(FormatMask(kFigureMask, {value})); }

void FigureSum::Add(std::string_view figure) {
  added_ = true;
  std::string cents;
  for (char c : figure) {
    if (c >= '0' && c <= '9') cents += c;
  }
  std::string sum;
  int carry = 0;
  for (std::size_t i = 0; i < std::max(cents.size(), cents_.size()) || carry; ++i) {
    const int a = i < cents.size() ? cents[cents.size() - 1 - i] - '0' : 0;
    const int b = i < cents_.size() ? cents_[cents_.size() - 1 - i] - '0' : 0;
    const int digit = a + b + carry;
    sum += static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  while (sum.size() > 1 && sum.back() == '0') sum.pop_back();
  cents_.assign(sum.rbegin(), sum.rend());
}

std::string FigureSum::Text() const {
  std::string digits = cents_;
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, ".");
  return digits;
}

std::string QuantityText(double value) {
  std::string text = TwoDecimals(value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string TableWriter::Header() {
  if (form_.json) return "[";
  std::string row = form_.excel ? "\xEF\xBB\xBF" : "";
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (i) row += ',';
    cost::AppendCsvField(row, names_[i]);
  }
  return row + (form_.excel ? "\r\n" : "\n");
}

std::string TableWriter::Row(const Cells& cells) {
  std::string row;
  if (form_.json) {
    row = first_row_ ? "\n  {" : ",\n  {";
    for (std::size_t i = 0; i < cells.size() && i < names_.size(); ++i) {
      if (i) row += ", ";
      AppendJsonString(row, names_[i]);
      row += ": ";
      if (cells[i].text.empty()) {
        row += "null";
      } else if (cells[i].number) {
        row += cells[i].text;
      } else {
        AppendJsonString(row, cells[i].text);
      }
    }
    first_row_ = false;
    return row + "}";
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) row += ',';
    // Guarded with an apostrophe, which the spreadsheet shows as text and
    // does not show; the plain CSV keeps the bytes as they were.
    const bool guard = form_.excel && !cells[i].number && LooksLikeAFormula(cells[i].text);
    cost::AppendCsvField(row, guard ? "'" + cells[i].text : cells[i].text);
  }
  return row + (form_.excel ? "\r\n" : "\n");
}

std::string TableWriter::End() const { return form_.json ? (first_row_ ? "]\n" : "\n]\n") : ""; }

PassLabor LaborOf(const cost_comparator::PricedPass& pass, const LaborUnits& units) {
  PassLabor labor;
  for (const cost_comparator::BillItem& item : pass.items) {
    if (const auto hours = units.HoursOf(item)) {
      labor.hours += *hours;
    } else {
      labor.missing.push_back(ItemWords(item));
    }
  }
  return labor;
}

namespace {

constexpr std::array<std::string_view, 8> kChainColumns = {
    "OCPD", "Raceway", "THW Sets", "THW EGC", "THW Governs", "THHN Sets", "THHN EGC", "THHN Governs"};

// The protective device, the raceway and each type's sets, grounding
// conductor and the rule that governs; a type without a result has none.
void AddChainCells(Cells& row, const CircuitResult& result) {
  if (!result.chain || !result.chain_request || result.chain->refused) {
    row.resize(row.size() + kChainColumns.size());
    return;
  }
  const circuit::CircuitAnswer& answer = *result.chain;
  row.push_back({std::to_string(answer.protective_device), true});
  row.push_back({std::string(result.raceway_name)});
  for (codes::Insulation type : codes::kInsulations) {
    const circuit::InsulationAnswer& a = answer.by[type];
    if (a.out_of_range) {
      row.insert(row.end(), {{}, {}, {}});
      continue;
    }
    row.push_back({std::to_string(a.sets), true});
    row.push_back({a.grounding});
    row.push_back({a.governs});
  }
}

}  // namespace

std::vector<std::string> ResultsTable::Names() const {
  // The columns of earlier versions first, in their places, the carried
  // ones after Circuit.
  std::vector<std::string> names(1);
  for (char c : kCsvHeader) {
    if (c == ',') {
      if (names.size() == 1) names.insert(names.end(), columns_.carried.begin(), columns_.carried.end());
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  if (columns_.chain) {
    for (std::string_view name : kChainColumns) names.emplace_back(name);
  }
  for (std::string_view name : {"THW Wire Ft", "THHN Wire Ft", "Conduit Ft", "Connectors", "Couplings", "Sweeps"}) {
    names.emplace_back(name);
  }
  if (columns_.labor != nullptr) {
    for (std::string_view name :
         {"THW Labor Hours", "THW Labor Cost", "THHN Labor Hours", "THHN Labor Cost", "No Labor Unit"}) {
      names.emplace_back(name);
    }
  }
  return names;
}

Cells ResultsTable::Row(const JobCircuit& circuit, const CircuitResult& result) {
  Cells row = {{circuit.name}};
  for (std::size_t i = 0; i < columns_.carried.size(); ++i) {
    row.push_back({i < circuit.carried.size() ? circuit.carried[i] : std::string()});
  }
  AddTypeCells(row, result.sizing.thw, result.thw_conduit, result.thw_bill, thw_);
  AddTypeCells(row, result.sizing.thhn, result.thhn_conduit, result.thhn_bill, thhn_);
  row.push_back({Joined(result.not_priced, "; ")});
  if (columns_.chain) AddChainCells(row, result);

  // The quantities the bills looked for: the wire of each type (its
  // grounding conductor's with it), and the conduit and fittings of the run,
  // which are the same for either type.
  const auto quantity = [&](const std::optional<cost_comparator::PricedPass>& bill, cost_comparator::ItemKind kind)
      -> std::optional<float> {
    if (!bill) return std::nullopt;
    std::optional<float> sum;
    for (const auto& item : bill->items) {
      if (item.kind != kind) continue;
      sum = Real(double(sum.value_or(0)) + double(item.quantity));
      if (kind != cost_comparator::ItemKind::kWire) break;
    }
    return sum;
  };
  const auto cell = [](std::optional<float> value) {
    return Cell{value ? QuantityText(*value) : std::string(), true};
  };
  using cost_comparator::ItemKind;
  row.push_back(cell(quantity(result.thw_bill, ItemKind::kWire)));
  row.push_back(cell(quantity(result.thhn_bill, ItemKind::kWire)));
  const auto run = [&](ItemKind kind) -> std::optional<float> {
    const auto thw = quantity(result.thw_bill, kind);
    return thw ? thw : quantity(result.thhn_bill, kind);
  };
  const bool has_conduit = run(ItemKind::kConduit).has_value();
  row.push_back(cell(run(ItemKind::kConduit)));
  for (ItemKind kind : {ItemKind::kConnector, ItemKind::kCoupling, ItemKind::kSweep}) {
    // No item of the kind with a conduit: none was asked for (or under 1).
    row.push_back(cell(has_conduit ? run(kind).value_or(0) : std::optional<float>()));
  }

  if (columns_.labor != nullptr) {
    std::vector<std::string> missing;
    for (const auto& [bill, hours_sum, cost_sum] :
         {std::tuple{&result.thw_bill, &thw_hours_, &thw_labor_}, std::tuple{&result.thhn_bill, &thhn_hours_, &thhn_labor_}}) {
      if (!*bill) {
        row.insert(row.end(), {{"", true}, {"", true}});
        continue;
      }
      const PassLabor labor = LaborOf(**bill, *columns_.labor);
      const std::string hours = TwoDecimals(labor.hours);
      hours_sum->Add(hours);
      row.push_back({hours, true});
      Cell cost{"", true};
      if (columns_.rate) {
        cost.text = LaborCost(hours, *columns_.rate);
        cost_sum->Add(cost.text);
      }
      row.push_back(cost);
      for (const std::string& item : labor.missing) {
        if (std::find(missing.begin(), missing.end(), item) == missing.end()) missing.push_back(item);
      }
    }
    row.push_back({Joined(missing, "; ")});
  }
  return row;
}

Cells ResultsTable::TotalRow(const std::vector<const cost::PriceFileLayout*>& unreadable) const {
  // A column in which nothing was priced has no total: 0.00 would read as a
  // cost of nothing.
  const auto total = [](const FigureSum& sum) { return Cell{sum.Added() ? sum.Text() : std::string(), true}; };
  Cells row = {{std::string(kTotalRowName)}};
  row.resize(1 + columns_.carried.size());
  row.insert(row.end(), {{}, {}, {}, total(thw_), {}, {}, {}, total(thhn_), {UnreadFiles(unreadable)}});
  if (columns_.chain) row.resize(row.size() + kChainColumns.size());
  // The quantities mix sizes: their sums are the bill of materials'.
  row.resize(row.size() + 6);
  if (columns_.labor != nullptr) {
    row.insert(row.end(), {total(thw_hours_), total(thw_labor_), total(thhn_hours_), total(thhn_labor_), {}});
  }
  return row;
}

std::string TotalLine(std::string_view label, const std::vector<std::string>& names, const Cells& total) {
  std::string line = std::string(label) + ":";
  bool first = true;
  for (std::size_t i = 1; i < total.size() && i < names.size(); ++i) {
    if (total[i].text.empty() || total[i].text == kTotalRowName) continue;
    line += (first ? " " : ", ") + names[i] + " " + total[i].text;
    first = false;
  }
  return line + "\n";
}

void BillOfMaterials::Add(const CircuitResult& result) {
  if (passes_.thw && result.thw_bill) AddPass(*result.thw_bill, thw_);
  if (passes_.thhn && result.thhn_bill) AddPass(*result.thhn_bill, thhn_);
}

void BillOfMaterials::AddPass(const cost_comparator::PricedPass& pass, std::vector<Line>& lines) {
  for (const cost_comparator::BillItem& item : pass.items) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.item.kind == item.kind && l.item.size == item.size && l.item.material == item.material &&
             l.item.type == item.type;
    });
    if (line == lines.end()) {
      line = lines.insert(lines.end(), Line{.item = item});
      line->item.quantity = 0;
      line->item.extended = 0;
    }
    line->item.quantity = Real(double(line->item.quantity) + double(item.quantity));
    if (item.unit_price) {
      line->item.unit_price = item.unit_price;
      line->extended.Add(TwoDecimals(item.extended));
    } else {
      line->priced = false;
    }
    if (labor_ != nullptr) {
      const auto hours = labor_->HoursOf(item);
      line->hours += hours.value_or(0);
      line->has_labor = line->has_labor && hours.has_value();
    }
  }
}

std::vector<std::string> BillOfMaterials::Names() const {
  std::vector<std::string> names = {"Choice", "Kind", "Size", "Material", "Type", "Quantity", "Unit", "Unit Price",
                                    "Extended Price", "Not Priced"};
  if (labor_ != nullptr) {
    names.emplace_back("Labor Hours");
    names.emplace_back("No Labor Unit");
  }
  return names;
}

namespace {

// Where a size stands in its table, for the sort.
std::size_t SizeOrder(const cost_comparator::BillItem& item) {
  if (item.kind == cost_comparator::ItemKind::kWire) {
    const auto& sizes = codes::kConductorSizes;
    return static_cast<std::size_t>(std::find(sizes.begin(), sizes.end(), item.size) - sizes.begin());
  }
  const auto& sizes = codes::kTradeSizes;
  return static_cast<std::size_t>(std::find(sizes.begin(), sizes.end(), item.size) - sizes.begin());
}

}  // namespace

std::vector<Cells> BillOfMaterials::PassRows(std::string_view name, const std::vector<Line>& lines, bool total) const {
  std::vector<const Line*> sorted;
  for (const Line& line : lines) sorted.push_back(&line);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Line* a, const Line* b) {
    return std::tuple(a->item.kind, SizeOrder(a->item), a->item.material, a->item.type) <
           std::tuple(b->item.kind, SizeOrder(b->item), b->item.material, b->item.type);
  });
  std::vector<Cells> rows;
  FigureSum sum;
  double hours = 0;
  for (const Line* line : sorted) {
    const cost_comparator::BillItem& item = line->item;
    Cells row = {{std::string(name)},
                 {std::string(cost_comparator::ItemKindName(item.kind))},
                 {item.size},
                 {item.material},
                 {item.type},
                 {QuantityText(item.quantity), true},
                 {item.InFeet() ? "ft" : "each"}};
    // An item priced in some circuits only has no one extended price.
    if (line->priced && item.unit_price) {
      row.push_back({cost::PriceText(*item.unit_price), true});
      row.push_back({line->extended.Text(), true});
      row.push_back({});
      sum.Add(line->extended.Text());
    } else {
      row.insert(row.end(), {{"", true}, {"", true}, {"not priced"}});
    }
    if (labor_ != nullptr) {
      row.push_back({line->has_labor ? TwoDecimals(line->hours) : std::string(), true});
      row.push_back({line->has_labor ? std::string() : "no labor unit"});
      if (line->has_labor) hours += line->hours;
    }
    rows.push_back(std::move(row));
  }
  if (total) {
    Cells row = {{std::string(name)}, {std::string(kTotalRowName)}, {}, {}, {}, {}, {}, {}};
    row.push_back({sum.Added() ? sum.Text() : std::string(), true});
    row.push_back({});
    if (labor_ != nullptr) row.insert(row.end(), {{TwoDecimals(hours), true}, {}});
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Cells> BillOfMaterials::Rows(bool totals) const {
  std::vector<Cells> rows;
  if (passes_.thw) {
    for (Cells& row : PassRows("THW", thw_, totals)) rows.push_back(std::move(row));
  }
  if (passes_.thhn) {
    for (Cells& row : PassRows("THHN", thhn_, totals)) rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Cells> BillOfMaterials::Totals() const {
  std::vector<Cells> rows;
  for (Cells& row : Rows(true)) {
    if (row[1].text == kTotalRowName) rows.push_back(std::move(row));
  }
  return rows;
}

std::string ResultsReport::Heading(const ReportHeading& h) const {
  std::string out = "TARNVELD job report\n\n";
  // Escaped as every message escapes what the user gave.
  out += Item("Job file", FitEnd(QuotedName(h.job_file), kReportWidth - 23));
  out += Item("Date", h.date);
  out += Item("Code tables", CodeSetName(h.code));
  if (h.unreadable.empty()) {
    out += Item("Price files", "WIRE.DAT, CONDUIT.DAT and FITTINGS.DAT here");
  }
  for (const cost::PriceFileLayout* layout : h.unreadable) {
    out += Item("Price files", std::string(layout->file_name) + " not found or not readable: not priced");
  }
  return out;
}

namespace {

// The working of a circuit sized by the wire tables alone, each figure as
// far as the type's sizing got, and its result lines.
std::string WireWorking(const JobCircuit& circuit, const CircuitResult& result, const codes::Edition& edition) {
  const pipe_wire::WireRequest& q = circuit.request;
  const pipe_wire::WireSizing& s = result.sizing;
  std::string out;
  // The working, each figure as far as the type's sizing got: a THW not used
  // at the ambient has none, a conductor no conduit holds has no conduit.
  enum Reached { kNothing, kSize, kConduit };
  const auto reached = [](const pipe_wire::InsulationSizing& t) {
    if (t.working.temperature_factor == 0) return kNothing;
    return t.conduit.empty() ? kSize : kConduit;
  };
  const auto pair = [&](std::string_view label, Reached needed, auto figure) {
    const auto shown = [&](const pipe_wire::InsulationSizing& t) -> std::string {
      return reached(t) >= needed ? figure(t) : "-";
    };
    out += Pair(label, shown(s.thw), shown(s.thhn));
  };
  const auto unless_zero = [](float value, int places) { return value == 0 ? std::string("-") : Fixed(value, places); };
  out += "\n";
  out += Pair("", "THW", "THHN");
  out += Pair(AmbientFactorLabel(edition.wire.ambient_rule),
              reached(s.thw) == kNothing ? "0, not used" : Shown(s.thw.working.temperature_factor),
              Shown(s.thhn.working.temperature_factor));
  if (q.circuit == 3 && q.nonlinear) {
    pair("Nonlinear load (125 %)", kSize, [](const auto& t) { return Shown(t.working.load_factor); });
  }
  pair("Design current (A)", kSize, [](const auto& t) { return Fixed(t.working.design_amps, 2); });
  if (edition.wire.thhn_held_to_75c_terminals) {
    // The terminals' 75 degree column must carry the load uncorrected.
    pair("75 C terminals (A)", kSize, [&](const auto& t) { return unless_zero(t.working.terminal_amps, 2); });
  }
  pair("K", kSize, [](const auto& t) { return Shown(t.working.k); });
  pair("Circular mils needed", kSize, [](const auto& t) { return Fixed(std::round(t.working.circular_mils), 0); });
  pair("Size", kSize, [](const auto& t) { return t.out_of_range ? std::string(kOutOfRange) : t.size; });
  pair("Drop at that size (%)", kSize,
       [](const auto& t) { return t.out_of_range ? std::string("-") : TwoDecimals(t.working.drop_percent); });
  pair("Conductor area (sq in)", kSize, [&](const auto& t) { return unless_zero(t.working.conductor_area, 4); });
  pair("Fill allowed (%)", kSize, [&](const auto& t) { return unless_zero(t.working.fill_percent, 2); });
  pair("Area allowed (sq in)", kConduit, [](const auto& t) { return Fixed(t.working.allowed_area, 4); });
  pair("Conduit", kConduit, [](const auto& t) { return t.conduit; });
  // Where the job's raceway holds less than the one sized, the next trade
  // size up that holds the conductors is the one priced.
  const auto priced_conduit = [&](const pipe_wire::InsulationSizing& t) -> const std::string& {
    return &t == &s.thw ? result.thw_conduit : result.thhn_conduit;
  };
  const auto priced_differs = [&](const pipe_wire::InsulationSizing& t) {
    return reached(t) == kConduit && !t.out_of_range && priced_conduit(t) != t.conduit;
  };
  if (priced_differs(s.thw) || priced_differs(s.thhn)) {
    const std::string raceway(cost_comparator::RacewayName(circuit.conduit, edition));
    pair("Conduit priced", kConduit, [&](const auto& t) {
      if (!priced_differs(t)) return t.out_of_range ? std::string("-") : t.conduit + " " + raceway;
      return priced_conduit(t).empty() ? "none up to 4 " + raceway : priced_conduit(t) + " " + raceway;
    });
  }
  out += "\n";
  if (s.OutOfRange()) return out;
  const std::string_view raceway = cost_comparator::RacewayName(circuit.conduit, edition);
  for (codes::Insulation type : codes::kInsulations) {
    const pipe_wire::InsulationSizing& t = s[type];
    if (t.out_of_range) continue;
    out += "  " + pipe_wire::ResultLine(circuit.request, t.size, type, priced_conduit(t), raceway) + "\n";
  }

  return out;
}

// A figure of the sizing chain's working, "-" where the type has none.
std::string ChainFigure(const circuit::InsulationAnswer& a, const std::function<std::string(const circuit::InsulationAnswer&)>& figure) {
  return a.out_of_range ? std::string("-") : figure(a);
}

// The working of a circuit sized by the chain: each rule's figures for each
// insulation, the rule that governs, and the result lines.
std::string ChainWorking(const JobCircuit& circuit, const CircuitResult& result, const codes::Edition& edition) {
  const circuit::CircuitAnswer& answer = *result.chain;
  const circuit::CircuitRequest& r = *result.chain_request;
  std::string out;
  if (result.motor) {
    const motor::BranchCircuitSizing& m = *result.motor;
    out += Item("Motor", std::string(circuit.motor->phase == motor::Phase::kThree ? "three" : "single") +
                             "-phase, table current " + TwoDecimals(m.conductor.flc) + " A; the conductor carries 125 % = " +
                             TwoDecimals(m.conductor.amps) + " A (430.22)");
    out += Item("Motor device", TwoDecimals(m.device.flc) + " A x " + Fixed(m.device.multiplier * 100, 0) + " % = " +
                                    TwoDecimals(m.device.amps) + " A, rated " +
                                    std::to_string(answer.protective_device) + " A (430.52(C)(1))");
  } else {
    out += Item("Continuous", r.continuous ? "yes: the design load is 125 % of the load" : "no");
  }
  out += Item("Design load", TwoDecimals(answer.design_amps) + " A");
  out += Item("Protective device", std::to_string(answer.protective_device) + " A");
  out += Item("Terminals", std::to_string(answer.terminal_column) + " \u00B0C");
  out += Item("Current-carrying", std::to_string(answer.current_carrying) + " conductors in each raceway");
  out += Item("Raceway", std::string(result.raceway_name) + (r.grounding ? ", with an EGC" : ", no EGC"));
  const auto pair = [&](std::string_view label, const std::function<std::string(const circuit::InsulationAnswer&)>& figure) {
    out += Pair(label, ChainFigure(answer.by.thw, figure), ChainFigure(answer.by.thhn, figure));
  };
  using A = circuit::InsulationAnswer;
  out += "\n";
  out += Pair("", "THW", "THHN");
  pair("Sets", [](const A& a) { return std::to_string(a.sets); });
  pair("Size", [](const A& a) { return a.size; });
  pair("Ampacity (A)", [](const A& a) { return std::to_string(a.working.ampacity); });
  pair(AmbientFactorLabel(edition.wire.ambient_rule), [](const A& a) { return Fixed(a.working.ambient_factor, 2); });
  pair("Adjustment", [](const A& a) { return Fixed(a.working.adjustment_factor, 2); });
  pair("Corrected (A)", [](const A& a) { return Fixed(a.working.corrected, 2); });
  pair("At the terminals (A)", [](const A& a) { return std::to_string(a.working.terminal_ampacity); });
  pair("Usable, all sets (A)", [](const A& a) { return Fixed(a.working.usable, 2); });
  pair("Circular mils", [](const A& a) { return std::to_string(a.working.circular_mils); });
  pair("Drop at that size (%)", [](const A& a) { return TwoDecimals(a.working.drop_percent); });
  pair("EGC", [](const A& a) {
    if (a.grounding.empty()) return std::string("none");
    return a.grounding + (a.grounding_increased ? ", raised" : "");
  });
  // 250.122(B): the table's EGC times the conductors' increase for the drop.
  if (answer.by.thw.grounding_increased || answer.by.thhn.grounding_increased) {
    pair("EGC raised to (cmil)", [](const A& a) {
      return a.grounding_increased ? std::to_string(a.working.grounding_circular_mils) : std::string("-");
    });
  }
  pair("Conductors in raceway", [](const A& a) { return std::to_string(a.conductors_in_raceway); });
  pair("Conductor area (sq in)", [](const A& a) { return Fixed(double(a.working.fill_area) / 10000, 4); });
  pair("Fill allowed (%)", [](const A& a) { return std::to_string(a.working.fill_percent); });
  pair("Area allowed (sq in)", [](const A& a) {
    return a.trade_size.empty() ? std::string("-") : Fixed(double(a.working.allowed_area) / 10000, 4);
  });
  pair("Trade size", [](const A& a) { return a.trade_size.empty() ? std::string(kOutOfRange) : a.trade_size; });
  for (codes::Insulation type : codes::kInsulations) {
    const A& a = answer.by[type];
    if (!a.out_of_range) out += Item(std::string(codes::InsulationName(type)) + " governs", a.governs);
  }
  out += "\n";
  if (result.sizing.OutOfRange()) return out;
  for (codes::Insulation type : codes::kInsulations) {
    const A& a = answer.by[type];
    if (a.out_of_range) continue;
    // The chain's raceways end at sizes of their own: a result none holds
    // names the raceway alone.
    std::string line = a.trade_size.empty()
                           ? pipe_wire::ResultLine(circuit.request, a.size, type, "-", result.raceway_name)
                           : pipe_wire::ResultLine(circuit.request, a.size, type, a.trade_size, result.raceway_name);
    if (a.trade_size.empty()) line = line.substr(0, line.find(" in - ")) + ": no " + std::string(result.raceway_name) + " holds them";
    if (a.sets > 1) line = std::to_string(a.sets) + " sets of " + line + (a.trade_size.empty() ? "" : " each");
    if (!a.grounding.empty()) line += ", EGC " + a.grounding;
    out += Item("", line);
  }
  return out;
}

}  // namespace

std::string ResultsReport::Circuit(const JobCircuit& circuit, const CircuitResult& result,
                                   const codes::Edition& edition) {
  const pipe_wire::WireRequest& q = circuit.request;
  std::string out = "\n" + std::string(kReportWidth, '=') + "\n";
  out += "Circuit " + circuit.name + " (line " + std::to_string(circuit.line) + ")\n\n";
  out += Item("Allowed drop", Shown(q.percent) + " % of " + Shown(q.volts) + " V = " +
                                  Shown(Real(double(q.percent) * q.volts / 100)) + " V");
  out += Item("Conductors", std::string(pipe_wire::MaterialWord(q.aluminum)));
  out += Item("Load", Shown(q.amps) + " A");
  out += Item("Run", Shown(q.length) + " ft one way");
  out += Item("Circuit type", std::to_string(q.circuit) + ", " +
                                  std::to_string(pipe_wire::ConductorCount(q.circuit)) + " conductors" +
                                  (q.circuit == 3 ? (q.nonlinear ? ", mainly nonlinear loads" : ", linear loads")
                                                  : ""));
  out += Item("Drop formula", result.chain ? ChainDropFormula(q.circuit) : DropFormula(q.circuit));
  out += Item("Ambient", (circuit.fahrenheit ? std::to_string(*circuit.fahrenheit) + " \u00B0F, " : std::string()) +
                             std::to_string(circuit.celsius) + " \u00B0C, in the band " +
                             OneBlankApart(cost::ShownText(pipe_wire::TemperatureText(q.temperature, edition))));
  // The chain names its raceway; the wire tables price the conduit type.
  std::string conduit = std::string(result.chain ? result.raceway_name : circuit.conduit.price_word) + ", " +
                        Quantity(circuit.quantities.sweeps, "sweep", "sweeps") + ", ";
  if (circuit.conduit.takes_connectors) {
    conduit += Quantity(circuit.quantities.connectors, "connector", "connectors") + ", ";
  }
  out += Item("Conduit and fittings", conduit + Quantity(circuit.quantities.couplings, "coupling", "couplings"));

  if (result.chain) {
    out += ChainWorking(circuit, result, edition);
  } else {
    out += WireWorking(circuit, result, edition);
  }
  if (result.sizing.OutOfRange()) {
    out += "  Required conductor size is out of program range: nothing is priced.\n";
    return out;
  }
  out += "\n   Qty.                 Material                 Price/Unit           Price\n";
  out += "   " + std::string(74, '-') + "\n";
  for (const auto& [bill, sum, hours_sum] : {std::tuple{&result.thw_bill, &thw_, &thw_hours_},
                                              std::tuple{&result.thhn_bill, &thhn_, &thhn_hours_}}) {
    if (bill == &result.thhn_bill) out += "\n";
    if (!*bill) continue;
    for (const std::string& line : (*bill)->lines) out += "  " + cost::ShownText(line) + "\n";
    if ((*bill)->items_priced > 0) sum->Add(TwoDecimals((*bill)->total));
    if (labor_ == nullptr) continue;
    // The labor of each item: its quantity times the hours of its unit.
    double hours = 0;
    for (const cost_comparator::BillItem& item : (*bill)->items) {
      const auto item_hours = labor_->HoursOf(item);
      const bool wire = item.kind == cost_comparator::ItemKind::kWire;
      const std::string what = QuantityText(item.quantity) + (item.InFeet() ? " ft " : " x ") +
                               (wire ? item.size + " " : std::string()) + ItemWords(item);
      out += Item("Labor", what + ": " + (item_hours ? TwoDecimals(*item_hours) + " h" : "no labor unit"));
      hours += item_hours.value_or(0);
    }
    const std::string hours_text = TwoDecimals(hours);
    hours_sum->Add(hours_text);
    out += Item("Labor total",
                hours_text + " h" + (rate_ ? " at $" + TwoDecimals(*rate_) + " = $" + LaborCost(hours_text, *rate_) : ""));
  }
  if (!result.not_priced.empty()) out += "\n" + Item("Not priced", Joined(result.not_priced, "; "));
  if (!result.costs_known) out += Item("", "The totals leave out what an unread price file prices.");
  return out;
}

std::string ResultsReport::Totals(std::size_t circuits,
                                  const std::vector<const cost::PriceFileLayout*>& unreadable) const {
  std::string out = "\n" + std::string(kReportWidth, '=') + "\n";
  out += "Job totals, " + std::to_string(circuits) + (circuits == 1 ? " circuit" : " circuits") + "\n\n";
  const auto total = [](const FigureSum& sum) { return sum.Added() ? "$" + sum.Text() : std::string("nothing priced"); };
  out += Item("THW material cost", total(thw_));
  out += Item("THHN material cost", total(thhn_));
  if (labor_ != nullptr) {
    for (const auto& [name, hours] : {std::pair{"THW labor", &thw_hours_}, std::pair{"THHN labor", &thhn_hours_}}) {
      const std::string text = hours->Text() + " h";
      out += Item(name, rate_ ? text + " at $" + TwoDecimals(*rate_) + " = $" + LaborCost(hours->Text(), *rate_) : text);
    }
  }
  if (!unreadable.empty()) {
    std::vector<std::string> files;
    for (const cost::PriceFileLayout* layout : unreadable) files.emplace_back(layout->file_name);
    const bool one = files.size() == 1;
    out += Item("", "Incomplete: " + Joined(files, ", ") + (one ? " was" : " were") + " not read, and what " +
                        (one ? "it prices" : "they price") + " is not counted.");
  }
  return out;
}

}  // namespace tv::job

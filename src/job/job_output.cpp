#include "job/job_output.h"

#include <algorithm>

#include "cost/price_csv.h"
#include "cost/price_lookups.h"
#include "format/number_text.h"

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

// The four columns of one insulation type. The conduit is the trade size
// the section prices; the cost holds what was priced, and nothing where
// nothing was.
void AppendTypeColumns(std::string& row, const pipe_wire::InsulationSizing& s, std::string_view priced_conduit,
                       const std::optional<cost_comparator::PricedPass>& bill, FigureSum& sum) {
  if (s.out_of_range) {
    row += std::string(kOutOfRange) + ",,,";
    return;
  }
  cost::AppendCsvField(row, s.size);
  row += ',';
  cost::AppendCsvField(row, priced_conduit.empty() ? kOutOfRange : priced_conduit);
  row += ',' + TwoDecimals(s.working.drop_percent) + ',';
  if (bill && bill->items_priced > 0) {
    const std::string cost = TwoDecimals(bill->total);
    sum.Add(cost);
    row += cost;
  }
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

std::string ResultsCsv::Header() const { return std::string(kCsvHeader) + "\n"; }

std::string ResultsCsv::Row(const JobCircuit& circuit, const CircuitResult& result) {
  std::string row;
  cost::AppendCsvField(row, circuit.name);
  row += ',';
  AppendTypeColumns(row, result.sizing.thw, result.thw_conduit, result.thw_bill, thw_);
  row += ',';
  AppendTypeColumns(row, result.sizing.thhn, result.thhn_conduit, result.thhn_bill, thhn_);
  row += ',';
  cost::AppendCsvField(row, Joined(result.not_priced, "; "));
  return row + "\n";
}

std::string ResultsCsv::TotalRow(const std::vector<const cost::PriceFileLayout*>& unreadable) const {
  // A column in which nothing was priced has no total: 0.00 would read as a
  // cost of nothing.
  const auto total = [](const FigureSum& sum) { return sum.Added() ? sum.Text() : std::string(); };
  std::string row = "Total,,,," + total(thw_) + ",,,," + total(thhn_) + ",";
  cost::AppendCsvField(row, UnreadFiles(unreadable));
  return row + "\n";
}

std::string ResultsReport::Heading(const ReportHeading& h) const {
  std::string out = "TARNVELD job report\n\n";
  out += Item("Job file", FitEnd(h.job_file, kReportWidth - 23));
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

std::string ResultsReport::Circuit(const JobCircuit& circuit, const CircuitResult& result,
                                   const codes::Edition& edition) {
  const pipe_wire::WireRequest& q = circuit.request;
  const pipe_wire::WireSizing& s = result.sizing;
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
  out += Item("Ambient", std::to_string(circuit.celsius) + " \u00B0C, in the band " +
                             OneBlankApart(cost::ShownText(pipe_wire::TemperatureText(q.temperature, edition))));
  std::string conduit = std::string(circuit.conduit.price_word) + ", " +
                        Quantity(circuit.quantities.sweeps, "sweep", "sweeps") + ", ";
  if (circuit.conduit.takes_connectors) {
    conduit += Quantity(circuit.quantities.connectors, "connector", "connectors") + ", ";
  }
  out += Item("Conduit and fittings", conduit + Quantity(circuit.quantities.couplings, "coupling", "couplings"));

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
  const auto unless_zero = [](float value) { return value == 0 ? std::string("-") : Shown(value); };
  out += "\n";
  out += Pair("", "THW", "THHN");
  out += Pair("Temperature factor", reached(s.thw) == kNothing ? "0, not used" : Shown(s.thw.working.temperature_factor),
              Shown(s.thhn.working.temperature_factor));
  if (q.circuit == 3 && q.nonlinear) {
    pair("Nonlinear load (125 %)", kSize, [](const auto& t) { return Shown(t.working.load_factor); });
  }
  pair("Design current (A)", kSize, [](const auto& t) { return Shown(t.working.design_amps); });
  if (edition.wire.thhn_held_to_75c_terminals) {
    // The terminals' 75 degree column must carry the load uncorrected.
    pair("75 C terminals (A)", kSize, [&](const auto& t) { return unless_zero(t.working.terminal_amps); });
  }
  pair("K", kSize, [](const auto& t) { return Shown(t.working.k); });
  pair("Circular mils needed", kSize, [](const auto& t) { return Shown(t.working.circular_mils); });
  pair("Size", kSize, [](const auto& t) { return t.out_of_range ? std::string(kOutOfRange) : t.size; });
  pair("Drop at that size (%)", kSize,
       [](const auto& t) { return t.out_of_range ? std::string("-") : TwoDecimals(t.working.drop_percent); });
  pair("Conductor area (sq in)", kSize, [&](const auto& t) { return unless_zero(t.working.conductor_area); });
  pair("Fill allowed (%)", kSize, [&](const auto& t) { return unless_zero(t.working.fill_percent); });
  pair("Area allowed (sq in)", kConduit, [](const auto& t) { return Shown(t.working.allowed_area); });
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
  if (s.OutOfRange()) {
    out += "  Required conductor size is out of program range: nothing is priced.\n";
    return out;
  }
  const std::string_view raceway = cost_comparator::RacewayName(circuit.conduit, edition);
  for (codes::Insulation type : codes::kInsulations) {
    const pipe_wire::InsulationSizing& t = s[type];
    if (t.out_of_range) continue;
    out += "  " + pipe_wire::ResultLine(circuit.request, t.size, type, priced_conduit(t), raceway) + "\n";
  }

  out += "\n   Qty.                 Material                 Price/Unit           Price\n";
  out += "   " + std::string(74, '-') + "\n";
  for (const auto& [bill, sum] : {std::pair{&result.thw_bill, &thw_}, std::pair{&result.thhn_bill, &thhn_}}) {
    if (bill == &result.thhn_bill) out += "\n";
    if (!*bill) continue;
    for (const std::string& line : (*bill)->lines) out += "  " + cost::ShownText(line) + "\n";
    if ((*bill)->items_priced > 0) sum->Add(TwoDecimals((*bill)->total));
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

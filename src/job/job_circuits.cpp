#include "job/job_circuits.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cost/price_csv.h"
#include "cost/price_lookups.h"
#include "format/number_parse.h"
#include "format/quoted_text.h"
#include "job/csv_words.h"
#include "platform/cp437.h"
#include "sizing/circuit/circuit_sizing.h"

namespace tv::job {

namespace {

enum Column {
  kCircuit,
  kPercent,
  kMaterial,
  kAmps,
  kVolts,
  kFeet,
  kType,
  kNonlinear,
  kAmbient,
  kConduit,
  kSweeps,
  kConnectors,
  kCouplings,
  kContinuous,
  kConductors,
  kTerminals,
  kRaceway,
  kGrounding,
  kHorsepower,
  kPhase,
  kDevice,
  kColumnCount
};

struct ColumnRule {
  std::string_view name;
  bool required;
  bool of_the_chain = false;   // read only where the edition has a sizing chain
  bool of_wire_rows = false;   // every row but a motor's needs it, so a job of motor rows may leave it out
};

constexpr std::array<ColumnRule, kColumnCount> kColumns = {{
    {"Circuit", true},
    {"Percent", true},
    {"Material", true},
    {"Amps", false, false, true},
    {"Volts", true},
    {"Feet", true},
    {"Type", false, false, true},
    {"Nonlinear", false},
    {"Ambient", true},
    {"Conduit", false},
    {"Sweeps", false},
    {"Connectors", false},
    {"Couplings", false},
    {"Continuous", false, true},
    {"Conductors", false, true},
    {"Terminals", false, true},
    {"Raceway", false, true},
    {"EGC", false, true},
    {"HP", false, true},
    {"Phase", false, true},
    {"Device", false, true},
}};

// The most current-carrying conductors a raceway is given.
constexpr int kMostCurrentCarrying = 999;

// The names of the editions with a sizing chain, for the message of a
// column that needs one: "2023".
std::string EditionsWithTheChain() {
  std::string names;
  for (const codes::Edition* edition : codes::Editions()) {
    if (edition->circuit == nullptr) continue;
    if (!names.empty()) names += " or ";
    names += edition->name;
  }
  return names;
}

// What the sizing can serve, not what the screens' fields hold: the largest
// conductor carries some 500 A, so six sets in parallel bound the load; a
// run beyond 99,999 feet is no branch circuit or feeder. The volts are the
// screen's own limit.
constexpr float kMostAmps = 6000;
constexpr float kMostVolts = 999;
constexpr float kMostFeet = 99999;
constexpr float kMostPercent = 100;
constexpr float kMostFittings = 999;

// Which column of the header each of ours is, -1 when absent, and the
// columns carried.
struct HeaderPlaces {
  std::array<int, kColumnCount> ours;
  std::vector<std::size_t> carried;  // header places, in their order
  std::vector<std::string> carried_names;
  std::size_t kept = 0;    // header cells, without the empty ones at its end
  std::size_t fields = 0;  // header cells as written
};

std::optional<HeaderPlaces> ReadHeader(const cost::CsvRow& header, const codes::Edition& edition,
                                       const std::function<void(const JobProblem&)>& problem,
                                       const std::function<void(const JobProblem&)>& warn) {
  HeaderPlaces places;
  places.ours.fill(-1);
  places.fields = header.fields.size();
  places.kept = header.fields.size();
  while (places.kept > 0 && Trimmed(header.fields[places.kept - 1]).empty()) --places.kept;
  bool good = true;
  for (std::size_t i = 0; i < places.kept; ++i) {
    const std::string_view name = Trimmed(header.fields[i]);
    int found = -1;
    for (int c = 0; c < kColumnCount; ++c) {
      if (SameWord(name, kColumns[c].name)) found = c;
    }
    if (found < 0) {
      // Told once a name, so that a misspelt column ("Sweep") is noticed.
      if (std::find(places.carried_names.begin(), places.carried_names.end(), name) == places.carried_names.end()) {
        warn({header.line, "warning: column " + QuotedText(name) +
                               " is not one the tool reads; its values are carried into the output"});
      }
      places.carried.push_back(i);
      places.carried_names.emplace_back(name);
    } else if (places.ours[found] >= 0) {
      problem({header.line, "column " + std::string(kColumns[found].name) + " is named twice"});
      good = false;
    } else if (kColumns[found].of_the_chain && edition.circuit == nullptr) {
      problem({header.line, "column " + std::string(kColumns[found].name) + " needs the " + EditionsWithTheChain() +
                                " tables (--code " + EditionsWithTheChain() + ")"});
      good = false;
    } else {
      places.ours[found] = static_cast<int>(i);
    }
  }
  for (int c = 0; c < kColumnCount; ++c) {
    if (kColumns[c].required && places.ours[c] < 0) {
      problem({header.line, "no column " + std::string(kColumns[c].name)});
      good = false;
    }
  }
  if (!good) return std::nullopt;
  return places;
}

// The figure as the message says it: "6000", "99,999".
std::string Limit(float value) {
  std::string digits = std::to_string(static_cast<long>(value));
  for (std::size_t at = digits.size(); at > 3; at -= 3) {
    if (digits.size() > 4) digits.insert(at - 3, ",");
  }
  return digits;
}

// One row's checks: each refused field adds its reason, and the circuit is
// filled as far as its fields are good.
class RowReader {
 public:
  RowReader(const cost::CsvRow& row, const HeaderPlaces& places, const std::function<void(const JobProblem&)>& problem)
      : row_(row), places_(places.ours), problem_(problem) {}

  bool good() const { return good_; }

  std::string_view Text(Column c) const {
    return places_[c] < 0 ? std::string_view() : Trimmed(row_.fields[static_cast<std::size_t>(places_[c])]);
  }

  void Refuse(Column c, const std::string& why) {
    problem_({row_.line, std::string(kColumns[c].name) + " " + why});
    good_ = false;
  }

  // A number: an optional "-", digits, an optional point and more digits,
  // read as the screens' fields read it. Empty is 0.
  std::optional<float> Number(Column c) {
    const std::string_view text = Text(c);
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    if (i < text.size() && text[i] == '.') {
      for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) ++digits;
    }
    if (i != text.size() || (digits == 0 && !text.empty())) {
      Refuse(c, QuotedText(text) + " is not a number");
      return std::nullopt;
    }
    return ParseLeadingNumber(text);
  }

  // A required number that must pass `accept` and be at most `most`.
  template <typename Accept>
  float NumberWhere(Column c, Accept accept, std::string_view must, float most) {
    if (Text(c).empty()) {
      Refuse(c, "is empty");
      return 0;
    }
    const auto value = Number(c);
    if (!value) return 0;
    if (!accept(*value)) {
      Refuse(c, QuotedText(Text(c)) + " must be " + std::string(must));
      return 0;
    }
    if (*value > most) {
      Refuse(c, QuotedText(Text(c)) + " must be at most " + Limit(most));
      return 0;
    }
    return *value;
  }

  // An optional count of fittings, used as typed (the bill looks for none
  // below 1), up to `kMostFittings`.
  float Fittings(Column c) {
    const auto value = Number(c);
    if (!value) return 0;
    if (*value > kMostFittings) {
      Refuse(c, QuotedText(Text(c)) + " must be at most " + Limit(kMostFittings));
      return 0;
    }
    return *value;
  }

  // The index of the choice the text names, without regard to letter case.
  std::optional<std::size_t> Choice(Column c, std::initializer_list<std::initializer_list<std::string_view>> names,
                                    std::string_view must) {
    const std::string_view text = Text(c);
    std::size_t index = 0;
    for (const auto& words : names) {
      for (std::string_view word : words) {
        if (SameWord(text, word)) return index;
      }
      ++index;
    }
    Refuse(c, (text.empty() ? std::string("is empty") : QuotedText(text)) + " must be " + std::string(must));
    return std::nullopt;
  }

  std::string Name() {
    const std::string_view text = Text(kCircuit);
    if (text.empty()) {
      Refuse(kCircuit, "is empty");
      return {};
    }
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
      const auto cp = NextCodePoint(text, i);
      if (!cp) {
        Refuse(kCircuit, QuotedText(text) + " is not valid UTF-8");
        return {};
      }
      if (*cp < 32 || *cp == 127) {
        Refuse(kCircuit, QuotedText(text) + " holds a control character");
        return {};
      }
    }
    if (characters > kCircuitNameLength) {
      Refuse(kCircuit, QuotedText(text) + " has " + std::to_string(characters) + " characters, more than its " +
                           std::to_string(kCircuitNameLength));
      return {};
    }
    return std::string(text);
  }

  // Whole degrees Celsius ("30", "30C", "30 \u00B0C") or Fahrenheit ("104F",
  // "104 \u00B0F"), the latter to the nearest degree Celsius, which places it
  // in the band the ambient list shows its Fahrenheit in.
  int Celsius(const codes::Edition& edition, int& row, std::optional<int>& fahrenheit) {
    const std::string_view text = Text(kAmbient);
    if (text.empty()) {
      Refuse(kAmbient, "is empty");
      return 0;
    }
    int degrees = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), degrees);
    std::string_view unit = Trimmed(text.substr(static_cast<std::size_t>(end - text.data())));
    if (unit.starts_with("\u00B0")) unit.remove_prefix(std::string_view("\u00B0").size());
    const bool in_f = SameWord(unit, "F");
    if (ec != std::errc() || !(unit.empty() || SameWord(unit, "C") || in_f)) {
      Refuse(kAmbient, QuotedText(text) + " is not a whole number of degrees Celsius, or of Fahrenheit with F (\"104F\")");
      return 0;
    }
    int celsius = degrees;
    if (in_f) {
      fahrenheit = degrees;
      const double c = (degrees - 32) * 5.0 / 9.0;
      celsius = static_cast<int>(c < 0 ? c - 0.5 : c + 0.5);
    }
    row = pipe_wire::AmbientRowOf(celsius, edition);
    if (row == 0) Refuse(kAmbient, QuotedText(text) + " is in no band of the ambient temperature list");
    return celsius;
  }

 private:
  const cost::CsvRow& row_;
  const std::array<int, kColumnCount>& places_;
  const std::function<void(const JobProblem&)>& problem_;
  bool good_ = true;
};

// A Y or N of an optional column: `absent` where it is left empty.
bool YesNo(RowReader& r, Column c, bool absent) {
  if (r.Text(c).empty()) return absent;
  const auto y = r.Choice(c, {{"Y", "Yes"}, {"N", "No"}}, "Y or N");
  return y ? *y == 0 : absent;
}

// The answers of the sizing chain: a continuous load, the current-carrying
// conductors in the raceway (at least the circuit's own), the terminals'
// rating, whether an EGC runs, and the raceway: named, or the Conduit
// letter's (E, G, P: EMT, RMC, PVC-40); both naming different raceways is a
// bad row. A design load no standard rating holds is one too.
void ReadChain(RowReader& r, const codes::CircuitTables& tables, JobCircuit& circuit) {
  const pipe_wire::WireRequest& q = circuit.request;
  circuit.continuous = YesNo(r, kContinuous, false);
  if (circuit.continuous && circuit.motor) r.Refuse(kContinuous, "Y does not go with a motor row (HP)");
  if (!r.Text(kConductors).empty()) {
    const int own = circuit::OwnCurrentCarrying(q.circuit, q.nonlinear);
    const float given = r.NumberWhere(kConductors, [own](float n) { return n >= float(own) && n == std::floor(n); },
                                      "a whole number, at least the circuit's own " + std::to_string(own),
                                      kMostCurrentCarrying);
    circuit.current_carrying = static_cast<int>(given);
  }
  if (const std::string_view terminals = r.Text(kTerminals); !terminals.empty()) {
    if (const auto t = r.Choice(kTerminals, {{"60", "60C"}, {"75", "75C"}}, "60 or 75")) circuit.terminals = *t == 0 ? 60 : 75;
  }
  circuit.grounding = YesNo(r, kGrounding, true);
  int by_conduit = -1;
  for (std::size_t i = 0; i < tables.raceways.size(); ++i) {
    if (tables.raceways[i].price_word == circuit.conduit.price_word) by_conduit = static_cast<int>(i);
  }
  circuit.raceway = std::max(by_conduit, 0);
  if (const std::string_view name = r.Text(kRaceway); !name.empty()) {
    int named = -1;
    std::string names;
    for (std::size_t i = 0; i < tables.raceways.size(); ++i) {
      if (SameWord(name, tables.raceways[i].name)) named = static_cast<int>(i);
      names += (names.empty() ? "" : ", ") + std::string(tables.raceways[i].name);
    }
    if (named < 0) {
      r.Refuse(kRaceway, QuotedText(name) + " must be one of " + names);
    } else if (!r.Text(kConduit).empty() && named != by_conduit) {
      r.Refuse(kConduit, QuotedText(r.Text(kConduit)) + " names another raceway than Raceway " + QuotedText(name) +
                             "; leave Conduit empty");
    } else {
      circuit.raceway = named;
    }
  }
  if (!circuit.motor && q.amps > 0) {
    const double design = circuit.continuous ? double(q.amps) * 1.25 : double(q.amps);
    const int largest = tables.standard_ratings.back();
    if (design > largest) {
      r.Refuse(kAmps, QuotedText(r.Text(kAmps)) + (circuit.continuous ? " continuous is a design load of " : " is ") +
                          std::to_string(design).substr(0, std::to_string(design).find('.') + 3) +
                          " A, more than the largest standard rating, " + std::to_string(largest) + " A");
    }
  }
}

// A motor's branch circuit: its phase, its horsepower as the phase's table
// at the row's volts lists it, and its device; no Amps (the table gives the
// current) and no nonlinear load.
void ReadMotor(RowReader& r, const codes::Edition& edition, JobCircuit& circuit) {
  pipe_wire::WireRequest& q = circuit.request;
  JobCircuit::Motor m;
  if (!r.Text(kAmps).empty()) r.Refuse(kAmps, "must be empty in a motor row: its current is the table's for its HP");
  const std::string_view phase = r.Text(kPhase);
  if (phase == "1") {
    m.phase = motor::Phase::kSingle;
  } else if (phase == "3" && motor::AsksPhase(edition)) {
    m.phase = motor::Phase::kThree;
  } else {
    r.Refuse(kPhase, phase.empty() ? std::string("is empty: a motor row needs 1 or 3")
                                   : QuotedText(phase) + " must be 1 or 3 in a motor row");
  }
  if (!r.Text(kDevice).empty()) {
    if (const auto d = r.Choice(kDevice, {{"fuse"}, {"dual"}, {"instant"}, {"inverse"}}, "fuse, dual, instant or inverse")) {
      m.device = static_cast<motor::DeviceType>(*d + 1);
    }
  }
  q.circuit = m.phase == motor::Phase::kThree ? 2 : 1;
  if (q.volts > 0) {
    const int volts = static_cast<int>(q.volts);
    const std::optional<int> row =
        q.volts == float(volts) ? motor::HorsepowerRowOf(m.phase, volts, r.Text(kHorsepower), edition) : std::nullopt;
    if (row) {
      m.hp_item = *row;
    } else {
      r.Refuse(kHorsepower, QuotedText(r.Text(kHorsepower)) + " is not a horsepower the table lists for " +
                                (m.phase == motor::Phase::kThree ? "three" : "single") + "-phase motors at " +
                                std::string(r.Text(kVolts)) + " V");
    }
  }
  circuit.motor = m;
}

std::optional<JobCircuit> ReadCircuit(const cost::CsvRow& row, const HeaderPlaces& places, const codes::Edition& edition,
                                      const JobReadRules& rules, const std::function<void(const JobProblem&)>& problem) {
  RowReader r(row, places, problem);
  JobCircuit circuit;
  circuit.line = row.line;
  circuit.name = r.Name();
  if (rules.total_row && SameWord(circuit.name, kTotalRowName)) {
    r.Refuse(kCircuit, QuotedText(circuit.name) + " is the name of the row of totals; rename the circuit or give "
                                                  "--total none or --total stderr");
  }
  pipe_wire::WireRequest& q = circuit.request;
  q.percent = r.NumberWhere(kPercent, [](float p) { return p >= 1; }, "1 or more", kMostPercent);
  if (const auto m = r.Choice(kMaterial, {{"C", "Cu", "Copper"}, {"A", "Al", "Aluminum", "Aluminium"}},
                              "C, Cu, Copper, A, Al or Aluminum")) {
    q.aluminum = *m == 1;
  }
  q.volts = r.NumberWhere(kVolts, [](float v) { return v > 0; }, "more than 0", kMostVolts);
  q.length = r.NumberWhere(kFeet, [](float l) { return l > 0; }, "more than 0", kMostFeet);
  if (!r.Text(kHorsepower).empty()) {
    ReadMotor(r, edition, circuit);
  } else {
    q.amps = r.NumberWhere(kAmps, [](float i) { return i > 0; }, "more than 0", kMostAmps);
    if (const std::string_view type = r.Text(kType); type.size() == 1 && type[0] >= '1' && type[0] <= '4') {
      q.circuit = type[0] - '0';
    } else {
      r.Refuse(kType, type.empty() ? std::string("is empty") : QuotedText(type) + " must be 1, 2, 3 or 4");
      q.circuit = 0;
    }
  }
  if (!r.Text(kNonlinear).empty()) {
    if (const auto y = r.Choice(kNonlinear, {{"Y"}, {"N"}}, "Y or N")) {
      q.nonlinear = *y == 0;
      // Only the three-phase four-wire circuit is asked; a Y anywhere else
      // would be dropped without a word.
      if (q.nonlinear && q.circuit != 3 && q.circuit != 0) r.Refuse(kNonlinear, "Y applies to type 3 only");
    }
  }
  circuit.celsius = r.Celsius(edition, q.temperature, circuit.fahrenheit);
  if (const std::string_view letter = r.Text(kConduit); !letter.empty()) {
    const auto type = letter.size() == 1 ? codes::ConduitTypeOfLetter(letter[0]) : std::nullopt;
    if (type) {
      circuit.conduit = *type;
    } else {
      r.Refuse(kConduit, QuotedText(letter) + " must be E, G or P");
    }
  }
  if (edition.circuit != nullptr) ReadChain(r, *edition.circuit, circuit);
  circuit.quantities.sweeps = r.Fittings(kSweeps);
  circuit.quantities.connectors = r.Fittings(kConnectors);
  circuit.quantities.couplings = r.Fittings(kCouplings);
  // A threaded type: the comparator asks for no connectors.
  if (!circuit.conduit.takes_connectors) circuit.quantities.connectors = 0;
  if (!r.good()) return std::nullopt;
  for (std::size_t place : places.carried) circuit.carried.push_back(row.fields[place]);
  return circuit;
}

// "line 3: reason", as the CSV reader words its faults.
JobProblem FromCsvProblem(const std::string& problem) {
  std::size_t line = 0;
  const std::string_view text(problem);
  const std::size_t colon = text.find(": ");
  if (text.starts_with("line ") && colon != std::string_view::npos) {
    std::from_chars(text.data() + 5, text.data() + colon, line);
    return {line, problem.substr(colon + 2)};
  }
  return {line, problem};
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (!NextCodePoint(text, i)) return false;
  }
  return true;
}

// The columns a job must have, for the message about a file of another form.
std::string RequiredHeader() {
  std::string header;
  for (const ColumnRule& column : kColumns) {
    if (!column.required && !column.of_wire_rows) continue;
    if (!header.empty()) header += ',';
    header += column.name;
  }
  return header;
}

}  // namespace

struct JobReader::State {
  const codes::Edition* edition = nullptr;
  JobReadRules rules;
  Calls calls;
  cost::CsvRowStream rows;
  std::optional<HeaderPlaces> header;
  bool header_seen = false;
  bool stopped = false;
  std::size_t next_line = 1;  // where the row being read starts, for a row too long
  std::vector<std::string> no_columns;
};

JobReader::JobReader(const codes::Edition& edition, const JobReadRules& rules, Calls calls)
    : state_(std::make_unique<State>()) {
  state_->edition = &edition;
  state_->rules = rules;
  state_->calls = std::move(calls);
}

JobReader::~JobReader() = default;

bool JobReader::Stopped() const { return state_->stopped; }

const std::vector<std::string>& JobReader::CarriedColumns() const {
  return state_->header ? state_->header->carried_names : state_->no_columns;
}

void JobReader::Feed(std::string_view piece) {
  if (state_->stopped) return;
  state_->rows.Feed(piece);
  TakeRows(false);
  if (!state_->stopped && state_->rows.Pending() > kRowLengthLimit) {
    state_->calls.problem({state_->next_line, "a row longer than " + std::to_string(kRowLengthLimit) +
                                                  " bytes: no row of a job"});
    state_->stopped = true;
  }
}

void JobReader::Finish() {
  TakeRows(true);
  if (!state_->stopped && !state_->header_seen) state_->calls.problem({1, "no header row naming the columns"});
}

void JobReader::TakeRows(bool at_end) {
  State& s = *state_;
  cost::CsvRow row;
  std::vector<std::string> csv_problems;
  while (!s.stopped) {
    const auto got = s.rows.Next(row, at_end, csv_problems);
    for (const std::string& p : csv_problems) s.calls.problem(FromCsvProblem(p));
    csv_problems.clear();
    if (got == cost::CsvRowStream::Got::kFault) s.stopped = true;
    if (got != cost::CsvRowStream::Got::kRow) return;
    s.next_line = row.line + 1;
    // One message for the whole file: every row after it would be refused.
    if (const auto other = cost::OtherFormProblem(row.fields, RequiredHeader()); other && !s.header_seen) {
      s.calls.problem({row.line, *other});
      s.stopped = true;
      return;
    }
    for (const std::string& field : row.fields) {
      if (IsUtf8(field)) continue;
      s.calls.problem({row.line, "the file is not UTF-8 text (a spreadsheet's plain CSV is Windows-1252): "
                                 "save it as \"CSV UTF-8\""});
      s.stopped = true;
      return;
    }
    if (!s.header_seen) {
      s.header_seen = true;
      s.header = ReadHeader(row, *s.edition, s.calls.problem, s.calls.warn);
      // Without our columns no row can be read.
      if (!s.header) s.stopped = true;
      continue;
    }
    const HeaderPlaces& h = *s.header;
    bool fits = row.fields.size() >= h.kept && row.fields.size() <= h.fields;
    for (std::size_t f = h.kept; fits && f < row.fields.size(); ++f) fits = Trimmed(row.fields[f]).empty();
    if (!fits) {
      s.calls.problem({row.line, std::to_string(row.fields.size()) + " fields where the header names " +
                                     std::to_string(h.kept)});
      continue;
    }
    if (auto circuit = ReadCircuit(row, h, *s.edition, s.rules, s.calls.problem)) s.calls.each(std::move(*circuit));
  }
}

JobCircuits ReadJobCircuits(std::string_view csv, const codes::Edition& edition, const JobReadRules& rules) {
  JobCircuits out;
  JobReader reader(edition, rules,
                   {.each = [&](JobCircuit&& c) { out.circuits.push_back(std::move(c)); },
                    .problem = [&](const JobProblem& p) { out.problems.push_back(p); },
                    .warn = [&](const JobProblem& p) { out.warnings.push_back(p); }});
  reader.Feed(csv);
  reader.Finish();
  out.carried_columns = reader.CarriedColumns();
  return out;
}

}  // namespace tv::job

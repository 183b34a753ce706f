#include "job/job_circuits.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

#include "cost/price_csv.h"
#include "cost/price_lookups.h"
#include "format/number_parse.h"
#include "format/quoted_text.h"
#include "platform/cp437.h"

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
  kColumnCount
};

struct ColumnRule {
  std::string_view name;
  bool required;
  int width;  // of the screen's numeric field; 0 for the others
};

constexpr std::array<ColumnRule, kColumnCount> kColumns = {{
    {"Circuit", true, 0},
    {"Percent", true, 3},
    {"Material", true, 0},
    {"Amps", true, 3},
    {"Volts", true, 3},
    {"Feet", true, 4},
    {"Type", true, 1},
    {"Nonlinear", false, 0},
    {"Ambient", true, 0},
    {"Conduit", false, 0},
    {"Sweeps", false, 2},
    {"Connectors", false, 2},
    {"Couplings", false, 2},
}};

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Which column of the header each of ours is, -1 when absent.
using ColumnPlaces = std::array<int, kColumnCount>;

std::optional<ColumnPlaces> ReadHeader(const cost::CsvRow& header, std::vector<JobProblem>& problems) {
  ColumnPlaces places;
  places.fill(-1);
  bool good = true;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::string_view name = Trimmed(header.fields[i]);
    int found = -1;
    for (int c = 0; c < kColumnCount; ++c) {
      if (SameWord(name, kColumns[c].name)) found = c;
    }
    if (found < 0) {
      problems.push_back({header.line, "unknown column " + QuotedText(name)});
      good = false;
    } else if (places[found] >= 0) {
      problems.push_back({header.line, "column " + std::string(kColumns[found].name) + " is named twice"});
      good = false;
    } else {
      places[found] = static_cast<int>(i);
    }
  }
  for (int c = 0; c < kColumnCount; ++c) {
    if (kColumns[c].required && places[c] < 0) {
      problems.push_back({header.line, "no column " + std::string(kColumns[c].name)});
      good = false;
    }
  }
  if (!good) return std::nullopt;
  return places;
}

// One row's checks: each refused field adds its reason, and the circuit is
// filled as far as its fields are good.
class RowReader {
 public:
  RowReader(const cost::CsvRow& row, const ColumnPlaces& places, std::vector<JobProblem>& problems)
      : row_(row), places_(places), problems_(problems) {}

  bool good() const { return good_; }

  std::string_view Text(Column c) const {
    return places_[c] < 0 ? std::string_view() : Trimmed(row_.fields[static_cast<std::size_t>(places_[c])]);
  }

  void Refuse(Column c, const std::string& why) {
    problems_.push_back({row_.line, std::string(kColumns[c].name) + " " + why});
    good_ = false;
  }

  // A number as the screen's field of the column's width takes it: only what
  // can be typed there, read as the field reads it. Empty is 0.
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
    if (text.size() > static_cast<std::size_t>(kColumns[c].width)) {
      Refuse(c, QuotedText(text) + " is longer than the " + std::to_string(kColumns[c].width) +
                    " characters its field takes");
      return std::nullopt;
    }
    return ParseLeadingNumber(text);
  }

  // A required number that must pass `accept`, which the screen asks for
  // again until it does.
  template <typename Accept>
  float NumberWhere(Column c, Accept accept, std::string_view must) {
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

  int Celsius(const codes::Edition& edition, int& row) {
    const std::string_view text = Text(kAmbient);
    if (text.empty()) {
      Refuse(kAmbient, "is empty");
      return 0;
    }
    int celsius = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), celsius);
    if (ec != std::errc() || end != text.data() + text.size()) {
      Refuse(kAmbient, QuotedText(text) + " is not a whole number of degrees Celsius");
      return 0;
    }
    row = pipe_wire::AmbientRowOf(celsius, edition);
    if (row == 0) Refuse(kAmbient, QuotedText(text) + " is in no band of the ambient temperature list");
    return celsius;
  }

 private:
  const cost::CsvRow& row_;
  const ColumnPlaces& places_;
  std::vector<JobProblem>& problems_;
  bool good_ = true;
};

bool HoldsNothing(const cost::CsvRow& row) {
  for (const std::string& field : row.fields) {
    if (!Trimmed(field).empty()) return false;
  }
  return true;
}

std::optional<JobCircuit> ReadCircuit(const cost::CsvRow& row, const ColumnPlaces& places, const codes::Edition& edition,
                                      std::vector<JobProblem>& problems) {
  RowReader r(row, places, problems);
  JobCircuit circuit;
  circuit.line = row.line;
  circuit.name = r.Name();
  pipe_wire::WireRequest& q = circuit.request;
  q.percent = r.NumberWhere(kPercent, [](float p) { return p >= 1; }, "1 or more");
  if (const auto m = r.Choice(kMaterial, {{"C", "Copper"}, {"A", "Aluminum"}}, "C, A, Copper or Aluminum")) {
    q.aluminum = *m == 1;
  }
  q.amps = r.NumberWhere(kAmps, [](float i) { return i > 0; }, "more than 0");
  q.volts = r.NumberWhere(kVolts, [](float v) { return v > 0; }, "more than 0");
  q.length = r.NumberWhere(kFeet, [](float l) { return l > 0; }, "more than 0");
  q.circuit = static_cast<int>(r.NumberWhere(kType, [](float c) { return c > 0 && c <= 4; }, "1, 2, 3 or 4"));
  if (!r.Text(kNonlinear).empty()) {
    if (const auto y = r.Choice(kNonlinear, {{"Y"}, {"N"}}, "Y or N")) {
      q.nonlinear = *y == 0;
      // Only the three-phase four-wire circuit is asked; a Y anywhere else
      // would be dropped without a word.
      if (q.nonlinear && q.circuit != 3 && q.circuit != 0) r.Refuse(kNonlinear, "Y applies to type 3 only");
    }
  }
  circuit.celsius = r.Celsius(edition, q.temperature);
  if (const std::string_view letter = r.Text(kConduit); !letter.empty()) {
    const auto type = letter.size() == 1 ? codes::ConduitTypeOfLetter(letter[0]) : std::nullopt;
    if (type) {
      circuit.conduit = *type;
    } else {
      r.Refuse(kConduit, QuotedText(letter) + " must be E, G or P");
    }
  }
  const auto quantity = [&](Column c) { return r.Number(c).value_or(0); };
  circuit.quantities.sweeps = quantity(kSweeps);
  circuit.quantities.connectors = quantity(kConnectors);
  circuit.quantities.couplings = quantity(kCouplings);
  // A threaded type: the comparator asks for no connectors.
  if (!circuit.conduit.takes_connectors) circuit.quantities.connectors = 0;
  if (!r.good()) return std::nullopt;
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

}  // namespace


JobCircuits ReadJobCircuits(std::string_view csv, const codes::Edition& edition) {
  JobCircuits out;
  std::vector<std::string> csv_problems;
  const auto rows = cost::ParseRows(csv, csv_problems);
  for (const std::string& p : csv_problems) out.problems.push_back(FromCsvProblem(p));
  if (!rows) return out;
  if (rows->empty()) {
    out.problems.push_back({1, "no header row naming the columns"});
    return out;
  }
  const auto places = ReadHeader(rows->front(), out.problems);
  if (!places) return out;
  const std::size_t columns = rows->front().fields.size();
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const cost::CsvRow& row = (*rows)[r];
    if (HoldsNothing(row)) continue;
    if (row.fields.size() != columns) {
      out.problems.push_back({row.line, std::to_string(row.fields.size()) + " fields where the header names " +
                                            std::to_string(columns)});
      continue;
    }
    if (auto circuit = ReadCircuit(row, *places, edition, out.problems)) out.circuits.push_back(std::move(*circuit));
  }
  return out;
}

}  // namespace tv::job

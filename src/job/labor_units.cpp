/*
 * Reads a table of labor hours and looks up the hours that a bill item takes. LaborUnits::Read
 * checks each row and stores its hours for a single foot or piece, so HoursOf only has to multiply
 * by the item's quantity. Faults are gathered in a list instead of ending the read, and the units
 * returned are the rows that passed, so a caller must look at the list before using them.
 */
#include "job/labor_units.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "codes/raceway.h"
#include "cost/price_csv.h"
#include "format/quoted_text.h"
#include "job/csv_words.h"

namespace tv::job {

namespace {

constexpr std::string_view kHeader = "Kind,Size,Type,Hours,Per";

// Takes the text only if all of it is a finite number in plain decimal form: "1.5" is read, while
// "1.5h", "1e3" and an empty text give nullopt. A negative number passes, so callers test the
// range themselves.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

LaborUnits LaborUnits::Read(std::string_view csv, std::vector<LaborProblem>& problems) {
  LaborUnits out;
  std::vector<std::string> csv_problems;
  const auto rows = cost::ParseRows(csv, csv_problems);
  for (const std::string& p : csv_problems) problems.push_back({0, p});
  if (!rows) return out;
  if (rows->empty()) {
    problems.push_back({1, "no header row (" + std::string(kHeader) + ")"});
    return out;
  }
  const cost::CsvRow& header = rows->front();
  std::string header_text;
  // Joined again from trimmed fields, so blanks around the commas of the header do no harm.
  for (std::size_t f = 0; f < header.fields.size(); ++f) header_text += (f ? "," : "") + std::string(Trimmed(header.fields[f]));
  if (!SameWord(header_text, kHeader)) {
    const auto other = cost::OtherFormProblem(header.fields, kHeader);
    problems.push_back({header.line, other ? *other : "the header row must read " + std::string(kHeader)});
    return out;
  }
  // Row 0 is the header. A bad row is told and skipped, so one read finds the faults of them all.
  for (std::size_t r = 1; r < rows->size(); ++r) {
    const cost::CsvRow& row = (*rows)[r];
    const auto refuse = [&](const std::string& why) { problems.push_back({row.line, why}); };
    if (row.fields.size() != 5) {
      refuse(std::to_string(row.fields.size()) + " fields where " + std::string(kHeader) + " are 5");
      continue;
    }
    const std::string_view kind_text = Trimmed(row.fields[0]);
    std::optional<cost_comparator::ItemKind> kind;
    // The name's place in the list becomes the enum value, so the names must stand in the enum's
    // order.
    for (int k = 0; k < 5; ++k) {
      if (SameWord(kind_text, cost_comparator::kItemKindNames[k])) kind = static_cast<cost_comparator::ItemKind>(k);
    }
    if (!kind) {
      refuse("Kind " + QuotedText(kind_text) + " must be Wire, Conduit, Connector, Coupling or Sweep");
      continue;
    }
    const std::string_view size = Trimmed(row.fields[1]);
    std::string type(Trimmed(row.fields[2]));
    // Wire is left out because a single letter there is the wire's own type. A letter that names
    // no conduit type is kept as written.
    if (*kind != cost_comparator::ItemKind::kWire && type.size() == 1) {
      // A conduit type by its letter, as the job names it.
      if (const auto conduit = codes::ConduitTypeOfLetter(type[0])) type = conduit->price_word;
    }
    const auto hours = Number(Trimmed(row.fields[3]));
    if (!hours || *hours < 0) {
      refuse("Hours " + QuotedText(Trimmed(row.fields[3])) + " must be a number of 0 or more");
      continue;
    }
    // "each", "ft", "100 ft": a count, then the unit of the item's kind.
    std::string_view per = Trimmed(row.fields[4]);
    const std::size_t blank = per.find(' ');
    double count = 1;
    std::string_view unit = per;
    if (blank != std::string_view::npos) {
      const auto n = Number(per.substr(0, blank));
      // A count that is not a number becomes 0, which the test below refuses along with zero and
      // negative counts.
      count = n.value_or(0);
      unit = Trimmed(per.substr(blank));
    }
    // Made only to ask whether this kind is measured in feet or by the piece.
    const cost_comparator::BillItem probe{.kind = *kind};
    const std::string_view wanted = probe.InFeet() ? "ft" : "each";
    if (!(count > 0) || !SameWord(unit, wanted)) {
      refuse("Per " + QuotedText(per) + " must be " + std::string(wanted) + " or a count of " + std::string(wanted) +
             " (\"" + (probe.InFeet() ? "100 ft" : "10 each") + "\")");
      continue;
    }
    // Kept for one unit: 2.5 hours per "100 ft" is stored as 0.025 hours a foot. The count was
    // checked to be above 0, so the division holds.
    out.units_.push_back({*kind, std::string(size), type, *hours / count});
  }
  return out;
}

// The first row that matches wins, so a later one for the same item has no effect. The size must
// match exactly. At 0.025 hours a foot, 250 ft give 6.25 hours; nullopt means that no row fits,
// which is not the same as 0 hours.
std::optional<double> LaborUnits::HoursOf(const cost_comparator::BillItem& item) const {
  for (const Unit& unit : units_) {
    if (unit.kind == item.kind && unit.size == item.size && SameWord(unit.type, item.type)) {
      return unit.hours_each * double(item.quantity);
    }
  }
  return std::nullopt;
}

// Wire is named by its type without a size; other items by size and kind, as in "3/4 coupling".
std::string ItemWords(const cost_comparator::BillItem& item) {
  if (item.kind == cost_comparator::ItemKind::kWire) return item.type + " wire";
  std::string word(cost_comparator::ItemKindName(item.kind));
  // The cast comes first because tolower is undefined for a negative char.
  word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
  return item.size + " " + word;
}

}  // namespace tv::job

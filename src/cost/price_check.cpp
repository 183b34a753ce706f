#include "cost/price_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "codes/edition.h"
#include "cost/price_csv.h"
#include "cost/price_lookups.h"
#include "format/number_text.h"

namespace tv::cost {

namespace {

std::string Join(std::initializer_list<std::string_view> words) {
  std::string out;
  for (std::string_view w : words) {
    if (!out.empty()) out += ' ';
    out += w;
  }
  return out;
}

struct Most {
  float quantity;
  std::string_view unit;
};

Most MostOf(const PriceFileLayout& layout) {
  if (&layout == &kWireFile) return {kMostWireFeet, "feet of wire"};
  if (&layout == &kConduitFile) return {kMostConduitFeet, "feet of conduit"};
  return {kMostFittings, "fittings"};
}

// Six digits and an exponent: a price that large runs to some 35 digits in
// its whole decimal form.
std::string ShortNumber(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", double(value));
  return buf;
}

// What a Size field that no look-up finds was most likely meant to be: a
// looked-up size behind leading blanks (the comparator compares them too),
// or one with more after it ("14 AWG", "1/2\""). The longest such size, or
// nothing.
std::optional<std::string_view> NearMissSize(std::string_view size, const PriceFileLayout& layout) {
  const auto known = [&](std::string_view s) {
    if (&layout == &kWireFile) {
      return std::find(kHandedOverSizes.begin(), kHandedOverSizes.end(), s) != kHandedOverSizes.end();
    }
    return std::find(kTradeSizes.begin(), kTradeSizes.end(), s) != kTradeSizes.end();
  };
  size = WithoutPadding(size);
  if (known(size)) return std::nullopt;
  const std::string_view bare = size.substr(std::min(size.find_first_not_of(' '), size.size()));
  // Every size starts with a digit: a field of anything else (zeros of a
  // file never written) is no size at all, and costs no search.
  if (bare.empty() || bare[0] < '0' || bare[0] > '9') return std::nullopt;
  std::optional<std::string_view> best;
  // What follows must not carry the number on ("1500 mcm" is no "1" with
  // more after it, but a size of the selector's table it never hands over).
  const auto consider = [&](std::string_view s) {
    if (!bare.starts_with(s) || (best && s.size() <= best->size())) return;
    const char next = bare.size() > s.size() ? bare[s.size()] : ' ';
    if ((next >= '0' && next <= '9') || next == '/' || next == '.') return;
    best = s;
  };
  if (&layout == &kWireFile) {
    for (std::string_view s : kHandedOverSizes) consider(s);
  } else {
    for (std::string_view s : kTradeSizes) consider(s);
  }
  return best;
}

}  // namespace

std::vector<LabelledQuery> ComparatorQueries(const PriceFileLayout& layout,
                                             std::span<const std::string_view> wire_sizes) {
  std::vector<LabelledQuery> queries;
  if (&layout == &kWireFile) {
    for (std::string_view material : kMaterialWords) {
      for (std::string_view insulation : kInsulationWords) {
        for (std::string_view size : wire_sizes) {
          if (!SizeHandedOverFor(material, size)) continue;
          queries.push_back({Join({size, material, insulation}), WireQuery(size, material, insulation)});
        }
      }
    }
  } else if (&layout == &kConduitFile) {
    for (const codes::ConduitType& conduit : codes::kConduitTypes) {
      const std::string_view type = conduit.price_word;
      for (std::string_view size : kTradeSizes) queries.push_back({Join({size, type}), ConduitQuery(size, type)});
    }
  } else if (&layout == &kFittingsFile) {
    for (const codes::ConduitType& conduit : codes::kConduitTypes) {
      const std::string_view type = conduit.price_word;
      for (std::string_view fitting : kFittingWords) {
        if (fitting == "Connector" && !conduit.takes_connectors) continue;
        for (std::string_view size : kTradeSizes) {
          queries.push_back({Join({size, type, fitting}), FittingQuery(size, type, fitting)});
        }
      }
    }
  }
  return queries;
}

std::vector<LabelledQuery> ChainRacewayQueries(const PriceFileLayout& layout) {
  std::vector<LabelledQuery> queries;
  if (&layout != &kConduitFile && &layout != &kFittingsFile) return queries;
  for (const codes::Edition* edition : codes::Editions()) {
    if (edition->circuit == nullptr) continue;
    const codes::CircuitTables& tables = *edition->circuit;
    for (const codes::ChainRaceway& raceway : tables.raceways) {
      const std::string_view type = raceway.price_word;
      const auto threaded = codes::ConduitTypeOfWord(type);
      for (std::size_t i = 0; i < raceway.allowed.size(); ++i) {
        if (raceway.allowed[i][codes::kFillOverTwo] <= 0) continue;
        const std::string_view size = tables.trade_sizes[i];
        if (&layout == &kConduitFile) {
          queries.push_back({Join({size, type}), ConduitQuery(size, type)});
          continue;
        }
        for (std::string_view fitting : kFittingWords) {
          if (fitting == "Connector" && threaded && !threaded->takes_connectors) continue;
          queries.push_back({Join({size, type, fitting}), FittingQuery(size, type, fitting)});
        }
      }
    }
  }
  return queries;
}

PriceFileCheck::PriceFileCheck(const PriceFileLayout& layout, const std::function<void(const std::string&)>& report)
    : layout_(&layout), report_(report) {
  for (auto& [label, query] : ComparatorQueries(layout, kHandedOverSizes)) {
    by_size_[std::string(WithoutPadding(query.size))].push_back(queries_.size());
    queries_.push_back({std::move(label), std::move(query), std::nullopt});
  }
}

void PriceFileCheck::Take(Bytes record) {
  const PriceFileLayout& layout = *layout_;
  const std::string name(layout.file_name);
  const std::size_t k = ++count_;
  std::vector<std::string> lines;
  const float price = RecordPrice(record, layout);
  const Most most = MostOf(layout);
  if (!IsUsablePrice(price)) {
    lines.push_back("price " + PriceText(price) +
                    " is not a finite number of 0 or more, so the comparator treats the record as missing");
  }
  bool matched = false;
  const std::string_view size = FieldText(record, layout.TextFields()[0]);
  // Only the look-ups of the record's size can match it, and every size
  // starts with a digit: a record of zeros (a file never written) is passed
  // at once.
  const bool sized_like_one = !size.empty() && size[0] >= '0' && size[0] <= '9';
  if (const auto sized = sized_like_one ? by_size_.find(WithoutPadding(size)) : by_size_.end();
      sized != by_size_.end()) {
    for (const std::size_t i : sized->second) {
      Query& q = queries_[i];
      if (!Matches(record, layout, q.query)) continue;
      matched = true;
      if (!q.first) {
        q.first = k;
      } else {
        lines.push_back("shadowed by record " + std::to_string(*q.first) + ", which matches " + q.label + " first");
      }
    }
  }
  if (IsUsablePrice(price) && !std::isfinite(Real(double(most.quantity) * double(price)))) {
    // As the comparator extends it: the product rounded to a 32-bit price.
    lines.push_back("price " + ShortNumber(price) + " for " + ShortNumber(most.quantity) + " " +
                    std::string(most.unit) +
                    ", the most a selection brings, is more than a price can hold, so the "
                    "comparator leaves the item out of such a bill");
  }
  if (!matched) {
    if (const auto meant = NearMissSize(size, layout)) {
      lines.push_back("Size \"" + ShownText(WithoutPadding(size)) + "\" is found by no look-up, which "
                      "compares the size exactly; was \"" + std::string(*meant) + "\" meant?");
    }
  }
  for (const auto& line : lines) report_(name + " record " + std::to_string(k) + ": " + line);
}

void PriceFileCheck::Finish(std::size_t trailing) {
  const std::string name(layout_->file_name);
  for (const Query& q : queries_) {
    if (!q.first) report_(name + ": no record for " + q.label);
  }
  if (trailing != 0) {
    report_(name + ": the last " + std::to_string(trailing) + " bytes form no whole record of " +
            std::to_string(layout_->record_length) + " bytes and are never read");
  }
}

std::vector<std::string> CheckPriceFile(const PriceFileLayout& layout, Bytes file) {
  std::vector<std::string> report;
  PriceFileCheck check(layout, [&](const std::string& line) { report.push_back(line); });
  const std::size_t count = WholeRecordCount(file.size(), layout);
  for (std::size_t k = 1; k <= count; ++k) check.Take(RecordBytes(file, layout, k));
  check.Finish(file.size() % layout.record_length);
  return report;
}

void CheckPriceFilesIn(const std::string& folder, const std::function<void(const std::string&)>& report) {
  for (const PriceFileLayout* layout : kPriceFiles) {
    PriceFileCheck check(*layout, report);
    std::size_t trailing = 0;
    if (!StreamPriceRecords(folder, *layout, [&](Bytes record) { check.Take(record); return true; }, &trailing)) {
      report(std::string(layout->file_name) + ": not found in the current directory");
      continue;
    }
    check.Finish(trailing);
  }
}

}  // namespace tv::cost

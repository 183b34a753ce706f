#include "cost/price_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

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
  if (bare.empty()) return std::nullopt;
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

std::vector<std::string> CheckPriceFile(const PriceFileLayout& layout, Bytes file) {
  const std::string name(layout.file_name);
  const std::size_t count = WholeRecordCount(file.size(), layout);
  std::vector<std::string> report;
  std::map<std::size_t, std::vector<std::string>> by_record;

  std::set<std::size_t> matched;
  for (const auto& [label, query] : ComparatorQueries(layout, kHandedOverSizes)) {
    std::optional<std::size_t> first;
    for (std::size_t k = 1; k <= count; ++k) {
      if (!Matches(RecordBytes(file, layout, k), layout, query)) continue;
      matched.insert(k);
      if (!first) {
        first = k;
      } else {
        by_record[k].push_back("shadowed by record " + std::to_string(*first) + ", which matches " + label +
                               " first");
      }
    }
    if (!first) report.push_back(name + ": no record for " + label);
  }
  const Most most = MostOf(layout);
  for (std::size_t k = 1; k <= count; ++k) {
    const Bytes record = RecordBytes(file, layout, k);
    const float price = RecordPrice(record, layout);
    if (!IsUsablePrice(price)) {
      by_record[k].insert(by_record[k].begin(), "price " + PriceText(price) +
                                                    " is not a finite number of 0 or more, so the "
                                                    "comparator treats the record as missing");
    } else if (!std::isfinite(Real(double(most.quantity) * double(price)))) {
      // As the comparator extends it: the product rounded to a 32-bit price.
      by_record[k].push_back("price " + ShortNumber(price) + " for " + ShortNumber(most.quantity) + " " +
                             std::string(most.unit) +
                             ", the most a selection brings, is more than a price can hold, so the "
                             "comparator leaves the item out of such a bill");
    }
    if (matched.count(k) != 0) continue;
    const std::string_view size = FieldText(record, layout.TextFields()[0]);
    if (const auto meant = NearMissSize(size, layout)) {
      by_record[k].push_back("Size \"" + ShownText(WithoutPadding(size)) + "\" is found by no look-up, which "
                             "compares the size exactly; was \"" + std::string(*meant) + "\" meant?");
    }
  }
  for (const auto& [k, lines] : by_record) {
    for (const auto& line : lines) report.push_back(name + " record " + std::to_string(k) + ": " + line);
  }
  if (const std::size_t rest = file.size() % layout.record_length; rest != 0) {
    report.push_back(name + ": the last " + std::to_string(rest) + " bytes form no whole record of " +
                     std::to_string(layout.record_length) + " bytes and are never read");
  }
  return report;
}

std::vector<std::string> CheckPriceFilesIn(const std::string& folder) {
  std::vector<std::string> report;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const auto file = ReadPriceFile(folder, *layout);
    if (!file) {
      report.push_back(std::string(layout->file_name) + ": not found in the current directory");
      continue;
    }
    const auto lines = CheckPriceFile(*layout, *file);
    report.insert(report.end(), lines.begin(), lines.end());
  }
  return report;
}

}  // namespace tv::cost

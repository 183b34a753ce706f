#include "cost/price_check.h"

#include <map>

#include "cost/price_csv.h"
#include "cost/price_lookups.h"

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

}  // namespace

std::vector<LabelledQuery> ComparatorQueries(const PriceFileLayout& layout) {
  std::vector<LabelledQuery> queries;
  if (&layout == &kWireFile) {
    for (std::string_view material : kMaterialWords) {
      for (std::string_view insulation : kInsulationWords) {
        for (std::string_view size : kHandedOverSizes) {
          if (!SizeHandedOverFor(material, size)) continue;
          queries.push_back({Join({size, material, insulation}), WireQuery(size, material, insulation)});
        }
      }
    }
  } else if (&layout == &kConduitFile) {
    for (std::string_view type : kConduitTypeWords) {
      for (std::string_view size : kTradeSizes) queries.push_back({Join({size, type}), ConduitQuery(size, type)});
    }
  } else if (&layout == &kFittingsFile) {
    for (std::string_view type : kConduitTypeWords) {
      for (std::string_view fitting : kFittingWords) {
        if (fitting == "Connector" && !TakesConnectors(type)) continue;
        for (std::string_view size : kTradeSizes) {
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

  for (const auto& [label, query] : ComparatorQueries(layout)) {
    std::optional<std::size_t> first;
    for (std::size_t k = 1; k <= count; ++k) {
      if (!Matches(RecordBytes(file, layout, k), layout, query)) continue;
      if (!first) {
        first = k;
      } else {
        by_record[k].push_back("shadowed by record " + std::to_string(*first) + ", which matches " + label +
                               " first");
      }
    }
    if (!first) report.push_back(name + ": no record for " + label);
  }
  for (std::size_t k = 1; k <= count; ++k) {
    const float price = RecordPrice(RecordBytes(file, layout, k), layout);
    if (!IsUsablePrice(price)) {
      by_record[k].insert(by_record[k].begin(), "price " + PriceText(price) +
                                                    " is not a finite number of 0 or more, so the "
                                                    "comparator treats the record as missing");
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

std::vector<std::string> CheckPriceFilesHere() {
  std::vector<std::string> report;
  for (const PriceFileLayout* layout : kPriceFiles) {
    const auto file = ReadPriceFile(*layout);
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

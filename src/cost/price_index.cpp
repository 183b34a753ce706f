#include "cost/price_index.h"

#include <algorithm>
#include <utility>

#include "codes/conductor_sizes.h"
#include "cost/price_check.h"
#include "platform/files.h"

namespace tv::cost {

namespace {

// The size without its padding, then each word: equal keys are the same
// look-up, as the search trims the wanted size.
std::string KeyOf(const PriceQuery& query) {
  std::string key(WithoutPadding(query.size));
  for (const auto& need : query.needs) {
    key += '\x1f';
    key += need.word;
  }
  return key;
}

}  // namespace

bool PriceFolder::ReadRecords(const PriceFileLayout& layout, const std::function<bool(Bytes)>& each) {
  return StreamPriceRecords(folder_, layout, each);
}

PriceIndex PriceIndex::Read(PriceFileSource& source) {
  PriceIndex index;
  for (const PriceFileLayout* layout : {&kWireFile, &kFittingsFile, &kConduitFile}) {
    FileAnswers& file = index.files_[layout];
    // The look-ups of each size, so a record is tested only against those
    // its Size field can answer.
    std::map<std::string, std::vector<std::size_t>, std::less<>> by_size;
    // Every size the selector's table has, not only those the built-in
    // tables hand over: a selection of the 2023 tables can bring larger ones.
    // And the raceways of the sizing chains, which bring their own words and
    // trade sizes.
    std::vector<LabelledQuery> queries = ComparatorQueries(*layout, codes::kConductorSizes);
    for (LabelledQuery& chain : ChainRacewayQueries(*layout)) queries.push_back(std::move(chain));
    for (auto& [label, query] : queries) {
      const auto [at, added] = file.by_key.emplace(KeyOf(query), file.answers.size());
      if (!added) continue;
      by_size[std::string(WithoutPadding(query.size))].push_back(at->second);
      file.answers.push_back({std::move(query), std::nullopt});
    }
    // Once every look-up has its first match, the rest of the file changes
    // nothing.
    std::size_t unanswered = file.answers.size();
    const bool read = source.ReadRecords(*layout, [&](Bytes record) {
      const auto sized = by_size.find(WithoutPadding(FieldText(record, layout->TextFields()[0])));
      if (sized == by_size.end()) return true;
      for (const std::size_t i : sized->second) {
        Answer& answer = file.answers[i];
        if (answer.record || !Matches(record, *layout, answer.query)) continue;
        answer.record.emplace(record.begin(), record.end());
        --unanswered;
      }
      return unanswered > 0;
    });
    if (!read) {
      for (Answer& answer : file.answers) answer.record.reset();
      index.unreadable_.push_back(layout);
    }
  }
  return index;
}

const std::vector<std::uint8_t>* PriceIndex::Find(const PriceFileLayout& layout, const PriceQuery& query) const {
  const auto file = files_.find(&layout);
  if (file == files_.end()) return nullptr;
  const auto at = file->second.by_key.find(KeyOf(query));
  if (at == file->second.by_key.end()) return nullptr;
  const auto& record = file->second.answers[at->second].record;
  return record ? &*record : nullptr;
}

std::optional<WireRecord> PriceIndex::FindWire(std::string_view size, std::string_view material,
                                               std::string_view insulation) const {
  if (const auto* record = Find(kWireFile, WireQuery(size, material, insulation))) {
    return WireRecord::FromBytes(*record);
  }
  return std::nullopt;
}

std::optional<ConduitRecord> PriceIndex::FindConduit(std::string_view size, std::string_view type) const {
  if (const auto* record = Find(kConduitFile, ConduitQuery(size, type))) return ConduitRecord::FromBytes(*record);
  return std::nullopt;
}

std::optional<FittingRecord> PriceIndex::FindFitting(std::string_view size, std::string_view type,
                                                     std::string_view fitting) const {
  if (const auto* record = Find(kFittingsFile, FittingQuery(size, type, fitting))) {
    return FittingRecord::FromBytes(*record);
  }
  return std::nullopt;
}

}  // namespace tv::cost

// The report of `tarnveld-prices check`: what the cost comparator will not
// find in the price files, and what in them it will never use.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cost/price_files.h"

namespace tv::cost {

// Every look-up the comparator can make in a file of this layout, each with
// the words it is reported by ("12 Copper THW"), the wires in the sizes
// given.
struct LabelledQuery {
  std::string label;
  PriceQuery query;
};
std::vector<LabelledQuery> ComparatorQueries(const PriceFileLayout& layout,
                                             std::span<const std::string_view> wire_sizes);

// The look-ups of the raceways of every edition's sizing chain besides those
// of the conduit types: their conduit and fittings in each trade size they
// are made in. The price index answers them; the check does not ask for
// them, so that files made for the conduit types alone still check clean.
std::vector<LabelledQuery> ChainRacewayQueries(const PriceFileLayout& layout);

// The check of one file, a record at a time, so that a file of any length is
// checked in the memory of its look-ups. Lines naming the file and, where it
// applies, the record number go to `report` as they are found: each record's
// own (an unusable or overflowing price, an earlier match that shadows it, a
// size that nearly matches) at the record, then at the end the look-ups with
// no record and a trailing partial record.
class PriceFileCheck {
 public:
  PriceFileCheck(const PriceFileLayout& layout, const std::function<void(const std::string&)>& report);
  void Take(Bytes record);
  // `trailing`: the bytes after the last whole record.
  void Finish(std::size_t trailing);

 private:
  struct Query {
    std::string label;
    PriceQuery query;
    std::optional<std::size_t> first;  // the first record it matches
  };
  const PriceFileLayout* layout_;
  std::function<void(const std::string&)> report_;
  std::vector<Query> queries_;
  std::map<std::string, std::vector<std::size_t>, std::less<>> by_size_;
  std::size_t count_ = 0;
};

// The lines of a whole file held in memory. Empty when the file serves every
// look-up.
std::vector<std::string> CheckPriceFile(const PriceFileLayout& layout, Bytes file);

// The three files of `folder`, streamed; a file that cannot be read is one
// line.
void CheckPriceFilesIn(const std::string& folder, const std::function<void(const std::string&)>& report);

}  // namespace tv::cost

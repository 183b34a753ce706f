// The report of `tarnveld-prices check`: what the cost comparator will not
// find in the price files, and what in them it will never use.
#pragma once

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

// Lines naming the file and, where it applies, the record number: look-ups
// with no record, records shadowed by an earlier match, prices that are not
// finite or are negative, and a trailing partial record. Empty when the file
// serves every look-up.
std::vector<std::string> CheckPriceFile(const PriceFileLayout& layout, Bytes file);

// The three files of `folder`; a file that cannot be read is one line.
std::vector<std::string> CheckPriceFilesIn(const std::string& folder);

}  // namespace tv::cost

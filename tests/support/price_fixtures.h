// Price records made in a test, from the record layouts (whose bytes the
// price file tests pin down literally).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "cost/price_records.h"

namespace tv::testing {

using RecordBytes = std::vector<std::uint8_t>;

inline RecordBytes WireBytes(std::string_view size, std::string_view material, std::string_view insulation,
                             float price) {
  const auto b = cost::WireRecord{cost::TextField<10>::Padded(size), cost::TextField<10>::Padded(material),
                                  cost::TextField<5>::Padded(insulation), price}
                     .ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes ConduitBytes(std::string_view size, std::string_view type, float price) {
  const auto b =
      cost::ConduitRecord{cost::TextField<10>::Padded(size), cost::TextField<10>::Padded(type), price}.ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes FittingBytes(std::string_view size, std::string_view description, float price) {
  const auto b = cost::FittingRecord{cost::TextField<10>::Padded(size), cost::TextField<20>::Padded(description),
                                     price}
                     .ToBytes();
  return {b.begin(), b.end()};
}

inline RecordBytes Records(std::initializer_list<RecordBytes> records) {
  RecordBytes out;
  for (const RecordBytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

}  // namespace tv::testing

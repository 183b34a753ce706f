/*
 * Scans Table 4's areas, which ascend, so the first fit is the smallest.
 */
#include "codes/nec2023/chapter9.h"

namespace tv::codes_2023 {

std::optional<int> SmallestTradeSize(Raceway raceway, float total_area, long conductors, int from) {
  const int count = static_cast<int>(Table4Areas(raceway).size());
  // A negative index would wrap in AllowedArea's cast to size_t.
  for (int i = from < 0 ? 0 : from; i < count; ++i) {
    if (AllowedArea(raceway, i, conductors) >= total_area) return i;
  }
  return std::nullopt;
}

}  // namespace tv::codes_2023

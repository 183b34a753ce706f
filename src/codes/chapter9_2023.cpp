#include "codes/chapter9_2023.h"

#include <cstddef>

namespace tv::codes_2023 {

const std::array<float, 10>& Table4Areas(Raceway raceway) {
  switch (raceway) {
    case Raceway::kRigidMetal: return kRigidMetalArea;
    case Raceway::kPvc40: return kPvc40Area;
    case Raceway::kEmt: break;
  }
  return kEmtArea;
}

int FillPercent(long conductors) {
  if (conductors == 1) return 53;
  if (conductors == 2) return 31;
  return 40;
}

float AllowedArea(Raceway raceway, int trade_index, long conductors) {
  const float total = Table4Areas(raceway)[static_cast<std::size_t>(trade_index)];
  return total * static_cast<float>(FillPercent(conductors)) / 100.0f;
}

std::optional<int> SmallestTradeSize(Raceway raceway, float total_area, long conductors, int from) {
  const int count = static_cast<int>(Table4Areas(raceway).size());
  for (int i = from < 0 ? 0 : from; i < count; ++i) {
    if (AllowedArea(raceway, i, conductors) >= total_area) return i;
  }
  return std::nullopt;
}

}  // namespace tv::codes_2023

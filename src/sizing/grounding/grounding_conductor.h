// The equipment grounding conductor of a circuit, from the rating of the
// overcurrent device ahead of it and the edition's table.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "codes/edition.h"

namespace tv::grounding {

// Whether the edition sizes an equipment grounding conductor at all.
bool SizesGroundingConductor(const codes::Edition& edition);

struct GroundingSizing {
  int device_amps;        // the rating it is sized for
  std::string_view size;  // copper, as codes::kConductorSizes names it
  bool held_to_circuit;   // the table's size was larger than the circuit's conductors
};

// 250.122(A) and Table 250.122: the copper conductor of the first row whose
// rating is not below `device_amps`, but never larger than any of the
// `circuit_sizes` (sizes of codes::kConductorSizes; any other text, such as
// an out-of-range one, sets no limit). Nothing where the edition has no table
// or the rating lies above its last row.
std::optional<GroundingSizing> SizeGroundingConductor(int device_amps,
                                                      std::initializer_list<std::string_view> circuit_sizes,
                                                      const codes::Edition& edition);

}  // namespace tv::grounding

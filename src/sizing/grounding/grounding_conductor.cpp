// The grounding conductor look-up and its limit by the circuit's size.
#include "sizing/grounding/grounding_conductor.h"

#include <algorithm>
#include <cstddef>

#include "codes/conductor_sizes.h"

namespace tv::grounding {
namespace {

// The place of a size among codes::kConductorSizes, smallest first.
std::optional<std::size_t> SizeIndex(std::string_view size) {
  const auto* found = std::find(codes::kConductorSizes.begin(), codes::kConductorSizes.end(), size);
  if (found == codes::kConductorSizes.end()) return std::nullopt;
  return std::size_t(found - codes::kConductorSizes.begin());
}

}  // namespace

bool SizesGroundingConductor(const codes::Edition& edition) { return !edition.equipment_grounding.empty(); }

std::optional<GroundingSizing> SizeGroundingConductor(int device_amps,
                                                      std::initializer_list<std::string_view> circuit_sizes,
                                                      const codes::Edition& edition) {
  for (const codes::GroundingRow& row : edition.equipment_grounding) {
    if (row.rating < device_amps) continue;
    const std::string_view copper = codes::kConductorSizes[static_cast<std::size_t>(row.copper)];
    GroundingSizing sizing{device_amps, copper, false};
    // 250.122(A): not required to be larger than the circuit conductors.
    std::optional<std::size_t> held = static_cast<std::size_t>(row.copper);
    for (std::string_view circuit_size : circuit_sizes) {
      const std::optional<std::size_t> circuit = SizeIndex(circuit_size);
      if (held && circuit && *circuit < *held) {
        held = circuit;
        sizing = {device_amps, codes::kConductorSizes[*circuit], true};
      }
    }
    return sizing;
  }
  return std::nullopt;
}

}  // namespace tv::grounding

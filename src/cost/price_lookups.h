// What the cost comparator asks the price files for: the words it searches
// with and every size, type and fitting a pipe and wire selection can bring.
// The conduit types and their words are codes::kConduitTypes.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "codes/conductor_sizes.h"
#include "codes/insulation.h"
#include "codes/raceway.h"

namespace tv::cost {

inline constexpr std::array<std::string_view, 2> kMaterialWords = {"Copper", "Aluminum"};
inline constexpr std::array<std::string_view, 2> kInsulationWords = {codes::InsulationName(codes::Insulation::kThw),
                                                                    codes::InsulationName(codes::Insulation::kThhn)};
inline constexpr std::array<std::string_view, 3> kFittingWords = {"Connector", "Coupling", "Sweep"};

inline constexpr const auto& kTradeSizes = codes::kTradeSizes;

// The conductor sizes a selection can be handed over with, smallest first.
// Aluminum is never sized below "12". The three largest sizes of the
// selector's table ("1500 mcm" up) never fit a 4-inch conduit of the
// built-in tables, even two of them, so a selection of them is out of range
// and never priced, and `tarnveld-prices check` does not ask for them. (Two
// 1500 mcm THW do fit 4-inch EMT of the 2023 tables: the comparator looks
// such a wire up all the same, and finds it where a file holds the size.)
inline constexpr std::span<const std::string_view> kHandedOverSizes{codes::kConductorSizes.data(), 25};

inline bool SizeHandedOverFor(std::string_view material, std::string_view size) {
  return !(material == "Aluminum" && size == "14");
}

// The most of one item a selection can bring the comparator: a run of 9999
// feet (the selector's four-digit length) of four conductors, 9999 feet of
// conduit, and 99 of a fitting (the comparator's two-digit quantities). A
// price whose extended price at these overflows a 32-bit price is left out
// of such a bill.
inline constexpr float kMostWireFeet = 4 * 9999.0f;
inline constexpr float kMostConduitFeet = 9999.0f;
inline constexpr float kMostFittings = 99.0f;

}  // namespace tv::cost

// The insulations a circuit is sized in: THW at its 75 degree column and THHN
// at its 90 degree one. Figures that differ by insulation are kept per
// insulation, not in pairs of names.
#pragma once

#include <array>
#include <string_view>

namespace tv::codes {

enum class Insulation { kThw, kThhn };

inline constexpr std::array<Insulation, 2> kInsulations = {Insulation::kThw, Insulation::kThhn};

// As the result lines, the bills and the price files name it.
constexpr std::string_view InsulationName(Insulation insulation) {
  return insulation == Insulation::kThw ? "THW" : "THHN";
}

// One figure for each insulation.
template <typename T>
struct PerInsulation {
  T thw{};
  T thhn{};
  constexpr const T& operator[](Insulation insulation) const { return insulation == Insulation::kThw ? thw : thhn; }
  constexpr T& operator[](Insulation insulation) { return insulation == Insulation::kThw ? thw : thhn; }
};

}  // namespace tv::codes

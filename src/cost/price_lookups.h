// What the cost comparator asks the price files for: the words it searches
// with and every size, type and fitting a pipe and wire selection can bring.
#pragma once

#include <array>
#include <string_view>

namespace tv::cost {

inline constexpr std::array<std::string_view, 2> kMaterialWords = {"Copper", "Aluminum"};
inline constexpr std::array<std::string_view, 2> kInsulationWords = {"THW", "THHN"};
inline constexpr std::array<std::string_view, 3> kConduitTypeWords = {"E.M.T.", "Galvanized", "P.V.C."};
inline constexpr std::array<std::string_view, 3> kFittingWords = {"Connector", "Coupling", "Sweep"};

inline constexpr std::array<std::string_view, 10> kTradeSizes = {
    "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4"};

// The conductor sizes a selection can be handed over with, smallest first.
// Aluminum is never sized below "12". The three largest sizes of the
// selector's table ("1500 mcm" up) never fit a 4-inch conduit, even two of
// them, so a selection of them is out of range and never priced.
inline constexpr std::array<std::string_view, 25> kHandedOverSizes = {
    "14",      "12",      "10",      "8",       "6",       "4",       "3",
    "2",       "1",       "1/0",     "2/0",     "3/0",     "4/0",     "250 mcm",
    "300 mcm", "350 mcm", "400 mcm", "500 mcm", "600 mcm", "700 mcm", "750 mcm",
    "800 mcm", "900 mcm", "1000 mcm", "1250 mcm"};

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

// Galvanized conduit is threaded: its connectors are neither asked for nor
// priced.
inline bool TakesConnectors(std::string_view conduit_type) { return conduit_type != "Galvanized"; }

}  // namespace tv::cost

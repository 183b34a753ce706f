// The names of the conductor sizes and conduit trade sizes that a pipe and
// wire selection carries: the selector's tables are indexed by them and the
// price files are searched with them, so the calculators and the price
// files read them from this one place.
#pragma once

#include <array>
#include <string_view>

namespace tv::codes {

// Conductor sizes, smallest first, as the result lines and the Size fields of
// the wire price file spell them (the kcmil sizes with one blank before "mcm").
inline constexpr std::array<std::string_view, 28> kConductorSizes = {
    "14",      "12",      "10",      "8",        "6",        "4",        "3",
    "2",       "1",       "1/0",     "2/0",      "3/0",      "4/0",      "250 mcm",
    "300 mcm", "350 mcm", "400 mcm", "500 mcm",  "600 mcm",  "700 mcm",  "750 mcm",
    "800 mcm", "900 mcm", "1000 mcm", "1250 mcm", "1500 mcm", "1750 mcm", "2000 mcm"};

// Conduit trade sizes in inches, smallest first, as the price files spell them.
inline constexpr std::array<std::string_view, 10> kTradeSizes = {
    "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4"};

}  // namespace tv::codes

// The built-in volume allowance of each conductor size in a device box.
#pragma once

#include <array>

namespace tv::codes_builtin {

// Cubic inches per conductor, sizes 18 to 6 AWG in the order the quantities
// are asked. A device strap counts one allowance.
inline constexpr std::array<float, 7> kBoxAllowances = {1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 3.0f, 5.0f};
inline constexpr float kAllowancesPerStrap = 1;

}  // namespace tv::codes_builtin

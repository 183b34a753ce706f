// The device box fill figures of the 2023 edition of the US electrical code
// (NEC 2023, 314.16(B)): the volume allowance of each conductor size and how
// many allowances a device strap counts.
#pragma once

#include <array>


namespace tv::codes_2023 {

// NEC 2023 Table 314.16(B), Volume Allowance Required per Conductor, in cubic
// inches: sizes 18 to 6 AWG in the order the quantities are asked.
inline constexpr std::array<float, 7> kTable314_16B = {1.5f, 1.75f, 2.0f, 2.25f,
                                                                     2.5f, 3.0f,  5.0f};

// NEC 2023 314.16(B)(4): each yoke or strap holding a device counts a double
// volume allowance. Clamps, each kind of support fitting and the grounding
// conductors count one allowance, as with the built-in figures.
inline constexpr float kAllowancesPerStrap = 2;

}  // namespace tv::codes_2023

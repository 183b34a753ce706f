// The adjustment of an ampacity for more than three current-carrying
// conductors in one raceway or cable: NEC 2023 Table 310.15(C)(1). The factor
// applies to the Table 310.16 ampacity as corrected for the ambient; the
// count is made as 310.15(E) and (F) say (a neutral that carries only the
// unbalance does not count, the neutral of a nonlinear load does; an
// equipment grounding conductor never counts).
// Values from the 2023 transcription of AndrewTing89/CEC-Lang
// (data/NEC_2023/nec_tables_unified.json); the 2020 values of urdans/edtools
// (src/eecalcs/conductors/Factors.java), unchanged in 2023, agree band for
// band.
#pragma once

#include <array>
#include <climits>

namespace tv::codes_2023 {

// The current-carrying conductors a band holds, both ends included.
struct AdjustmentBand {
  int low, high;
  float factor;
};

// Three or fewer conductors are not adjusted: the table starts at four.
inline constexpr std::array<AdjustmentBand, 6> kTable310_15C1 = {{
    {4, 6, .80f},
    {7, 9, .70f},
    {10, 20, .50f},
    {21, 30, .45f},
    {31, 40, .40f},
    {41, INT_MAX, .35f},  // "41 and above"
}};

}  // namespace tv::codes_2023

// The raceway fill tables of the 2023 edition, Chapter 9: the fill limits of
// Table 1, the inside areas of Table 4 for the three raceways the program
// names, and the conductor areas of Table 5 for the insulations it sizes.
// The 2023 edition record builds its raceway fills and conductor areas from
// them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "codes/raceway.h"

namespace tv::codes_2023 {

using codes::Raceway;

// NEC 2023 Chapter 9 Table 4, total inside area (the 100 % column) in square
// inches, of the trade sizes 1/2 to 4 in the order of codes::kTradeSizes.
// EMT is not made above 4; the larger conduits are not priced.
inline constexpr std::array<float, 10> kEmtArea = {.304f, .533f, .864f, 1.496f, 2.036f,
                                                   3.356f, 5.858f, 8.846f, 11.545f, 14.753f};
inline constexpr std::array<float, 10> kRigidMetalArea = {.314f, .549f, .887f, 1.526f, 2.071f,
                                                          3.408f, 4.866f, 7.499f, 10.010f, 12.882f};
inline constexpr std::array<float, 10> kPvc40Area = {.285f, .508f, .832f, 1.453f, 1.986f,
                                                     3.291f, 4.695f, 7.268f, 9.737f, 12.554f};

constexpr const std::array<float, 10>& Table4Areas(Raceway raceway) {
  switch (raceway) {
    case Raceway::kRigidMetal: return kRigidMetalArea;
    case Raceway::kPvc40: return kPvc40Area;
    case Raceway::kEmt: break;
  }
  return kEmtArea;
}

// NEC 2023 Chapter 9 Table 1: the percent of a raceway's area that one
// conductor (53), two (31) or more than two (40) may fill.
constexpr int FillPercent(long conductors) {
  if (conductors == 1) return 53;
  if (conductors == 2) return 31;
  return 40;
}

// The area that Table 1 allows `conductors` conductors in one trade size
// (index 0 to 9) of a raceway.
constexpr float AllowedArea(Raceway raceway, int trade_index, long conductors) {
  const float total = Table4Areas(raceway)[static_cast<std::size_t>(trade_index)];
  return total * static_cast<float>(FillPercent(conductors)) / 100.0f;
}

// The index of the smallest trade size, from `from` up, whose allowed area
// holds `total_area` (an equal area fits); nullopt when not even 4 does.
std::optional<int> SmallestTradeSize(Raceway raceway, float total_area, long conductors, int from = 0);

// NEC 2023 Chapter 9 Table 5, approximate area of one conductor with its
// insulation, in square inches, for the sizes 18 AWG to 2000 kcmil. 0 where
// the table lists no conductor of those types in that size.
struct Table5Row {
  float tfn_thhn;      // TFN, TFFN (18, 16); THHN, THWN, THWN-2 (14 to 1000 kcmil)
  float tf_tw;         // TF, TFF (18, 16); TW (14 up)
  float thw;           // TW, THW, THHW, THW-2
  float rhh_bare;      // RHH, RHW, RHW-2 without outer covering (from 6 up the THW row)
  float rhh_covered;   // RHH, RHW, RHW-2 with outer covering
};

// Rows 18, 16, 14, 12, 10, 8, 6, 4, 3, 2, 1, 1/0, 2/0, 3/0, 4/0, then the kcmil
// sizes 250, 300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500,
// 1750, 2000: the row of codes::kConductorSizes[i] is kTable5[i + 2].
inline constexpr int kTable5FirstAwg14 = 2;
inline constexpr std::array<Table5Row, 30> kTable5 = {{
    {.0055f, .0088f, 0, 0, 0},                  // 18
    {.0072f, .0109f, 0, 0, 0},                  // 16
    {.0097f, .0139f, .0139f, .0209f, .0293f},   // 14
    {.0133f, .0181f, .0181f, .0260f, .0353f},   // 12
    {.0211f, .0243f, .0243f, .0333f, .0437f},   // 10
    {.0366f, .0437f, .0437f, .0556f, .0835f},   // 8
    {.0507f, .0726f, .0726f, .0726f, .1041f},   // 6
    {.0824f, .0973f, .0973f, .0973f, .1333f},   // 4
    {.0973f, .1134f, .1134f, .1134f, .1521f},   // 3
    {.1158f, .1333f, .1333f, .1333f, .1750f},   // 2
    {.1562f, .1901f, .1901f, .1901f, .2660f},   // 1
    {.1855f, .2223f, .2223f, .2223f, .3039f},   // 1/0
    {.2223f, .2624f, .2624f, .2624f, .3505f},   // 2/0
    {.2679f, .3117f, .3117f, .3117f, .4072f},   // 3/0
    {.3237f, .3718f, .3718f, .3718f, .4754f},   // 4/0
    {.3970f, .4596f, .4596f, .4596f, .6291f},   // 250
    {.4608f, .5281f, .5281f, .5281f, .7088f},   // 300
    {.5242f, .5958f, .5958f, .5958f, .7870f},   // 350
    {.5863f, .6619f, .6619f, .6619f, .8626f},   // 400
    {.7073f, .7901f, .7901f, .7901f, 1.0082f},  // 500
    {.8676f, .9729f, .9729f, .9729f, 1.2135f},  // 600
    {.9887f, 1.1010f, 1.1010f, 1.1010f, 1.3561f},  // 700
    {1.0496f, 1.1652f, 1.1652f, 1.1652f, 1.4272f},  // 750
    {1.1085f, 1.2272f, 1.2272f, 1.2272f, 1.4957f},  // 800
    {1.2311f, 1.3561f, 1.3561f, 1.3561f, 1.6377f},  // 900
    {1.3478f, 1.4784f, 1.4784f, 1.4784f, 1.7719f},  // 1000
    {0, 1.8602f, 1.8602f, 1.8602f, 2.3479f},    // 1250
    {0, 2.1695f, 2.1695f, 2.1695f, 2.6938f},    // 1500
    {0, 2.4773f, 2.4773f, 2.4773f, 3.0357f},    // 1750
    {0, 2.7818f, 2.7818f, 2.7818f, 3.3719f},    // 2000
}};

}  // namespace tv::codes_2023

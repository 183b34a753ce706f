// The direct-current resistance of conductors at 75 degrees C (167 F), in
// ohms per 1000 feet: NEC 2023 Chapter 9 Table 8, stranded conductors,
// uncoated copper and aluminum, one row per size of codes::kConductorSizes.
// The voltage drop calculator reads it; the conductor constants of the drop
// formula are its 1000 kcmil row (wire_tables.h).
// Values from the 2023 transcription of AndrewTing89/CEC-Lang
// (data/NEC_2023/nec_tables_unified.json), checked against urdans/edtools
// (src/eecalcs/conductors/ConductorProperties.java). From 6 AWG up the two
// agree in every cell. For 14 to 8 AWG, which the table lists both solid and
// stranded, edtools carries the solid rows (copper 3.07, 1.93, 1.21, .764);
// the stranded rows of CEC-Lang are taken, since the calculators size
// stranded building wire.
#pragma once

#include <array>

namespace tv::codes_2023 {

struct ResistanceRow {
  float copper;    // uncoated copper
  float aluminum;  // the table lists aluminum for every size from 14 AWG
};

inline constexpr std::array<ResistanceRow, 28> kTable8Resistance = {{
    {3.14f, 5.17f},  // 14
    {1.98f, 3.25f},  // 12
    {1.24f, 2.04f},  // 10
    {.778f, 1.28f},  // 8
    {.491f, .808f},  // 6
    {.308f, .508f},  // 4
    {.245f, .403f},  // 3
    {.194f, .319f},  // 2
    {.154f, .253f},  // 1
    {.122f, .201f},  // 1/0
    {.0967f, .159f},  // 2/0
    {.0766f, .126f},  // 3/0
    {.0608f, .100f},  // 4/0
    {.0515f, .0847f},  // 250
    {.0429f, .0707f},  // 300
    {.0367f, .0605f},  // 350
    {.0321f, .0529f},  // 400
    {.0258f, .0424f},  // 500
    {.0214f, .0353f},  // 600
    {.0184f, .0303f},  // 700
    {.0171f, .0282f},  // 750
    {.0161f, .0265f},  // 800
    {.0143f, .0235f},  // 900
    {.0129f, .0212f},  // 1000
    {.0103f, .0169f},  // 1250
    {.00858f, .0141f},  // 1500
    {.00735f, .0121f},  // 1750
    {.00643f, .0106f},  // 2000
}};

}  // namespace tv::codes_2023

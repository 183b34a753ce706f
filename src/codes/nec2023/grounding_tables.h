// The equipment grounding conductor of the 2023 edition of the US
// electrical code (NEC 2023).
#pragma once

#include <array>

#include "codes/edition.h"

namespace tv::codes_2023 {

// NEC 2023 Table 250.122, Minimum Size Equipment Grounding Conductors for
// Grounding Raceway and Equipment: the copper column, by the rating or
// setting of the automatic overcurrent device ahead, not exceeding. Values
// from two public transcriptions that agree in every copper cell:
// AndrewTing89/CEC-Lang data/NEC_2023/nec_tables_unified.json ("Table
// 250.122") and urdans/edtools src/eecalcs/conductors/EGC.java (its copper
// sizes by device rating).
inline constexpr std::array<codes::GroundingRow, 19> kTable250_122 = {{
    {15, "14"},        {20, "12"},        {60, "10"},        {100, "8"},        {200, "6"},
    {300, "4"},        {400, "3"},        {500, "2"},        {600, "1"},        {800, "1/0"},
    {1000, "2/0"},     {1200, "3/0"},     {1600, "4/0"},     {2000, "250 mcm"}, {2500, "350 mcm"},
    {3000, "400 mcm"}, {4000, "500 mcm"}, {5000, "700 mcm"}, {6000, "800 mcm"},
}};

}  // namespace tv::codes_2023

// The minimum size of an equipment grounding conductor for raceway and
// equipment, by the rating of the overcurrent device ahead of it: NEC 2023
// Table 250.122. A rating between two rows takes the larger row ("not
// exceeding"). 250.122(B) raises the size where the circuit conductors are
// raised for voltage drop; 250.122(A) caps it at the size of the circuit
// conductors; each raceway of a parallel run carries its own (250.122(F)).
// Values from the 2023 transcription of AndrewTing89/CEC-Lang
// (data/NEC_2023/nec_tables_unified.json), checked against urdans/edtools
// (src/eecalcs/conductors/EGC.java). The two agree in every copper cell and
// in the aluminum cells up to 4000 A; at 5000 and 6000 A the table that
// edtools transcribes printed "1200" kcmil aluminum, a size that is not made,
// which edtools replaces with 1250 and 1500 by its own choice. The 2023 table
// prints 1250 kcmil for both ratings, and that is taken here.
#pragma once

#include <array>
#include <string_view>

namespace tv::codes_2023 {

struct EgcRow {
  int rating;                 // amperes, the largest device of the row
  std::string_view copper;    // as codes::kConductorSizes spells it: "14", "1/0", "250 mcm"
  std::string_view aluminum;  // aluminum or copper-clad aluminum
};

inline constexpr std::array<EgcRow, 19> kTable250_122 = {{
    {15, "14", "12"},
    {20, "12", "10"},
    {60, "10", "8"},
    {100, "8", "6"},
    {200, "6", "4"},
    {300, "4", "2"},
    {400, "3", "1"},
    {500, "2", "1/0"},
    {600, "1", "2/0"},
    {800, "1/0", "3/0"},
    {1000, "2/0", "4/0"},
    {1200, "3/0", "250 mcm"},
    {1600, "4/0", "350 mcm"},
    {2000, "250 mcm", "400 mcm"},
    {2500, "350 mcm", "600 mcm"},
    {3000, "400 mcm", "600 mcm"},
    {4000, "500 mcm", "750 mcm"},
    {5000, "700 mcm", "1250 mcm"},
    {6000, "800 mcm", "1250 mcm"},
}};

}  // namespace tv::codes_2023

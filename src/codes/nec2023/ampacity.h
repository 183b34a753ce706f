// Allowable ampacities of insulated conductors rated up to 2000 volts, not
// more than three current-carrying conductors in a raceway, cable or earth,
// at an ambient of 30 degrees C (86 F): the 75 and 90 degree columns of
// NEC 2023 Table 310.16, copper and aluminum (or copper-clad aluminum).
// The pipe and wire selector and the motor conductor sizing both read it.
// The limits of 240.4(D) on the smallest sizes are not part of the table:
// each calculator applies them where it sizes.
#pragma once

#include <array>
#include <string_view>

namespace tv::codes_2023 {

struct AmpacityRow {
  std::string_view size;  // as the result lines name it: "1/0", "250 mcm"
  int cu75;               // copper, 75 C (THW, THWN, XHHW...)
  int cu90;               // copper, 90 C (THHN, XHHW-2...)
  int al75;               // aluminum; 0 where the table lists none (14 AWG)
  int al90;
};

// NEC 2023 Table 310.16, rows 14 AWG to 2000 kcmil.
inline constexpr std::array<AmpacityRow, 28> kTable310_16 = {{
    {"14", 20, 25, 0, 0},
    {"12", 25, 30, 20, 25},
    {"10", 35, 40, 30, 35},
    {"8", 50, 55, 40, 45},
    {"6", 65, 75, 50, 55},
    {"4", 85, 95, 65, 75},
    {"3", 100, 115, 75, 85},
    {"2", 115, 130, 90, 100},
    {"1", 130, 145, 100, 115},
    {"1/0", 150, 170, 120, 135},
    {"2/0", 175, 195, 135, 150},
    {"3/0", 200, 225, 155, 175},
    {"4/0", 230, 260, 180, 205},
    {"250 mcm", 255, 290, 205, 230},
    {"300 mcm", 285, 320, 230, 260},
    {"350 mcm", 310, 350, 250, 280},
    {"400 mcm", 335, 380, 270, 305},
    {"500 mcm", 380, 430, 310, 350},
    {"600 mcm", 420, 475, 340, 385},
    {"700 mcm", 460, 520, 375, 425},
    {"750 mcm", 475, 535, 385, 435},
    {"800 mcm", 490, 555, 395, 445},
    {"900 mcm", 520, 585, 425, 480},
    {"1000 mcm", 545, 615, 445, 500},
    {"1250 mcm", 590, 665, 485, 545},
    {"1500 mcm", 625, 705, 520, 585},
    {"1750 mcm", 650, 735, 545, 615},
    {"2000 mcm", 665, 750, 560, 630},
}};

}  // namespace tv::codes_2023

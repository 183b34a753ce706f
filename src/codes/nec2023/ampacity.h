// Allowable ampacities of insulated conductors rated up to 2000 volts, not
// more than three current-carrying conductors in a raceway, cable or earth,
// at an ambient of 30 degrees C (86 F): the 60, 75 and 90 degree columns of
// NEC 2023 Table 310.16, copper and aluminum (or copper-clad aluminum).
// The pipe and wire selector and the motor conductor sizing both read it;
// the 60 degree columns are the terminal rating of 110.14(C)(1)(a) for
// equipment of 100 A or less.
// The 60 degree columns were taken from the 2023 transcription of
// AndrewTing89/CEC-Lang (data/NEC_2023/nec_tables_unified.json) and agree
// cell for cell with the 2020 values of urdans/edtools
// (src/eecalcs/conductors/ConductorProperties.java), which are unchanged in
// 2023.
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
  int cu60;               // copper, 60 C (TW, UF)
  int al60;               // aluminum, 60 C; 0 where the table lists none (14 AWG)
};

// NEC 2023 Table 310.16, rows 14 AWG to 2000 kcmil; each row in the order of
// the struct: copper 75, 90, aluminum 75, 90, then copper 60, aluminum 60.
inline constexpr std::array<AmpacityRow, 28> kTable310_16 = {{
    {"14", 20, 25, 0, 0, 15, 0},
    {"12", 25, 30, 20, 25, 20, 15},
    {"10", 35, 40, 30, 35, 30, 25},
    {"8", 50, 55, 40, 45, 40, 35},
    {"6", 65, 75, 50, 55, 55, 40},
    {"4", 85, 95, 65, 75, 70, 55},
    {"3", 100, 115, 75, 85, 85, 65},
    {"2", 115, 130, 90, 100, 95, 75},
    {"1", 130, 145, 100, 115, 110, 85},
    {"1/0", 150, 170, 120, 135, 125, 100},
    {"2/0", 175, 195, 135, 150, 145, 115},
    {"3/0", 200, 225, 155, 175, 165, 130},
    {"4/0", 230, 260, 180, 205, 195, 150},
    {"250 mcm", 255, 290, 205, 230, 215, 170},
    {"300 mcm", 285, 320, 230, 260, 240, 195},
    {"350 mcm", 310, 350, 250, 280, 260, 210},
    {"400 mcm", 335, 380, 270, 305, 280, 225},
    {"500 mcm", 380, 430, 310, 350, 320, 260},
    {"600 mcm", 420, 475, 340, 385, 350, 285},
    {"700 mcm", 460, 520, 375, 425, 385, 315},
    {"750 mcm", 475, 535, 385, 435, 400, 320},
    {"800 mcm", 490, 555, 395, 445, 410, 330},
    {"900 mcm", 520, 585, 425, 480, 435, 355},
    {"1000 mcm", 545, 615, 445, 500, 455, 375},
    {"1250 mcm", 590, 665, 485, 545, 495, 405},
    {"1500 mcm", 625, 705, 520, 585, 525, 435},
    {"1750 mcm", 650, 735, 545, 615, 545, 455},
    {"2000 mcm", 665, 750, 560, 630, 555, 470},
}};

}  // namespace tv::codes_2023

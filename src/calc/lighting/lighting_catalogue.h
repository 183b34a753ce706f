// The built-in luminaires of the fixture dialog, in three families, with the
// texts each one writes in the fixture box and the lumens of the lamps that
// are chosen by wattage.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tv::lighting {

struct WattageLumens {
  float watts;
  float lumens;  // per lamp
};

// The wattage must be typed as exactly one of these.
inline constexpr std::array<WattageLumens, 4> kPar38Lumens = {{
    {75, 765}, {100, 1200}, {120, 1420}, {150, 1740},
}};
inline constexpr std::array<WattageLumens, 3> kA23Lumens = {{
    {100, 1340}, {150, 2310}, {200, 4010},
}};

struct Luminaire {
  std::string_view menu_item;
  std::string_view menu_item_second;  // the menu's second line, "" for none
  std::string_view heading;           // row 6
  std::string_view heading_second;    // row 7, "" for none
  int cu_table;                       // 1 to 10
  int cu_row;
  float lamps;                                // per fixture
  float lumens;                               // per lamp; 0 when chosen by wattage
  std::span<const WattageLumens> by_wattage;  // empty for a fixed lumens
  int lamps_row;
  std::string_view lamps_label;
  std::string_view lumens_label;
  int lumens_row;
  int lumens_col;
  std::string_view result_name;  // as the result line names the fixtures
};

inline constexpr int kHeadingCol = 57;  // headings and the CU, lamps and most lumens labels
inline constexpr int kHeadingRow = 6;

inline constexpr std::array<Luminaire, 5> kIncandescent = {{
    {"(1) PAR-38 Open Unit", "", "PAR-38 OPEN", "", 1, 8, 1, 0, kPar38Lumens, 12, "Lamps/Fixture =",
     "Lumens/Lamp =", 14, 57, "PAR-38 Open Fixtures"},
    {"(2) PS-25 Fresnelens", "", "PS-25", "", 2, 8, 1, 2680, {}, 10, "Lamps/Fixture =", "Lumens/Lamp =",
     12, 55, "PS-25 Fixtures"},
    {"(3) A-23 Low Brightness", "", "A-23", "", 3, 8, 1, 0, kA23Lumens, 12, "Lamps/Fixture =",
     "LUMENS/Lamp = ", 14, 57, "A.23 Fixtures"},
    {"(4) PAR-38 Microgroove", "", "PAR-38 Microgroove", "", 4, 8, 1, 0, kPar38Lumens, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "PAR-38 Microgroove Fixtures"},
    {"(5) PAR-38 Ellipsoidal", "", "PAR-38 ELLIPSOIDAL", "", 5, 8, 1, 0, kPar38Lumens, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "PAR-38 Ellipsoidal Fixtures"},
}};

inline constexpr std::array<Luminaire, 5> kFluorescent = {{
    {"(1) 2 x 2 Lay-in", "     (2 U-Tubes)", "2x2 Lay-In", "(2 F-40 U-Tubes)", 6, 10, 2, 2500, {}, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "2x2 2-U-Tube Lay In Fixtures "},
    {"(2) 2 x 4 Lay-in", "     (2 Lamps)", "2x4 Lay-In", "(2 F-40 Lamps)", 7, 10, 2, 2900, {}, 12,
     "Lamps/Fixture = ", "Lumens/Lamp =", 14, 57, "2 Lamp 2x4 Lay-In Fixtures"},
    {"(3) 2 x 4 Lay-in", "     (4 Lamps)", "2x4 Lay-In", "(4 F-40 Lamps)", 7, 10, 4, 2900, {}, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "4 Lamp 2x4 Lay-In Fixtures"},
    {"(4) 2 Lamp F48", "", "F-48 Slimline", "(2 F48T12 Lamps)", 8, 10, 2, 2760, {}, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "2 Lamp F-48 Slimline Fixtures"},
    {"(5) 2 Lamp F96", "", "F-96 Slimline", "(2 F96T12 Lamps)", 8, 10, 2, 5800, {}, 12,
     "Lamps/Fixture =", "Lumens/Lamp =", 14, 57, "2 Lamp F-96 Slimline Fixtures"},
}};

inline constexpr std::array<Luminaire, 3> kHid = {{
    {"(1) 400 Watt H.P.S.", "", "400 Watt H.P.S.", "", 9, 8, 1, 50000, {}, 10, "Lamps/Fixture =",
     "Lumens/Lamp =", 12, 57, "400 Watt H.P.S. Fixtures"},
    {"(2) 400 Watt Mercury", "", "400 Watt Mercury", "", 10, 8, 1, 12800, {}, 10, "Lamps/Fixture =",
     "Lumens/Lamp =", 12, 57, "400 Watt Mercury Vapor Fixtures"},
    {"(3) 400 Watt Mtl Halide", "", "400 Watt Mtl Halide", "", 9, 8, 1, 36000, {}, 10,
     "Lamps/Fixture =", "Lumens/Lamp =", 12, 57, "400 Watt Metal Halide Fixtures"},
}};

// A family's menu in the fixture box: the luminaires' items from first_row
// every second row, and the selection asked on selection_row.
struct FamilyMenu {
  std::span<const Luminaire> luminaires;
  int first_row;
  int selection_row;
};

inline constexpr FamilyMenu kIncandescentMenu = {kIncandescent, 6, 16};
inline constexpr FamilyMenu kFluorescentMenu = {kFluorescent, 7, 17};
inline constexpr FamilyMenu kHidMenu = {kHid, 6, 17};

}  // namespace tv::lighting

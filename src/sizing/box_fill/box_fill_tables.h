// The box calculator's tables: the conductor sizes of a device box, the
// conduit trade sizes of a pull box, and the metal device box table.
#pragma once

#include <array>
#include <string_view>

namespace tv::box_fill {

inline constexpr int kConductorSizeCount = 7;
inline constexpr int kTradeSizeCount = 10;
inline constexpr int kBoxTableLineCount = 12;

// Written beside each quantity field, smallest size first as the quantities
// are asked; size 6 is the largest. The allowances are the edition's.
inline constexpr std::array<std::string_view, kConductorSizeCount> kConductorLabels = {
    "Quantity of # 18:", "Quantity of # 16:", "Quantity of # 14:", "Quantity of # 12:",
    "Quantity of # 10:", "Quantity of # 8: ", "Quantity of # 6: ",
};

struct TradeSize {
  std::string_view text;                  // the conduit list's item
  float diameter;                         // inches
  std::string_view straight_pull_length;  // eight times the trade size, in inches
  std::string_view quantity_label;        // beside its angle-pull quantity field
};

inline constexpr std::array<TradeSize, kTradeSizeCount> kTradeSizes = {{
    {"1/2", 0.5f, "4", "1/2 -----------"},
    {"3/4", 0.75f, "6", "3/4 -----------"},
    {"1", 1.0f, "8", "1 -------------"},
    {"1 1/4", 1.25f, "10", "1 1/4 ---------"},
    {"1 1/2", 1.5f, "12", "1 1/2 ---------"},
    {"2", 2.0f, "16", "2 -------------"},
    {"2 1/2", 2.5f, "20", "2 1/2 ---------"},
    {"3", 3.0f, "24", "3 -------------"},
    {"3 1/2", 3.5f, "28", "3 1/2 ---------"},
    {"4", 4.0f, "32", "4 -------------"},
}};

inline constexpr std::array<std::string_view, 3> kDeviceBoxTableHeading = {
    "                           Cubic                                    Cubic",
    "Metal Device Box Type:     Inches        Metal Device Box Type:     Inches",
    "---------------------------------        ---------------------------------",
};

// The right column's device boxes are all 3 x 2 boxes of rising depth before
// the 4 x 2 1/8 ones; the 18.0 cubic inch one is 3 1/2 deep.
inline constexpr std::array<std::string_view, kBoxTableLineCount> kDeviceBoxTable = {
    "4 x 1 1/4 Round or Oct.    12.5          3 x 2 x 2 1/2 Device         12.5",
    "4 x 1 1/2 Round or Oct.    15.5          3 x 2 x 2 3/4 Device         14.0",
    "4 x 2 1/8 Round or Oct.    21.5          3 x 2 x 3 1/2 Device         18.0",
    "4 x 1 1/4 Square           18.0          4 x 2 1/8 x 1 1/2 Device     10.3",
    "4 x 1 1/2 Square           21.0          4 x 2 1/8 x 1 7/8 Device     13.0",
    "4 x 2 1/8 Square           30.3          4 x 2 1/8 x 2 1/8 Device     14.5",
    "4 11/16 x 1 1/4 Square     25.5          3 3/4 x 2 x 2 1/2 Masonry    14.0",
    "4 11/16 x 1 1/2 Square     29.5          3 3/4 x 2 x 3 1/2 Masonry    21.0",
    "4 11/16 x 2 1/8 Square     42.0          FS 1 3/4 single cover/gang   13.5",
    "3 x 2 x 1 1/2 Device        7.5          FD 2 3/8 single cover/gang   18.0",
    "3 x 2 x 2 Device           10.0          FS 1 3/4 multi cover/gang    18.0",
    "3 x 2 x 2 1/4 Device       10.5          FD 2 3/8 multi cover/gang    24.0",
};

}  // namespace tv::box_fill

// The reference tables: fixed screens of texts, each text at the row and
// column where it starts, and the menu that leads to them.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tv::reference {

// One text of a table screen: `text` written `times` times from (row, col).
// A rule of hyphens or blanks is one character repeated.
struct Piece {
  int row;
  int col;
  std::string_view text;
  int times = 1;
};

inline constexpr std::string_view kMenuHeading = "TABLE SELECTION MENU";
inline constexpr std::array<std::string_view, 5> kMenuItems = {
    "Underground Cover Requirement Table",
    "Equipment Grounding Conductor Table",
    "Grounding Electrode Conductor Table",
    "Killowatt - Amperes Conversion Table",
    "Return To Main Menu",
};
inline constexpr int kKilowattItem = 4;
inline constexpr int kLeaveItem = 5;
// Where the edition's record has the tables behind them, these items come
// before the last one, in this order.
inline constexpr std::string_view kAmpacityItem = "Conductor Ampacity Table";
inline constexpr std::string_view kAdjustmentItem = "Ampacity Adjustment Table";

inline constexpr std::string_view kMenuTitle = "QUICK REFERENCE TABLES";
inline constexpr std::string_view kSinglePageStatus = "Press any key for menu";
inline constexpr std::string_view kKilowattStatus = "Press ESC For Menu         Space Bar To Scroll";

inline constexpr std::array<Piece, 21> kCoverPieces = {{
    {5, 58, "Minimum"},
    {6, 56, "Burial Depth"},
    {7, 17, "Wiring Method"}, {7, 58, "(inches)"},
    {8, 3, "-", 76},
    {10, 17, "Direct Buried Cable "}, {10, 37, ".", 22}, {10, 59, " 24"},
    {12, 17, "Rigid Metal Conduit "}, {12, 37, ".", 22}, {12, 59, " 6"},
    {14, 17, "Intermediate Metal Conduit "}, {14, 59, " 6"},
    {16, 17, "Rigid Nonmetallic Conduit"},
    {17, 19, "approved for direct burial"},
    {18, 19, "without concrete encasement "}, {18, 47, ".", 12}, {18, 59, " 18"},
    {20, 17, "Other Approved Raceways "}, {20, 41, ".", 18}, {20, 59, " 18"},
}};

inline constexpr std::array<Piece, 44> kEquipmentGroundingPieces = {{
    {5, 4, "Rating of circuit"}, {5, 50, "Size"},
    {6, 4, "overcurrent device."}, {6, 35, "-", 35},
    {7, 4, "Not exceeding (amps)."}, {7, 35, "Copper Wire #"}, {7, 58, "Alum. Wire #"},
    {8, 2, "-", 78},
    {10, 10, "   15"}, {10, 40, "14"}, {10, 64, "12"},
    {11, 10, "   20"}, {11, 40, "12"}, {11, 64, "10"},
    {12, 10, "   30"}, {12, 40, "10"}, {12, 65, "8"},
    {13, 10, "   40"}, {13, 40, "10"}, {13, 65, "8"},
    {14, 10, "   60"}, {14, 40, "10"}, {14, 65, "8"},
    {15, 10, "  100"}, {15, 41, "8"}, {15, 65, "6"},
    {16, 10, "  200"}, {16, 41, "6"}, {16, 65, "4"},
    {17, 10, "  300"}, {17, 41, "4"}, {17, 65, "2"},
    {18, 10, "  400"}, {18, 41, "3"}, {18, 65, "1"},
    {19, 10, "  500"}, {19, 41, "2"}, {19, 64, "1/0"},
    {20, 10, "  600"}, {20, 41, "1"}, {20, 64, "2/0"},
    {21, 10, "  800"}, {21, 40, "1/0"}, {21, 64, "3/0"},
}};

inline constexpr std::array<Piece, 50> kElectrodePieces = {{
    {4, 4, "Size of Largest Service-Entrance"}, {4, 53, "Size of Grounding"},
    {5, 4, "Conductor or Equivalent Area For"}, {5, 57, "Electrode"},
    {6, 10, "Parallel Conductors"}, {6, 57, "Conductor"},
    {7, 2, "-", 78},
    {8, 25, "Aluminum or"}, {8, 68, "Aluminum or"},
    {9, 25, "Copper Clad"}, {9, 68, "Copper Clad"},
    {10, 5, "Copper"}, {10, 26, "Aluminum"}, {10, 50, "Copper"}, {10, 69, "Aluminum"},
    {11, 2, "-", 78},
    {12, 3, "2 or Smaller"}, {12, 25, "0 or Smaller"}, {12, 53, "8"}, {12, 72, "6"},
    {13, 3, "1 or 1/0"}, {13, 25, "2/0 or 3/0"}, {13, 53, "6"}, {13, 72, "4"},
    {14, 3, "2/0 or 3/0"}, {14, 25, "4/0 or 250 mcm"}, {14, 53, "4"}, {14, 72, "2"},
    {15, 3, "Over 3/0 thru"}, {15, 25, "Over 250 mcm"}, {15, 53, "2"}, {15, 72, "0"},
    {16, 3, " 350 mcm"}, {16, 26, "thru 500 mcm"},
    {17, 3, "Over 350 mcm"}, {17, 25, "Over 500 mcm"}, {17, 53, "0"}, {17, 72, "3/0"},
    {18, 3, " thru 600 mcm"}, {18, 26, "thru 900 mcm"},
    {19, 3, "Over 600 mcm"}, {19, 25, "Over 900 mcm"}, {19, 53, "2/0"}, {19, 72, "4/0"},
    {20, 3, " thru 1100 mcm"}, {20, 26, "thru 1750 mcm"},
    {21, 3, "Over 1100 mcm"}, {21, 25, "Over 1750 mcm"}, {21, 53, "3/0"}, {21, 72, "250 mcm"},
}};

inline constexpr std::array<Piece, 66> kKilowattPage1Pieces = {{
    {2, 64, "Page 1 of 2"},
    {5, 25, "Ampere Ratings, Resistive Loads"},
    {6, 34, "Single Phase"},
    {7, 2, "_", 78},
    {8, 2, " ", 78}, {8, 6, "KW"}, {8, 20, "120v"}, {8, 37, "208v"}, {8, 54, "240v"}, {8, 71, "277v"},
    {9, 2, "-", 78},
    {11, 7, ".5"}, {11, 21, "4.2"}, {11, 38, "2.5"}, {11, 55, "2.1"}, {11, 72, "1.9"},
    {12, 7, ".75"}, {12, 21, "6.3"}, {12, 38, "3.7"}, {12, 55, "3.2"}, {12, 72, "2.8"},
    {13, 6, "1"}, {13, 21, "8.4"}, {13, 38, "4.9"}, {13, 55, "4.2"}, {13, 72, "3.7"},
    {14, 6, "2"}, {14, 20, "16.7"}, {14, 38, "9.7"}, {14, 55, "8.4"}, {14, 72, "7.3"},
    {15, 6, "3"}, {15, 20, "25.0"}, {15, 37, "14.5"}, {15, 54, "12.5"}, {15, 71, "10.9"},
    {16, 6, "5"}, {16, 20, "41.7"}, {16, 37, "24.1"}, {16, 54, "21.0"}, {16, 71, "18.1"},
    {17, 6, "7.5"}, {17, 20, "62.5"}, {17, 37, "36.1"}, {17, 54, "31.3"}, {17, 71, "27.1"},
    {18, 5, "10"}, {18, 20, "83.4"}, {18, 37, "48.1"}, {18, 54, "41.7"}, {18, 71, "36.2"},
    {19, 5, "25"}, {19, 19, "208.4"}, {19, 36, "120.2"}, {19, 53, "104.2"}, {19, 71, "90.3"},
    {20, 5, "50"}, {20, 19, "416.7"}, {20, 36, "240.4"}, {20, 53, "208.4"}, {20, 70, "180.6"},
    {21, 4, "100"}, {21, 19, "833.4"}, {21, 36, "480.8"}, {21, 53, "416.7"}, {21, 70, "361.1"},
}};

inline constexpr std::array<Piece, 47> kKilowattPage2Pieces = {{
    {2, 69, "2"},
    {6, 34, " Three"},
    {8, 2, " ", 78}, {8, 10, "KW"}, {8, 27, "208v"}, {8, 47, "240v"}, {8, 67, "480v        "},
    {11, 10, "1"}, {11, 27, "2.8"}, {11, 47, "2.5"}, {11, 67, "1.3"},
    {12, 10, "2"}, {12, 27, "5.6"}, {12, 47, "4.9"}, {12, 67, "2.5"},
    {13, 10, "3"}, {13, 27, "8.4"}, {13, 47, "7.3"}, {13, 67, "3.7"},
    {14, 10, "4"}, {14, 26, "11.2"}, {14, 47, "9.7"}, {14, 67, "4.9"},
    {15, 10, "5"}, {15, 26, "13.9"}, {15, 46, "12.1"}, {15, 67, "6.1"},
    {16, 10, "7"}, {16, 26, "19.6"}, {16, 46, "17.0"}, {16, 67, "8.5"},
    {17, 10, "10"}, {17, 26, "27.8"}, {17, 46, "24.1"}, {17, 66, "12.1"},
    {18, 10, "25"}, {18, 26, "69.5"}, {18, 46, "60.3"}, {18, 66, "30.2"},
    {19, 10, "50"}, {19, 25, "139.0"}, {19, 45, "120.5"}, {19, 66, "60.3"},
    {20, 10, "100"}, {20, 25, "278.0"}, {20, 45, "240.9"}, {20, 65, "120.5"},
}};

struct SinglePageTable {
  std::string_view title;
  std::span<const Piece> pieces;
};

// Menu items 1 to 3. Both code sets show them as they are: Tables 300.5,
// 250.122 and 250.66 of the 2023 edition give the same figures for these
// rows (its 60 A row holds the 30 and 40 A ones), and the kilowatt table is
// arithmetic that no edition changes.
inline constexpr std::array<SinglePageTable, 3> kSinglePageTables = {{
    {"MINIMUM COVER REQUIREMENTS", kCoverPieces},
    {"MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR", kEquipmentGroundingPieces},
    {"GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS", kElectrodePieces},
}};

inline constexpr std::string_view kKilowattTitle = "KW TO AMPERE TABLE";
// Where the title band shows the code tables' marker (row 2, columns 71 to
// 78), the page label (columns 64 to 74) would end over it; the label and
// the page number written over it move this many columns, to end at column
// 69.
inline constexpr int kPageLabelShiftBesideMarker = -5;
// The rows whose columns 2 to 79 are blanked before either kilowatt page's
// figures are written.
inline constexpr int kKilowattFirstRow = 11;
inline constexpr int kKilowattLastRow = 21;

// ---- the tables of the edition's record --------------------------------------

// The ampacity table, copper and aluminum at 60, 75 and 90 C, in pages of
// kAmpacityRowsPerPage sizes from kAmpacityFirstRow, turned with SPACE; each
// size ends at kAmpacitySizeEnd and each figure at its column's end.
inline constexpr std::string_view kAmpacityTitle = "ALLOWABLE AMPACITIES OF CONDUCTORS";
inline constexpr int kAmpacityFirstRow = 7;
inline constexpr int kAmpacityRowsPerPage = 15;
inline constexpr int kAmpacitySizeEnd = 13;
inline constexpr std::array<int, 3> kAmpacityCopperEnds = {24, 32, 40};
inline constexpr std::array<int, 3> kAmpacityAluminumEnds = {53, 61, 69};
inline constexpr int kAmpacityPageLabelCol = 64;  // "Page 1 of 2", as the kilowatt table's
// "\xF8" is the degree sign of the screen's character set.
inline constexpr std::array<Piece, 13> kAmpacityPieces = {{
    {4, 6, "Size"}, {4, 28, "Copper"}, {4, 44, "Aluminum or Copper-Clad Aluminum"},
    {5, 4, "AWG or mcm"},
    {5, 21, "60\xF8" "C"}, {5, 29, "75\xF8" "C"}, {5, 37, "90\xF8" "C"},
    {5, 50, "60\xF8" "C"}, {5, 58, "75\xF8" "C"}, {5, 66, "90\xF8" "C"},
    {6, 2, "-", 78},
    {22, 9, "Three or fewer current-carrying conductors, ambient 30\xF8" "C (86\xF8" "F)"},
}};

// The adjustment table: one band each second row from kAdjustmentFirstRow,
// its conductors centred on kAdjustmentCountCentre, its percent ending at
// kAdjustmentPercentEnd.
inline constexpr std::string_view kAdjustmentTitle = "ADJUSTMENT FACTORS FOR MORE THAN THREE CONDUCTORS";
inline constexpr int kAdjustmentFirstRow = 9;
inline constexpr int kAdjustmentCountCentre = 22;
inline constexpr int kAdjustmentPercentEnd = 58;
inline constexpr std::array<Piece, 5> kAdjustmentPieces = {{
    {5, 9, "Number of Current-Carrying"}, {5, 44, "Percent of Values in Table"},
    {6, 17, "Conductors"}, {6, 42, "310.16 as Adjusted for Ambient"},
    {7, 2, "-", 78},
}};

}  // namespace tv::reference

// The conduit selector's grid: its row labels and list texts. The conductor
// areas and the conduits are the edition's.
#pragma once

#include <array>
#include <string_view>

namespace tv::conduit {

inline constexpr int kGridRows = 15;
inline constexpr int kGridCols = 8;
inline constexpr int kGroupCount = 4;
inline constexpr int kSizeCount = 2 * kGridRows;

// Each grid row stands for an AWG size (columns 1-4) and a kcmil size
// (columns 5-8): the labels shown beside the grid and the size texts of the list.
struct GridRowLabels {
  std::string_view left;
  std::string_view left_size;
  std::string_view right;
  std::string_view right_size;
};

inline constexpr std::array<GridRowLabels, kGridRows> kGridRowLabels = {{
    {"  18", "18", " 250", "250 MCM"},
    {"  16", "16", " 300", "300 MCM"},
    {"  14", "14", " 350", "350 MCM"},
    {"  12", "12", " 400", "400 MCM"},
    {"  10", "10", " 500", "500 MCM"},
    {"   8", "8", " 600", "600 MCM"},
    {"   6", "6", " 700", "700 MCM"},
    {"   4", "4", " 750", "750 MCM"},
    {"   3", "3", " 800", "800 MCM"},
    {"   2", "2", " 900", "900 MCM"},
    {"   1", "1", "1000", "1000 MCM"},
    {" 1/0", "1/0", "1250", "1250 MCM"},
    {" 2/0", "2/0", "1500", "1500 MCM"},
    {" 3/0", "3/0", "1750", "1750 MCM"},
    {" 4/0", "4/0", "2000", "2000 MCM"},
}};

// The list's type text of each insulation group (grid columns 1 and 5, 2 and
// 6, 3 and 7, 4 and 8).
inline constexpr std::array<std::string_view, kGroupCount> kTypeTexts = {
    " TFN,THHN,THWN", "    T,TF,TW", "  THW,RHH,RHW", "RHH,RHW W/COVERING"};

}  // namespace tv::conduit

// The code page 437 corner and line characters of the boxes the menus, lists
// and windows are drawn with. Each kind of box numbers its styles its own way;
// they all pick from these.
#pragma once

namespace tv {

struct FrameChars {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

inline constexpr FrameChars kBlankFrame{' ', ' ', ' ', ' ', ' ', ' '};
inline constexpr FrameChars kDoubleFrame{char(201), char(187), char(200), char(188), char(205), char(186)};
// Double horizontal lines on single verticals.
inline constexpr FrameChars kDoubleTopFrame{char(213), char(184), char(212), char(190), char(205), char(179)};
// Single horizontal lines on double verticals.
inline constexpr FrameChars kDoubleSideFrame{char(214), char(183), char(211), char(189), char(196), char(186)};
inline constexpr FrameChars kSingleFrame{char(218), char(191), char(192), char(217), char(196), char(179)};

}  // namespace tv

// The code page 437 line characters every frame, box, divider and window is
// drawn with: the one table of them.
#pragma once

namespace tv::box {

struct FrameChars {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

inline constexpr FrameChars kBlank{' ', ' ', ' ', ' ', ' ', ' '};
inline constexpr FrameChars kDouble{char(201), char(187), char(200), char(188), char(205), char(186)};
// Double horizontal lines on single verticals.
inline constexpr FrameChars kDoubleTop{char(213), char(184), char(212), char(190), char(205), char(179)};
// Single horizontal lines on double verticals.
inline constexpr FrameChars kDoubleSide{char(214), char(183), char(211), char(189), char(196), char(186)};
inline constexpr FrameChars kSingle{char(218), char(191), char(192), char(217), char(196), char(179)};

inline constexpr char kThinVertical = char(179);
inline constexpr char kDegree = char(248);

// A divider line and the two cells that join it to the frame it crosses.
struct DividerChars {
  bool vertical;
  char line, first_end, second_end;
};

inline constexpr DividerChars kDoubleAcross{false, char(205), char(204), char(185)};    // on a double frame
inline constexpr DividerChars kDoubleDown{true, char(186), char(203), char(202)};       // in a double frame
inline constexpr DividerChars kSingleDownDouble{true, char(179), char(209), char(207)};  // single, double top and bottom
inline constexpr DividerChars kSingleDown{true, char(179), char(194), char(193)};       // in a single frame

}  // namespace tv::box

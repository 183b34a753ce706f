// The pipe and wire selector's tables of the 2023 edition that no other
// calculator reads: the ambient correction bands and the conductor constants
// of the drop formula. Ampacities come from codes/ampacity_2023.h, the fill
// tables from codes/chapter9_2023.h.
#pragma once

#include <limits>
#include <string_view>

namespace tv::pipe_wire_2023 {

// NEC 2023 Table 310.15(B)(1)(1), ambient temperature correction factors
// based on 30 C (86 F): the 75 C column for THW and the 90 C column for
// THHN. The allowable ampacity is multiplied by the factor, so the load is
// divided by it before the ampacity look-up. A 75 C factor of 0: the table
// gives none and THW is not sized.
struct AmbientBand {
  int low_celsius, high_celsius;  // whole degrees the band holds
  std::string_view celsius;       // list text before the first degree sign
  std::string_view fahrenheit;    // list text between the two degree signs
  float thw;
  float thhn;
};

// "\xF3" is the less-than-or-equal sign of the screen's character set.
inline constexpr AmbientBand kAmbientBands[16] = {
    {std::numeric_limits<int>::min(), 10, "\xF3" "10", "C           \xF3" "50", 1.20f, 1.15f},
    {11, 15, "11-15", "C       51-59", 1.15f, 1.12f},
    {16, 20, "16-20", "C       60-68", 1.11f, 1.08f},
    {21, 25, "21-25", "C       69-77", 1.05f, 1.04f},
    {26, 30, "26-30", "C       78-86", 1.00f, 1.00f},
    {31, 35, "31-35", "C       87-95", .94f, .96f},
    {36, 40, "36-40", "C      96-104", .88f, .91f},
    {41, 45, "41-45", "C     105-113", .82f, .87f},
    {46, 50, "46-50", "C     114-122", .75f, .82f},
    {51, 55, "51-55", "C     123-131", .67f, .76f},
    {56, 60, "56-60", "C     132-140", .58f, .71f},
    {61, 65, "61-65", "C     141-149", .47f, .65f},
    {66, 70, "66-70", "C     150-158", .33f, .58f},
    {71, 75, "71-75", "C     159-167", 0, .50f},
    {76, 80, "76-80", "C     168-176", 0, .41f},
    {81, 85, "81-85", "C     177-185", 0, .29f},
};

// NEC 2023 Chapter 9 Table 8, direct-current resistance at 75 C: K, the
// resistance of a circular-mil-foot, stranded uncoated copper and aluminum.
inline constexpr float kCopperConstant = 12.9f;
inline constexpr float kAluminumConstant = 21.2f;

}  // namespace tv::pipe_wire_2023

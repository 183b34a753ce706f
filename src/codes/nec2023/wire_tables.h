// The 2023 tables of the pipe and wire sizing that no other calculation
// reads: the ambient correction bands and the conductor constants of the
// drop formula. Ampacities come from ampacity.h, the fill tables from
// chapter9.h.
#pragma once

#include <limits>

#include "codes/edition.h"

namespace tv::codes_2023 {

// NEC 2023 Table 310.15(B)(1)(1), ambient temperature correction factors
// based on 30 C (86 F): the 75 C column for THW and the 90 C column for
// THHN. The allowable ampacity is multiplied by the factor, so the load is
// divided by it before the ampacity look-up. A 75 C factor of 0: the table
// gives none and THW is not sized.
// "\xF3" is the less-than-or-equal sign and "\xF8" the degree sign of the
// screen's character set.
inline constexpr codes::AmbientBand kAmbientBands[16] = {
    {std::numeric_limits<int>::min(), 10, "\xF3" "10" "\xF8" "C           \xF3" "50" "\xF8" "F", {1.20f, 1.15f}},
    {11, 15, "11-15" "\xF8" "C       51-59" "\xF8" "F", {1.15f, 1.12f}},
    {16, 20, "16-20" "\xF8" "C       60-68" "\xF8" "F", {1.11f, 1.08f}},
    {21, 25, "21-25" "\xF8" "C       69-77" "\xF8" "F", {1.05f, 1.04f}},
    {26, 30, "26-30" "\xF8" "C       78-86" "\xF8" "F", {1.00f, 1.00f}},
    {31, 35, "31-35" "\xF8" "C       87-95" "\xF8" "F", {.94f, .96f}},
    {36, 40, "36-40" "\xF8" "C      96-104" "\xF8" "F", {.88f, .91f}},
    {41, 45, "41-45" "\xF8" "C     105-113" "\xF8" "F", {.82f, .87f}},
    {46, 50, "46-50" "\xF8" "C     114-122" "\xF8" "F", {.75f, .82f}},
    {51, 55, "51-55" "\xF8" "C     123-131" "\xF8" "F", {.67f, .76f}},
    {56, 60, "56-60" "\xF8" "C     132-140" "\xF8" "F", {.58f, .71f}},
    {61, 65, "61-65" "\xF8" "C     141-149" "\xF8" "F", {.47f, .65f}},
    {66, 70, "66-70" "\xF8" "C     150-158" "\xF8" "F", {.33f, .58f}},
    {71, 75, "71-75" "\xF8" "C     159-167" "\xF8" "F", {0, .50f}},
    {76, 80, "76-80" "\xF8" "C     168-176" "\xF8" "F", {0, .41f}},
    {81, 85, "81-85" "\xF8" "C     177-185" "\xF8" "F", {0, .29f}},
};

// NEC 2023 Chapter 9 Table 8, direct-current resistance at 75 C: K, the
// resistance of a circular-mil-foot, stranded uncoated copper and aluminum.
inline constexpr float kCopperConstant = 12.9f;
inline constexpr float kAluminumConstant = 21.2f;

}  // namespace tv::codes_2023

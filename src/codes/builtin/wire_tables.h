// The built-in tables of the pipe and wire sizing: ambient temperature
// factors, conductor sizes with ampacities and areas, and the conduit fill
// areas. The rows of the size table are those of codes::kConductorSizes, the
// first ten conduit rows those of codes::kTradeSizes.
#pragma once

#include "codes/edition.h"

namespace tv::codes_builtin {

// The ambient temperature factors: the load is multiplied by the factor of
// its insulation. "\xF8" is the degree sign of the screen's character set.
inline constexpr codes::AmbientBand kAmbientBands[10] = {
    {21, 25, "21-25\xF8" "C       70-77\xF8" "F", {0.95f, 0.96f}},
    {26, 30, "26-30\xF8" "C       79-86\xF8" "F", {1.0f, 1.0f}},
    {31, 35, "31-35\xF8" "C       88-95\xF8" "F", {1.06f, 1.04f}},
    {36, 40, "36-40\xF8" "C      97-104\xF8" "F", {1.14f, 1.10f}},
    {41, 45, "41-45\xF8" "C     106-113\xF8" "F", {1.22f, 1.15f}},
    {46, 50, "46-50\xF8" "C     115-122\xF8" "F", {1.33f, 1.22f}},
    {51, 55, "51-55\xF8" "C     124-131\xF8" "F", {1.49f, 1.32f}},
    {56, 60, "56-60\xF8" "C     133-140\xF8" "F", {1.72f, 1.41f}},
    {61, 70, "61-70\xF8" "C     142-158\xF8" "F", {3.03f, 1.72f}},
    {71, 80, "71-80\xF8" "C     160-176\xF8" "F", {0.0f, 2.44f}},  // THW is not used this hot
};

// Each bound is the upper bound of its row; the row before gives the lower
// one, and 1 is the lower bound of a column's first row. The conductor areas
// look like the conduit selector's ConductorAreas but are this selector's
// own: they differ in a few places on purpose (600 kcmil THHN .8792 against
// .8791, 1500 kcmil THW 2.2748 against 2.2751), as do its results.
struct SizeRow {
  float circular_mils;
  float cu_thw, cu_thhn;  // ampacities, copper
  float al_thw, al_thhn;  // ampacities, aluminum (none for "14")
  float thw_area, thhn_area;  // one conductor, square inches
};

inline constexpr SizeRow kSizeTable[28] = {
    {4110, 15, 15, 0, 0, 0.0206f, 0.0087f},  // 14
    {6530, 20, 20, 15, 15, 0.0251f, 0.0117f},  // 12
    {10380, 30, 30, 25, 25, 0.0311f, 0.0184f},  // 10
    {16510, 50, 55, 40, 45, 0.0598f, 0.0373f},  // 8
    {26240, 65, 75, 50, 60, 0.0819f, 0.0519f},  // 6
    {41740, 85, 95, 65, 75, 0.1087f, 0.0845f},  // 4
    {52620, 100, 110, 75, 85, 0.1263f, 0.0995f},  // 3
    {66360, 115, 130, 90, 100, 0.1473f, 0.1182f},  // 2
    {83690, 130, 150, 100, 115, 0.2027f, 0.1590f},  // 1
    {105600, 150, 170, 120, 135, 0.2367f, 0.1893f},  // 1/0
    {133100, 175, 195, 135, 150, 0.2781f, 0.2265f},  // 2/0
    {167800, 200, 225, 155, 175, 0.3288f, 0.2715f},  // 3/0
    {211600, 230, 260, 180, 205, 0.3904f, 0.3278f},  // 4/0
    {250000, 255, 290, 205, 230, 0.4877f, 0.4026f},  // 250
    {300000, 285, 320, 230, 255, 0.5581f, 0.4669f},  // 300
    {350000, 310, 350, 250, 280, 0.6291f, 0.5307f},  // 350
    {400000, 335, 380, 270, 305, 0.6969f, 0.5931f},  // 400
    {500000, 380, 430, 310, 350, 0.8316f, 0.7163f},  // 500
    {600000, 420, 475, 340, 385, 1.0261f, 0.8792f},  // 600
    {700000, 460, 520, 375, 420, 1.1575f, 1.0011f},  // 700
    {750000, 475, 535, 385, 435, 1.2252f, 1.0623f},  // 750
    {800000, 490, 555, 395, 450, 1.2908f, 1.1234f},  // 800
    {900000, 520, 585, 425, 480, 1.4208f, 1.2449f},  // 900
    {1000000, 545, 615, 445, 500, 1.5482f, 1.3623f},  // 1000
    {1250000, 590, 665, 485, 545, 1.9532f, 1.9532f},  // 1250
    {1500000, 625, 705, 520, 585, 2.2748f, 2.2751f},  // 1500
    {1750000, 650, 735, 545, 615, 2.5930f, 2.5930f},  // 1750
    {2000000, 665, 750, 560, 630, 2.9013f, 2.9013f},  // 2000
};

struct ConduitFillRow {
  float more_than_two;  // list A: circuits of more than two conductors
  float exactly_two;    // list B: circuits of two conductors
};

// The last three areas have no trade size: a fit there counts as no fit.
// The first ten rows are the trade sizes of codes::kTradeSizes.
inline constexpr ConduitFillRow kConduitFill[13] = {
    {.12f, .09f},  {.21f, .16f},   {.34f, .27f},   {.6f, .47f},   {.82f, .63f},   {1.34f, 1.04f}, {1.92f, 1.48f},
    {2.95f, 2.29f}, {3.96f, 3.07f}, {5.09f, 3.94f}, {6.38f, 4.94f}, {8.0f, 6.20f}, {11.56f, 8.96f},
};

}  // namespace tv::codes_builtin

// The conduit selector's built-in tables: the conductor areas by size and
// insulation group, and the conduit trade sizes with their total and
// allowable fill areas (square inches).
#pragma once

#include <array>

#include "codes/edition.h"

namespace tv::codes_builtin {

// Area of one conductor: the 15 AWG sizes 18 to 4/0, then the 15 kcmil sizes
// 250 to 2000; one column per insulation group.
inline constexpr std::array<std::array<float, 4>, 30> kConductorAreas = {{
    {{.0062f, .0088f, .0088f, .0167f}},  // 18
    {{.0079f, .0109f, .0109f, .0196f}},  // 16
    {{.0087f, .0135f, .0206f, .0327f}},  // 14
    {{.0117f, .0172f, .0252f, .0384f}},  // 12
    {{.0184f, .0222f, .0311f, .0460f}},  // 10
    {{.0373f, .0471f, .0598f, .0854f}},  // 8
    {{.0519f, .0819f, .0819f, .1238f}},  // 6
    {{.0845f, .1087f, .1087f, .1605f}},  // 4
    {{.0995f, .1263f, .1263f, .1817f}},  // 3
    {{.1182f, .1473f, .1473f, .2067f}},  // 2
    {{.1590f, .2027f, .2027f, .2715f}},  // 1
    {{.1893f, .2367f, .2367f, .3107f}},  // 1/0
    {{.2265f, .2781f, .2781f, .3578f}},  // 2/0
    {{.2715f, .3288f, .3288f, .4151f}},  // 3/0
    {{.3278f, .3904f, .3904f, .4840f}},  // 4/0
    {{.4026f, .4877f, .4877f, .5917f}},  // 250
    {{.4669f, .5581f, .5581f, .6837f}},  // 300
    {{.5307f, .6291f, .6291f, .7620f}},  // 350
    {{.5931f, .6969f, .6969f, .8365f}},  // 400
    {{.7163f, .8316f, .8316f, .9834f}},  // 500
    {{.8791f, 1.0261f, 1.0261f, 1.1940f}},  // 600
    {{1.0011f, 1.1575f, 1.1575f, 1.3355f}},  // 700
    {{1.0623f, 1.2252f, 1.2252f, 1.4082f}},  // 750
    {{1.1234f, 1.2908f, 1.2908f, 1.4784f}},  // 800
    {{1.2449f, 1.4208f, 1.4208f, 1.6173f}},  // 900
    {{1.3623f, 1.5482f, 1.5482f, 1.7531f}},  // 1000
    {{1.9532f, 1.9532f, 1.9532f, 2.2062f}},  // 1250
    {{2.2751f, 2.2751f, 2.2751f, 2.5475f}},  // 1500
    {{2.5930f, 2.5930f, 2.5930f, 2.8895f}},  // 1750
    {{2.9013f, 2.9013f, 2.9013f, 3.2079f}},  // 2000
}};

// Trade size text (the size, a blank and the inch mark), total internal area
// and the allowable conductor area for one conductor (53 %), two (31 %) and
// more than two (40 %). Stored, not computed, so the rounding to two
// decimals is the table's own.
inline constexpr std::array<codes::SelectorConduit, 12> kSelectorConduits = {{
    {"1/2 \"", .30f, {.16f, .09f, .12f}},
    {"3/4 \"", .53f, {.28f, .16f, .21f}},
    {"1 \"", .86f, {.46f, .27f, .34f}},
    {"1 1/4 \"", 1.50f, {.80f, .47f, .60f}},
    {"1 1/2 \"", 2.04f, {1.08f, .63f, .82f}},
    {"2 \"", 3.36f, {1.78f, 1.04f, 1.34f}},
    {"2 1/2 \"", 4.79f, {2.54f, 1.48f, 1.92f}},
    {"3 \"", 7.38f, {3.91f, 2.29f, 2.95f}},
    {"3 1/2 \"", 9.90f, {5.25f, 3.07f, 3.96f}},
    {"4 \"", 12.72f, {6.74f, 3.94f, 5.09f}},
    {"5 \"", 20.0f, {10.60f, 6.20f, 8.00f}},
    {"6 \"", 28.89f, {15.31f, 8.96f, 11.56f}},
}};

}  // namespace tv::codes_builtin

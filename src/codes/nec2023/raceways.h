// The twelve raceways of NEC 2023 Chapter 9 Table 4, "Dimensions and Percent
// Area of Conduit and Tubing": for each trade size from 1/2 to 6, the total
// inside area (the 100 % column) and the areas that Table 1 allows one
// conductor (53 %), two (31 %) and more than two (40 %), in square inches,
// as the table prints them. A raceway that is not made in a trade size has 0
// in every column of it. Trade size 3/8, which a few flexible raceways list,
// is left out: the calculators start at 1/2.
//
// Values from two public transcriptions of the 2023 table:
// Samuel-DeSantis/cs (client/src/data/conduit.js), every column of all twelve
// raceways, and adevenuto/conduitFillCalc (utils/nec/conduitTypes.js), the
// 100 % and 40 % columns. They agree in every cell but one:
// - ENT 1/2, total area: .246 (Samuel-DeSantis) against .240 (adevenuto).
//   .246 follows from the inside diameter both list, .560 in
//   (pi / 4 x .560^2 = .2463); adevenuto's is rounded. .246 is taken, with
//   Samuel-DeSantis's 53, 31 and 40 % cells of that row.
// The 53 % and 31 % columns are printed by Samuel-DeSantis alone and are
// taken as printed. Some printed cells, there and in the 40 % column, differ
// from the total times the percentage in the last place, because the table
// works from the unrounded area of the inside diameter (EMT 3/4 at 53 %: .283
// printed, .533 x 53 % = .282).
// Samuel-DeSantis marks its PVC-40 3/4 row "1 1/4" (its metric designator 21
// and its area show it is 3/4).
// IMC 5 and 6 are in neither; TheDirepack/Construction_calculator
// (Nec2023Raceways.kt) lists them with inside diameters 5.210 and 6.258 in
// and total areas 21.32 and 30.76 in^2, taken as given. No transcription
// prints their 53, 31 and 40 % cells, so those are the total times the
// percentage to three decimals.
#pragma once

#include <array>
#include <string_view>

namespace tv::codes_2023 {

// The trade sizes of the table's columns, as the price files and results
// spell them.
inline constexpr std::array<std::string_view, 12> kRacewayTradeSizes = {
    "1/2", "3/4", "1", "1 1/4", "1 1/2", "2", "2 1/2", "3", "3 1/2", "4", "5", "6"};

struct RacewayTable4 {
  std::string_view name;           // as the table and a result name it: "PVC-80"
  std::string_view price_word;     // the word of its records in the conduit price file
  std::array<float, 12> total;     // the 100 % column, by kRacewayTradeSizes; 0: not made
  std::array<float, 12> one;       // 53 %, one conductor
  std::array<float, 12> two;       // 31 %, two conductors
  std::array<float, 12> over_two;  // 40 %, more than two
};

// In the order of the raceway pick list. The price words of EMT, RMC and
// PVC-40 are those the conduit price file has always used.
inline constexpr std::array<RacewayTable4, 12> kTable4Raceways = {{
    // Article 358, electrical metallic tubing
    {"EMT", "E.M.T.",
     {.304f, .533f, .864f, 1.496f, 2.036f, 3.356f, 5.858f, 8.846f, 11.545f, 14.753f, 0, 0},
     {.161f, .283f, .458f, .793f, 1.079f, 1.778f, 3.105f, 4.688f, 6.119f, 7.819f, 0, 0},
     {.094f, .165f, .268f, .464f, .631f, 1.040f, 1.816f, 2.742f, 3.579f, 4.573f, 0, 0},
     {.122f, .213f, .346f, .598f, .814f, 1.342f, 2.343f, 3.538f, 4.618f, 5.901f, 0, 0}},
    // Article 362, electrical nonmetallic tubing
    {"ENT", "ENT",
     {.246f, .454f, .785f, 1.410f, 1.936f, 3.205f, 0, 0, 0, 0, 0, 0},
     {.131f, .240f, .416f, .747f, 1.026f, 1.699f, 0, 0, 0, 0, 0, 0},
     {.076f, .141f, .243f, .437f, .600f, .993f, 0, 0, 0, 0, 0, 0},
     {.099f, .181f, .314f, .564f, .774f, 1.282f, 0, 0, 0, 0, 0, 0}},
    // Article 348, flexible metal conduit
    {"FMC", "FMC",
     {.317f, .533f, .817f, 1.277f, 1.858f, 3.269f, 4.909f, 7.069f, 9.621f, 12.566f, 0, 0},
     {.168f, .283f, .433f, .677f, .985f, 1.732f, 2.602f, 3.746f, 5.099f, 6.660f, 0, 0},
     {.098f, .165f, .253f, .396f, .576f, 1.013f, 1.522f, 2.191f, 2.983f, 3.896f, 0, 0},
     {.127f, .213f, .327f, .511f, .743f, 1.307f, 1.963f, 2.827f, 3.848f, 5.027f, 0, 0}},
    // Article 342, intermediate metal conduit
    {"IMC", "IMC",
     {.342f, .586f, .959f, 1.647f, 2.225f, 3.630f, 5.135f, 7.922f, 10.584f, 13.631f, 21.32f, 30.76f},
     {.181f, .311f, .508f, .873f, 1.179f, 1.924f, 2.722f, 4.199f, 5.610f, 7.224f, 11.300f, 16.303f},
     {.106f, .182f, .297f, .510f, .690f, 1.125f, 1.592f, 2.456f, 3.281f, 4.226f, 6.609f, 9.536f},
     {.137f, .235f, .384f, .659f, .890f, 1.452f, 2.054f, 3.169f, 4.234f, 5.452f, 8.528f, 12.304f}},
    // Article 356, liquidtight flexible nonmetallic conduit, type A
    {"LFNC-A", "LFNC-A",
     {.312f, .535f, .854f, 1.502f, 2.018f, 3.343f, 0, 0, 0, 0, 0, 0},
     {.165f, .283f, .453f, .796f, 1.070f, 1.772f, 0, 0, 0, 0, 0, 0},
     {.097f, .166f, .265f, .466f, .626f, 1.036f, 0, 0, 0, 0, 0, 0},
     {.125f, .214f, .342f, .601f, .807f, 1.337f, 0, 0, 0, 0, 0, 0}},
    // Article 356, liquidtight flexible nonmetallic conduit, type B
    {"LFNC-B", "LFNC-B",
     {.314f, .541f, .873f, 1.528f, 1.981f, 3.246f, 0, 0, 0, 0, 0, 0},
     {.166f, .287f, .462f, .810f, 1.050f, 1.720f, 0, 0, 0, 0, 0, 0},
     {.097f, .168f, .270f, .474f, .614f, 1.006f, 0, 0, 0, 0, 0, 0},
     {.125f, .216f, .349f, .611f, .792f, 1.298f, 0, 0, 0, 0, 0, 0}},
    // Article 350, liquidtight flexible metal conduit
    {"LFMC", "LFMC",
     {.314f, .541f, .873f, 1.528f, 1.981f, 3.246f, 4.881f, 7.475f, 9.731f, 12.692f, 0, 0},
     {.166f, .287f, .462f, .810f, 1.050f, 1.720f, 2.587f, 3.962f, 5.158f, 6.727f, 0, 0},
     {.097f, .168f, .270f, .474f, .614f, 1.006f, 1.513f, 2.317f, 3.017f, 3.935f, 0, 0},
     {.125f, .216f, .349f, .611f, .792f, 1.298f, 1.953f, 2.990f, 3.893f, 5.077f, 0, 0}},
    // Article 344, rigid metal conduit
    {"RMC", "Galvanized",
     {.314f, .549f, .887f, 1.526f, 2.071f, 3.408f, 4.866f, 7.499f, 10.010f, 12.882f, 20.212f, 29.158f},
     {.166f, .291f, .470f, .809f, 1.098f, 1.806f, 2.579f, 3.974f, 5.305f, 6.828f, 10.713f, 15.454f},
     {.097f, .170f, .275f, .473f, .642f, 1.056f, 1.508f, 2.325f, 3.103f, 3.994f, 6.266f, 9.039f},
     {.125f, .220f, .355f, .610f, .829f, 1.363f, 1.946f, 3.000f, 4.004f, 5.153f, 8.085f, 11.663f}},
    // Article 352, rigid PVC conduit, schedule 80
    {"PVC-80", "PVC-80",
     {.217f, .409f, .688f, 1.237f, 1.711f, 2.874f, 4.119f, 6.442f, 8.688f, 11.258f, 17.855f, 25.598f},
     {.115f, .217f, .365f, .656f, .907f, 1.523f, 2.183f, 3.414f, 4.605f, 5.967f, 9.463f, 13.567f},
     {.067f, .127f, .213f, .383f, .530f, .891f, 1.277f, 1.997f, 2.693f, 3.490f, 5.535f, 7.935f},
     {.087f, .164f, .275f, .495f, .684f, 1.150f, 1.647f, 2.577f, 3.475f, 4.503f, 7.142f, 10.239f}},
    // Articles 352 and 353, rigid PVC conduit, schedule 40, and HDPE
    {"PVC-40", "P.V.C.",
     {.285f, .508f, .832f, 1.453f, 1.986f, 3.291f, 4.695f, 7.268f, 9.737f, 12.554f, 19.761f, 28.567f},
     {.151f, .269f, .441f, .770f, 1.052f, 1.744f, 2.488f, 3.852f, 5.161f, 6.654f, 10.473f, 15.141f},
     {.088f, .157f, .258f, .450f, .616f, 1.020f, 1.455f, 2.253f, 3.018f, 3.892f, 6.126f, 8.856f},
     {.114f, .203f, .333f, .581f, .794f, 1.316f, 1.878f, 2.907f, 3.895f, 5.022f, 7.904f, 11.427f}},
    // Article 352, rigid PVC conduit, type A
    {"PVC-A", "PVC-A",
     {.385f, .650f, 1.084f, 1.767f, 2.324f, 3.647f, 5.453f, 8.194f, 10.694f, 13.723f, 0, 0},
     {.204f, .345f, .575f, .937f, 1.231f, 1.933f, 2.890f, 4.343f, 5.668f, 7.273f, 0, 0},
     {.119f, .202f, .336f, .548f, .720f, 1.131f, 1.690f, 2.540f, 3.315f, 4.254f, 0, 0},
     {.154f, .260f, .434f, .707f, .929f, 1.459f, 2.181f, 3.278f, 4.278f, 5.489f, 0, 0}},
    // Article 352, rigid PVC conduit, type EB (made from 2 up, no 2 1/2)
    {"PVC-EB", "PVC-EB",
     {0, 0, 0, 0, 0, 3.874f, 0, 8.709f, 11.365f, 14.448f, 22.195f, 31.530f},
     {0, 0, 0, 0, 0, 2.053f, 0, 4.616f, 6.023f, 7.657f, 11.763f, 16.711f},
     {0, 0, 0, 0, 0, 1.201f, 0, 2.700f, 3.523f, 4.479f, 6.881f, 9.774f},
     {0, 0, 0, 0, 0, 1.550f, 0, 3.484f, 4.546f, 5.779f, 8.878f, 12.612f}},
}};

}  // namespace tv::codes_2023

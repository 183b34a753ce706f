// The tables of the 2023 sizing chain, each against the printed table: the
// 60 degree columns of Table 310.16, the adjustment factors of Table
// 310.15(C)(1), the equipment grounding conductors of Table 250.122, the
// twelve raceways of Chapter 9 Table 4 and the resistances of Chapter 9
// Table 8. The expected values were typed from public transcriptions of
// NFPA 70 (2023):
//   Table 310.16, Table 310.15(C)(1), Table 250.122 and Chapter 9 Table 8:
//     AndrewTing89/CEC-Lang, data/NEC_2023/nec_tables_unified.json;
//   Chapter 9 Table 4: Samuel-DeSantis/cs, client/src/data/conduit.js (all
//     four columns; its ENT areas follow from its inside diameters), with
//     IMC 5 and 6 from TheDirepack/Construction_calculator, Nec2023Raceways.kt.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "codes/conductor_sizes.h"
#include "codes/nec2023/adjustment.h"
#include "codes/nec2023/ampacity.h"
#include "codes/nec2023/chapter9.h"
#include "codes/nec2023/egc.h"
#include "codes/nec2023/raceways.h"
#include "codes/nec2023/resistance.h"
#include "codes/nec2023/wire_tables.h"

namespace tv {
namespace {

// Compares the 2023 sizing tables cell by cell with a second copy typed into the tests, so that a
// slip in either shows up as a named row. The conductor tests walk their tables by position, with
// this list giving the size that belongs to each index; a size inserted or moved here shifts the
// expected rows. The raceway tests take their expected areas from PrintedTable4 and find the table
// under test by name through RacewayNamed. Others check relations instead of print: the drop
// constants against the 1000 kcmil row, the 40 % column against the total, and the fill tables
// against the raceway rows.
constexpr std::array<std::string_view, 28> kPrintedSizes = {
    "14",  "12",  "10",  "8",   "6",   "4",   "3",   "2",   "1",   "1/0",  "2/0",  "3/0",  "4/0",  "250",
    "300", "350", "400", "500", "600", "700", "750", "800", "900", "1000", "1250", "1500", "1750", "2000"};

// NEC 2023 Table 310.16, the 60 C columns; aluminum lists nothing for 14.
TEST(Table310_16, SixtyDegreeColumnsAsPrinted) {
  // The member pointer lets one loop read either column. A size with no ampacity has to be written
  // as 0, as aluminum 14 is, because leaving it out would move the later values up one row.
  struct Column {
    const char* name;
    std::array<int, 28> printed;
    int codes_2023::AmpacityRow::*field;
  };
  const Column columns[] = {
      {"copper 60",
       {15, 20, 30, 40, 55, 70, 85, 95, 110, 125, 145, 165, 195, 215,
        240, 260, 280, 320, 350, 385, 400, 410, 435, 455, 495, 525, 545, 555},
       &codes_2023::AmpacityRow::cu60},
      {"aluminum 60",
       {0, 15, 25, 35, 40, 55, 65, 75, 85, 100, 115, 130, 150, 170,
        195, 210, 225, 260, 285, 315, 320, 330, 355, 375, 405, 435, 455, 470},
       &codes_2023::AmpacityRow::al60},
  };
  for (const Column& column : columns) {
    for (std::size_t i = 0; i < kPrintedSizes.size(); ++i) {
      // The size here only labels a failure; this loop does not compare the row's own name, so it
      // relies on the rows standing in the order of kPrintedSizes.
      EXPECT_EQ(codes_2023::kTable310_16[i].*column.field, column.printed[i])
          << column.name << ", " << kPrintedSizes[i];
    }
  }
}

// NEC 2023 Table 310.15(C)(1): "4-6 80, 7-9 70, 10-20 50, 21-30 45, 31-40 40,
// 41 and above 35"; every count from four up falls in exactly one band.
TEST(Table310_15C1, AdjustmentBandsAsPrinted) {
  // Both ends are inclusive, and the open last band is closed with INT_MAX so that a lookup needs
  // no special case for large counts.
  struct Band {
    int low, high;
    float factor;
  };
  const Band printed[] = {{4, 6, .80f},   {7, 9, .70f},   {10, 20, .50f},
                          {21, 30, .45f}, {31, 40, .40f}, {41, INT_MAX, .35f}};
  // Checked with ASSERT because the loop indexes the table by the printed count and would read
  // past the end of a shorter one.
  ASSERT_EQ(codes_2023::kTable310_15C1.size(), std::size(printed));
  for (std::size_t i = 0; i < std::size(printed); ++i) {
    const codes_2023::AdjustmentBand& band = codes_2023::kTable310_15C1[i];
    EXPECT_EQ(band.low, printed[i].low) << i;
    EXPECT_EQ(band.high, printed[i].high) << i;
    // Exact equality holds because both sides are float literals of the same decimal; a factor
    // worked out by arithmetic could differ in the last bit.
    EXPECT_EQ(band.factor, printed[i].factor) << i;
    // The first band has no predecessor. The sum is taken only on the bands before the last, such
    // as 6 + 1 = 7, so the INT_MAX end is not incremented.
    if (i > 0) EXPECT_EQ(band.low, codes_2023::kTable310_15C1[i - 1].high + 1) << "a gap before " << band.low;
  }
}

// NEC 2023 Table 250.122: the rating of the device ahead, not exceeding, and
// the copper and aluminum sizes, spelt as the conductor sizes are.
TEST(Table250_122, GroundingConductorsAsPrinted) {
  // The sizes are typed as the table prints them and translated by spelt before the comparison,
  // which keeps this list easy to check against the page.
  struct Row {
    int rating;
    std::string_view copper, aluminum;
  };
  const Row printed[] = {
      {15, "14", "12"},     {20, "12", "10"},      {60, "10", "8"},       {100, "8", "6"},
      {200, "6", "4"},      {300, "4", "2"},       {400, "3", "1"},       {500, "2", "1/0"},
      {600, "1", "2/0"},    {800, "1/0", "3/0"},   {1000, "2/0", "4/0"},  {1200, "3/0", "250"},
      {1600, "4/0", "350"}, {2000, "250", "400"},  {2500, "350", "600"},  {3000, "400", "600"},
      {4000, "500", "750"}, {5000, "700", "1250"}, {6000, "800", "1250"},
  };
  // "250" in the table is "250 mcm" among the conductor sizes.
  const auto spelt = [](std::string_view printed_size) {
    // The translation goes by position: "250" is found at index 13 and gives
    // codes::kConductorSizes[13], so the two lists must keep the same order.
    for (std::size_t i = 0; i < kPrintedSizes.size(); ++i) {
      if (kPrintedSizes[i] == printed_size) return codes::kConductorSizes[i];
    }
    // A size mistyped in the list above yields an empty name, which then fails against the name in
    // the table.
    return std::string_view{};
  };
  // A missing or added rating stops the test here, before the rows are compared by index.
  ASSERT_EQ(codes_2023::kTable250_122.size(), std::size(printed));
  for (std::size_t i = 0; i < std::size(printed); ++i) {
    const codes_2023::EgcRow& row = codes_2023::kTable250_122[i];
    EXPECT_EQ(row.rating, printed[i].rating);
    EXPECT_EQ(row.copper, spelt(printed[i].copper)) << printed[i].rating << " A";
    EXPECT_EQ(row.aluminum, spelt(printed[i].aluminum)) << printed[i].rating << " A";
  }
}

// NEC 2023 Chapter 9 Table 8, stranded conductors, ohms per 1000 ft at 75 C:
// uncoated copper and aluminum.
TEST(ChapterNineTable8, ResistancesAsPrinted) {
  // Index i belongs to kPrintedSizes[i]: copper[0], 3.14, is size 14 and copper[23], .0129, is
  // size 1000. Both arrays must keep all 28 places, since a value left out would shift the rest
  // and leave a 0 at the end.
  const std::array<float, 28> copper = {
      3.14f,  1.98f,  1.24f,  .778f,  .491f,  .308f,  .245f,  .194f,  .154f,  .122f,  .0967f,  .0766f,  .0608f,  .0515f,
      .0429f, .0367f, .0321f, .0258f, .0214f, .0184f, .0171f, .0161f, .0143f, .0129f, .0103f,  .00858f, .00735f, .00643f};
  const std::array<float, 28> aluminum = {
      5.17f,  3.25f,  2.04f,  1.28f,  .808f,  .508f,  .403f,  .319f,  .253f,  .201f,  .159f,  .126f,  .100f,  .0847f,
      .0707f, .0605f, .0529f, .0424f, .0353f, .0303f, .0282f, .0265f, .0235f, .0212f, .0169f, .0141f, .0121f, .0106f};
  for (std::size_t i = 0; i < kPrintedSizes.size(); ++i) {
    // Compared exactly, so the table must hold the printed decimals themselves and not values
    // converted from another unit or temperature.
    EXPECT_EQ(codes_2023::kTable8Resistance[i].copper, copper[i]) << kPrintedSizes[i];
    EXPECT_EQ(codes_2023::kTable8Resistance[i].aluminum, aluminum[i]) << kPrintedSizes[i];
  }
}

// The conductor constants of the drop formula are the resistance of 1000
// kcmil: K ohm-circular-mils per foot is R ohms per 1000 ft times 1000.
TEST(ChapterNineTable8, ConstantsAreTheThousandKcmilRow) {
  // Index 23 is fixed by hand, so the name is checked first; if the size list changes, the test
  // stops here instead of comparing the constants with another conductor.
  ASSERT_EQ(codes::kConductorSizes[23], "1000 mcm");
  const codes_2023::ResistanceRow& kcmil_1000 = codes_2023::kTable8Resistance[23];
  // A 1000 kcmil conductor has 1,000,000 circular mils, and .0129 ohm per 1000 ft times 1,000,000
  // over 1000 gives 12.9. The product is rounded in float, hence the comparison with a small
  // tolerance.
  EXPECT_FLOAT_EQ(kcmil_1000.copper * 1000, codes_2023::kCopperConstant);
  EXPECT_FLOAT_EQ(kcmil_1000.aluminum * 1000, codes_2023::kAluminumConstant);
}

// NEC 2023 Chapter 9 Table 4, as printed: the trade size, "Total Area 100%",
// "1 Wire 53%", "2 Wires 31%", "Over 2 Wires 40%", in square inches. A trade
// size the table does not list for a raceway is not in its rows.
struct PrintedRow {
  // The views point at string literals, which live as long as the program, so rows may be copied
  // freely.
  std::string_view trade_size;
  float total, one, two, over_two;
};
// The rows are a vector because the raceways list different sizes: ENT stops at 2, while PVC-EB
// starts there and has no 2 1/2.
struct PrintedRaceway {
  std::string_view name;
  std::vector<PrintedRow> rows;
};

// Built on the first call and kept until the program ends, so the reference stays valid and
// repeated calls return the same table.
const std::vector<PrintedRaceway>& PrintedTable4() {
  static const std::vector<PrintedRaceway> table = {
      {"EMT",
      {
       {"1/2", .304f, .161f, .094f, .122f}, {"3/4", .533f, .283f, .165f, .213f},
       {"1", .864f, .458f, .268f, .346f}, {"1 1/4", 1.496f, .793f, .464f, .598f},
       {"1 1/2", 2.036f, 1.079f, .631f, .814f}, {"2", 3.356f, 1.778f, 1.040f, 1.342f},
       {"2 1/2", 5.858f, 3.105f, 1.816f, 2.343f}, {"3", 8.846f, 4.688f, 2.742f, 3.538f},
       {"3 1/2", 11.545f, 6.119f, 3.579f, 4.618f}, {"4", 14.753f, 7.819f, 4.573f, 5.901f},
      }},
      {"ENT",
      {
       {"1/2", .246f, .131f, .076f, .099f}, {"3/4", .454f, .240f, .141f, .181f},
       {"1", .785f, .416f, .243f, .314f}, {"1 1/4", 1.410f, .747f, .437f, .564f},
       {"1 1/2", 1.936f, 1.026f, .600f, .774f}, {"2", 3.205f, 1.699f, .993f, 1.282f},
      }},
      {"FMC",
      {
       {"1/2", .317f, .168f, .098f, .127f}, {"3/4", .533f, .283f, .165f, .213f},
       {"1", .817f, .433f, .253f, .327f}, {"1 1/4", 1.277f, .677f, .396f, .511f},
       {"1 1/2", 1.858f, .985f, .576f, .743f}, {"2", 3.269f, 1.732f, 1.013f, 1.307f},
       {"2 1/2", 4.909f, 2.602f, 1.522f, 1.963f}, {"3", 7.069f, 3.746f, 2.191f, 2.827f},
       {"3 1/2", 9.621f, 5.099f, 2.983f, 3.848f}, {"4", 12.566f, 6.660f, 3.896f, 5.027f},
      }},
      {"IMC",
      {
       {"1/2", .342f, .181f, .106f, .137f}, {"3/4", .586f, .311f, .182f, .235f},
       {"1", .959f, .508f, .297f, .384f}, {"1 1/4", 1.647f, .873f, .510f, .659f},
       {"1 1/2", 2.225f, 1.179f, .690f, .890f}, {"2", 3.630f, 1.924f, 1.125f, 1.452f},
       {"2 1/2", 5.135f, 2.722f, 1.592f, 2.054f}, {"3", 7.922f, 4.199f, 2.456f, 3.169f},
       {"3 1/2", 10.584f, 5.610f, 3.281f, 4.234f}, {"4", 13.631f, 7.224f, 4.226f, 5.452f},
       // TheDirepack's areas; no transcription prints the percentage cells.
       {"5", 21.32f, 11.300f, 6.609f, 8.528f}, {"6", 30.76f, 16.303f, 9.536f, 12.304f},
      }},
      {"LFNC-A",
      {
       {"1/2", .312f, .165f, .097f, .125f}, {"3/4", .535f, .283f, .166f, .214f},
       {"1", .854f, .453f, .265f, .342f}, {"1 1/4", 1.502f, .796f, .466f, .601f},
       {"1 1/2", 2.018f, 1.070f, .626f, .807f}, {"2", 3.343f, 1.772f, 1.036f, 1.337f},
      }},
      {"LFNC-B",
      {
       {"1/2", .314f, .166f, .097f, .125f}, {"3/4", .541f, .287f, .168f, .216f},
       {"1", .873f, .462f, .270f, .349f}, {"1 1/4", 1.528f, .810f, .474f, .611f},
       {"1 1/2", 1.981f, 1.050f, .614f, .792f}, {"2", 3.246f, 1.720f, 1.006f, 1.298f},
      }},
      {"LFMC",
      {
       {"1/2", .314f, .166f, .097f, .125f}, {"3/4", .541f, .287f, .168f, .216f},
       {"1", .873f, .462f, .270f, .349f}, {"1 1/4", 1.528f, .810f, .474f, .611f},
       {"1 1/2", 1.981f, 1.050f, .614f, .792f}, {"2", 3.246f, 1.720f, 1.006f, 1.298f},
       {"2 1/2", 4.881f, 2.587f, 1.513f, 1.953f}, {"3", 7.475f, 3.962f, 2.317f, 2.990f},
       {"3 1/2", 9.731f, 5.158f, 3.017f, 3.893f}, {"4", 12.692f, 6.727f, 3.935f, 5.077f},
      }},
      {"RMC",
      {
       {"1/2", .314f, .166f, .097f, .125f}, {"3/4", .549f, .291f, .170f, .220f},
       {"1", .887f, .470f, .275f, .355f}, {"1 1/4", 1.526f, .809f, .473f, .610f},
       {"1 1/2", 2.071f, 1.098f, .642f, .829f}, {"2", 3.408f, 1.806f, 1.056f, 1.363f},
       {"2 1/2", 4.866f, 2.579f, 1.508f, 1.946f}, {"3", 7.499f, 3.974f, 2.325f, 3.000f},
       {"3 1/2", 10.010f, 5.305f, 3.103f, 4.004f}, {"4", 12.882f, 6.828f, 3.994f, 5.153f},
       {"5", 20.212f, 10.713f, 6.266f, 8.085f}, {"6", 29.158f, 15.454f, 9.039f, 11.663f},
      }},
      {"PVC-80",
      {
       {"1/2", .217f, .115f, .067f, .087f}, {"3/4", .409f, .217f, .127f, .164f},
       {"1", .688f, .365f, .213f, .275f}, {"1 1/4", 1.237f, .656f, .383f, .495f},
       {"1 1/2", 1.711f, .907f, .530f, .684f}, {"2", 2.874f, 1.523f, .891f, 1.150f},
       {"2 1/2", 4.119f, 2.183f, 1.277f, 1.647f}, {"3", 6.442f, 3.414f, 1.997f, 2.577f},
       {"3 1/2", 8.688f, 4.605f, 2.693f, 3.475f}, {"4", 11.258f, 5.967f, 3.490f, 4.503f},
       {"5", 17.855f, 9.463f, 5.535f, 7.142f}, {"6", 25.598f, 13.567f, 7.935f, 10.239f},
      }},
      {"PVC-40",
      {
       {"1/2", .285f, .151f, .088f, .114f}, {"3/4", .508f, .269f, .157f, .203f},
       {"1", .832f, .441f, .258f, .333f}, {"1 1/4", 1.453f, .770f, .450f, .581f},
       {"1 1/2", 1.986f, 1.052f, .616f, .794f}, {"2", 3.291f, 1.744f, 1.020f, 1.316f},
       {"2 1/2", 4.695f, 2.488f, 1.455f, 1.878f}, {"3", 7.268f, 3.852f, 2.253f, 2.907f},
       {"3 1/2", 9.737f, 5.161f, 3.018f, 3.895f}, {"4", 12.554f, 6.654f, 3.892f, 5.022f},
       {"5", 19.761f, 10.473f, 6.126f, 7.904f}, {"6", 28.567f, 15.141f, 8.856f, 11.427f},
      }},
      {"PVC-A",
      {
       {"1/2", .385f, .204f, .119f, .154f}, {"3/4", .650f, .345f, .202f, .260f},
       {"1", 1.084f, .575f, .336f, .434f}, {"1 1/4", 1.767f, .937f, .548f, .707f},
       {"1 1/2", 2.324f, 1.231f, .720f, .929f}, {"2", 3.647f, 1.933f, 1.131f, 1.459f},
       {"2 1/2", 5.453f, 2.890f, 1.690f, 2.181f}, {"3", 8.194f, 4.343f, 2.540f, 3.278f},
       {"3 1/2", 10.694f, 5.668f, 3.315f, 4.278f}, {"4", 13.723f, 7.273f, 4.254f, 5.489f},
      }},
      {"PVC-EB",
      {
       {"2", 3.874f, 2.053f, 1.201f, 1.550f}, {"3", 8.709f, 4.616f, 2.700f, 3.484f},
       {"3 1/2", 11.365f, 6.023f, 3.523f, 4.546f}, {"4", 14.448f, 7.657f, 4.479f, 5.779f},
       {"5", 22.195f, 11.763f, 6.881f, 8.878f}, {"6", 31.530f, 16.711f, 9.774f, 12.612f},
      }},
  };
  return table;
}

// The match is exact, capitals and hyphens included, and gives null when no raceway has the name,
// so callers assert on the result before using it. The pointer leads into the table itself and is
// not to be freed.
const codes_2023::RacewayTable4* RacewayNamed(std::string_view name) {
  // Taken by reference: with a copy, the address returned would be that of a loop variable already
  // gone.
  for (const codes_2023::RacewayTable4& raceway : codes_2023::kTable4Raceways) {
    if (raceway.name == name) return &raceway;
  }
  return nullptr;
}

// The order matters as well as the names, since the entries are compared by index.
TEST(ChapterNineTable4Raceways, NamesAndPriceWordsInOrder) {
  const std::array<std::string_view, 12> names = {"EMT",  "ENT", "FMC",    "IMC",    "LFNC-A", "LFNC-B",
                                                  "LFMC", "RMC", "PVC-80", "PVC-40", "PVC-A",  "PVC-EB"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const codes_2023::RacewayTable4& raceway = codes_2023::kTable4Raceways[i];
    EXPECT_EQ(raceway.name, names[i]);
    // The conduit price file has always named these three by its own words.
    const std::string_view word = names[i] == "EMT"      ? "E.M.T."
                                  : names[i] == "RMC"    ? "Galvanized"
                                  : names[i] == "PVC-40" ? "P.V.C."
                                                         : names[i];
    // Raceways other than those three use their table name as the price word, so PVC-80 stays
    // "PVC-80" while RMC becomes "Galvanized".
    EXPECT_EQ(raceway.price_word, word) << names[i];
  }
}

// With the first sizes equal, one index means the same trade size in the price files and in the
// raceway columns; 5 and 6 have to stay behind them, at 10 and 11.
TEST(ChapterNineTable4Raceways, TradeSizesRunOnFromThePriceFileSizes) {
  for (std::size_t i = 0; i < codes::kTradeSizes.size(); ++i) {
    EXPECT_EQ(codes_2023::kRacewayTradeSizes[i], codes::kTradeSizes[i]);
  }
  EXPECT_EQ(codes_2023::kRacewayTradeSizes[10], "5");
  EXPECT_EQ(codes_2023::kRacewayTradeSizes[11], "6");
}

TEST(ChapterNineTable4Raceways, AreasAsPrinted) {
  // The loop looks up printed names in the table, so a raceway present only in the table would go
  // unseen without this count.
  ASSERT_EQ(PrintedTable4().size(), codes_2023::kTable4Raceways.size());
  for (const PrintedRaceway& printed : PrintedTable4()) {
    const codes_2023::RacewayTable4* raceway = RacewayNamed(printed.name);
    ASSERT_NE(raceway, nullptr) << printed.name;
    // Runs over the table's sizes and not the printed rows, so that sizes a raceway does not list
    // are checked too.
    for (std::size_t i = 0; i < codes_2023::kRacewayTradeSizes.size(); ++i) {
      const std::string_view size = codes_2023::kRacewayTradeSizes[i];
      // For ENT at 2 1/2 no printed row matches and the zeros stay, so an area entered there by
      // mistake fails.
      PrintedRow row{size, 0, 0, 0, 0};  // not listed: 0 in every column
      for (const PrintedRow& listed : printed.rows) {
        // A trade size misspelt in the printed rows matches nothing; its zeros then fail against
        // the area in the table.
        if (listed.trade_size == size) row = listed;
      }
      EXPECT_EQ(raceway->total[i], row.total) << printed.name << " " << size << ", 100 %";
      EXPECT_EQ(raceway->one[i], row.one) << printed.name << " " << size << ", 53 %";
      EXPECT_EQ(raceway->two[i], row.two) << printed.name << " " << size << ", 31 %";
      EXPECT_EQ(raceway->over_two[i], row.over_two) << printed.name << " " << size << ", 40 %";
    }
  }
}

// The 40 % column is the total times 40 % to three decimals, but for the
// cells where the table rounds from the unrounded area of the inside
// diameter: those are one thousandth off.
TEST(ChapterNineTable4Raceways, OverTwoIsFortyPercentOfTheTotal) {
  struct Cell {
    std::string_view name, trade_size;
  };
  // The difference can go either way: ENT 1/2 prints .099 where the product gives .098, and PVC-80
  // 2 1/2 prints 1.647 where it gives 1.648.
  const Cell from_the_diameter[] = {
      {"ENT", "1/2"},    {"ENT", "3/4"},    {"FMC", "2"},      {"FMC", "2 1/2"},    {"FMC", "3"},
      {"FMC", "4"},      {"IMC", "3/4"},    {"LFNC-B", "1/2"}, {"LFMC", "1/2"},     {"LFMC", "2 1/2"},
      {"LFMC", "3 1/2"}, {"RMC", "1/2"},    {"RMC", "1 1/2"},  {"PVC-80", "2 1/2"}, {"PVC-A", "1 1/2"},
  };
  // A float such as .304f is not exactly .304, so the area is scaled in double and rounded to a
  // whole number, here 304; the later comparisons are then exact.
  const auto thousandths = [](float area) { return std::lround(static_cast<double>(area) * 1000); };
  for (const codes_2023::RacewayTable4& raceway : codes_2023::kTable4Raceways) {
    for (std::size_t i = 0; i < codes_2023::kRacewayTradeSizes.size(); ++i) {
      const std::string_view size = codes_2023::kRacewayTradeSizes[i];
      // Zero marks a size the raceway does not list, which has no percentage to check.
      if (raceway.total[i] == 0) continue;
      // Three decimals times 40 %: never a half to round.
      const long forty_percent = (thousandths(raceway.total[i]) * 40 + 50) / 100;
      bool rounded_from_the_diameter = false;
      for (const Cell& cell : from_the_diameter) {
        // The && binds before the |=, so name and size must both match in one cell, and a match
        // once found is kept through the rest of the list.
        rounded_from_the_diameter |= cell.name == raceway.name && cell.trade_size == size;
      }
      if (rounded_from_the_diameter) {
        // The difference must be exactly 1, so a listed cell that agrees with the product fails as
        // well, and the list cannot keep entries it no longer needs.
        EXPECT_EQ(std::labs(thousandths(raceway.over_two[i]) - forty_percent), 1) << raceway.name << " " << size;
      } else {
        EXPECT_EQ(thousandths(raceway.over_two[i]), forty_percent) << raceway.name << " " << size;
      }
    }
  }
}

// The fill tables of the three raceways the selector has always named hold
// the same areas as their rows here.
TEST(ChapterNineTable4Raceways, AgreeWithTheFillTablesOfEmtRigidAndPvc40) {
  // The areas are held by reference, so the test reads the selector's own arrays and makes no copy
  // of them.
  struct Case {
    std::string_view name;
    const std::array<float, 10>& areas;
  };
  const Case cases[] = {{"EMT", codes_2023::kEmtArea},
                        {"RMC", codes_2023::kRigidMetalArea},
                        {"PVC-40", codes_2023::kPvc40Area}};
  for (const Case& c : cases) {
    const codes_2023::RacewayTable4* raceway = RacewayNamed(c.name);
    ASSERT_NE(raceway, nullptr) << c.name;
    // The fill tables have ten sizes, 1/2 to 4, so the 5 and 6 inch areas of RMC and PVC-40 are
    // not compared here. An area changed in one table has to be changed in the other too.
    for (std::size_t i = 0; i < c.areas.size(); ++i) {
      EXPECT_EQ(raceway->total[i], c.areas[i]) << c.name << " " << codes::kTradeSizes[i];
    }
  }
}

}  // namespace
}  // namespace tv

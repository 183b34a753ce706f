// The tables of the 2023 edition, each against the printed table. The
// expected values were typed from public transcriptions of NFPA 70 (2023)
// Table 310.16, Table 310.15(B)(1)(1) and Chapter 9 Tables 1, 4, 5 and 8
// that open-source code-table projects publish, each checked against a
// second transcription where one was at hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/pipe_wire/pipe_wire_selector.h"
#include "codes/nec2023/wire_tables.h"
#include "codes/nec2023/ampacity.h"
#include "codes/nec2023/chapter9.h"
#include "codes/conductor_sizes.h"

namespace tv {
namespace {

constexpr std::array<std::string_view, 28> kPrintedSizes = {
    "14",  "12",  "10",  "8",   "6",   "4",   "3",   "2",   "1",   "1/0",  "2/0",  "3/0",  "4/0",  "250",
    "300", "350", "400", "500", "600", "700", "750", "800", "900", "1000", "1250", "1500", "1750", "2000"};

// NEC 2023 Table 310.16, 75 and 90 C columns; aluminum lists nothing for 14.
TEST(Table310_16, AmpacitiesAsPrinted) {
  struct Column {
    const char* name;
    std::array<int, 28> printed;
    int codes_2023::AmpacityRow::*field;
  };
  const Column columns[] = {
      {"copper 75",
       {20, 25, 35, 50, 65, 85, 100, 115, 130, 150, 175, 200, 230, 255,
        285, 310, 335, 380, 420, 460, 475, 490, 520, 545, 590, 625, 650, 665},
       &codes_2023::AmpacityRow::cu75},
      {"copper 90",
       {25, 30, 40, 55, 75, 95, 115, 130, 145, 170, 195, 225, 260, 290,
        320, 350, 380, 430, 475, 520, 535, 555, 585, 615, 665, 705, 735, 750},
       &codes_2023::AmpacityRow::cu90},
      {"aluminum 75",
       {0, 20, 30, 40, 50, 65, 75, 90, 100, 120, 135, 155, 180, 205,
        230, 250, 270, 310, 340, 375, 385, 395, 425, 445, 485, 520, 545, 560},
       &codes_2023::AmpacityRow::al75},
      {"aluminum 90",
       {0, 25, 35, 45, 55, 75, 85, 100, 115, 135, 150, 175, 205, 230,
        260, 280, 305, 350, 385, 425, 435, 445, 480, 500, 545, 585, 615, 630},
       &codes_2023::AmpacityRow::al90},
  };
  for (const Column& column : columns) {
    for (std::size_t i = 0; i < kPrintedSizes.size(); ++i) {
      EXPECT_EQ(codes_2023::kTable310_16[i].*column.field, column.printed[i])
          << column.name << ", " << kPrintedSizes[i];
    }
  }
}

// The ampacity rows, the selector's sizes and the price files' sizes are one
// list of names.
TEST(Table310_16, RowsAreTheConductorSizesInOrder) {
  for (std::size_t i = 0; i < codes::kConductorSizes.size(); ++i) {
    EXPECT_EQ(codes_2023::kTable310_16[i].size, codes::kConductorSizes[i]);
    EXPECT_TRUE(codes::kConductorSizes[i].starts_with(kPrintedSizes[i])) << codes::kConductorSizes[i];
  }
}

// NEC 2023 Chapter 9 Table 4, the "Total Area 100%" column, in².
TEST(ChapterNineTable4, InsideAreasAsPrinted) {
  using codes_2023::Raceway;
  struct Case {
    const char* name;
    Raceway raceway;
    std::array<float, 10> printed;  // 1/2 to 4
  };
  const Case cases[] = {
      {"EMT, Article 358", Raceway::kEmt,
       {.304f, .533f, .864f, 1.496f, 2.036f, 3.356f, 5.858f, 8.846f, 11.545f, 14.753f}},
      {"RMC, Article 344", Raceway::kRigidMetal,
       {.314f, .549f, .887f, 1.526f, 2.071f, 3.408f, 4.866f, 7.499f, 10.010f, 12.882f}},
      {"PVC Schedule 40, Article 352", Raceway::kPvc40,
       {.285f, .508f, .832f, 1.453f, 1.986f, 3.291f, 4.695f, 7.268f, 9.737f, 12.554f}},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(codes_2023::Table4Areas(c.raceway)[i], c.printed[i]) << c.name << ", " << codes::kTradeSizes[i];
    }
  }
}

// NEC 2023 Chapter 9 Table 1 over Table 4: 53 % for one conductor, 31 % for
// two, 40 % for more; an area equal to the limit fits.
TEST(ChapterNineTable1, FillLimitsOverTheInsideArea) {
  using codes_2023::Raceway;
  EXPECT_EQ(codes_2023::FillPercent(1), 53);
  EXPECT_EQ(codes_2023::FillPercent(2), 31);
  EXPECT_EQ(codes_2023::FillPercent(3), 40);
  EXPECT_EQ(codes_2023::FillPercent(1199880), 40);
  struct Case {
    float area;
    long conductors;
    std::optional<int> trade_index;
  };
  const float half_inch_over_two = codes_2023::AllowedArea(Raceway::kEmt, 0, 3);
  EXPECT_FLOAT_EQ(half_inch_over_two, .1216f);       // .304 x 40 %
  EXPECT_FLOAT_EQ(codes_2023::AllowedArea(Raceway::kEmt, 3, 2), .46376f);  // 1 1/4: 1.496 x 31 %
  EXPECT_FLOAT_EQ(codes_2023::AllowedArea(Raceway::kPvc40, 2, 1), .44096f);  // 1: .832 x 53 %
  const Case cases[] = {
      {half_inch_over_two, 3, 0},
      {std::nextafter(half_inch_over_two, 1.0f), 3, 1},
      {.133f, 10, 1},                // ten 12 AWG THHN: 3/4
      {5.9012f, 3, 9},                // 4: 14.753 x 40 % = 5.9012
      {5.91f, 3, std::nullopt},       // past the largest EMT
  };
  for (const Case& c : cases) {
    EXPECT_EQ(codes_2023::SmallestTradeSize(Raceway::kEmt, c.area, c.conductors), c.trade_index) << c.area;
  }
  EXPECT_EQ(codes_2023::SmallestTradeSize(Raceway::kEmt, .01f, 3, 4), 4) << "the search starts at `from`";
}

// NEC 2023 Chapter 9 Table 5, "Approximate Area" in², one column per type.
TEST(ChapterNineTable5, ConductorAreasAsPrinted) {
  struct Column {
    const char* name;
    std::array<float, 30> printed;  // 18, 16, 14 ... 4/0, 250 ... 2000; 0 for no entry
    float codes_2023::Table5Row::*field;
  };
  const Column columns[] = {
      {"TFN, TFFN; THHN, THWN, THWN-2",
       {.0055f, .0072f, .0097f, .0133f, .0211f, .0366f, .0507f, .0824f, .0973f, .1158f, .1562f, .1855f, .2223f, .2679f,
        .3237f, .3970f, .4608f, .5242f, .5863f, .7073f, .8676f, .9887f, 1.0496f, 1.1085f, 1.2311f, 1.3478f, 0, 0, 0, 0},
       &codes_2023::Table5Row::tfn_thhn},
      {"TF, TFF; TW",
       {.0088f, .0109f, .0139f, .0181f, .0243f, .0437f, .0726f, .0973f, .1134f, .1333f, .1901f, .2223f, .2624f, .3117f,
        .3718f, .4596f, .5281f, .5958f, .6619f, .7901f, .9729f, 1.1010f, 1.1652f, 1.2272f, 1.3561f, 1.4784f, 1.8602f,
        2.1695f, 2.4773f, 2.7818f},
       &codes_2023::Table5Row::tf_tw},
      {"TW, THW, THHW, THW-2",
       {0, 0, .0139f, .0181f, .0243f, .0437f, .0726f, .0973f, .1134f, .1333f, .1901f, .2223f, .2624f, .3117f, .3718f,
        .4596f, .5281f, .5958f, .6619f, .7901f, .9729f, 1.1010f, 1.1652f, 1.2272f, 1.3561f, 1.4784f, 1.8602f, 2.1695f,
        2.4773f, 2.7818f},
       &codes_2023::Table5Row::thw},
      {"RHH*, RHW*, RHW-2* (no outer covering)",
       {0, 0, .0209f, .0260f, .0333f, .0556f, .0726f, .0973f, .1134f, .1333f, .1901f, .2223f, .2624f, .3117f, .3718f,
        .4596f, .5281f, .5958f, .6619f, .7901f, .9729f, 1.1010f, 1.1652f, 1.2272f, 1.3561f, 1.4784f, 1.8602f, 2.1695f,
        2.4773f, 2.7818f},
       &codes_2023::Table5Row::rhh_bare},
      {"RHH, RHW, RHW-2",
       {0, 0, .0293f, .0353f, .0437f, .0835f, .1041f, .1333f, .1521f, .1750f, .2660f, .3039f, .3505f, .4072f, .4754f,
        .6291f, .7088f, .7870f, .8626f, 1.0082f, 1.2135f, 1.3561f, 1.4272f, 1.4957f, 1.6377f, 1.7719f, 2.3479f, 2.6938f,
        3.0357f, 3.3719f},
       &codes_2023::Table5Row::rhh_covered},
  };
  for (const Column& column : columns) {
    for (std::size_t i = 0; i < 30; ++i) {
      EXPECT_EQ(codes_2023::kTable5[i].*column.field, column.printed[i]) << column.name << ", row " << i + 1;
    }
  }
}

// NEC 2023 Table 310.15(B)(1)(1), 30 C base: the 75 and 90 C columns and the
// Fahrenheit ranges of the bands as the ambient list shows them; a dash in
// the 75 C column is 0.
TEST(Table310_15B11, AmbientBandsAsPrinted) {
  struct Band {
    const char* text;  // the list line, the degree sign as "°" and the ≤ sign as "<"
    float thw, thhn;
  };
  const Band printed[] = {
      {"<10°C           <50°F", 1.20f, 1.15f}, {"11-15°C       51-59°F", 1.15f, 1.12f},
      {"16-20°C       60-68°F", 1.11f, 1.08f}, {"21-25°C       69-77°F", 1.05f, 1.04f},
      {"26-30°C       78-86°F", 1.00f, 1.00f}, {"31-35°C       87-95°F", .94f, .96f},
      {"36-40°C      96-104°F", .88f, .91f},   {"41-45°C     105-113°F", .82f, .87f},
      {"46-50°C     114-122°F", .75f, .82f},   {"51-55°C     123-131°F", .67f, .76f},
      {"56-60°C     132-140°F", .58f, .71f},   {"61-65°C     141-149°F", .47f, .65f},
      {"66-70°C     150-158°F", .33f, .58f},   {"71-75°C     159-167°F", 0, .50f},
      {"76-80°C     168-176°F", 0, .41f},      {"81-85°C     177-185°F", 0, .29f},
  };
  ASSERT_EQ(pipe_wire::AmbientRowCount(codes::EditionOf(CodeSet::k2023)), 16);
  for (int row = 1; row <= 16; ++row) {
    const Band& band = printed[row - 1];
    std::string shown;
    for (char c : pipe_wire::TemperatureText(row, codes::EditionOf(CodeSet::k2023))) {
      if (c == '\xF8') shown += "°";
      else if (c == '\xF3') shown += '<';
      else shown += c;
    }
    EXPECT_EQ(shown, band.text) << row;
    EXPECT_EQ(pipe_wire::TemperatureText(row, codes::EditionOf(CodeSet::k2023)).size(), 21u) << row;
    EXPECT_EQ(codes_2023::kAmbientBands[row - 1].factor.thw, band.thw) << band.text;
    EXPECT_EQ(codes_2023::kAmbientBands[row - 1].factor.thhn, band.thhn) << band.text;
  }
}

TEST(Table310_15B11, WholeDegreesFindTheirBand) {
  struct Case {
    int celsius, row;
  };
  const Case cases[] = {{std::numeric_limits<int>::min(), 1}, {-20, 1}, {10, 1}, {11, 2}, {30, 5},
                        {61, 12}, {65, 12}, {66, 13}, {85, 16}, {86, 0}};
  for (const Case& c : cases) EXPECT_EQ(pipe_wire::AmbientRowOf(c.celsius, codes::EditionOf(CodeSet::k2023)), c.row) << c.celsius;
}

// NEC 2023 Chapter 9 Table 8, direct-current resistance at 75 C of 1000 ft
// of 1000 kcmil, that is K in ohm-circular-mils per foot: stranded uncoated
// copper 12.9 (0.0129 ohm/kFT), aluminum 21.2 (0.0212 ohm/kFT).
TEST(ChapterNineTable8, ConductorConstants) {
  EXPECT_EQ(codes_2023::kCopperConstant, 12.9f);
  EXPECT_EQ(codes_2023::kAluminumConstant, 21.2f);
}

}  // namespace
}  // namespace tv

// The lighting tables checked for the order their data must keep, so that a
// digit typed wrong in one cell stands out, plus a few cells stated outright.
#include "calc/lighting/lighting_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "calc/lighting/lighting_catalogue.h"

namespace tv::lighting {
namespace {

std::string Where(float ratio, int group, int position) {
  return "ratio " + std::to_string(ratio) + ", group " + std::to_string(group + 1) + ", position " +
         std::to_string(position + 1);
}

TEST(EffectiveReflectanceTable, RatiosRunFromPointTwoToTenInRisingOrder) {
  const std::array<float, kReflectanceRowCount> expected = {
      0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.0f,
      3.2f, 3.4f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f, 4.8f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f};
  for (int i = 0; i < kReflectanceRowCount; ++i) {
    EXPECT_EQ(kEffectiveReflectanceTable[std::size_t(i)].ratio, expected[std::size_t(i)]) << "row " << i + 1;
  }
}

// A brighter base or brighter walls never give a darker cavity.
TEST(EffectiveReflectanceTable, NoCellIsDarkerThanABrighterBaseOrWallBeforeIt) {
  for (const ReflectanceRow& row : kEffectiveReflectanceTable) {
    for (int g = 0; g < kReflectanceGroupCount; ++g) {
      for (int p = 0; p < kReflectancePositionCount; ++p) {
        const int cell = row.percent[g][p];
        if (g > 0) {
          EXPECT_GE(cell, row.percent[g - 1][p]) << Where(row.ratio, g, p);
        }
        if (p > 0) {
          EXPECT_GE(cell, row.percent[g][p - 1]) << Where(row.ratio, g, p);
        }
      }
    }
  }
}

TEST(EffectiveReflectanceTable, CornersAndTheCorrectedCell) {
  const auto& first = kEffectiveReflectanceTable.front();
  const auto& last = kEffectiveReflectanceTable.back();
  EXPECT_EQ(first.percent[0][0], 19);
  EXPECT_EQ(first.percent[6][8], 79);
  EXPECT_EQ(last.percent[0][0], 3);
  EXPECT_EQ(last.percent[6][8], 59);
  const auto& ratio4 = kEffectiveReflectanceTable[19];
  ASSERT_EQ(ratio4.ratio, 4.0f);
  EXPECT_EQ(ratio4.percent[4][8], 57);
  EXPECT_EQ(ratio4.percent[5][8], 63);
  EXPECT_EQ(ratio4.percent[4][7], 49);
}

TEST(CuTables, EveryTableHasTheSevenRoomCavityRatios) {
  const std::array<float, kCuRowCount> ratios = {1, 2, 3, 5, 6, 8, 10};
  for (int t = 0; t < kCuTableCount; ++t) {
    for (int r = 0; r < kCuRowCount; ++r) {
      EXPECT_EQ(kCuTables[std::size_t(t)][std::size_t(r)].rcr, ratios[std::size_t(r)])
          << "table " << t + 1 << ", row " << r + 1;
    }
  }
}

// A deeper room cavity never lets more light reach the work plane, and
// brighter walls never less.
TEST(CuTables, CusFallWithTheRatioAndRiseWithTheWalls) {
  for (int t = 0; t < kCuTableCount; ++t) {
    const CuTable& table = kCuTables[std::size_t(t)];
    for (int r = 0; r < kCuRowCount; ++r) {
      const CuRow& row = table[std::size_t(r)];
      for (int pair = 0; pair < kCeilingPairCount; ++pair) {
        const std::string where = "table " + std::to_string(t + 1) + ", ratio " +
                                  std::to_string(row.rcr) + ", pair " + std::to_string(pair + 1);
        EXPECT_GE(row.percent[pair][1], row.percent[pair][0]) << where;
        if (r == 0) continue;
        for (int column = 0; column < kWallColumnCount; ++column) {
          EXPECT_LE(row.percent[pair][column], table[std::size_t(r - 1)].percent[pair][column])
              << where << ", column " << column + 1;
        }
      }
    }
  }
}

TEST(CuTables, FirstAndLastRowsOfEachTable) {
  struct Ends {
    std::array<int, 6> first;
    std::array<int, 6> last;
  };
  const std::array<Ends, kCuTableCount> expected = {{
      {{84, 85, 87, 88, 88, 89}, {69, 71, 69, 71, 69, 71}},
      {{65, 66, 68, 69, 68, 69}, {32, 35, 32, 36, 32, 36}},
      {{55, 56, 57, 58, 58, 59}, {32, 34, 32, 35, 32, 35}},
      {{68, 68, 70, 70, 72, 72}, {53, 55, 54, 56, 54, 56}},
      {{46, 47, 48, 48, 48, 49}, {33, 34, 33, 35, 33, 35}},
      {{65, 67, 67, 69, 69, 71}, {22, 27, 22, 27, 23, 28}},
      {{63, 65, 65, 67, 66, 69}, {18, 24, 19, 24, 19, 25}},
      {{72, 75, 79, 82, 83, 86}, {23, 29, 25, 31, 26, 32}},
      {{81, 82, 84, 86, 86, 88}, {43, 47, 44, 46, 44, 48}},
      {{91, 93, 96, 99, 99, 99}, {23, 24, 25, 27, 25, 27}},
  }};
  auto flat = [](const CuRow& row) {
    std::array<int, 6> out{};
    for (int i = 0; i < 6; ++i) out[std::size_t(i)] = row.percent[i / 2][i % 2];
    return out;
  };
  for (int t = 0; t < kCuTableCount; ++t) {
    EXPECT_EQ(flat(kCuTables[std::size_t(t)].front()), expected[std::size_t(t)].first) << "table " << t + 1;
    EXPECT_EQ(flat(kCuTables[std::size_t(t)].back()), expected[std::size_t(t)].last) << "table " << t + 1;
  }
}

TEST(Catalogue, EveryLuminaireHasATableAndEitherFixedLumensOrAWattageList) {
  for (const FamilyMenu& menu : {kIncandescentMenu, kFluorescentMenu, kHidMenu}) {
    for (const Luminaire& luminaire : menu.luminaires) {
      EXPECT_GE(luminaire.cu_table, 1) << luminaire.menu_item;
      EXPECT_LE(luminaire.cu_table, kCuTableCount) << luminaire.menu_item;
      EXPECT_GT(luminaire.lamps, 0) << luminaire.menu_item;
      EXPECT_NE(luminaire.lumens > 0, !luminaire.by_wattage.empty()) << luminaire.menu_item;
    }
  }
}

TEST(Catalogue, WattageListsRiseInWattsAndLumens) {
  for (std::span<const WattageLumens> list :
       {std::span<const WattageLumens>(kPar38Lumens), std::span<const WattageLumens>(kA23Lumens)}) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      EXPECT_GT(list[i].watts, list[i - 1].watts);
      EXPECT_GT(list[i].lumens, list[i - 1].lumens);
    }
  }
}

}  // namespace
}  // namespace tv::lighting

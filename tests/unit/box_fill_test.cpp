// The device box fill and pull box arithmetic on its own, each box with
// every edition's volumes on its line (support/edition_columns.h). The 2023
// allowances are typed from public transcriptions of NEC Table 314.16(B),
// Volume Allowance Required per Conductor (boxfillcalculator.com's
// "Understanding NEC Table 314.16(B)" and
// tradehub.tools/resources/electrical/nec-314-16-box-fill), which also give
// the double allowance of a device strap, 314.16(B)(4).
#include "sizing/box_fill/box_fill.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/edition_columns.h"

namespace tv::box_fill {
namespace {

using testing::ByEdition;
using testing::ForEachEdition;

// Quantity positions in the order the sizes are asked.
enum Size { k18, k16, k14, k12, k10, k8, k6 };

// One edition's volumes for a request.
struct Volumes {
  float allowance, conductors, straps, fittings, grounding, total;
};

struct FillCase {
  const char* name;
  DeviceBoxRequest request;
  ByEdition<Volumes> expected;  // built-in, 2023
};

DeviceBoxRequest Request(std::initializer_list<std::pair<Size, float>> quantities, float straps = 0) {
  DeviceBoxRequest request;
  for (const auto& [size, quantity] : quantities) request.quantities[std::size_t(size)] = quantity;
  request.straps = straps;
  return request;
}

DeviceBoxRequest WithAnswers(DeviceBoxRequest request, bool hickeys, bool clamps, bool studs,
                             bool grounding, bool isolated) {
  request.hickeys = hickeys;
  request.cable_clamps = clamps;
  request.fixture_studs = studs;
  request.grounding = grounding;
  request.isolated_ground = isolated;
  return request;
}

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

void ExpectVolumes(const DeviceBoxFill& fill, const Volumes& expected) {
  EXPECT_FLOAT_EQ(fill.allowance, expected.allowance);
  EXPECT_FLOAT_EQ(fill.conductors, expected.conductors);
  EXPECT_FLOAT_EQ(fill.straps, expected.straps);
  EXPECT_FLOAT_EQ(fill.fittings, expected.fittings);
  EXPECT_FLOAT_EQ(fill.grounding, expected.grounding);
  EXPECT_FLOAT_EQ(fill.total, expected.total);
}

class DeviceBoxFillCases : public ::testing::TestWithParam<FillCase> {};

TEST_P(DeviceBoxFillCases, GivesEachVolume) {
  const FillCase& c = GetParam();
  ForEachEdition(c.expected, [&](const codes::Edition& edition, const Volumes& expected) {
    ExpectVolumes(FillDeviceBox(c.request, edition), expected);
  });
}

// Under 2023 a device strap counts two allowances (314.16(B)(4)); the
// fittings, the grounding and the isolated ground one each, as before.
INSTANTIATE_TEST_SUITE_P(
    Worked, DeviceBoxFillCases,
    ::testing::Values(
        //   allowance, conductors, straps, fittings, grounding, total:  built-in, then 2023
        FillCase{"TwoFourteensOneTwelveOneStrap", Request({{k14, 2}, {k12, 1}}, 1),
                 {Volumes{2.25f, 6.25f, 2.25f, 0, 0, 8.5f},
                  Volumes{2.25f, 6.25f, 4.5f,  0, 0, 10.75f}}},
        FillCase{"FourTwelvesTwoStrapsFittingsAndGrounding",
                 WithAnswers(Request({{k12, 4}}, 2), true, true, false, true, true),
                 {Volumes{2.25f, 9.0f, 4.5f, 4.5f, 4.5f, 22.5f},
                  Volumes{2.25f, 9.0f, 9.0f, 4.5f, 4.5f, 27.0f}}},
        FillCase{"LargestPresentSizeSetsTheAllowance",
                 WithAnswers(Request({{k18, 3}, {k6, 1}, {k10, 2}}, 1), true, false, false, false,
                             false),
                 {Volumes{5.0f, 14.5f, 5.0f,  5.0f, 0, 24.5f},
                  Volumes{5.0f, 14.5f, 10.0f, 5.0f, 0, 29.5f}}},
        FillCase{"HalfAConductorIsNotPresent", Request({{k6, 0.5f}, {k14, 1}}, 1),
                 {Volumes{2.0f, 2.0f, 2.0f, 0, 0, 4.0f},
                  Volumes{2.0f, 2.0f, 4.0f, 0, 0, 6.0f}}},
        FillCase{"NegativeQuantityAddsNothing", Request({{k8, -2}, {k12, 3}}),
                 {Volumes{2.25f, 6.75f, 0, 0, 0, 6.75f},
                  Volumes{2.25f, 6.75f, 0, 0, 0, 6.75f}}},
        FillCase{"FractionalQuantityAboveOneCountsInFull", Request({{k10, 1.5f}}),
                 {Volumes{2.5f, 3.75f, 0, 0, 0, 3.75f},
                  Volumes{2.5f, 3.75f, 0, 0, 0, 3.75f}}},
        // Without straps the editions agree.
        FillCase{"NoStrap", WithAnswers(Request({{k14, 4}}), false, true, false, true, false),
                 {Volumes{2.0f, 8.0f, 0, 2.0f, 2.0f, 12.0f},
                  Volumes{2.0f, 8.0f, 0, 2.0f, 2.0f, 12.0f}}},
        // With only fractions typed no size is present, and nothing takes an
        // allowance; no earlier calculation's allowance is reused.
        FillCase{"OnlyFractionsTakeNoAllowance",
                 WithAnswers(Request({{k6, 0.5f}, {k18, 0.5f}}, 2), true, true, true, true, true),
                 {Volumes{0, 0, 0, 0, 0, 0},
                  Volumes{0, 0, 0, 0, 0, 0}}},
        FillCase{"NoSizePresentTakesNoAllowance", Request({{k6, 0.5f}}, 2),
                 {Volumes{0, 0, 0, 0, 0, 0},
                  Volumes{0, 0, 0, 0, 0, 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

// One conductor of each size and one strap. The allowances are those of
// Table 314.16(B) in both editions; under 2023 the strap counts two.
struct AllowanceCase {
  Size size;
  float allowance;
  ByEdition<Volumes> expected;  // built-in, 2023
};

TEST(DeviceBoxAllowance, EachSizeAloneTakesItsOwnAllowance) {
  const AllowanceCase cases[] = {
      //    allowance, conductors, straps, fittings, grounding, total:  built-in | 2023
      {k18, 1.50f, {Volumes{1.50f, 1.50f, 1.50f, 0, 0, 3.00f},  Volumes{1.50f, 1.50f, 3.00f, 0, 0, 4.50f}}},
      {k16, 1.75f, {Volumes{1.75f, 1.75f, 1.75f, 0, 0, 3.50f},  Volumes{1.75f, 1.75f, 3.50f, 0, 0, 5.25f}}},
      {k14, 2.00f, {Volumes{2.00f, 2.00f, 2.00f, 0, 0, 4.00f},  Volumes{2.00f, 2.00f, 4.00f, 0, 0, 6.00f}}},
      {k12, 2.25f, {Volumes{2.25f, 2.25f, 2.25f, 0, 0, 4.50f},  Volumes{2.25f, 2.25f, 4.50f, 0, 0, 6.75f}}},
      {k10, 2.50f, {Volumes{2.50f, 2.50f, 2.50f, 0, 0, 5.00f},  Volumes{2.50f, 2.50f, 5.00f, 0, 0, 7.50f}}},
      {k8,  3.00f, {Volumes{3.00f, 3.00f, 3.00f, 0, 0, 6.00f},  Volumes{3.00f, 3.00f, 6.00f, 0, 0, 9.00f}}},
      {k6,  5.00f, {Volumes{5.00f, 5.00f, 5.00f, 0, 0, 10.00f}, Volumes{5.00f, 5.00f, 10.00f, 0, 0, 15.00f}}},
  };
  for (const AllowanceCase& c : cases) {
    SCOPED_TRACE(kConductorLabels[std::size_t(c.size)]);
    DeviceBoxRequest request;
    request.quantities[std::size_t(c.size)] = 1;
    request.straps = 1;
    ForEachEdition(c.expected, [&](const codes::Edition& edition, const Volumes& expected) {
      ExpectVolumes(FillDeviceBox(request, edition), expected);
    });
  }
}

TEST(DeviceBoxConductors, TheSumOfTheQuantitiesMustBeAboveZero) {
  EXPECT_FALSE(HasConductors({}));
  EXPECT_TRUE(HasConductors({0.5f}));
  EXPECT_TRUE(HasConductors({0, 0, 0, 0, 0, 0, 1}));
  EXPECT_FALSE(HasConductors({-1, 0, 1}));
  EXPECT_FALSE(HasConductors({-2, 1}));
  EXPECT_TRUE(HasConductors({3, -2}));
}

TEST(DeviceBoxAnswers, OnlyUpperOrLowerYIsYes) {
  EXPECT_TRUE(IsYes("Y"));
  EXPECT_TRUE(IsYes("y"));
  for (const char* no : {"N", "n", " ", "", "1", "T"}) EXPECT_FALSE(IsYes(no)) << '"' << no << '"';
}

TEST(StraightPull, LengthIsEightTimesTheLargestConduit) {
  EXPECT_EQ(StraightPullLength(1), "4");
  EXPECT_EQ(StraightPullLength(6), "16");
  EXPECT_EQ(StraightPullLength(9), "28");
  EXPECT_EQ(StraightPullLength(10), "32");
  EXPECT_EQ(StraightPullLength(0), "");
  EXPECT_EQ(StraightPullLength(11), "");
}

// Quantity positions of the trade sizes.
enum Trade { kHalf, kThreeQuarter, kOne, kOneQuarter, kOneHalf, kTwo, kTwoHalf, kThree, kThreeHalf,
             kFour };

ConduitQuantities Conduits(std::initializer_list<std::pair<Trade, float>> quantities) {
  ConduitQuantities out{};
  for (const auto& [trade, quantity] : quantities) out[std::size_t(trade)] = quantity;
  return out;
}

struct PullCase {
  const char* name;
  ConduitQuantities quantities;
  std::optional<float> size;
};
void PrintTo(const PullCase& c, std::ostream* os) { *os << c.name; }

class AnglePullCases : public ::testing::TestWithParam<PullCase> {};

TEST_P(AnglePullCases, GivesTheMinimumSize) {
  const std::optional<float> size = AnglePullSize(GetParam().quantities);
  ASSERT_EQ(size.has_value(), GetParam().size.has_value());
  if (size) {
    EXPECT_FLOAT_EQ(*size, *GetParam().size);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Worked, AnglePullCases,
    ::testing::Values(
        PullCase{"OneTwoInchTwoOneInch", Conduits({{kTwo, 1}, {kOne, 2}}), 14.0f},
        PullCase{"OneAndAHalfInchAlone", Conduits({{kOneHalf, 1}}), 9.0f},
        PullCase{"TwoOfTheLargestCountSevenDiameters", Conduits({{kFour, 2}}), 28.0f},
        PullCase{"EverySizeOnce", {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, 40.0f},
        PullCase{"HalfOfTheSmallest", Conduits({{kHalf, 0.5f}}), 2.75f},
        PullCase{"NegativeLargerSizeIsNotTheLargest", Conduits({{kFour, -1}, {kTwo, 1}}), 8.0f},
        PullCase{"NoConduit", Conduits({}), std::nullopt},
        PullCase{"OnlyNegativeQuantities", Conduits({{kThree, -2}}), std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DeviceBoxTable, EveryLinePutsItsSecondColumnAtTheSamePlace) {
  for (const std::string_view line : kDeviceBoxTable) {
    EXPECT_EQ(line.size(), kDeviceBoxTableHeading[1].size()) << line;
    EXPECT_EQ(line.substr(33, 8), std::string(8, ' ')) << line;
  }
  EXPECT_EQ(kDeviceBoxTable[2],
            "4 x 2 1/8 Round or Oct.    21.5          3 x 2 x 3 1/2 Device         18.0");
}

}  // namespace
}  // namespace tv::box_fill

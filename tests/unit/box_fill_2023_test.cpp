// The device box fill arithmetic under the 2023 figures. The allowances are
// typed from public transcriptions of NEC Table 314.16(B), Volume Allowance
// Required per Conductor (boxfillcalculator.com's "Understanding NEC Table
// 314.16(B)" and tradehub.tools/resources/electrical/nec-314-16-box-fill),
// which also give the double allowance of a device strap, 314.16(B)(4).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "sizing/box_fill/box_fill.h"

namespace tv::box_fill {
namespace {

constexpr CodeSet k2023 = CodeSet::k2023;

// Quantity positions in the order the sizes are asked.
enum Size { k18, k16, k14, k12, k10, k8, k6 };

TEST(DeviceBox2023Allowance, EachSizeTakesItsAllowanceOfTable314_16B) {
  const float allowances[kConductorSizes] = {1.50f, 1.75f, 2.00f, 2.25f, 2.50f, 3.00f, 5.00f};
  for (int i = 0; i < kConductorSizes; ++i) {
    DeviceBoxRequest request;
    request.quantities[std::size_t(i)] = 1;
    request.straps = 1;
    const DeviceBoxFill fill = FillDeviceBox(request, codes::EditionOf(k2023));
    EXPECT_FLOAT_EQ(fill.allowance, allowances[i]) << kConductorLabels[std::size_t(i)];
    EXPECT_FLOAT_EQ(fill.conductors, allowances[i]) << kConductorLabels[std::size_t(i)];
    EXPECT_FLOAT_EQ(fill.straps, 2 * allowances[i]) << kConductorLabels[std::size_t(i)];
    EXPECT_FLOAT_EQ(fill.total, 3 * allowances[i]) << kConductorLabels[std::size_t(i)];
  }
}

struct FillCase {
  const char* name;
  DeviceBoxRequest request;
  DeviceBoxFill expected;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class DeviceBox2023Fill : public ::testing::TestWithParam<FillCase> {};

TEST_P(DeviceBox2023Fill, CountsTwoAllowancesPerStrap) {
  const FillCase& c = GetParam();
  const DeviceBoxFill fill = FillDeviceBox(c.request, codes::EditionOf(k2023));
  EXPECT_FLOAT_EQ(fill.allowance, c.expected.allowance);
  EXPECT_FLOAT_EQ(fill.conductors, c.expected.conductors);
  EXPECT_FLOAT_EQ(fill.straps, c.expected.straps);
  EXPECT_FLOAT_EQ(fill.fittings, c.expected.fittings);
  EXPECT_FLOAT_EQ(fill.grounding, c.expected.grounding);
  EXPECT_FLOAT_EQ(fill.total, c.expected.total);
}

DeviceBoxRequest FourTwelvesTwoStrapsYesYesNoYesYes() {
  DeviceBoxRequest request;
  request.quantities[k12] = 4;
  request.straps = 2;
  request.hickeys = true;
  request.cable_clamps = true;
  request.grounding = true;
  request.isolated_ground = true;
  return request;
}

DeviceBoxRequest TwoFourteensOneTwelveOneStrap() {
  DeviceBoxRequest request;
  request.quantities[k14] = 2;
  request.quantities[k12] = 1;
  request.straps = 1;
  return request;
}

// Without straps nothing differs from the built-in figures.
DeviceBoxRequest FourFourteensClampsAndGroundingNoStrap() {
  DeviceBoxRequest request;
  request.quantities[k14] = 4;
  request.cable_clamps = true;
  request.grounding = true;
  return request;
}

DeviceBoxRequest OnlyHalfASixTwoStraps() {
  DeviceBoxRequest request;
  request.quantities[k6] = 0.5f;
  request.straps = 2;
  return request;
}

INSTANTIATE_TEST_SUITE_P(
    Worked, DeviceBox2023Fill,
    ::testing::Values(
        // The grounding and the isolated ground one allowance each, as before.
        FillCase{"FourTwelvesTwoStrapsFittingsAndGrounding", FourTwelvesTwoStrapsYesYesNoYesYes(),
                 {2.25f, 9.0f, 9.0f, 4.5f, 4.5f, 27.0f}},
        FillCase{"TwoFourteensOneTwelveOneStrap", TwoFourteensOneTwelveOneStrap(),
                 {2.25f, 6.25f, 4.5f, 0, 0, 10.75f}},
        FillCase{"NoStrap", FourFourteensClampsAndGroundingNoStrap(), {2.0f, 8.0f, 0, 2.0f, 2.0f, 12.0f}},
        FillCase{"NoSizePresentTakesNoAllowance", OnlyHalfASixTwoStraps(), {0, 0, 0, 0, 0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::box_fill

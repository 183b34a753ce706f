#include "format/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tv {
namespace {

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double in;
    long out;
  };
  const std::vector<Case> cases = {
      {2.5, 2},   {3.5, 4},       {-2.5, -2},        {-3.5, -4},  {0.5, 0},
      {1.5, 2},   {2.4999999, 2}, {2.5000001, 3},    {-0.4, 0},   {-7.6, -8},
      {7.0, 7},   {300.0, 300},   {4503599627370497.0, 4503599627370497},
      // Out of range saturates; NaN is no number at all.
      {1e300, std::numeric_limits<long>::max()},
      {-1e300, std::numeric_limits<long>::min()},
      {kNaN, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(NumberTextTest, ShortestFormWithinSevenDigits) {
  struct Case {
    float in;
    const char* out;
  };
  const std::vector<Case> cases = {
      {4.632f, " 4.632 "},
      {16.0f, " 16 "},
      {100.0f, " 100 "},
      {0.0f, " 0 "},
      {-0.0f, " 0 "},
      {0.5f, " .5 "},
      {-0.5f, "-.5 "},
      {0.1f, " .1 "},
      {0.0117f, " .0117 "},
      {-115.37f, "-115.37 "},
      {1.0f / 3.0f, " .3333333 "},
      {2.0f / 3.0f, " .6666667 "},
      {1234567.8f, " 1234568 "},  // held as 1234567.75
      {123456.7f, " 123456.7 "},
      {9999999.0f, " 9999999 "},
      {1e-7f, " .0000001 "},  // last digit seven places after the point
      // Ten million or more, or a last digit beyond the seventh place.
      {1e7f, " 1E+07 "},
      {1.5e7f, " 1.5E+07 "},
      {-1.5e7f, "-1.5E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {1e20f, " 1E+20 "},
      {1e-8f, " 1E-08 "},
      {1.5e-7f, " 1.5E-07 "},
      {1.2345e-4f, " 1.2345E-04 "},
      {-1.2345e-4f, "-1.2345E-04 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {std::numeric_limits<float>::denorm_min(), " 1E-45 "},
      {std::numeric_limits<float>::infinity(), " INF "},
      {-std::numeric_limits<float>::infinity(), "-INF "},
      {std::numeric_limits<float>::quiet_NaN(), " NAN "},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.in), c.out) << c.in;
}

TEST(FormatMaskTest, NumberFields) {
  struct Case {
    const char* mask;
    double value;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"####.##", 4.632f, "   4.63"},
      {"####.##", -4.5, "  -4.50"},
      {"####.##", 9999.99, "9999.99"},
      {"####.##", 0.5, "   0.50"},
      {"##.##", 45.40f, "45.40"},
      {"##.##", 0.5, " 0.50"},
      {"##.##", -0.5, "-0.50"},
      {"##.##", -0.001, " 0.00"},  // rounds to zero: no sign
      {"#.####", 0.0117f, "0.0117"},
      {"#.####", -0.5, "-.5000"},  // the sign takes the 0's place
      {"#", 2.5, "2"},             // exact halves round to even
      {"#", 3.5, "4"},
      {"#.##", 0.125, "0.12"},
      {"#.##", 0.375, "0.38"},
      {"#.##", 0.115f, "0.12"},  // the float lies just above .115
      {"####", 0.4, "   0"},
      {".##", 0.5, ".50"},
      {"###.", 12.0, " 12."},
      {"###.##", 999.994, "999.99"},
      {"######.##", 123.456, "   123.46"},
      // Too large for the positions: written in full after "%".
      {"####.##", 12345.678, "%12345.68"},
      {"####.##", 9999.995f, "%10000.00"},
      {"####.##", -9999.99, "%-9999.99"},
      {"###.##", 1000.0, "%1000.00"},
      {".##", 1.5, "%1.50"},
      {"##.##", std::numeric_limits<double>::infinity(), "%INF"},
      // "$$": the dollar sign floats to the first digit.
      {"$$#.##", 0.1, " $0.10"},
      {"$$#.##", 12.5, "$12.50"},
      {"$$#.##", -0.1, "-$0.10"},
      {"$$#.##", 123.4, "%$123.40"},
      {"$$####.##", 2.4, "    $2.40"},
      {"$$.##", 0.5, " $.50"},
      // A single "$" is copied where it stands.
      {"$#####.##", 2.4, "$    2.40"},
      {"$$$##", 5.0, "$  $5"},
      // A "." or "$$" without digit positions after it is plain text.
      {"Sq.in ##", 5.0, "Sq.in  5"},
      {"##. x", 5.0, " 5. x"},
      {"$$ ##", 5.0, "$$  5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatMask(c.mask, {c.value}), c.out) << c.mask << " " << c.value;
}

TEST(FormatMaskTest, TextFieldsAndLiterals) {
  struct Case {
    const char* mask;
    const char* text;
    const char* out;
  };
  const std::vector<Case> cases = {
      {"\\  \\", "250 MCM", "250 "},
      {"\\  \\", "ab", "ab  "},
      {"\\  \\", "", "    "},
      {"\\\\", "Ft.", "Ft"},
      {"[\\\\]", "x", "[x ]"},
      {"a\\b", "unused", "a\\b"},  // an unclosed backslash is text
      {"%!&*+,-^ \\ \\", "abc", "%!&*+,-^ abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMask(c.mask, {c.text}), c.out) << c.mask;
}

TEST(FormatMaskTest, MissingOrMismatchedValuesLeaveTheFieldBlank) {
  EXPECT_EQ(FormatMask("##|\\  \\|", {"x", 3.0}), "  |    |");
  EXPECT_EQ(FormatMask("$$#.## \\  \\ #", {7.0}), " $7.00" + std::string(7, ' '));
  EXPECT_EQ(FormatMask("#.##", {}), "    ");
  EXPECT_EQ(FormatMask("##", {1.0, 2.0}), " 1");
}

TEST(FormatMaskTest, InPlaceAValueThatDoesNotFitFillsItsFieldWithoutADigit) {
  struct Case {
    const char* mask;
    double value;
    const char* widened;  // as FormatMask shows it
    const char* in_place;
  };
  const std::vector<Case> cases = {
      {"##.##", 2000000, "%2000000.00", "%****"},
      {"#####.##", 200000000, "%200000000.00", "%*******"},
      {"$#####.##", 1e9, "$%1000000000.00", "$%*******"},
      {"$$##.##", 123456, "%$123456.00", "%******"},
      {"####", -10000, "%-10000", "%***"},
      {"#", 10, "%10", "%"},
      {"##.##", 99.99, "99.99", "99.99"},  // what fits is shown the same
      {"##.##", -9.5, "-9.50", "-9.50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMask(c.mask, {c.value}), c.widened) << c.mask << " " << c.value;
    EXPECT_EQ(FormatMaskInPlace(c.mask, {c.value}), c.in_place) << c.mask << " " << c.value;
  }
  EXPECT_EQ(FormatMaskInPlace("## \\\\ ##", {100.0, "Ft.", 5.0}), "%* Ft  5") << "the rest keeps its place";
}

TEST(FormatMaskTest, ListAndBillLinesKeepTheirWidths) {
  const std::string list =
      FormatMask("    ####          \\  \\     \\             \\       #.####        ##.####",
                 {3.0, "250 MCM", "RHH,RHW W/COVERING", 0.4596f, 1.3788f});
  EXPECT_EQ(list, "       3          250      RHH,RHW W/COVER       0.4596         1.3788");

  const std::string wire =
      FormatMask("#### \\\\         \\                              \\    ##.##        #####.##",
                 {300.0, "Ft.", "12 Copper THW", 0.12f, 36.0});
  EXPECT_EQ(wire, " 300 Ft         12 Copper THW                        0.12           36.00");

  const std::string total =
      FormatMask("                \\                                   \\           $#####.##",
                 {"Total Material Cost", 123.45});
  EXPECT_EQ(total, "                Total Material Cost                             $  123.45");

  const std::vector<std::string> bill_masks = {
      "####            \\                           \\      ###.##        #####.##",
      "#### \\\\         \\                         \\         ##.##        #####.##",
  };
  for (const std::string& mask : bill_masks) {
    EXPECT_EQ(mask.size(), 73u);
    EXPECT_EQ(FormatMask(mask, {1.0, "a", "b", 1.0, 1.0}).size(), 73u) << mask;
  }
}

}  // namespace
}  // namespace tv

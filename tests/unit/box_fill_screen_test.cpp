// The box calculator driven through its screens with scripted keys: the box
// menu, device box fill, the metal device box table and the pull boxes.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "platform/keyboard.h"
#include "support/app_fixture.h"
#include "support/calculator_fixture.h"

namespace tv {
namespace {

constexpr RecordedTone kRefusal{1000, 1.5};

// The answers of one device box fill, each typed and ended by ENTER.
struct DeviceBoxAnswers {
  std::array<const char*, 7> quantities;  // # 18 first
  const char* straps;
  std::array<const char*, 5> yes_no;  // hickeys, clamps, studs, grounding, isolated
};

std::string Keys(const DeviceBoxAnswers& a) {
  std::string keys;
  for (const char* q : a.quantities) keys += std::string(q) + "\r";
  keys += std::string(a.straps) + "\r";
  for (const char* yn : a.yes_no) keys += std::string(yn) + "\r";
  return keys;
}

constexpr DeviceBoxAnswers kTwoFourteensOneTwelve{{"", "", "2", "1", "", "", ""}, "1", {"", "", "", "", ""}};
constexpr const char* kNoConductor = "\r\r\r\r\r\r\r";  // seven empty quantities

class BoxScreen : public testing::CalculatorScreenTest<BoxScreen, BoxCalculator> {
 public:
  // From the box menu to the angle-pull quantities.
  BoxScreen& ToAnglePull() { return Down().Type("\r").Down().Type("\r"); }
  BoxScreen& ToStraightPull() { return Down().Type("\r").Type("\r"); }

  // The result volume of a device box fill row, blanks around it removed.
  std::string Volume(int row) { return Trimmed(row, 68, 12); }
  std::vector<std::string> Volumes() { return {Volume(16), Volume(17), Volume(18), Volume(19), Volume(21)}; }

  bool MenuShown() { return Text(2, 32, 16) == "BOX CALCULATIONS" && Text(11, 34, 11) == "Selections:"; }
};

constexpr const char* kMenuScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                              BOX CALCULATIONS                                ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                   ╔═══════════════════════════════════╗                      ║\n"
    "║                   ║            Selections:            ║                      ║\n"
    "║                   ╠═══════════════════════════════════╣                      ║\n"
    "║                   ║  Device Box Fill Calculations     ║                      ║\n"
    "║                   ║  Junction, Pull Box Calculations  ║                      ║\n"
    "║                   ║  View Metal Device Box Table      ║                      ║\n"
    "║                   ║  Quit - Return to Main Menu       ║                      ║\n"
    "║                   ╚═══════════════════════════════════╝                      ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

TEST_F(BoxScreen, MenuOffersFourChoicesAndTheLastOneReturns) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
  EXPECT_EQ(AttrAt(13, 22), kHighlightAttr);  // the bar starts on the first item

  keys().Extended(key::kUp).Enter();  // Up wraps to "Quit - Return to Main Menu"
  EXPECT_TRUE(Run());
}

TEST_F(BoxScreen, MenuIgnoresEsc) {
  Type("\x1b");
  EXPECT_FALSE(Run());
  EXPECT_TRUE(MenuShown());
  EXPECT_EQ(tones().size(), 3u);  // the menu's refusal tune
}

constexpr const char* kFirstWorkedExample =
    "║                        DEVICE BOX FILL CALCULATIONS                          ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║ ╔════════════════════════╗                                                   ║\n"
    "║ ║ Quantity of # 18:      ║                                                   ║\n"
    "║ ║ Quantity of # 16:      ║  How Many Device Straps .............. [Qty]  1   ║\n"
    "║ ║ Quantity of # 14:  2   ║  Are there any Hickeys ............... [Y/N]      ║\n"
    "║ ║ Quantity of # 12:  1   ║  Are there any Cable Clamps .......... [Y/N]      ║\n"
    "║ ║ Quantity of # 10:      ║  Are there any Fixture Studs ......... [Y/N]      ║\n"
    "║ ║ Quantity of # 8:       ║  Are there any Grounding Conductors .. [Y/N]      ║\n"
    "║ ║ Quantity of # 6:       ║  Any Isolated Ground Conductors ...... [Y/N]      ║\n"
    "║ ╚════════════════════════╝                                                   ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║     Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :  6.25      ║\n"
    "║     Cubic Inch Volume Required for All Device Straps .......... :  2.25      ║\n"
    "║     Cubic Inch Volume Required for All Fittings ............... :  0.00      ║\n"
    "║     Cubic Inch Volume Required for All Grounding Conductors ... :  0.00      ║\n"
    "║     -------------------------------------------------------------------      ║\n"
    "║     Minimum Cubic Inch Capacity of Device Box To Be Used ...... :  8.50      ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║ ESC for menu     ENTER for another calculation     SPACE-BAR to view boxes   ║\n";

TEST_F(BoxScreen, DeviceBoxFillPaintsItsWholeResultScreen) {
  Type("\r").Type(Keys(kTwoFourteensOneTwelve));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(2, 24), kFirstWorkedExample);
  EXPECT_TRUE(tones().empty());
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(BoxScreen, DeviceBoxFieldsStandAfterTheirLabels) {
  Type("\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(6, 5, 22), "Quantity of # 18: [  ]");
  Type("\r\r\r\r\r\r\r1\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(7, 31, 47), "How Many Device Straps .............. [Qty] [ ]");
}

struct FillCase {
  const char* name;
  DeviceBoxAnswers answers;
  std::vector<std::string> volumes;  // conductors, straps, fittings, grounding, minimum
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class DeviceBoxRules : public BoxScreen, public ::testing::WithParamInterface<FillCase> {};

TEST_P(DeviceBoxRules, ShowsEachVolumeThroughItsMask) {
  Type("\r").Type(Keys(GetParam().answers));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Volumes(), GetParam().volumes);
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Worked, DeviceBoxRules,
    ::testing::Values(
        FillCase{"TwoFourteensOneTwelveOneStrap", kTwoFourteensOneTwelve,
                 {"6.25", "2.25", "0.00", "0.00", "8.50"}},
        FillCase{"FourTwelvesTwoStrapsUpperAndLowerY",
                 {{"", "", "", "4", "", "", ""}, "2", {"Y", "Y", "", "Y", "y"}},
                 {"9.00", "4.50", "4.50", "4.50", "22.50"}},
        FillCase{"OneSixAndOneEighteenTakeTheSixAllowance",
                 {{"1", "", "", "", "", "", "1"}, "1", {"", "", "Y", "", ""}},
                 {"6.50", "5.00", "5.00", "0.00", "16.50"}},
        FillCase{"EightsTakeThreeCubicInches", {{"", "", "", "", "", "2", ""}, "1", {"", "", "", "", ""}},
                 {"6.00", "3.00", "0.00", "0.00", "9.00"}},
        FillCase{"HalfASixIsNotPresent", {{"", "", "1", "", "", "", ".5"}, "1", {"", "", "", "", ""}},
                 {"2.00", "2.00", "0.00", "0.00", "4.00"}},
        FillCase{"OnlyAHalfPassesTheSumButTakesNoAllowance",
                 {{"", "", "", "", "", "", ".5"}, "2", {"Y", "Y", "Y", "Y", "Y"}},
                 {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        FillCase{"OnlyYAnswersYes", {{"", "", "", "1", "", "", ""}, "", {"N", "n", " ", "1", ""}},
                 {"2.25", "0.00", "0.00", "0.00", "2.25"}},
        FillCase{"NegativeQuantityAddsNothing", {{"", "", "-1", "3", "", "", ""}, "", {"", "", "", "", ""}},
                 {"6.75", "0.00", "0.00", "0.00", "6.75"}},
        FillCase{"TooLargeForTheMaskShowsThePercentSign",
                 {{"99", "99", "99", "99", "99", "99", "99"}, "9", {"Y", "Y", "Y", "Y", "Y"}},
                 {"%1782.00", "45.00", "15.00", "10.00", "%1852.00"}}),
    [](const auto& p) { return std::string(p.param.name); });

// The worked example of four # 12 on two straps, answered Y Y N Y Y, under
// the 2023 figures: each strap counts two allowances (314.16(B)(4)).
constexpr DeviceBoxAnswers kFourTwelvesTwoStraps{{"", "", "", "4", "", "", ""}, "2", {"Y", "Y", "", "Y", "Y"}};

TEST_F(BoxScreen, Under2023EachStrapCountsTwoAllowances) {
  app.code = CodeSet::k2023;
  Type("\r").Type(Keys(kFourTwelvesTwoStraps));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(16, 21),
            "║     Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :  9.00      ║\n"
            "║     Cubic Inch Volume Required for All Device Straps .......... :  9.00      ║\n"
            "║     Cubic Inch Volume Required for All Fittings ............... :  4.50      ║\n"
            "║     Cubic Inch Volume Required for All Grounding Conductors ... :  4.50      ║\n"
            "║     -------------------------------------------------------------------      ║\n"
            "║     Minimum Cubic Inch Capacity of Device Box To Be Used ...... : 27.00      ║\n");
  EXPECT_TRUE(tones().empty());
}

struct SetFillCase {
  const char* name;
  CodeSet set;
  DeviceBoxAnswers answers;
  std::vector<std::string> volumes;  // conductors, straps, fittings, grounding, minimum
};
void PrintTo(const SetFillCase& c, std::ostream* os) { *os << c.name; }

class DeviceBoxSets : public BoxScreen, public ::testing::WithParamInterface<SetFillCase> {};

TEST_P(DeviceBoxSets, ShowTheVolumesOfTheTablesInForce) {
  app.code = GetParam().set;
  Type("\r").Type(Keys(GetParam().answers));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Volumes(), GetParam().volumes);
}

INSTANTIATE_TEST_SUITE_P(
    BothSets, DeviceBoxSets,
    ::testing::Values(
        SetFillCase{"FourTwelvesTwoStrapsBuiltIn", CodeSet::kBuiltIn, kFourTwelvesTwoStraps,
                    {"9.00", "4.50", "4.50", "4.50", "22.50"}},
        SetFillCase{"FourTwelvesTwoStraps2023", CodeSet::k2023, kFourTwelvesTwoStraps,
                    {"9.00", "9.00", "4.50", "4.50", "27.00"}},
        SetFillCase{"TwoFourteensOneTwelveOneStrapBuiltIn", CodeSet::kBuiltIn, kTwoFourteensOneTwelve,
                    {"6.25", "2.25", "0.00", "0.00", "8.50"}},
        SetFillCase{"TwoFourteensOneTwelveOneStrap2023", CodeSet::k2023, kTwoFourteensOneTwelve,
                    {"6.25", "4.50", "0.00", "0.00", "10.75"}},
        SetFillCase{"NoStrapIsTheSameUnder2023", CodeSet::k2023,
                    {{"", "", "4", "", "", "", ""}, "", {"", "Y", "", "Y", ""}},
                    {"8.00", "0.00", "2.00", "2.00", "12.00"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxScreen, EnterStartsANewDeviceBoxFillFromNothing) {
  // The first calculation has a size 6 present and every answer yes; the
  // second only half a conductor: nothing of the first may carry over.
  Type("\r").Type(Keys({{"", "", "", "4", "", "", "1"}, "3", {"Y", "Y", "Y", "Y", "Y"}}));
  Type("\r").Type(Keys({{"", "", "", "", "", "", ".5"}, "1", {"", "", "", "", ""}}));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Volumes(), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(Text(9, 23, 4), "    ");  // the first calculation's four # 12 are gone
  EXPECT_EQ(Text(12, 23, 4), " .5 ");
  EXPECT_EQ(Text(8, 75, 3), "   ");  // and so are its answers
}

TEST_F(BoxScreen, EnterAfterAResultAddsNothingOfItToTheNext) {
  Type("\r").Type(Keys({{"", "", "", "4", "", "", ""}, "2", {"Y", "Y", "", "Y", "y"}}));
  Type("\r").Type(Keys(kTwoFourteensOneTwelve));
  EXPECT_FALSE(Run());
  EXPECT_EQ(Volumes(), (std::vector<std::string>{"6.25", "2.25", "0.00", "0.00", "8.50"}));
}

TEST_F(BoxScreen, EscOnAResultReturnsToTheBoxMenu) {
  Type("\r").Type(Keys(kTwoFourteensOneTwelve)).Type("x\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

struct RefusedCase {
  const char* name;
  const char* quantities;  // the seven quantity answers
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class DeviceBoxRefusal : public BoxScreen, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(DeviceBoxRefusal, BeepsAndAsksNothingMore) {
  Type("\r").Type(GetParam().quantities);
  EXPECT_FALSE(Run());
  EXPECT_EQ(tones(), std::vector<RecordedTone>{kRefusal});
  EXPECT_EQ(Rows(13, 24),
            "║ ╚════════════════════════╝                                                   ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "╠══════════════════════════════════════════════════════════════════════════════╣\n"
            "║          Press ESC For Menu         ENTER For Another Calculation            ║\n");
  EXPECT_EQ(Text(7, 31, 47), std::string(47, ' '));  // no strap or yes/no question
}

INSTANTIATE_TEST_SUITE_P(NoConductor, DeviceBoxRefusal,
                         ::testing::Values(RefusedCase{"AllEmpty", kNoConductor},
                                           RefusedCase{"SumOfZero", "\r\r-1\r1\r\r\r\r"},
                                           RefusedCase{"OnlyNegative", "-2\r\r\r\r\r\r\r"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoxScreen, NoConductorPromptTakesOnlyEnterAndEsc) {
  const std::string refused = std::string("\r") + kNoConductor + " x";
  Type(refused);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(24, 12, 18), "Press ESC For Menu");

  Type(refused + "\r");  // a new calculation
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(6, 5, 22), "Quantity of # 18: [  ]");
  EXPECT_EQ(Text(24, 2, 78), std::string(78, ' '));

  Type(refused + "\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

constexpr const char* kBoxTableScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                            DEVICE BOX SELECTION                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                             Cubic                                    Cubic   ║\n"
    "║  Metal Device Box Type:     Inches        Metal Device Box Type:     Inches  ║\n"
    "║  ---------------------------------        ---------------------------------  ║\n"
    "║                                                                              ║\n"
    "║  4 x 1 1/4 Round or Oct.    12.5          3 x 2 x 2 1/2 Device         12.5  ║\n"
    "║  4 x 1 1/2 Round or Oct.    15.5          3 x 2 x 2 3/4 Device         14.0  ║\n"
    "║  4 x 2 1/8 Round or Oct.    21.5          3 x 2 x 3 1/2 Device         18.0  ║\n"
    "║  4 x 1 1/4 Square           18.0          4 x 2 1/8 x 1 1/2 Device     10.3  ║\n"
    "║  4 x 1 1/2 Square           21.0          4 x 2 1/8 x 1 7/8 Device     13.0  ║\n"
    "║  4 x 2 1/8 Square           30.3          4 x 2 1/8 x 2 1/8 Device     14.5  ║\n"
    "║  4 11/16 x 1 1/4 Square     25.5          3 3/4 x 2 x 2 1/2 Masonry    14.0  ║\n"
    "║  4 11/16 x 1 1/2 Square     29.5          3 3/4 x 2 x 3 1/2 Masonry    21.0  ║\n"
    "║  4 11/16 x 2 1/8 Square     42.0          FS 1 3/4 single cover/gang   13.5  ║\n"
    "║  3 x 2 x 1 1/2 Device        7.5          FD 2 3/8 single cover/gang   18.0  ║\n"
    "║  3 x 2 x 2 Device           10.0          FS 1 3/4 multi cover/gang    18.0  ║\n"
    "║  3 x 2 x 2 1/4 Device       10.5          FD 2 3/8 multi cover/gang    24.0  ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                           Press any key to return                            ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

TEST_F(BoxScreen, BoxTableFromTheMenuReturnsToTheMenuOnAnyKey) {
  Down(2).Type("\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kBoxTableScreen);
  EXPECT_FALSE(screen().CursorVisible());
  EXPECT_EQ(Attrs(2, 2), std::string(29, '.') + std::string(20, 'W') + "\n");

  keys().Extended(key::kPgDn);  // an extended key ends the wait as well
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

// Two screens equal in every cell: character and attribute.
void ExpectSameCells(Screen& got, Screen& want) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kCols; ++c) {
      ASSERT_EQ(got.At(r, c), want.At(r, c)) << "row " << r << " column " << c;
    }
  }
}

class BoxTableOverResult : public BoxScreen {
 protected:
  BoxTableOverResult() {
    app.pair = {14, 1};  // colours that a repaint in the wrong ones would show
    reference_app.pair = app.pair;
  }
  // The result screen as it stands before the table is opened.
  Screen& Reference(const std::string& script) {
    reference.Type(script);
    testing::RunsToReturn([&] { BoxCalculator(reference_app); });
    return reference.screen();
  }
  HeadlessConsole reference{files.folder()};
  App reference_app{reference.console()};
};

TEST_F(BoxTableOverResult, SpaceShowsTheTableAndAnyKeyRestoresTheResultCellForCell) {
  const std::string result = "\r" + Keys(kTwoFourteensOneTwelve);
  Type(result).Type(" ");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kBoxTableScreen);

  Type(result).Type(" x");
  EXPECT_FALSE(Run());
  ExpectSameCells(screen(), Reference(result));
}

TEST_F(BoxTableOverResult, RestoredResultTakesItsKeysAgain) {
  const std::string result = "\r" + Keys(kTwoFourteensOneTwelve);
  Type(result).Type(" x q ");  // the table twice, and keys the result ignores
  keys().Extended(key::kDown);
  EXPECT_FALSE(Run());
  ExpectSameCells(screen(), Reference(result));

  Type(result).Type(" x\r");  // ENTER: a new calculation
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(6, 5, 22), "Quantity of # 18: [  ]");

  Type(result).Type(" x\x1b");  // ESC: the box menu
  EXPECT_FALSE(Run());
  EXPECT_TRUE(MenuShown());
}

TEST_F(BoxScreen, StraightPullShowsTheLengthForTheLargestConduit) {
  ToStraightPull();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(19, 18, 45), "Select Largest Conduit in one end of the box.");
  EXPECT_EQ(Text(10, 25, 8), std::string(8, ' '));  // the pull type menu is gone
  EXPECT_EQ(Text(15, 44, 9), std::string(9, ' '));
  EXPECT_EQ(AttrAt(7, 34), kHighlightAttr);          // the bar on "1/2"

  ToStraightPull().Down(8).Type("\r");  // 3 1/2
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(15, 25),
            "║                               ║  3 1/2  ║                                    ║\n"
            "║                               ║  4      ║                                    ║\n"
            "║                               ╚═════════╝                                    ║\n"
            "║                                                                              ║\n"
            "║                       Minimum Box Length = 28 inches.                        ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "╠══════════════════════════════════════════════════════════════════════════════╣\n"
            "║          Press ESC For Menu          ENTER For Another Calculation           ║\n"
            "╚══════════════════════════════════════════════════════════════════════════════╝\n");
  EXPECT_FALSE(screen().CursorVisible());
}

TEST_F(BoxScreen, StraightPullEnterAsksForTheConduitAgainNotThePullType) {
  ToStraightPull().Down(8).Type("\rx\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(24, 2, 78), std::string(78, ' '));
  EXPECT_EQ(Text(19, 18, 45), "Select Largest Conduit in one end of the box.");
  EXPECT_EQ(AttrAt(7, 34), kHighlightAttr);
  EXPECT_EQ(Text(11, 25, 8), std::string(8, ' '));  // no pull type menu

  ToStraightPull().Down(8).Type("\r\r").Down(5).Type("\r");  // then 2
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(19, 2, 78), "                       Minimum Box Length = 16 inches.                        ");

  ToStraightPull().Type("\r\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

struct AngleCase {
  const char* name;
  std::array<const char*, 10> quantities;  // 1/2 first
  const char* result_row;                  // row 20 inside the side borders, trailing blanks removed
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class AnglePull : public BoxScreen, public ::testing::WithParamInterface<AngleCase> {
 protected:
  std::string Row20() {
    std::string text = Text(20, 2, 78);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
};

TEST_P(AnglePull, ShowsTheMinimumBoxSize) {
  ToAnglePull();
  for (const char* q : GetParam().quantities) Type(q).Type("\r");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Row20(), GetParam().result_row);
  EXPECT_EQ(Text(24, 12, 57), "Press ESC For Menu          ENTER For Another Calculation");
  const bool refused = std::string(GetParam().result_row).empty();
  EXPECT_EQ(tones(), refused ? std::vector<RecordedTone>{kRefusal} : std::vector<RecordedTone>{});
}

INSTANTIATE_TEST_SUITE_P(
    Worked, AnglePull,
    ::testing::Values(
        AngleCase{"OneTwoInchTwoOneInch", {"", "", "2", "", "", "1", "", "", "", ""},
                  "                    Minimum Box Size in inches = 14 x 14"},
        AngleCase{"OneAndAHalfInchAlone", {"", "", "", "", "1", "", "", "", "", ""},
                  "                    Minimum Box Size in inches = 9 x 9"},
        AngleCase{"SeveralOfEverySize", {"2", "1", "3", "1", "1", "2", "1", "1", "2", "1"},
                  "                    Minimum Box Size in inches = 48 x 48"},
        AngleCase{"ThreeQuarterInchAlone", {"", "1", "", "", "", "", "", "", "", ""},
                  "                    Minimum Box Size in inches = 4.5 x 4.5"},
        AngleCase{"NoConduitIsRefused", {"", "", "", "", "", "", "", "", "", ""}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

constexpr const char* kAngleEntry =
    "║                       JUNCTION, PULL BOX CALCULATIONS                        ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                          ╔══════════════════════╗                            ║\n"
    "║                          ║ Conduit Size:   Qty: ║                            ║\n"
    "║                          ║ -------------------- ║                            ║\n"
    "║                          ║ 1/2 ----------- [  ] ║                            ║\n"
    "║                          ║ 3/4 -----------      ║                            ║\n"
    "║                          ║ 1 -------------      ║                            ║\n"
    "║                          ║ 1 1/4 ---------      ║                            ║\n"
    "║                          ║ 1 1/2 ---------      ║                            ║\n"
    "║                          ║ 2 -------------      ║                            ║\n"
    "║                          ║ 2 1/2 ---------      ║                            ║\n"
    "║                          ║ 3 -------------      ║                            ║\n"
    "║                          ║ 3 1/2 ---------      ║                            ║\n"
    "║                          ║ 4 -------------      ║                            ║\n"
    "║                          ╚══════════════════════╝                            ║\n"
    "║                                                                              ║\n"
    "║       Enter the Quantity of Each Size Conduit on one side of the box.        ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n";

TEST_F(BoxScreen, AnglePullAsksEverySizeOnAFreshScreen) {
  ToAnglePull();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(2, 24), kAngleEntry);
}

TEST_F(BoxScreen, AnglePullEnterStartsAgainFromZero) {
  ToAnglePull().Type("\r\r\r\r\r\r\r\r\r4\r");  // four 4 inch conduits
  Type("x\r").Type("\r\r\r\r1\r\r\r\r\r\r");      // then one 1 1/2 inch alone
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(20, 22, 35), "Minimum Box Size in inches = 9 x 9 ");
  EXPECT_EQ(Text(17, 46, 4), "    ");  // the four of the first calculation are gone

  ToAnglePull().Type(std::string(10, '\r')).Type("\x1b");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

}  // namespace
}  // namespace tv

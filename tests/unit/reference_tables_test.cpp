// The reference tables: their texts stay inside the frame without covering
// each other, each screen as it is painted, and the keys that leave it.
#include "calc/reference/reference_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "support/app_fixture.h"

namespace tv::reference {
namespace {

struct NamedPieces {
  const char* name;
  std::span<const Piece> pieces;
};

void PrintTo(const NamedPieces& c, std::ostream* os) { *os << c.name; }

class ReferenceLayout : public ::testing::TestWithParam<NamedPieces> {};

int LastCol(const Piece& p) { return p.col + int(p.text.size()) * p.times - 1; }

TEST_P(ReferenceLayout, EveryTextStaysInsideTheFrameOffTheDividers) {
  for (const Piece& p : GetParam().pieces) {
    EXPECT_TRUE(p.row == 2 || (p.row >= 4 && p.row <= 22)) << p.row << "," << p.col;
    EXPECT_GE(p.col, 2) << p.row << "," << p.col;
    EXPECT_LE(LastCol(p), 79) << p.row << "," << p.col;
  }
}

// Texts of one row are written left to right; only a row of blanks is
// written under the headings it clears.
TEST_P(ReferenceLayout, TextsOfARowDoNotOverlap) {
  const std::span<const Piece> pieces = GetParam().pieces;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const Piece& before = pieces[i - 1];
    const Piece& p = pieces[i];
    EXPECT_GE(p.row, before.row);
    if (p.row != before.row || before.text == " ") continue;
    EXPECT_GT(p.col, LastCol(before)) << p.row << "," << p.col;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ReferenceLayout,
                         ::testing::Values(NamedPieces{"Cover", kCoverPieces},
                                           NamedPieces{"EquipmentGrounding", kEquipmentGroundingPieces},
                                           NamedPieces{"Electrode", kElectrodePieces},
                                           NamedPieces{"KilowattPage1", kKilowattPage1Pieces},
                                           NamedPieces{"KilowattPage2", kKilowattPage2Pieces}),
                         [](const auto& p) { return std::string(p.param.name); });


// ---- the screens ------------------------------------------------------------

constexpr const char* kMenuScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                           QUICK REFERENCE TABLES                             ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                 ╔════════════════════════════════════════╗                   ║\n"
    "║                 ║          TABLE SELECTION MENU          ║                   ║\n"
    "║                 ╠════════════════════════════════════════╣                   ║\n"
    "║                 ║  Underground Cover Requirement Table   ║                   ║\n"
    "║                 ║  Equipment Grounding Conductor Table   ║                   ║\n"
    "║                 ║  Grounding Electrode Conductor Table   ║                   ║\n"
    "║                 ║  Killowatt - Amperes Conversion Table  ║                   ║\n"
    "║                 ║  Return To Main Menu                   ║                   ║\n"
    "║                 ╚════════════════════════════════════════╝                   ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr const char* kCoverScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                         MINIMUM COVER REQUIREMENTS                           ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                                                        Minimum               ║\n"
    "║                                                      Burial Depth            ║\n"
    "║               Wiring Method                            (inches)              ║\n"
    "║ ---------------------------------------------------------------------------- ║\n"
    "║                                                                              ║\n"
    "║               Direct Buried Cable ...................... 24                  ║\n"
    "║                                                                              ║\n"
    "║               Rigid Metal Conduit ...................... 6                   ║\n"
    "║                                                                              ║\n"
    "║               Intermediate Metal Conduit                 6                   ║\n"
    "║                                                                              ║\n"
    "║               Rigid Nonmetallic Conduit                                      ║\n"
    "║                 approved for direct burial                                   ║\n"
    "║                 without concrete encasement ............ 18                  ║\n"
    "║                                                                              ║\n"
    "║               Other Approved Raceways .................. 18                  ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                           Press any key for menu                             ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr const char* kEquipmentGroundingScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                 MINIMUM SIZE EQUIPMENT GROUNDING CONDUCTOR                   ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║  Rating of circuit                             Size                          ║\n"
    "║  overcurrent device.            -----------------------------------          ║\n"
    "║  Not exceeding (amps).          Copper Wire #          Alum. Wire #          ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║                                                                              ║\n"
    "║           15                         14                      12              ║\n"
    "║           20                         12                      10              ║\n"
    "║           30                         10                       8              ║\n"
    "║           40                         10                       8              ║\n"
    "║           60                         10                       8              ║\n"
    "║          100                          8                       6              ║\n"
    "║          200                          6                       4              ║\n"
    "║          300                          4                       2              ║\n"
    "║          400                          3                       1              ║\n"
    "║          500                          2                      1/0             ║\n"
    "║          600                          1                      2/0             ║\n"
    "║          800                         1/0                     3/0             ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                           Press any key for menu                             ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr const char* kElectrodeScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                GROUNDING ELECTRODE CONDUCTOR FOR AC SYSTEMS                  ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║  Size of Largest Service-Entrance                 Size of Grounding          ║\n"
    "║  Conductor or Equivalent Area For                     Electrode              ║\n"
    "║        Parallel Conductors                            Conductor              ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║                       Aluminum or                                Aluminum or ║\n"
    "║                       Copper Clad                                Copper Clad ║\n"
    "║   Copper               Aluminum                Copper             Aluminum   ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║ 2 or Smaller          0 or Smaller                8                  6       ║\n"
    "║ 1 or 1/0              2/0 or 3/0                  6                  4       ║\n"
    "║ 2/0 or 3/0            4/0 or 250 mcm              4                  2       ║\n"
    "║ Over 3/0 thru         Over 250 mcm                2                  0       ║\n"
    "║  350 mcm               thru 500 mcm                                          ║\n"
    "║ Over 350 mcm          Over 500 mcm                0                  3/0     ║\n"
    "║  thru 600 mcm          thru 900 mcm                                          ║\n"
    "║ Over 600 mcm          Over 900 mcm                2/0                4/0     ║\n"
    "║  thru 1100 mcm         thru 1750 mcm                                         ║\n"
    "║ Over 1100 mcm         Over 1750 mcm               3/0                250 mcm ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                           Press any key for menu                             ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr const char* kKilowattPage1 =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                             KW TO AMPERE TABLE               Page 1 of 2     ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                       Ampere Ratings, Resistive Loads                        ║\n"
    "║                                Single Phase                                  ║\n"
    "║______________________________________________________________________________║\n"
    "║    KW            120v             208v             240v             277v     ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║                                                                              ║\n"
    "║     .5            4.2              2.5              2.1              1.9     ║\n"
    "║     .75           6.3              3.7              3.2              2.8     ║\n"
    "║    1              8.4              4.9              4.2              3.7     ║\n"
    "║    2             16.7              9.7              8.4              7.3     ║\n"
    "║    3             25.0             14.5             12.5             10.9     ║\n"
    "║    5             41.7             24.1             21.0             18.1     ║\n"
    "║    7.5           62.5             36.1             31.3             27.1     ║\n"
    "║   10             83.4             48.1             41.7             36.2     ║\n"
    "║   25            208.4            120.2            104.2             90.3     ║\n"
    "║   50            416.7            240.4            208.4            180.6     ║\n"
    "║  100            833.4            480.8            416.7            361.1     ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║               Press ESC For Menu         Space Bar To Scroll                 ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr const char* kKilowattPage2 =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                             KW TO AMPERE TABLE               Page 2 of 2     ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║                       Ampere Ratings, Resistive Loads                        ║\n"
    "║                                 Three Phase                                  ║\n"
    "║______________________________________________________________________________║\n"
    "║        KW               208v                240v                480v         ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║                                                                              ║\n"
    "║        1                2.8                 2.5                 1.3          ║\n"
    "║        2                5.6                 4.9                 2.5          ║\n"
    "║        3                8.4                 7.3                 3.7          ║\n"
    "║        4               11.2                 9.7                 4.9          ║\n"
    "║        5               13.9                12.1                 6.1          ║\n"
    "║        7               19.6                17.0                 8.5          ║\n"
    "║        10              27.8                24.1                12.1          ║\n"
    "║        25              69.5                60.3                30.2          ║\n"
    "║        50             139.0               120.5                60.3          ║\n"
    "║        100            278.0               240.9               120.5          ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║               Press ESC For Menu         Space Bar To Scroll                 ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

constexpr int kKilowattItem = 4;
constexpr int kLeaveItem = 5;

class ReferenceScreen : public testing::AppTest {
 protected:
  void Choose(int item) {
    for (int i = 1; i < item; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }
  bool Run() { return testing::RunsToReturn([&] { ReferenceTables(app); }); }
};

TEST_F(ReferenceScreen, MenuScreen) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
  EXPECT_EQ(AttrAt(12, 20), kHighlightAttr);  // the bar on item 1
  EXPECT_TRUE(tones().empty());
}

struct SinglePageCase {
  const char* name;
  int item;
  const char* screen;
};

void PrintTo(const SinglePageCase& c, std::ostream* os) { *os << c.name; }

const SinglePageCase kSinglePages[] = {
    {"Cover", 1, kCoverScreen},
    {"EquipmentGrounding", 2, kEquipmentGroundingScreen},
    {"Electrode", 3, kElectrodeScreen},
};

class ReferenceSinglePage : public ReferenceScreen, public ::testing::WithParamInterface<SinglePageCase> {};

TEST_P(ReferenceSinglePage, IsPaintedInThePairWithAWhiteTitle) {
  const SinglePageCase& c = GetParam();
  app.pair = {14, 1};
  Choose(c.item);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), c.screen);
  EXPECT_EQ(Attrs(1, 25).substr(0, 1), "\n");
  EXPECT_EQ(Attrs(3, 25), std::string(23, '\n'));
  EXPECT_FALSE(screen().CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(Tables, ReferenceSinglePage, ::testing::ValuesIn(kSinglePages),
                         [](const auto& p) { return std::string(p.param.name); });

// Any key at all leaves a single-page table for the menu, painted afresh.
struct AnyKeyCase {
  const char* name;
  int item;
  KeyPress key;
};

void PrintTo(const AnyKeyCase& c, std::ostream* os) { *os << c.name; }

const AnyKeyCase kAnyKeys[] = {
    {"CoverEsc", 1, KeyPress::Char(key::kEsc)},
    {"CoverUpArrow", 1, KeyPress::Extended(key::kUp)},
    {"EquipmentGroundingFunctionKey", 2, KeyPress::Extended(59)},
    {"EquipmentGroundingSpace", 2, KeyPress::Char(key::kSpace)},
    {"ElectrodeLetter", 3, KeyPress::Char('q')},
    {"ElectrodeEnter", 3, KeyPress::Char(key::kEnter)},
};

class ReferenceAnyKey : public ReferenceScreen, public ::testing::WithParamInterface<AnyKeyCase> {};

TEST_P(ReferenceAnyKey, LeadsBackToTheMenu) {
  const AnyKeyCase& c = GetParam();
  Choose(c.item);
  head.keyboard().Push(c.key);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ReferenceAnyKey, ::testing::ValuesIn(kAnyKeys),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReferenceScreen, KilowattTableOpensOnPageOne) {
  Choose(kKilowattItem);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage1);
}

TEST_F(ReferenceScreen, SpaceTurnsToPageTwoOverPageOne) {
  Choose(kKilowattItem);
  keys().Press(' ');
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage2);
}

TEST_F(ReferenceScreen, SpaceOnPageTwoBringsPageOneBack) {
  Choose(kKilowattItem);
  keys().Press(' ').Press(' ');
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage1);
  EXPECT_EQ(Text(6, 34, 12), "Single Phase");
  EXPECT_EQ(Text(2, 64, 11), "Page 1 of 2");
}

TEST_F(ReferenceScreen, SpaceKeepsAlternatingThePages) {
  Choose(kKilowattItem);
  keys().Type("     ");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage2);
}

TEST_F(ReferenceScreen, OtherKeysLeaveAKilowattPageAsItIs) {
  Choose(kKilowattItem);
  keys().Press(' ').Type("x\rH").Extended(key::kDown).Extended(key::kPgDn).Extended(59);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage2);
  EXPECT_TRUE(tones().empty());
}

struct KilowattEscCase {
  const char* name;
  int spaces;  // SPACE presses before ESC
};

void PrintTo(const KilowattEscCase& c, std::ostream* os) { *os << c.name; }

class ReferenceKilowattEsc : public ReferenceScreen, public ::testing::WithParamInterface<KilowattEscCase> {};

TEST_P(ReferenceKilowattEsc, LeadsBackToTheMenu) {
  Choose(kKilowattItem);
  for (int i = 0; i < GetParam().spaces; ++i) keys().Press(' ');
  keys().Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReferenceKilowattEsc,
                         ::testing::Values(KilowattEscCase{"FromPageOne", 0}, KilowattEscCase{"FromPageTwo", 1},
                                           KilowattEscCase{"FromPageOneAgain", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReferenceScreen, KilowattTableReopensOnPageOne) {
  Choose(kKilowattItem);
  keys().Press(' ').Esc();
  Choose(kKilowattItem);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kKilowattPage1);
}

// Under the 2023 tables their name stands at row 2, columns 71 to 78, so
// the page label moves left to end at column 69; the rest of each page is
// as with the built-in tables, the 2023 edition changing none of them.
struct PageLabelCase {
  const char* name;
  int spaces;  // SPACE presses after the table opens
  const char* built_in_page;
  const char* title_row;
};

void PrintTo(const PageLabelCase& c, std::ostream* os) { *os << c.name; }

// A screen's rows from row 3 on.
std::string BelowTheTitle(const char* screen) {
  const std::string rows = screen;
  return rows.substr(rows.find('\n', rows.find('\n') + 1) + 1);
}

const PageLabelCase kPageLabels2023[] = {
    {"PageOne", 0, kKilowattPage1,
     "║                             KW TO AMPERE TABLE          Page 1 of 2 NEC 2023 ║"},
    {"PageTwo", 1, kKilowattPage2,
     "║                             KW TO AMPERE TABLE          Page 2 of 2 NEC 2023 ║"},
    {"PageOneAgain", 2, kKilowattPage1,
     "║                             KW TO AMPERE TABLE          Page 1 of 2 NEC 2023 ║"},
};

class ReferenceKilowatt2023 : public ReferenceScreen, public ::testing::WithParamInterface<PageLabelCase> {};

TEST_P(ReferenceKilowatt2023, PageLabelEndsBeforeTheCodeTablesName) {
  const PageLabelCase& c = GetParam();
  app.code = CodeSet::k2023;
  Choose(kKilowattItem);
  for (int i = 0; i < c.spaces; ++i) keys().Press(' ');
  EXPECT_FALSE(Run());
  EXPECT_EQ(Line(2), c.title_row);
  EXPECT_EQ(Rows(3, 25), BelowTheTitle(c.built_in_page));
}

INSTANTIATE_TEST_SUITE_P(Pages, ReferenceKilowatt2023, ::testing::ValuesIn(kPageLabels2023),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReferenceScreen, ReturnItemLeavesWithoutShowingATable) {
  Choose(kLeaveItem);
  EXPECT_TRUE(Run());
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
  EXPECT_EQ(head.keyboard().Remaining(), 0u);
  EXPECT_TRUE(tones().empty());
}

TEST_F(ReferenceScreen, UpFromTheFirstItemReachesReturn) {
  keys().Extended(key::kUp).Enter();
  EXPECT_TRUE(Run());
}

TEST_F(ReferenceScreen, EscOnTheMenuOnlySoundsTheRefusal) {
  keys().Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{1000, 1}, {1500, 1}, {600, 1}}));
  EXPECT_EQ(Rows(1, 25), kMenuScreen);
}

}  // namespace
}  // namespace tv::reference

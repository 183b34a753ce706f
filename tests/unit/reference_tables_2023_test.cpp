// The reference tables under the 2023 tables: the menu gains Table 310.16
// (copper and aluminum at 60, 75 and 90 C, in two pages turned with SPACE)
// and Table 310.15(C)(1), each painted as the screen shows it. The figures
// in the golden screens were typed from the AndrewTing89/CEC-Lang
// transcription of NFPA 70 (2023), data/NEC_2023/nec_tables_unified.json.
// The built-in tables' menu and screens are those of reference_tables_test.
#include "calc/reference/reference_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/calculators.h"
#include "support/app_fixture.h"

namespace tv::reference {
namespace {

// Plays keys into ReferenceTables with the 2023 code set chosen and compares all 25 rows of the
// screen with the golden texts below. A test first queues its keys through Choose and the key
// helpers, then calls Run, and reads the screen last. Run tells whether ReferenceTables returned,
// so false is the expected answer wherever a table or the menu should still be waiting for a key.
// The golden texts hold characters only, with a line end after each row, so they say nothing about
// colours or the place of the selection bar.
constexpr const char* k2023Menu =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                           QUICK REFERENCE TABLES                    NEC 2023 ║\n"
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
    "║                 ║  Conductor Ampacity Table              ║                   ║\n"
    "║                 ║  Ampacity Adjustment Table             ║                   ║\n"
    "║                 ║  Return To Main Menu                   ║                   ║\n"
    "║                 ╚════════════════════════════════════════╝                   ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Fifteen sizes, 14 to 300 mcm, fill rows 7 to 21, and the note on ambient temperature stands in
// row 22. Size 14 has dashes on the aluminum side because that side starts at 12. Each row must
// keep its 80 columns, or the comparison fails on the frame and not on the figures.
constexpr const char* kAmpacityPage1 =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                     ALLOWABLE AMPACITIES OF CONDUCTORS  Page 1 of 2 NEC 2023 ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║    Size                  Copper          Aluminum or Copper-Clad Aluminum    ║\n"
    "║  AWG or mcm       60°C    75°C    90°C         60°C    75°C    90°C          ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║          14         15      20      25            -       -       -          ║\n"
    "║          12         20      25      30           15      20      25          ║\n"
    "║          10         30      35      40           25      30      35          ║\n"
    "║           8         40      50      55           35      40      45          ║\n"
    "║           6         55      65      75           40      50      55          ║\n"
    "║           4         70      85      95           55      65      75          ║\n"
    "║           3         85     100     115           65      75      85          ║\n"
    "║           2         95     115     130           75      90     100          ║\n"
    "║           1        110     130     145           85     100     115          ║\n"
    "║         1/0        125     150     170          100     120     135          ║\n"
    "║         2/0        145     175     195          115     135     150          ║\n"
    "║         3/0        165     200     225          130     155     175          ║\n"
    "║         4/0        195     230     260          150     180     205          ║\n"
    "║     250 mcm        215     255     290          170     205     230          ║\n"
    "║     300 mcm        240     285     320          195     230     260          ║\n"
    "║       Three or fewer current-carrying conductors, ambient 30°C (86°F)        ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║               Press ESC For Menu         Space Bar To Scroll                 ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// The remaining thirteen sizes take rows 7 to 19. Rows 20 and 21 are blank here but hold 250 and
// 300 mcm on page one, so turning the page has to clear them; the note stays in row 22 on both
// pages.
constexpr const char* kAmpacityPage2 =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║                     ALLOWABLE AMPACITIES OF CONDUCTORS  Page 2 of 2 NEC 2023 ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║    Size                  Copper          Aluminum or Copper-Clad Aluminum    ║\n"
    "║  AWG or mcm       60°C    75°C    90°C         60°C    75°C    90°C          ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║     350 mcm        260     310     350          210     250     280          ║\n"
    "║     400 mcm        280     335     380          225     270     305          ║\n"
    "║     500 mcm        320     380     430          260     310     350          ║\n"
    "║     600 mcm        350     420     475          285     340     385          ║\n"
    "║     700 mcm        385     460     520          315     375     425          ║\n"
    "║     750 mcm        400     475     535          320     385     435          ║\n"
    "║     800 mcm        410     490     555          330     395     445          ║\n"
    "║     900 mcm        435     520     585          355     425     480          ║\n"
    "║    1000 mcm        455     545     615          375     445     500          ║\n"
    "║    1250 mcm        495     590     665          405     485     545          ║\n"
    "║    1500 mcm        525     625     705          435     520     585          ║\n"
    "║    1750 mcm        545     650     735          455     545     615          ║\n"
    "║    2000 mcm        555     665     750          470     560     630          ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║       Three or fewer current-carrying conductors, ambient 30°C (86°F)        ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║               Press ESC For Menu         Space Bar To Scroll                 ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// The bands start at 4 because the ampacity table already covers three or fewer conductors, and
// they meet without a gap or an overlap: 20 conductors give 50 percent, 21 give 45. For example,
// size 12 copper at 90°C carries 30 A, and with eight conductors 30 x 0.70 = 21 A.
constexpr const char* kAdjustmentScreen =
    "╔══════════════════════════════════════════════════════════════════════════════╗\n"
    "║              ADJUSTMENT FACTORS FOR MORE THAN THREE CONDUCTORS      NEC 2023 ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                                                                              ║\n"
    "║       Number of Current-Carrying         Percent of Values in Table          ║\n"
    "║               Conductors               310.16 as Adjusted for Ambient        ║\n"
    "║------------------------------------------------------------------------------║\n"
    "║                                                                              ║\n"
    "║                  4 - 6                                80                     ║\n"
    "║                                                                              ║\n"
    "║                  7 - 9                                70                     ║\n"
    "║                                                                              ║\n"
    "║                 10 - 20                               50                     ║\n"
    "║                                                                              ║\n"
    "║                 21 - 30                               45                     ║\n"
    "║                                                                              ║\n"
    "║                 31 - 40                               40                     ║\n"
    "║                                                                              ║\n"
    "║              41 and above                             35                     ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "║                                                                              ║\n"
    "╠══════════════════════════════════════════════════════════════════════════════╣\n"
    "║                           Press any key for menu                             ║\n"
    "╚══════════════════════════════════════════════════════════════════════════════╝\n";

// Menu places are counted from 1, as Choose expects. The two added tables follow the four older
// ones and push the way out to place 7, so a table added to the menu means changing these numbers
// and the golden menu together.
constexpr int kAmpacityItem = 5;
constexpr int kAdjustmentItem = 6;
constexpr int kLeaveItem = 7;

// Common ground for these tests: the code set is chosen before the test body, and the screen is
// drawn only when Run is called. Keys have to be queued before that, because Run plays them all in
// one go.
class Reference2023 : public testing::AppTest {
 protected:
  void SetUp() override { app.code = CodeSet::k2023; }
  // Queues keys and draws nothing. The bar starts on the first item, so item 5 takes four presses
  // of Down and then Enter, and item 1 takes Enter alone. Keys queued afterwards go to the screen
  // that the item opens.
  void Choose(int item) {
    for (int i = 1; i < item; ++i) keys().Extended(key::kDown);
    keys().Enter();
  }
  // True means that ReferenceTables came back to its caller; false means that the keys ran out
  // while it was still waiting for one. The screen then shows the state after the last key.
  bool Run() { return testing::RunsToReturn([&] { ReferenceTables(app); }); }
};

TEST_F(Reference2023, MenuOffersBothTablesBeforeTheWayOut) {
  // No key is queued, so this is the menu as first painted.
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), k2023Menu);
}

TEST_F(Reference2023, TheLastItemLeaves) {
  Choose(kLeaveItem);
  // The one test here where the run must end by itself: Enter on the last item returns from
  // ReferenceTables, and no further key is needed.
  EXPECT_TRUE(Run());
}

TEST_F(Reference2023, AmpacityTableOpensOnPageOne) {
  Choose(kAmpacityItem);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kAmpacityPage1);
  // Moving the bar and opening a table must make no sound.
  EXPECT_TRUE(tones().empty());
}

// SPACE turns the page, from the last back to the first; other keys leave
// the page as it is.
struct PageTurnCase {
  // The name is used in the test's name, so it must be unique and without blanks or signs; keys
  // are typed once the table is open; screen is the full text expected after the last of them.
  const char* name;
  const char* keys;
  const char* screen;
};

// Gives failure messages the case name in place of the raw bytes of the struct. GoogleTest finds
// it only in the namespace of PageTurnCase.
void PrintTo(const PageTurnCase& c, std::ostream* os) { *os << c.name; }

// Two spaces go from page one to two and back, which shows the wrap. In the last case x and Enter
// come before the space: if just one of them turned the page, the space would bring back page one
// and the comparison with page two would fail.
const PageTurnCase kPageTurns[] = {
    {"SpaceShowsPageTwo", " ", kAmpacityPage2},
    {"SpaceAgainShowsPageOne", "  ", kAmpacityPage1},
    {"OtherKeysDoNotTurn", "x\r ", kAmpacityPage2},
};

// Adds only the parameter to the fixture, so Choose, Run and the chosen code set are the same as
// in the plain tests.
class Reference2023PageTurn : public Reference2023, public ::testing::WithParamInterface<PageTurnCase> {};

TEST_P(Reference2023PageTurn, ShowsThePage) {
  Choose(kAmpacityItem);
  // These keys follow the Enter of Choose in the same queue, so the table receives them and not
  // the menu.
  keys().Type(GetParam().keys);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), GetParam().screen);
}

// The last argument names each case after its name field instead of its number, so a failure can
// be told apart and run alone by name.
INSTANTIATE_TEST_SUITE_P(Keys, Reference2023PageTurn, ::testing::ValuesIn(kPageTurns),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Reference2023, EscLeavesTheAmpacityTableForTheMenu) {
  Choose(kAmpacityItem);
  // Esc is pressed on page two, so leaving must work from a turned page as well. It goes back one
  // level only: Run is still false, with the menu painted again over the whole screen.
  keys().Press(' ').Esc();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), k2023Menu);
}

TEST_F(Reference2023, AdjustmentTable) {
  Choose(kAdjustmentItem);
  // The table stays on the screen until a key comes, so the run has not ended when the queue is
  // empty.
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), kAdjustmentScreen);
}

TEST_F(Reference2023, AnyKeyLeavesTheAdjustmentTableForTheMenu) {
  Choose(kAdjustmentItem);
  // One ordinary letter stands for any key here. It is used up by leaving the table and must not
  // act on the menu that comes next.
  keys().Press('q');
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), k2023Menu);
}

// The tables the built-in menu has always had stay at their items.
TEST_F(Reference2023, TheFourTablesKeepTheirItems) {
  // Item 4 is the last of the older tables and sits directly before the added ones, so a new entry
  // placed too early would move it.
  Choose(4);
  EXPECT_FALSE(Run());
  // Only the title is compared: 18 characters of row 2 from column 31, the length of the expected
  // text.
  EXPECT_EQ(Text(2, 31, 18), "KW TO AMPERE TABLE");
}

}  // namespace
}  // namespace tv::reference

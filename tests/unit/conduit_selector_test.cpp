// The conduit selector driven through its screens with scripted keys, plus
// the fill arithmetic on its own.
#include "calc/conduit/conduit_selector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "support/app_fixture.h"
#include "support/edition_columns.h"

namespace tv {
namespace {

using conduit::CellQuantity;
using conduit::SmallestConduit;
using testing::ByEdition;
using testing::ForEachEdition;
using testing::kNoSuchCase;

// ---- arithmetic -----------------------------------------------------------

TEST(ConduitCellQuantity, TakesTheDigitsAndSkipsBlanks) {
  struct Case {
    const char* text;
    int quantity;
  };
  const std::vector<Case> cases = {
      {"", 0}, {"    ", 0}, {"0000", 0}, {"12  ", 12}, {" 1 2", 12}, {"45 6", 456}, {"9999", 9999},
  };
  for (const Case& c : cases) EXPECT_EQ(CellQuantity(c.text), c.quantity) << '"' << c.text << '"';
}

TEST(ConduitFill, AnAreaEqualToTheAllowableAreaFitsAndTheNextRealDoesNot) {
  struct Column {
    long count;
    int column;
  };
  for (const codes::Edition* edition : codes::Editions()) {
    const auto& conduits = edition->conduit_selector.conduits;
    const int sizes = static_cast<int>(conduits.size());
    for (const Column col : {Column{1, codes::kFillOne}, Column{2, codes::kFillTwo},
                             Column{3, codes::kFillOverTwo}, Column{120 * 9999L, codes::kFillOverTwo}}) {
      for (int i = 0; i < sizes; ++i) {
        const float limit = conduits[static_cast<std::size_t>(i)].allowed[static_cast<std::size_t>(col.column)];
        EXPECT_EQ(SmallestConduit(limit, col.count, *edition), i)
            << edition->name << " N " << col.count << ", size " << i;
        const int next = i + 1 < sizes ? i + 1 : -1;
        EXPECT_EQ(SmallestConduit(std::nextafter(limit, 100.0f), col.count, *edition), next)
            << edition->name << " N " << col.count << ", size " << i;
      }
    }
  }
}

// ---- the screen -----------------------------------------------------------

// The result's status band ends in a blank of its own.
constexpr const char* kResultStatus = "Press ESC For Main Menu           ENTER For Another Calculation ";

class ConduitSelectorTest : public testing::AppTest {
 protected:
  ConduitSelectorTest() { app.pair = {14, 1}; }

  // Runs the selector from the start with every key scripted so far, so a
  // test can look at the screen, add keys and look again.
  bool Run() {
    head.speaker().tones.clear();
    for (const KeyPress& k : script_) head.keyboard().Push(k);
    return testing::RunsToReturn([&] { ConduitSelector(app); });
  }

  void Type(std::string_view text) {
    for (char c : text) script_.push_back(KeyPress::Char(static_cast<std::uint8_t>(c)));
  }
  void Enter() { Type("\r"); }
  void Key(std::uint8_t scan, int times = 1) {
    for (int i = 0; i < times; ++i) script_.push_back(KeyPress::Extended(scan));
  }
  // Moves to grid row `row`, column `col` from wherever the cursor is: the
  // arrows stop at the edges, so the top-left corner is a sure start.
  void GoTo(int row, int col) {
    Key(key::kUp, 14);
    Key(key::kLeft, 7);
    Key(key::kDown, row - 1);
    Key(key::kRight, col - 1);
  }
  void RecordAt(int row, int col, const std::string& typed) {
    GoTo(row, col);
    Type(typed);
    Enter();
  }
  void Calculate() { Key(key::kCtrlEnd); }

  std::uint8_t Normal() const { return MakeAttr(14, 1); }
  std::uint8_t Swapped() const { return MakeAttr(1, 14); }
  std::uint8_t Bright() const { return MakeAttr(15, 1); }

  // Screen row and first screen column of grid cell (row, col).
  static int CellRow(int row) { return row + 5; }
  static int CellCol(int col) { return 2 + 8 * col; }
  std::string Cell(int row, int col) { return Text(CellRow(row), CellCol(col), 4); }
  bool CellIs(int row, int col, std::uint8_t attr) {
    for (int c = CellCol(col); c < CellCol(col) + 4; ++c) {
      if (AttrAt(CellRow(row), c) != attr) return false;
    }
    return true;
  }
  bool LabelIs(int row, int first_col, std::uint8_t attr) {
    for (int c = first_col; c < first_col + 6; ++c) {
      if (AttrAt(CellRow(row), c) != attr) return false;
    }
    return true;
  }
  void ExpectCursorAt(int row, int col) {
    EXPECT_EQ(screen().Row(), row);
    EXPECT_EQ(screen().Col(), col);
    EXPECT_TRUE(screen().CursorVisible());
  }

  // The fields of list line `row`, as the line mask places them.
  std::string ListQuantity(int row) { return Text(row, 6, 4); }
  std::string ListSize(int row) { return Text(row, 20, 4); }
  std::string ListType(int row) { return Text(row, 29, 15); }
  bool Blank(int row) { return Text(row, 2, 78) == std::string(78, ' '); }
  // The text from `col` to the right border, trailing blanks removed.
  std::string From(int row, int col) {
    std::string s = Text(row, col, 80 - col);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

 private:
  std::vector<KeyPress> script_;
};

TEST_F(ConduitSelectorTest, EntryScreenShowsTheHeadingsLabelsAndKeys) {
  EXPECT_FALSE(Run());
  EXPECT_EQ(Rows(1, 25), R"(╔═════════════════════════════ CONDUIT SELECTOR ═══════════════════════════════╗
║      | TFN, |   T,  |  THW, |  RHH, │  TFN, |    T, |  THW, |  RHH, |  WIRE  ║
║ WIRE | THHN |  TF,  |  RHH, |  RHW  │  THHN |   TF  |  RHH, |  RHW  |  SIZE  ║
║ SIZE | THWN |  TW,  |  RHW  |w/cover│  THWN |   TW  |  RHW  |w/cover|  MCM   ║
║------------------------------------------------------------------------------║
║  18                                 │                                   250  ║
║  16                                 │                                   300  ║
║  14                                 │                                   350  ║
║  12                                 │                                   400  ║
║  10                                 │                                   500  ║
║   8                                 │                                   600  ║
║   6                                 │                                   700  ║
║   4                                 │                                   750  ║
║   3                                 │                                   800  ║
║   2                                 │                                   900  ║
║   1                                 │                                  1000  ║
║ 1/0                                 │                                  1250  ║
║ 2/0                                 │                                  1500  ║
║ 3/0                                 │                                  1750  ║
║ 4/0                                 │                                  2000  ║
╠══════════════════════════════════════════════════════════════════════════════╣
║  ↑ ↓ → ←  To Move            ESC To Abort            ENTER To Record Entry   ║
║                                                                              ║
║                           CTRL-END To Calculate                              ║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
  EXPECT_EQ(AttrAt(1, 31), Bright());
  EXPECT_EQ(AttrAt(1, 48), Bright());
  EXPECT_EQ(AttrAt(1, 30), Normal());
  EXPECT_EQ(AttrAt(2, 2), Normal());
  EXPECT_EQ(AttrAt(24, 29), Normal());
  EXPECT_TRUE(tones().empty());
}

TEST_F(ConduitSelectorTest, HighlightsFollowTheCursorToTheRightHalf) {
  EXPECT_FALSE(Run());
  EXPECT_TRUE(LabelIs(1, 2, Bright()));
  EXPECT_EQ(AttrAt(CellRow(1), 8), Normal());
  EXPECT_TRUE(CellIs(1, 1, Swapped()));
  EXPECT_TRUE(CellIs(1, 2, Normal()));
  ExpectCursorAt(6, 10);

  Key(key::kRight, 4);
  Key(key::kDown);
  EXPECT_FALSE(Run());
  EXPECT_TRUE(LabelIs(1, 2, Normal()));
  EXPECT_TRUE(LabelIs(1, 73, Normal()));
  EXPECT_TRUE(LabelIs(2, 73, Bright()));
  EXPECT_TRUE(LabelIs(2, 2, Normal()));
  EXPECT_EQ(Text(CellRow(2), 73, 6), "  300 ");
  EXPECT_TRUE(CellIs(1, 1, Normal()));
  EXPECT_TRUE(CellIs(2, 5, Swapped()));
  ExpectCursorAt(7, 42);
}

TEST_F(ConduitSelectorTest, DigitsAndBackspaceEditTheCellInTheSwappedPair) {
  Type("12");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "12  ");
  EXPECT_TRUE(CellIs(1, 1, Swapped()));
  ExpectCursorAt(6, 12);

  Type("\b\b\b");  // the third has nothing left to take back
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "    ");
  ExpectCursorAt(6, 10);
  EXPECT_TRUE(tones().empty());
}

TEST_F(ConduitSelectorTest, FifthDigitSoundsTheToneAndBlanksTheCell) {
  Type("12345");
  EXPECT_FALSE(Run());
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{900, 0.5}}));
  EXPECT_EQ(Cell(1, 1), "    ");
  EXPECT_TRUE(CellIs(1, 1, Swapped()));
  ExpectCursorAt(6, 10);

  Type("67");  // the count started over
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "67  ");
  EXPECT_EQ(tones().size(), 1u);
}

TEST_F(ConduitSelectorTest, FirstDigitOnARecordedCellIsRefusedAndKeepsTheRecording) {
  RecordAt(1, 1, "7");
  GoTo(1, 1);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "7   ");
  ExpectCursorAt(6, 14);  // after the fourth character

  Type("5");
  EXPECT_FALSE(Run());
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{900, 0.5}}));
  EXPECT_EQ(Cell(1, 1), "    ");

  Key(key::kDown);  // leaves without recording: the old quantity shows again
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "7   ");
  EXPECT_TRUE(CellIs(1, 1, Normal()));

  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ListQuantity(6), "   7");
}

TEST_F(ConduitSelectorTest, EnterOnTheRefusedCellRecordsItBlankAndClearsTheQuantity) {
  RecordAt(1, 1, "7");
  GoTo(1, 1);
  Type("5");
  Enter();
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 32, 17), "NO INPUT DETECTED");
}

TEST_F(ConduitSelectorTest, BackspaceOnARecordedCellTakesTheBlankBeforeTheCursor) {
  RecordAt(1, 1, "45");
  GoTo(1, 1);
  Type("\b6");
  Enter();
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ListQuantity(6), " 456");
}

TEST_F(ConduitSelectorTest, EnterRecordsTheCellAndMovesDownThenToTheNextColumn) {
  struct Case {
    int row, col;
    int next_row, next_col;
  };
  const std::vector<Case> cases = {{15, 8, 1, 1}, {1, 1, 2, 1}, {15, 1, 1, 2}, {7, 4, 8, 4}, {15, 4, 1, 5}};
  // One run: each recording stays while the next is made.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.row << ", column " << c.col);
    RecordAt(c.row, c.col, "3");
    EXPECT_FALSE(Run());
    EXPECT_EQ(Cell(c.row, c.col), "3   ");
    EXPECT_TRUE(CellIs(c.row, c.col, Normal()));
    EXPECT_TRUE(CellIs(c.next_row, c.next_col, Swapped()));
    ExpectCursorAt(CellRow(c.next_row), CellCol(c.next_col));
    EXPECT_TRUE(LabelIs(c.next_row, c.next_col <= 4 ? 2 : 73, Bright()));
    if (c.next_row != c.row || (c.col <= 4) != (c.next_col <= 4)) {
      EXPECT_TRUE(LabelIs(c.row, c.col <= 4 ? 2 : 73, Normal()));
    }
  }
}

TEST_F(ConduitSelectorTest, ArrowsStopAtTheEdgesAndRecordNothing) {
  struct Case {
    int row, col;
    std::uint8_t arrow;
    int next_row, next_col;
  };
  const std::vector<Case> cases = {
      {1, 1, key::kUp, 1, 1},      {1, 1, key::kLeft, 1, 1},     {15, 8, key::kDown, 15, 8},
      {15, 8, key::kRight, 15, 8}, {15, 4, key::kRight, 15, 5}, {8, 5, key::kLeft, 8, 4},
      {8, 5, key::kUp, 7, 5},      {8, 5, key::kDown, 9, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "from row " << c.row << ", column " << c.col << ", key " << int(c.arrow));
    GoTo(c.row, c.col);
    Type("9");
    Key(c.arrow);
    EXPECT_FALSE(Run());
    ExpectCursorAt(CellRow(c.next_row), CellCol(c.next_col));
    EXPECT_EQ(Cell(c.next_row, c.next_col), "    ");  // typing was dropped
    if (c.next_row != c.row || c.next_col != c.col) {
      EXPECT_EQ(Cell(c.row, c.col), "    ");
    }
  }
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 32, 17), "NO INPUT DETECTED");
}

TEST_F(ConduitSelectorTest, LettersAreIgnoredAndOtherExtendedKeysDropTheTyping) {
  Type("12uHP");  // not CTRL-END, not Up, not Down on the grid
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "12  ");
  ExpectCursorAt(6, 12);
  EXPECT_EQ(Text(1, 31, 18), " CONDUIT SELECTOR ");

  Key(59);  // F1
  EXPECT_FALSE(Run());
  EXPECT_EQ(Cell(1, 1), "    ");
  ExpectCursorAt(6, 10);
  Type("3");
  Enter();
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ListQuantity(6), "   3");
}

TEST_F(ConduitSelectorTest, TypingWithoutEnterIsNotCountedAtCtrlEnd) {
  RecordAt(4, 1, "3");
  Type("50");  // on row 5, never recorded
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(ListSize(6), "12  ");
  EXPECT_TRUE(Blank(7));
  EXPECT_EQ(Text(21, 22, 35), "REQUIRED TRADE SIZE CONDUIT = 1/2 \"");
}

struct Recording {
  int row, col;
  const char* typed;
};

struct ResultCase {
  const char* name;
  std::vector<Recording> recordings;
  const char* area_row;     // row 17 from column 10
  const char* conduit_row;  // row 18 from column 10
  const char* fill_row;     // row 19 from column 10
  const char* trade_size;   // row 21 after the "REQUIRED ..." text
};

// Test names carry the case's name; gtest need not dump the struct's bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ConduitResultTest : public ConduitSelectorTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ConduitResultTest, ListsTheConductorsAndNamesTheConduit) {
  const ResultCase& c = GetParam();
  for (const Recording& r : c.recordings) RecordAt(r.row, r.col, r.typed);
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(2, 32, 16), "CONDUIT SELECTOR");
  EXPECT_EQ(AttrAt(2, 32), Bright());
  EXPECT_EQ(Text(5, 8, 67), "QTY        SIZE           TYPE              AREA        TOTAL AREA ");
  EXPECT_EQ(Text(16, 2, 78), std::string(78, '-'));
  EXPECT_EQ(Text(17, 2, 8), std::string(8, ' '));
  EXPECT_EQ(From(17, 10), c.area_row);
  EXPECT_EQ(From(18, 10), c.conduit_row);
  EXPECT_EQ(From(19, 10), c.fill_row);
  EXPECT_EQ(Text(21, 2, 20), std::string(20, ' '));
  EXPECT_EQ(From(21, 22), std::string("REQUIRED TRADE SIZE CONDUIT = ") + c.trade_size);
  EXPECT_EQ(Text(24, 9, 64), kResultStatus);
  EXPECT_EQ(AttrAt(21, 22), Normal());
  EXPECT_FALSE(screen().CursorVisible());
  EXPECT_TRUE(tones().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ConduitResultTest,
    ::testing::Values(
        ResultCase{"OneConductorColumn",
                   {{15, 3, "1"}},
                   "Total Conductor Cross Sectional Area       =  .3904 (Sq.in)",
                   "Total 1 \" Conduit Cross Sectional Area   =  .86  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 45.40 %",
                   "1 \""},
        ResultCase{"OverTwoColumnThreeConductors",
                   {{4, 1, "3"}},
                   "Total Conductor Cross Sectional Area       =  .0351 (Sq.in)",
                   "Total 1/2 \" Conduit Cross Sectional Area   =  .3  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 11.70 %",
                   "1/2 \""},
        ResultCase{"OverTwoColumnFortyConductors",
                   {{4, 1, "40"}},
                   "Total Conductor Cross Sectional Area       =  .468 (Sq.in)",
                   "Total 1 1/4 \" Conduit Cross Sectional Area   =  1.5  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 31.20 %",
                   "1 1/4 \""},
        // .099 is too much for 1/2" with two conductors (.09) but not with
        // three (.12): two single cells use the two-conductor column.
        ResultCase{"TwoConductorColumnFromTwoCells",
                   {{7, 1, "1"}, {6, 2, "1"}},
                   "Total Conductor Cross Sectional Area       =  .099 (Sq.in)",
                   "Total 3/4 \" Conduit Cross Sectional Area   =  .53  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 18.68 %",
                   "3/4 \""},
        ResultCase{"TwoConductorColumnFromOneCell",
                   {{7, 1, "2"}},
                   "Total Conductor Cross Sectional Area       =  .1038 (Sq.in)",
                   "Total 3/4 \" Conduit Cross Sectional Area   =  .53  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 19.58 %",
                   "3/4 \""},
        // The blank typed before the digit is ignored on the grid.
        ResultCase{"LargestConduit",
                   {{15, 8, " 3"}},
                   "Total Conductor Cross Sectional Area       =  9.6237 (Sq.in)",
                   "Total 6 \" Conduit Cross Sectional Area   =  28.89  (Sq.in)",
                   "Percent Conduit Fill For This Calculation  = 33.31 %",
                   "6 \""}),
    [](const ::testing::TestParamInfo<ResultCase>& p) { return std::string(p.param.name); });

TEST_F(ConduitSelectorTest, ListLinesGoThroughTheMaskLeftHalfFirst) {
  RecordAt(1, 8, "1");    // 250 kcmil, cover type
  RecordAt(15, 1, "12");  // 4/0 TFN
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(6, 2, 70), "      12          4/0       TFN,THHN,THWN        0.3278         3.9336");
  EXPECT_EQ(Text(7, 2, 70), "       1          250      RHH,RHW W/COVER       0.5917         0.5917");
  EXPECT_TRUE(Blank(8));
}

TEST_F(ConduitSelectorTest, TooLargeAreaKeepsTheListAndShowsTheMessage) {
  RecordAt(15, 8, "4");  // 4 x 3.2079 is more than 11.56
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(6, 2, 70), "       4          2000     RHH,RHW W/COVER       3.2079        12.8316");
  EXPECT_EQ(Text(20, 14, 47), "Total Conductor Area Is Too Large For 1 Conduit");
  EXPECT_EQ(Text(24, 9, 63), "Press ESC For Main Menu           ENTER For Another Calculation");
  EXPECT_TRUE(Blank(16));
  EXPECT_TRUE(Blank(17));
  EXPECT_TRUE(Blank(21));
}

TEST_F(ConduitSelectorTest, NoInputSoundsTheToneAndStartsAnEmptyGridAfterAKey) {
  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{900, 1}}));
  EXPECT_EQ(Text(18, 32, 17), "NO INPUT DETECTED");
  EXPECT_EQ(Text(24, 28, 25), "Press Any Key To Continue");
  EXPECT_TRUE(Blank(5));
  EXPECT_TRUE(Blank(16));

  Type("x");
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(1, 31, 18), " CONDUIT SELECTOR ");
  ExpectCursorAt(6, 10);
}

TEST_F(ConduitSelectorTest, AnotherCalculationStartsFromAnEmptyGrid) {
  RecordAt(3, 2, "8");
  Calculate();
  Type("ux");  // ignored on the result
  Key(key::kCtrlEnd);
  Enter();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(1, 31, 18), " CONDUIT SELECTOR ");
  EXPECT_EQ(Cell(3, 2), "    ");
  ExpectCursorAt(6, 10);

  Calculate();
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(18, 32, 17), "NO INPUT DETECTED");
}

struct Page {
  int keys_after_calculate;
  int lines;
  const char* first_size;
  const char* first_type;
  const char* last_size;
  const char* last_type;
  std::size_t tones;
  bool last_page;
};

void PrintTo(const Page& p, std::ostream* os) { *os << "page after " << p.keys_after_calculate << " keys"; }

class ConduitPagerTest : public ConduitSelectorTest, public ::testing::WithParamInterface<Page> {};

// 25 recorded cells: column 1 rows 1-15 and column 2 rows 1-10, listed row by
// row, so the list runs 18 TFN, 18 T, 16 TFN, 16 T, ... and ends 1/0 to 4/0 TFN.
TEST_P(ConduitPagerTest, ShowsNineLinesThenTenThenTheRest) {
  const Page& p = GetParam();
  for (int i = 0; i < 25; ++i) Type("1\r");
  Calculate();
  for (int i = 0; i < p.keys_after_calculate; ++i) Type(" ");
  EXPECT_FALSE(Run());

  EXPECT_EQ(Text(5, 8, 3), "QTY");
  EXPECT_EQ(ListSize(6), p.first_size);
  EXPECT_EQ(ListType(6), p.first_type);
  const int last = 6 + p.lines - 1;
  EXPECT_EQ(ListSize(last), p.last_size);
  EXPECT_EQ(ListType(last), p.last_type);
  for (int row = last + 1; row <= 15; ++row) EXPECT_TRUE(Blank(row)) << "row " << row;
  EXPECT_EQ(tones(), std::vector<RecordedTone>(p.tones, RecordedTone{900, 1}));
  if (!p.last_page) {
    EXPECT_EQ(Text(24, 20, 39), "Press any key to view remaining lines. ");
    EXPECT_TRUE(Blank(16));
  } else {
    EXPECT_EQ(Text(24, 9, 64), kResultStatus);
    EXPECT_EQ(Text(21, 22, 30), "REQUIRED TRADE SIZE CONDUIT = ");
  }
}

INSTANTIATE_TEST_SUITE_P(ThreePages, ConduitPagerTest,
                         ::testing::Values(Page{0, 9, "18  ", " TFN,THHN,THWN ", "10  ", " TFN,THHN,THWN ", 1, false},
                                           Page{1, 10, "10  ", "    T,TF,TW    ", "2   ", " TFN,THHN,THWN ", 2, false},
                                           Page{2, 6, "2   ", "    T,TF,TW    ", "4/0 ", " TFN,THHN,THWN ", 2, true}));

struct Leaving {
  const char* name;
  std::vector<Recording> recordings;
  bool calculate;
  const char* keys;  // after CTRL-END, or on the grid without it
};

void PrintTo(const Leaving& c, std::ostream* os) { *os << c.name; }

class ConduitLeavingTest : public ConduitSelectorTest, public ::testing::WithParamInterface<Leaving> {};

TEST_P(ConduitLeavingTest, EscReturnsWithTheColourPairAndNoWindow) {
  const Leaving& l = GetParam();
  for (const Recording& r : l.recordings) RecordAt(r.row, r.col, r.typed);
  if (l.calculate) Calculate();
  Type(l.keys);
  EXPECT_TRUE(Run());
  EXPECT_TRUE(app.windows.empty());
  EXPECT_EQ(screen().Fg(), app.pair.fg);
  EXPECT_EQ(screen().Bg(), app.pair.bg);
  EXPECT_FALSE(screen().CursorVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Exits, ConduitLeavingTest,
    ::testing::Values(Leaving{"OnTheGrid", {}, false, "\x1b"},
                      Leaving{"OnTheGridWhileTyping", {{2, 6, "4"}}, false, "12\x1b"},
                      Leaving{"OnTheResult", {{2, 6, "4"}}, true, "\x1b"},
                      Leaving{"OnTheTooLargeScreen", {{15, 8, "9999"}}, true, "\x1b"},
                      Leaving{"AfterNoInput", {}, true, "x\x1b"},
                      Leaving{"AfterAnotherCalculation", {{1, 1, "1"}}, true, "\r\x1b"},
                      Leaving{"ThroughThePager", {{1, 1, "1"}, {1, 2, "1"}, {1, 3, "1"}, {1, 4, "1"}, {2, 1, "1"},
                                                  {2, 2, "1"}, {2, 3, "1"}, {2, 4, "1"}, {3, 1, "1"}, {3, 2, "1"}},
                              true, "\x1b\x1b"}),
    [](const ::testing::TestParamInfo<Leaving>& p) { return std::string(p.param.name); });

TEST_F(ConduitSelectorTest, EscOnTheResultClearsTheScreen) {
  RecordAt(1, 1, "1");
  Calculate();
  Type("\x1b");
  EXPECT_TRUE(Run());
  EXPECT_EQ(Rows(1, 25), std::string(25, '\n'));
}


// ---- each edition's areas and conduits -------------------------------------------

// Ten 12 AWG THHN: .0117 each fit 1/2" of the built-in table; the 2023 area
// is .0133 (Chapter 9 Table 5) and 1/2" EMT allows .304 x 40 % = .1216
// (Tables 4 and 1), so they need 3/4" EMT.
TEST_F(ConduitSelectorTest, TenTwelveThhnNeedThreeQuarterEmtUnderThe2023Tables) {
  struct Shown {
    const char* list_line;
    std::vector<std::string> result;  // rows 17 to 19 from column 10, then row 21 from column 22
  };
  const ByEdition<Shown> shown = {
      Shown{"      10          12        TFN,THHN,THWN        0.0117         0.1170",
            {"Total Conductor Cross Sectional Area       =  .117 (Sq.in)",
             "Total 1/2 \" Conduit Cross Sectional Area   =  .3  (Sq.in)",
             "Percent Conduit Fill For This Calculation  = 39.00 %", "REQUIRED TRADE SIZE CONDUIT = 1/2 \""}},
      Shown{"      10          12        TFN,THHN,THWN        0.0133         0.1330",
            {"Total Conductor Cross Sectional Area       =  .133 (Sq.in)",
             "Total 3/4 \" EMT Conduit Cross Sectional Area   =  .533  (Sq.in)",
             "Percent Conduit Fill For This Calculation  = 24.95 %", "REQUIRED TRADE SIZE CONDUIT = 3/4 \" EMT"}},
  };
  RecordAt(4, 1, "10");
  Calculate();
  ForEachEdition(shown, [&](const codes::Edition& edition, const Shown& c) {
    app.code = edition.set;
    EXPECT_FALSE(Run());  // the 2023 tables wait with the conductors before the raceways' page
    EXPECT_EQ(Text(6, 2, 70), c.list_line);
  });
  Type("x");  // the raceways' page; the built-in result takes it as a key it ignores
  ForEachEdition(shown, [&](const codes::Edition& edition, const Shown& c) {
    app.code = edition.set;
    EXPECT_FALSE(Run());
    EXPECT_EQ((std::vector<std::string>{From(17, 10), From(18, 10), From(19, 10), From(21, 22)}), c.result);
  });
}

TEST_F(ConduitSelectorTest, EmtPastFourInchesIsTooLargeUnderThe2023Tables) {
  app.code = CodeSet::k2023;
  RecordAt(15, 8, "2");  // 2 x 3.3719 is more than 14.753 x 31 %, and EMT stops at 4"
  Calculate();
  Type("x");  // past the raceways' page
  EXPECT_FALSE(Run());
  EXPECT_EQ(Text(20, 14, 47), "Total Conductor Area Is Too Large For 1 Conduit");
}

// Under 2023 each group takes the largest Table 5 area of the types it
// names; where the table lists none of them the built-in area of the cell
// stands.
TEST(ConduitAreas, EachGroupFromItsEditionsTable) {
  struct Case {
    const char* name;
    int size, group;  // size 0 is 18 AWG, 15 is 250 kcmil
    ByEdition<std::optional<float>> area;  // built-in, 2023
  };
  const Case cases[] = {
      {"18 TFN",                            0,  0, {kNoSuchCase, .0055f}},
      {"16 TF",                             1,  1, {kNoSuchCase, .0109f}},
      {"14 THHN",                           2,  0, {kNoSuchCase, .0097f}},
      {"12 THHN",                           3,  0, {.0117f,      .0133f}},
      {"14 TW",                             2,  1, {kNoSuchCase, .0139f}},
      {"14 RHH without covering over THW",  2,  2, {kNoSuchCase, .0209f}},
      {"14 RHH with covering",              2,  3, {kNoSuchCase, .0293f}},
      {"4/0 THW",                          14,  2, {kNoSuchCase, .3718f}},
      {"1000 kcmil THHN",                  25,  0, {kNoSuchCase, 1.3478f}},
      {"2000 kcmil RHH with covering",     29,  3, {kNoSuchCase, 3.3719f}},
      {"no 2023 THHN above 1000 kcmil",    26,  0, {1.9532f,     1.9532f}},
      {"no 2023 THW in 18",                 0,  2, {.0088f,      .0088f}},
      {"no 2023 RHH in 16",                 1,  3, {.0196f,      .0196f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForEachEdition(c.area, [&](const codes::Edition& edition, float area) {
      EXPECT_EQ(conduit::ConductorArea(c.size, c.group, edition), area);
    });
  }
}

}  // namespace
}  // namespace tv

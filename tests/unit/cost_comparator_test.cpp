// The cost comparator on small price files made here: the price file check,
// the questions, the bill lines through the masks for THW and THHN, and the
// items it leaves out.
#include "calc/prices/cost_comparator.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "cost/price_index.h"
#include "support/price_fixtures.h"

namespace tv {
namespace {

using cost_comparator::PassRequest;

constexpr codes::Insulation kThw = codes::Insulation::kThw;
constexpr codes::Insulation kThhn = codes::Insulation::kThhn;

// The conduit type of a price-file word, as the comparator's menu gives it.
codes::ConduitType TypeOf(std::string_view word) { return codes::ConduitTypeOfWord(word).value(); }
using cost_comparator::Quantities;
using testing::ConduitBytes;
using testing::FittingBytes;
using testing::Records;
using testing::WireBytes;

const std::string kRule = testing::Repeat("\u2500", 74);

// The worked selection: three copper conductors of 200 feet, THW 3 in
// 1 1/4", THHN 3 in 1".
WireSelection WorkedSelection() {
  return {"Copper", 3, 200, true, "3", "1 1/4", true, "3", "1"};
}

void WritePriceFilesIn(const testing::ScratchFolder& dir) {
  using testing::WriteFile;
  WriteFile(dir, "WIRE.DAT", Records({WireBytes("3", "Copper", "THW", 0.25f), WireBytes("3", "Copper", "THHN", 0.2f)}));
  WriteFile(dir, "CONDUIT.DAT", Records({ConduitBytes("1 1/4", "E.M.T.", 2.2f), ConduitBytes("1", "E.M.T.", 1.35f),
                                         ConduitBytes("1", "Galvanized", 4.1f)}));
  WriteFile(dir, "FITTINGS.DAT",
            Records({FittingBytes("1 1/4", "E.M.T. Connector", 2.1f), FittingBytes("1 1/4", "E.M.T. Coupling", 2.2f),
                     FittingBytes("1 1/4", "E.M.T. Sweep", 8.5f), FittingBytes("1", "E.M.T. Connector", 1.05f),
                     FittingBytes("1", "E.M.T. Coupling", 1.1f), FittingBytes("1", "E.M.T. Sweep", 5.5f),
                     FittingBytes("1", "Galvanized Connector", 3), FittingBytes("1", "Galvanized Coupling", 2.9f)}));
}

class CostComparatorScreen : public testing::AppTest {
 protected:
  // Runs the comparator to its end; nullopt when it waited for more keys.
  std::optional<NextStep> Run(const WireSelection& selection) {
    std::optional<NextStep> step;
    testing::RunsToReturn([&] { step = CostComparator(app, selection); });
    return step;
  }
  // The price files are those of the fixture's folder.
  void WritePriceFiles() const { WritePriceFilesIn(files); }
  void WriteFile(const std::string& name, const testing::RecordBytes& bytes) const {
    testing::WriteFile(files, name, bytes);
  }
  void WriteFile(const std::string& name, const std::string& text) const { files.Write(name, text); }
};

// ---- the price file check ----------------------------------------------------

TEST_F(CostComparatorScreen, WithoutPriceFilesEachIsNamedWithABellThenAnyKeyLeavesForTheMainMenu) {
  keys().Press('x');
  EXPECT_EQ(Run(WorkedSelection()), NextStep::kMainMenu);
  EXPECT_EQ(Text(2, 27, 27), "PIPE & WIRE COST COMPARATOR");
  EXPECT_EQ(Body(10, 14),
            "             Can't Find File: WIRE.DAT\n"
            "             Can't Find File: FITTINGS.DAT\n"
            "             Can't Find File: CONDUIT.DAT\n"
            "\n"
            "                        Press any key to continue...\n");
  EXPECT_EQ(tones(), (std::vector<RecordedTone>{{0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(head.display().paused_ms, 2 * 250) << "a pause between bells, so that each is heard";
}

TEST_F(CostComparatorScreen, OnlyTheMissingFileIsNamed) {
  WritePriceFiles();
  std::remove(files.At("CONDUIT.DAT").c_str());
  WriteFile("fittings.dat", std::string());  // an empty file is there
  keys().Press('x');
  EXPECT_EQ(Run(WorkedSelection()), NextStep::kMainMenu);
  EXPECT_EQ(Body(10, 12), "\n\n             Can't Find File: CONDUIT.DAT\n");
  EXPECT_EQ(tones().size(), 1u);
  EXPECT_EQ(head.display().paused_ms, 0) << "one bell needs no pause";
}

// ---- the questions and the bill ----------------------------------------------

TEST_F(CostComparatorScreen, AsksTheConduitTypeAndTheFittingsThenWaitsToContinue) {
  WritePriceFiles();
  keys().Type("x\re\r2\r4\r3\r");
  EXPECT_EQ(Run(WorkedSelection()), std::nullopt);
  EXPECT_EQ(Body(6, 18),
            "     \u2554" + testing::Repeat("\u2550", 24) + "\u2557\n"
            "     \u2551                        \u2551\n"
            "     \u2551     (E) E.M.T.         \u2551\n"
            "     \u2551     (G) Galvanized     \u2551\n"
            "     \u2551     (P) P.V.C.         \u2551       \u2554" + testing::Repeat("\u2550", 32) + "\u2557\n"
            "     \u2551                        \u2551       \u2551                                \u2551\n"
            "     \u2551 Pick Conduit Type:  e  \u2551       \u2551 Qty. of Pre-bent Sweeps :  2   \u2551\n"
            "     \u2551                        \u2551       \u2551                                \u2551\n"
            "     \u255A" + testing::Repeat("\u2550", 24) + "\u255D       \u2551 Qty. of Connectors .... :  4   \u2551\n"
            "                                      \u2551                                \u2551\n"
            "                                      \u2551 Qty. of Couplings ..... :  3   \u2551\n"
            "                                      \u2551                                \u2551\n"
            "                                      \u255A" + testing::Repeat("\u2550", 32) + "\u255D\n");
  EXPECT_EQ(Text(24, 16, 49), "ESC to Abort                    ENTER to Continue");
}

TEST_F(CostComparatorScreen, BillsTheThwAndTheThhnResultThroughTheMasks) {
  WritePriceFiles();
  keys().Type("E\r2\r4\r3\r\r\r");
  EXPECT_EQ(Run(WorkedSelection()), NextStep::kAnotherCalculation);
  EXPECT_EQ(Body(4, 22),
            "\n"
            "  Qty.                 Material                 Price/Unit           Price\n"
            "  " + std::string(74, '-') + "\n"
            "  600 Ft         3 Copper THW Wire                    0.25          150.00\n"
            "  200 Ft         1 1/4\" E.M.T. Conduit                2.20          440.00\n"
            "    4            1 1/4\" E.M.T. Connector              2.10            8.40\n"
            "    3            1 1/4\" E.M.T. Coupling               2.20            6.60\n"
            "    2            1 1/4\" E.M.T. Sweep                  8.50           17.00\n"
            " " + kRule + "\n"
            "                 Total Material Cost                             $  622.00\n"
            "\n"
            "  600 Ft         3 Copper THHN Wire                   0.20          120.00\n"
            "  200 Ft         1\" E.M.T. Conduit                    1.35          270.00\n"
            "    4            1\" E.M.T. Connector                  1.05            4.20\n"
            "    3            1\" E.M.T. Coupling                   1.10            3.30\n"
            "    2            1\" E.M.T. Sweep                      5.50           11.00\n"
            " " + kRule + "\n"
            "                 Total Material Cost                             $  408.50\n"
            "\n");
  EXPECT_EQ(Body(24, 24), "        ESC for Main Menu              ENTER for Another Calculation\n");
  EXPECT_EQ(Attrs(2, 24), std::string(26, '.') + std::string(27, 'W') + "\n" + std::string(22, '\n'));
}

TEST_F(CostComparatorScreen, PricesTooLargeForTheirFieldsKeepTheBillInsideTheFrame) {
  WritePriceFiles();
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("1 1/4", "E.M.T.", 2.2f), ConduitBytes("1", "E.M.T.", 2000000)}));
  keys().Type("E\r2\r4\r3\r\r");
  EXPECT_EQ(Run(WorkedSelection()), std::nullopt);
  EXPECT_EQ(Body(15, 21),
            "  600 Ft         3 Copper THHN Wire                   0.20          120.00\n"
            "  200 Ft         1\" E.M.T. Conduit                   %****        %*******\n"
            "    4            1\" E.M.T. Connector                  1.05            4.20\n"
            "    3            1\" E.M.T. Coupling                   1.10            3.30\n"
            "    2            1\" E.M.T. Sweep                      5.50           11.00\n"
            " " + kRule + "\n"
            "                 Total Material Cost                             $%*******\n")
      << "no digit of a price that does not fit is shown";
  for (int row = 1; row <= 25; ++row) {
    const std::string sides = Text(row, 1, 1) + Text(row, 80, 1);
    EXPECT_TRUE(sides == "║║" || sides == "╠╣" || sides == "╔╗" || sides == "╚╝") << "row " << row << ": " << sides;
  }
}

TEST_F(CostComparatorScreen, EscOnTheBillLeavesForTheMainMenu) {
  WritePriceFiles();
  keys().Type("p\r\r\r\r").Esc();
  EXPECT_EQ(Run(WorkedSelection()), NextStep::kMainMenu);
}

TEST_F(CostComparatorScreen, EscBeforeTheBillLeavesForTheMainMenuWithoutOne) {
  WritePriceFiles();
  keys().Type("E\r1\r1\r1\r").Press('x').Esc();  // other keys are ignored
  EXPECT_EQ(Run(WorkedSelection()), NextStep::kMainMenu);
  EXPECT_EQ(Text(5, 4, 4), "    ");
}

TEST_F(CostComparatorScreen, GalvanizedAsksNoConnectorsAndBillsNone) {
  WritePriceFiles();
  keys().Type("g\r0\r1\r\r");
  EXPECT_EQ(Run({"Copper", 3, 200, false, "", "", true, "3", "1"}), std::nullopt);
  // No THW pass: the bill starts with the empty line.
  EXPECT_EQ(Body(7, 12),
            "\n"
            "  600 Ft         3 Copper THHN Wire                   0.20          120.00\n"
            "  200 Ft         1\" Galvanized Conduit                4.10          820.00\n"
            "    1            1\" Galvanized Coupling               2.90            2.90\n"
            " " + kRule + "\n"
            "                 Total Material Cost                             $  942.90\n");
}

TEST_F(CostComparatorScreen, TheConnectorQuestionIsLeftOutForGalvanized) {
  WritePriceFiles();
  keys().Type("G\r1\r2\r");
  EXPECT_EQ(Run(WorkedSelection()), std::nullopt);
  EXPECT_EQ(Text(14, 42, 30), std::string(30, ' '));
  EXPECT_EQ(Text(16, 42, 30), "Qty. of Couplings ..... :  2  ");
}

// ---- one pass on its own -------------------------------------------------------

class PricePassTest : public testing::ScratchDirTest {
 protected:
  void WritePriceFiles() const { WritePriceFilesIn(dir_); }
  // One pass from the price files of the fixture's folder, read for it.
  cost_comparator::PricedPass PricePass(const WireSelection& selection, const PassRequest& pass,
                                        const codes::ConduitType& conduit_type, const Quantities& quantities) const {
    cost::PriceFolder prices(Folder());
    return cost_comparator::PricePass(cost::PriceIndex::Read(prices), selection, pass, conduit_type, quantities);
  }
};

TEST_F(PricePassTest, AMissingWireRecordLeavesTheWireOutOfLineAndTotal) {
  WritePriceFiles();
  const auto pass = PricePass(WorkedSelection(), {"4", "1", kThhn}, TypeOf("E.M.T."), {});
  EXPECT_EQ(pass.lines, (std::vector<std::string>{
                            " 200 Ft         1\" E.M.T. Conduit                    1.35          270.00",
                            std::string(74, char(196)),
                            "                Total Material Cost                             $  270.00"}));
  EXPECT_EQ(pass.total, 270.0f);
}

TEST_F(PricePassTest, NothingFoundLeavesTheRuleAndATotalOfNothing) {
  WriteFile("WIRE.DAT", std::string());
  WriteFile("CONDUIT.DAT", std::string());
  WriteFile("FITTINGS.DAT", std::string());
  const auto pass = PricePass(WorkedSelection(), {"3", "1", kThw}, TypeOf("P.V.C."), {2, 2, 2});
  EXPECT_EQ(pass.lines.size(), 2u);
  EXPECT_EQ(pass.lines[1], "                Total Material Cost                             $    0.00");
}

TEST_F(PricePassTest, AFittingBelowOneIsNeitherSearchedNorBilled) {
  WritePriceFiles();
  const auto pass = PricePass(WorkedSelection(), {"4", "1", kThw}, TypeOf("E.M.T."), {.sweeps = 0.5f, .connectors = 0,
                                                                               .couplings = -2});
  EXPECT_EQ(pass.lines.size(), 3u);
  EXPECT_EQ(pass.total, 270.0f);
}

struct Rounding {
  const char* name;
  int conductors;
  float length;
  const char* quantity;  // the wire line's quantity column
  const char* extended;  // its extended price at $1.00 a foot
};
void PrintTo(const Rounding& r, std::ostream* os) { *os << r.name; }

class WireQuantityTest : public PricePassTest, public ::testing::WithParamInterface<Rounding> {};

TEST_P(WireQuantityTest, ShowsTheRoundedFootageAndPricesTheExactOne) {
  WriteFile("WIRE.DAT", WireBytes("12", "Copper", "THW", 1));
  WriteFile("CONDUIT.DAT", std::string());
  WriteFile("FITTINGS.DAT", std::string());
  const Rounding& r = GetParam();
  const auto pass = PricePass({"Copper", r.conductors, r.length, true, "12", "1/2", false, "", ""},
                              {"12", "1/2", kThw}, TypeOf("E.M.T."), {});
  ASSERT_EQ(pass.lines.size(), 3u);
  EXPECT_EQ(pass.lines[0].substr(0, 4), r.quantity);
  EXPECT_EQ(pass.lines[0].substr(65), r.extended);
}

INSTANTIATE_TEST_SUITE_P(HalvesToEven, WireQuantityTest,
                         ::testing::Values(Rounding{"TwoOfTwelveAndAHalf", 2, 12.5f, "  25", "   25.00"},
                                           Rounding{"ThreeOfTenAndAHalf", 3, 10.5f, "  32", "   31.50"},
                                           Rounding{"TwoOfTenAndAQuarter", 2, 10.25f, "  20", "   20.50"}),
                         [](const ::testing::TestParamInfo<Rounding>& p) { return std::string(p.param.name); });

TEST_F(PricePassTest, PricesThatAreNotFiniteOrNegativeOrOverflowAreLeftOut) {
  const float huge = std::numeric_limits<float>::max();
  const auto nan_price = [](std::string_view size) {
    auto b = WireBytes(size, "Copper", "THW", 0);
    b[27] = 0xC0, b[28] = 0x7F;
    return b;
  };
  WriteFile("WIRE.DAT", Records({nan_price("12"), WireBytes("12", "Copper", "THW", 0.19f),
                                 WireBytes("10", "Copper", "THHN", huge)}));
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("1/2", "E.M.T.", -0.45f), ConduitBytes("1/2", "E.M.T.", 0.45f)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("1/2", "E.M.T. Sweep", huge)}));
  const WireSelection selection{"Copper", 2, 100, true, "12", "1/2", true, "10", "1/2"};
  // The first match wins even when its price is unusable: the later record
  // is not used instead.
  const auto thw = PricePass(selection, {"12", "1/2", kThw}, TypeOf("E.M.T."), {});
  EXPECT_EQ(thw.lines.size(), 2u);
  EXPECT_EQ(thw.total, 0.0f);
  // 200 feet at the largest price overflow 32 bits; one sweep at it does not,
  // but adding it to nothing else keeps the total finite.
  const auto thhn = PricePass(selection, {"10", "1/2", kThhn}, TypeOf("E.M.T."), {.sweeps = 1});
  ASSERT_EQ(thhn.lines.size(), 3u);
  EXPECT_EQ(thhn.lines[0].substr(0, 4), "   1");
  EXPECT_EQ(thhn.total, huge);
  for (const auto& line : thhn.lines) EXPECT_EQ(line.find("INF"), std::string::npos) << line;
}


// ---- the 2023 tables ---------------------------------------------------------

// The worked selection under the 2023 tables: THW 3 and THHN 3, both in 1"
// EMT. Three 3 AWG THW (Chapter 9 Table 5: .1134) take .3402 in², within
// 40 % of 1" rigid metal conduit (Table 4: .887) but not of 1" PVC
// Schedule 40 (.832); three THHN (.0973) take .2919, within both.
WireSelection WorkedSelection2023() { return {"Copper", 3, 200, true, "3", "1", true, "3", "1"}; }

TEST(PricedTradeSize, The2023TablesCheckTheChosenRacewaysOwnArea) {
  struct Case {
    const char* name;
    WireSelection selection;
    PassRequest pass;
    std::string_view type;
    CodeSet code;
    std::optional<std::string> priced;
  };
  const WireSelection worked = WorkedSelection2023();
  // Two 1500 kcmil THW (2.1695 each) fill 4" EMT within 31 % of 14.753 but
  // no 4" rigid metal conduit (12.882) or PVC (12.554).
  const WireSelection two_large{"Copper", 2, 50, true, "1500 mcm", "4", false, "", ""};
  const Case cases[] = {
      {"EMT is the selector's raceway", worked, {"3", "1", kThw}, "E.M.T.", CodeSet::k2023, "1"},
      {"THW fits 1\" rigid metal conduit", worked, {"3", "1", kThw}, "Galvanized", CodeSet::k2023, "1"},
      {"THW needs 1 1/4\" PVC", worked, {"3", "1", kThw}, "P.V.C.", CodeSet::k2023, "1 1/4"},
      {"THHN fits 1\" PVC", worked, {"3", "1", kThhn}, "P.V.C.", CodeSet::k2023, "1"},
      {"the built-in tables price the selector's size", worked, {"3", "1", kThw}, "P.V.C.", CodeSet::kBuiltIn, "1"},
      {"no rigid metal conduit up to 4\"", two_large, {"1500 mcm", "4", kThw}, "Galvanized", CodeSet::k2023,
       std::nullopt},
      {"no PVC up to 4\"", two_large, {"1500 mcm", "4", kThw}, "P.V.C.", CodeSet::k2023, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cost_comparator::PricedTradeSize(c.selection, c.pass, TypeOf(c.type), codes::EditionOf(c.code)), c.priced) << c.name;
  }
}

TEST_F(CostComparatorScreen, TheBillShowsTheTradeSizeItPriced) {
  WriteFile("WIRE.DAT", Records({WireBytes("3", "Copper", "THW", 0.25f), WireBytes("3", "Copper", "THHN", 0.2f)}));
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("1 1/4", "P.V.C.", 1.1f), ConduitBytes("1", "P.V.C.", 0.9f)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("1 1/4", "P.V.C. Coupling", 0.5f),
                                     FittingBytes("1", "P.V.C. Coupling", 0.4f)}));
  struct Case {
    CodeSet code;
    std::string thw_pass;  // rows 7 to 11
  };
  const Case cases[] = {
      {CodeSet::kBuiltIn,
       "  600 Ft         3 Copper THW Wire                    0.25          150.00\n"
       "  200 Ft         1\" P.V.C. Conduit                    0.90          180.00\n"
       "    2            1\" P.V.C. Coupling                   0.40            0.80\n"
       " " + kRule + "\n"
       "                 Total Material Cost                             $  330.80\n"},
      {CodeSet::k2023,
       "  600 Ft         3 Copper THW Wire                    0.25          150.00\n"
       "  200 Ft         1 1/4\" P.V.C. Conduit                1.10          220.00\n"
       "    2            1 1/4\" P.V.C. Coupling               0.50            1.00\n"
       " " + kRule + "\n"
       "                 Total Material Cost                             $  371.00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CodeSetName(c.code));
    head.keyboard() = ScriptedKeyboard();
    app.code = c.code;
    keys().Type("P\r0\r0\r2\r\r");
    EXPECT_EQ(Run(WorkedSelection2023()), std::nullopt);
    EXPECT_EQ(Body(7, 11), c.thw_pass);
    EXPECT_EQ(Body(13, 14),
              "  600 Ft         3 Copper THHN Wire                   0.20          120.00\n"
              "  200 Ft         1\" P.V.C. Conduit                    0.90          180.00\n");
  }
}

// Two 1500 kcmil THW (2.1695 sq in each) fill 4" EMT within 31 % of 14.753
// but no PVC-40 up to 4" (12.554): the bill says so where the conduit would
// stand, and prices the wire alone.
TEST_F(CostComparatorScreen, TheBillSaysWhenNoConduitOfTheTypeHoldsTheConductors) {
  WriteFile("WIRE.DAT", Records({WireBytes("1500 mcm", "Copper", "THW", 30)}));
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("4", "P.V.C.", 5)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("4", "P.V.C. Coupling", 4)}));
  app.code = CodeSet::k2023;
  keys().Type("P\r0\r0\r2\r\r");
  EXPECT_EQ(Run({"Copper", 2, 50, true, "1500 mcm", "4", false, "", ""}), std::nullopt);
  EXPECT_EQ(Body(7, 10),
            "  100 Ft         1500 mcm Copper THW Wire            30.00         3000.00\n"
            "                 No 4\" or smaller P.V.C. Conduit holds these conductors\n"
            " " + kRule + "\n"
            "                 Total Material Cost                             $ 3000.00\n");
}

TEST_F(PricePassTest, WithoutATradeSizeNoConduitAndNoFittingIsPriced) {
  WritePriceFiles();
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("", "E.M.T.", 1)}));  // a record with a blank size
  const auto pass = PricePass(WorkedSelection(), {"3", "", kThw}, TypeOf("E.M.T."), {2, 2, 2});
  ASSERT_EQ(pass.lines.size(), 4u) << "the wire, the line saying why, the rule and the total";
  EXPECT_EQ(pass.lines[1], "                No 4\" or smaller E.M.T. Conduit holds these conductors")
      << "a conduit that no size holds does not leave the bill unsaid";
  EXPECT_EQ(pass.total, 150.0f);
}

TEST_F(PricePassTest, EveryFieldAtTheLargestValuesKeepsTheMasksLength) {
  const float huge = std::numeric_limits<float>::max();
  WriteFile("WIRE.DAT", Records({WireBytes("10", "Copper", "THHN", 99999)}));
  WriteFile("CONDUIT.DAT", Records({ConduitBytes("1/2", "E.M.T.", 999999)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("1/2", "E.M.T. Sweep", huge / 100)}));
  // Nine conductors of 99999 feet, 99 sweeps.
  const WireSelection selection{"Copper", 9, 99999, false, "", "", true, "10", "1/2"};
  const auto pass = PricePass(selection, {"10", "1/2", kThhn}, TypeOf("E.M.T."), {.sweeps = 99});
  ASSERT_EQ(pass.lines.size(), 5u);
  EXPECT_EQ(pass.lines[0], "%*** Ft         10 Copper THHN Wire                 %****        %*******");
  EXPECT_EQ(pass.lines[1], "%*** Ft         1/2\" E.M.T. Conduit                 %****        %*******");
  EXPECT_EQ(pass.lines[2], "  99            1/2\" E.M.T. Sweep                  %*****        %*******");
  EXPECT_EQ(pass.lines[4], "                Total Material Cost                             $%*******");
}

}  // namespace
}  // namespace tv

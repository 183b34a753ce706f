// The cost comparator for a selection of the sizing chain (the 2023 tables):
// it prices the sets, the grounding conductor and the raceway the selection
// chose, without asking the conduit type.
#include <string>

#include "calc/prices/cost_comparator.h"
#include "support/app_fixture.h"
#include "support/price_fixtures.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::ConduitBytes;
using testing::FittingBytes;
using testing::Records;
using testing::WireBytes;

// The feeder of two sets of four 250 kcmil THW with a 2 AWG grounding
// conductor in each 2 1/2" EMT, 100 ft; THHN the same.
WireSelection Feeder(int raceway) {
  return {.material = "Copper", .conductor_count = 4, .run_length = 100,
          .thw_shown = true, .thw_size = "250 mcm", .thw_conduit = "2 1/2",
          .thhn_shown = true, .thhn_size = "250 mcm", .thhn_conduit = "2 1/2",
          .thw_sets = 2, .thw_grounding = "2", .thhn_sets = 2, .thhn_grounding = "2",
          .raceway = raceway};
}

class CostComparatorChain : public testing::AppTest {
 protected:
  void SetUp() override {
    app.code = CodeSet::k2023;
    DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
    // THHN has no wire records: its pass prices the raceway alone.
    testing::WriteFile(files, "WIRE.DAT",
                       Records({WireBytes("250 mcm", "Copper", "THW", 3), WireBytes("2", "Copper", "THW", 1)}));
    testing::WriteFile(files, "CONDUIT.DAT", Records({ConduitBytes("2 1/2", "E.M.T.", 6.5f)}));
    testing::WriteFile(files, "FITTINGS.DAT",
                       Records({FittingBytes("2 1/2", "E.M.T. Connector", 4), FittingBytes("2 1/2", "E.M.T. Coupling", 5),
                                FittingBytes("2 1/2", "E.M.T. Sweep", 20)}));
  }
  bool Run(const WireSelection& selection) {
    return testing::RunsToReturn([&] { CostComparator(app, selection); });
  }
  std::string Band(int row) {
    std::string s = Text(row, 2, 78);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
  std::string BandRows(int first, int last) {
    std::string out;
    for (int row = first; row <= last; ++row) out += Band(row) + "\n";
    return out;
  }
};

// Each set has its conductors, grounding conductor, conduit and fittings:
// 2 x 4 x 100 ft of 250 kcmil at $3, 2 x 100 ft of the 2 AWG at $1, 200 ft
// of EMT at $6.50, and 1 sweep, 2 connectors and 3 couplings per raceway.
TEST_F(CostComparatorChain, PricesTheSetsTheEgcAndTheRacewayChosen) {
  keys().Type("1\r2\r3\r\r");
  EXPECT_FALSE(Run(Feeder(0)));
  EXPECT_EQ(BandRows(4, 20),
            "  Qty.                 Material                 Price/Unit           Price\n"
            "  --------------------------------------------------------------------------\n"
            "  800 Ft         250 mcm Copper THW Wire              3.00         2400.00\n"
            "  200 Ft         2 Copper THW EGC Wire                1.00          200.00\n"
            "  200 Ft         2 1/2\" E.M.T. Conduit                6.50         1300.00\n"
            "    4            2 1/2\" E.M.T. Connector              4.00           16.00\n"
            "    6            2 1/2\" E.M.T. Coupling               5.00           30.00\n"
            "    2            2 1/2\" E.M.T. Sweep                 20.00           40.00\n"
            " ──────────────────────────────────────────────────────────────────────────\n"
            "                 Total Material Cost                             $ 3986.00\n"
            "\n"
            "  200 Ft         2 1/2\" E.M.T. Conduit                6.50         1300.00\n"
            "    4            2 1/2\" E.M.T. Connector              4.00           16.00\n"
            "    6            2 1/2\" E.M.T. Coupling               5.00           30.00\n"
            "    2            2 1/2\" E.M.T. Sweep                 20.00           40.00\n"
            " ──────────────────────────────────────────────────────────────────────────\n"
            "                 Total Material Cost                             $ 1386.00\n");
}

// The raceway is named, not asked for; one without records in the files is
// named on the bill as not priced.
TEST_F(CostComparatorChain, ARacewayWithoutRecordsIsNamedAsNotPriced) {
  keys().Type("1\r2\r3\r");
  EXPECT_FALSE(Run(Feeder(1)));  // ENT
  EXPECT_EQ(BandRows(9, 11), "     ║   Raceway Selected:    ║\n"
                             "     ║                        ║       ╔════════════════════════════════╗\n"
                             "     ║     ENT                ║       ║                                ║\n");

  head.keyboard() = ScriptedKeyboard();
  keys().Type("1\r2\r3\r\r");
  EXPECT_FALSE(Run(Feeder(1)));
  EXPECT_EQ(BandRows(6, 13),
            "  800 Ft         250 mcm Copper THW Wire              3.00         2400.00\n"
            "  200 Ft         2 Copper THW EGC Wire                1.00          200.00\n"
            "                 ENT is not priced in the price files\n"
            " ──────────────────────────────────────────────────────────────────────────\n"
            "                 Total Material Cost                             $ 2600.00\n"
            "\n"
            "                 ENT is not priced in the price files\n"
            " ──────────────────────────────────────────────────────────────────────────\n");
}

}  // namespace
}  // namespace tv

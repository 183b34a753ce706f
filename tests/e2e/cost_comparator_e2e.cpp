// The cost comparator in the real program, over the example prices imported
// with tarnveld-prices: a pipe and wire selection, CTRL-END, the conduit type
// and fittings, and the two totals of the bill read off the screen; without
// the price files, a bell for each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/e2e_programs.h"
#include "support/tmux_driving.h"

namespace tv::e2e {
namespace {


int ImportExamplePrices(const TmuxSession& tmux) {
  const std::string command = "cd '" + tmux.WorkDir() + "' && " + QuotedProgram(Program::kPrices) + " import '" +
                              TARNVELD_EXAMPLE_PRICES + "' >/dev/null";
  return std::system(command.c_str());
}

void Answer(TmuxSession& tmux, const std::vector<PromptAnswer>& answers) {
  std::string missing;
  ASSERT_TRUE(AnswerPrompts(tmux, answers, &missing)) << missing << "\n" << tmux.Text();
}

// Each missing file is named with a bell of its own, which the terminal
// hears as one more bell.
TEST(CostComparatorE2e, EachMissingPriceFileRingsItsOwnBell) {
  TmuxSession tmux;
  tmux.Start();
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
  tmux.StartOutputLog();
  std::string missing;
  ASSERT_TRUE(HandWorkedSelectionToComparator(tmux, &missing)) << missing << "\n" << tmux.Text();
  ASSERT_TRUE(tmux.WaitForRow(14, "Press any key to continue...")) << tmux.Text();
  EXPECT_EQ(tmux.TextAt(12, 15, 28), "Can't Find File: CONDUIT.DAT") << tmux.Text();
  const std::string log = tmux.OutputLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\a'), 3);
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(WaitForMenuBar(tmux, 1)) << tmux.Text();
}

TEST(CostComparatorE2e, PricesTheWorkedSelectionFromTheExamplePriceFiles) {
  TmuxSession tmux;
  ASSERT_EQ(ImportExamplePrices(tmux), 0);
  tmux.Start(80, 25);
  std::string missing;
  ASSERT_TRUE(HandWorkedSelectionToComparator(tmux, &missing)) << missing << "\n" << tmux.Text();
  Answer(tmux, {
                   {12, 9, "Pick Conduit Type:", "e"},
                   {12, 42, "Qty. of Pre-bent Sweeps :", "2"},
                   {14, 42, "Qty. of Connectors .... :", "4"},
                   {16, 42, "Qty. of Couplings ..... :", "3"},
               });
  ASSERT_TRUE(tmux.WaitForRow(24, "ESC to Abort                    ENTER to Continue")) << tmux.Text();
  tmux.SendKeys({"Enter"});
  ASSERT_TRUE(tmux.WaitForRow(24, "ESC for Main Menu              ENTER for Another Calculation")) << tmux.Text();

  EXPECT_EQ(tmux.TextAt(7, 3, 73),
            " 600 Ft         3 Copper THW Wire                    1.72         1032.00") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(13, 3, 73),
            "                Total Material Cost                             $ 1504.00") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(15, 3, 73),
            " 600 Ft         3 Copper THHN Wire                   1.62          972.00") << tmux.Text();
  EXPECT_EQ(tmux.TextAt(21, 3, 73),
            "                Total Material Cost                             $ 1260.50") << tmux.Text();

  // ESC leaves the comparator and the selector behind it for the main menu.
  tmux.SendKeys({"Escape"});
  EXPECT_EQ(QuitFromMainMenu(tmux), 0) << tmux.Text();
}

}  // namespace
}  // namespace tv::e2e

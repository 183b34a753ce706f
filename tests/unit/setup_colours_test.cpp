#include <set>
#include <ostream>
#include <string>
#include <utility>

#include "shell/setup_menu_colours.h"
#include "shell/startup.h"
#include "platform/headless.h"
#include "support/scratch_folder.h"
#include "ui/app.h"

namespace tv {
namespace {

using setup::kCandidatePairs;

struct PositionCase {
  const char* name;
  int position;  // counted from 1, as the counter shows it
  int fg, bg;
};
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class CandidateOrder : public ::testing::TestWithParam<PositionCase> {};

TEST_P(CandidateOrder, PairAtPosition) {
  const PositionCase& c = GetParam();
  EXPECT_EQ(kCandidatePairs.at(static_cast<std::size_t>(c.position - 1)), (setup::CandidatePair{c.fg, c.bg}));
}

INSTANTIATE_TEST_SUITE_P(SetupColours, CandidateOrder,
                         ::testing::Values(PositionCase{"FirstIsBlackOnBlue", 1, 0, 1},
                                           PositionCase{"EndOfBlack", 6, 0, 6},
                                           PositionCase{"BlueStartsOnBlack", 7, 1, 0},
                                           PositionCase{"BlueSkipsItself", 8, 1, 2},
                                           PositionCase{"EndOfMagenta", 36, 5, 6},
                                           PositionCase{"BrownOnRed", 42, 6, 5},
                                           PositionCase{"BrownOnGrey", 43, 6, 7},
                                           PositionCase{"GreyStartsOnBlack", 44, 7, 0},
                                           PositionCase{"GreyOnBrown", 50, 7, 6},
                                           PositionCase{"YellowOnBlue", 94, 14, 1},
                                           PositionCase{"WhiteStartsOnBlack", 100, 15, 0},
                                           PositionCase{"LastIsWhiteOnBrown", 106, 15, 6}),
                         [](const ::testing::TestParamInfo<PositionCase>& p) { return std::string(p.param.name); });

TEST(SetupColours, EveryPairReadableAndOfferedOnce) {
  std::set<std::pair<int, int>> seen;
  int per_fg[16] = {};
  for (std::size_t i = 0; i < kCandidatePairs.size(); ++i) {
    const auto [fg, bg] = kCandidatePairs[i];
    EXPECT_NE(fg, bg) << "position " << i + 1;
    EXPECT_TRUE(fg >= 0 && fg <= 15 && bg >= 0 && bg <= 7) << "position " << i + 1;
    EXPECT_TRUE(bg != 7 || fg == 6) << "only brown is offered on grey, position " << i + 1;
    EXPECT_TRUE(seen.insert({fg, bg}).second) << "offered twice: " << fg << " on " << bg;
    if (i > 0) {
      const auto [prev_fg, prev_bg] = kCandidatePairs[i - 1];
      EXPECT_TRUE(fg > prev_fg || (fg == prev_fg && bg > prev_bg)) << "out of order at position " << i + 1;
    }
    if (fg >= 0 && fg <= 15) ++per_fg[fg];
  }
  EXPECT_EQ(kCandidatePairs.size(), 106u);
  for (int fg = 0; fg <= 15; ++fg) EXPECT_EQ(per_fg[fg], fg <= 5 ? 6 : 7) << "backgrounds for foreground " << fg;
}

TEST(SetupColours, CounterText) {
  EXPECT_EQ(setup::CounterText(1), "[ 1 of 106 ]");
  EXPECT_EQ(setup::CounterText(43), "[ 43 of 106 ]");
  EXPECT_EQ(setup::CounterText(106), "[ 106 of 106 ]");
}

TEST(SetupColours, SettingsLine) {
  EXPECT_EQ(setup::SettingsLine(14, 1), "14,1\r\n");
  EXPECT_EQ(setup::SettingsLine(0, 1), "0,1\r\n");
  EXPECT_EQ(setup::SettingsLine(6, 7), "6,7\r\n");
}

TEST(SetupColours, EverySavedPairIsReadBackAtStartUp) {
  const testing::ScratchFolder dir;
  HeadlessConsole head(dir.folder());
  App app(head.console());
  for (const auto& [fg, bg] : kCandidatePairs) {
    ASSERT_TRUE(setup::SaveColourPair(app, fg, bg).ok());
    const ColourPair loaded = LoadSettings(dir.folder()).pair;
    EXPECT_EQ(loaded.fg, fg);
    EXPECT_EQ(loaded.bg, bg);
    EXPECT_EQ(app.stored.pair, loaded) << "the App keeps what was saved";
  }
  EXPECT_EQ(dir.Read(kSettingsFile), "15,6\r\n");
  EXPECT_EQ(dir.Listing(), "tarnveld.ini\n");
}

}  // namespace
}  // namespace tv

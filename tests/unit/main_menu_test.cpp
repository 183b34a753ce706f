#include <cstdio>
#include <filesystem>

#include "shell/main_menu.h"
#include "shell/startup.h"
#include "support/app_fixture.h"
#include "ui/cells.h"
#include "ui/light_bar_menu.h"

namespace tv {
namespace {

using testing::AppTest;

constexpr int kFirstItemRow = 9;

// The settings file is in the test's own folder (the fixture's).
class InScratchDirectory : public AppTest {
 protected:
  void WriteSettings(const std::string& content) { files.Write(kSettingsFile, content); }
  void QuitKeys() { keys().Extended(key::kUp).Enter(); }
  int BarRow() {
    for (int row = kFirstItemRow; row < kFirstItemRow + kMainMenuItemCount; ++row)
      if (AttrAt(row, 15) == kHighlightAttr) return row;
    return 0;
  }
};

class MainMenuScreen : public InScratchDirectory {};

TEST_F(MainMenuScreen, PaintsTheMenuAsItStands) {
  QuitKeys();
  ASSERT_EQ(RunTarnveld(app), 0);
  EXPECT_EQ(screen().ToString(),
            "╔══════════════════════════════════════════════════════════════════════════════╗\n"
            "║                       TARNVELD ELECTRICAL CALCULATOR                         ║\n"
            "╠══════════════════════════════════════════════════════════════════════════════╣\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║            ╓───────────────────────────────────────────────╖                 ║\n"
            "║            ║                 MAIN MENU                     ║                 ║\n"
            "║            ╠═══════════════════════════════════════════════╣                 ║\n"
            "║            ║  Box Fill and Sizing                          ║                 ║\n"
            "║            ║  Conduit Selector                             ║                 ║\n"
            "║            ║  General Calculations                         ║                 ║\n"
            "║            ║  Lighting Calculations (Zonal Cavity Method)  ║                 ║\n"
            "║            ║  Motor Calculations                           ║                 ║\n"
            "║            ║  Pipe and Wire Selector and Costcomp          ║                 ║\n"
            "║            ║  Reference Tables                             ║                 ║\n"
            "║            ║  Setup - Color and Database Prices            ║                 ║\n"
            "║            ║  Voltage Drop Calculator                      ║                 ║\n"
            "║            ║  Quit Tarnveld                                ║                 ║\n"
            "║            ╙───────────────────────────────────────────────╜                 ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "╠══════════════════════════════════════════════════════════════════════════════╣\n"
            "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║\n"
            "╚══════════════════════════════════════════════════════════════════════════════╝\n");
  EXPECT_EQ(Text(2, 23, 34), "  TARNVELD ELECTRICAL CALCULATOR  ");
  EXPECT_EQ(Text(7, 32, 11), "MAIN MENU  ");
  EXPECT_EQ(Text(24, 9, 4), "Pres");
  EXPECT_EQ(BarRow(), 18) << "the bar stays on the chosen item";
  for (int col = 15; col <= 61; ++col) EXPECT_EQ(AttrAt(18, col), kHighlightAttr) << col;
  EXPECT_EQ(AttrAt(18, 14), 7);
  EXPECT_EQ(AttrAt(18, 62), 7);
  EXPECT_EQ(screen().Attr(), 7) << "quitting leaves light grey on black";
  EXPECT_TRUE(tones().empty());
}

TEST_F(MainMenuScreen, BarMovesWithWrapAroundAndRefusesOtherKeys) {
  struct Case {
    std::vector<KeyPress> keys;
    int bar_row;
    int refusals;
  };
  const KeyPress up = KeyPress::Extended(key::kUp), down = KeyPress::Extended(key::kDown);
  const Case cases[] = {
      {{}, 9, 0},
      {{down, down}, 11, 0},
      {{up}, 18, 0},
      {{up, down}, 9, 0},
      {{KeyPress::Char(27)}, 9, 1},
      {{down, KeyPress::Extended(key::kCtrlEnd), KeyPress::Char('x')}, 10, 2},
  };
  for (const Case& c : cases) {
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (const KeyPress& k : c.keys) h.keyboard().Push(k);
    EXPECT_FALSE(testing::RunsToReturn([&] { MainMenu(a); }));
    int bar = 0;
    for (int row = kFirstItemRow; row < kFirstItemRow + kMainMenuItemCount; ++row)
      if (h.screen().At(row, 15).attr == kHighlightAttr) bar = row;
    EXPECT_EQ(bar, c.bar_row);
    EXPECT_EQ(h.speaker().tones.size(), 3u * c.refusals);
  }
}

TEST_F(MainMenuScreen, ReturningFromAnItemRepaintsTheMenuWithTheBarOnItemOne) {
  // Into Setup (item 8), whose menu is drawn over this one, and out by its
  // "Quit to Main Menu" (Up wraps from its first item to its last). Had Setup
  // returned at once, Up and ENTER would have quit the program here.
  for (int i = 1; i < 8; ++i) keys().Extended(key::kDown);
  keys().Enter().Extended(key::kUp).Enter();
  screen().Put(20, 40, 'X', 0x4F);  // anything left behind is painted over
  EXPECT_FALSE(testing::RunsToReturn([&] { MainMenu(app); }));
  EXPECT_EQ(BarRow(), 9);
  EXPECT_EQ(Rows(4, 12),
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║            ╓───────────────────────────────────────────────╖                 ║\n"
            "║            ║                 MAIN MENU                     ║                 ║\n"
            "║            ╠═══════════════════════════════════════════════╣                 ║\n"
            "║            ║  Box Fill and Sizing                          ║                 ║\n"
            "║            ║  Conduit Selector                             ║                 ║\n"
            "║            ║  General Calculations                         ║                 ║\n"
            "║            ║  Lighting Calculations (Zonal Cavity Method)  ║                 ║\n")
      << "the setup menu's box is gone";
  EXPECT_EQ(Text(20, 40, 1), " ");
  EXPECT_TRUE(tones().empty());
}

// The menu ends the program on the item without a screen; the tests and the
// key fuzzer count on that being the last.
TEST(MainMenuTable, OnlyTheLastItemQuits) {
  for (int item = 1; item <= kMainMenuItemCount; ++item) {
    const MainMenuEntry& entry = kMainMenuEntries[item - 1];
    EXPECT_EQ(entry.run == nullptr, item == kMainMenuQuitItem) << entry.label;
  }
}

TEST_F(MainMenuScreen, SettingsFileColoursTheMenu) {
  struct Case {
    std::string content;
    bool present;
    int fg, bg;
  };
  const Case cases[] = {
      {"", false, 7, 0},
      {"14,1\r\n", true, 14, 1},
      {"7,1\r\n", true, 7, 1},
      {"14 1", true, 14, 1},
      {"3\r\n5\r\n", true, 3, 5},
      {"16,1\r\n", true, 7, 0},
      {"14,8\r\n", true, 7, 0},
      {"-1,2\r\n", true, 7, 0},
      {"garbage", true, 7, 0},
      {"14", true, 7, 0},
      {"7.5,1\r\n", true, 7, 0},
      {"", true, 7, 0},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(files.At(kSettingsFile));
    if (c.present) WriteSettings(c.content);
    HeadlessConsole h(files.folder());
    App a(h.console());
    h.Extended(key::kUp).Enter();
    ASSERT_EQ(RunTarnveld(a), 0);
    EXPECT_EQ(a.pair.fg, c.fg) << c.content;
    EXPECT_EQ(a.pair.bg, c.bg) << c.content;
    EXPECT_EQ(h.screen().At(12, 30).attr, MakeAttr(c.fg, c.bg)) << c.content;
    EXPECT_EQ(h.screen().At(2, 30).attr, MakeAttr(15, c.bg)) << "title in white on the background";
    EXPECT_EQ(h.screen().Attr(), 7);
  }
}

TEST_F(MainMenuScreen, SettingsFileNameIsMatchedWithoutRegardToCase) {
  files.Write("TARNVELD.INI", "2,4\r\n");
  EXPECT_TRUE(CanOpenForReading(files.folder(), "tarnveld.ini"));
  EXPECT_EQ(LoadSettings(files.folder()).pair, (ColourPair{2, 4}));
  EXPECT_FALSE(CanOpenForReading(files.folder(), "nothing.here"));
  EXPECT_FALSE(CanOpenForReading(files.folder(), ""));
}

}  // namespace
}  // namespace tv

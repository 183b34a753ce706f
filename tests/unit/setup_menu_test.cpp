#include "shell/setup_menu.h"

#include <filesystem>
#include <string>

#include "shell/startup.h"
#include "support/app_fixture.h"
#include "ui/cells.h"

namespace tv {
namespace {


std::string Spaces(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The main menu with the setup menu drawn over it, as a user reaches it.
class SetupScreen : public testing::AppTest {
 protected:
  // The keys to the setup menu, then to the colour set-up; more keys can be
  // chained on.
  HeadlessConsole& IntoSetup() {
    for (int i = 1; i < 8; ++i) keys().Extended(key::kDown);
    return keys().Enter();
  }
  HeadlessConsole& IntoColours() { return IntoSetup().Enter(); }
  // Runs the program until the scripted keys run out; false when it ended
  // by itself.
  bool RunsUntilKeysRunOut() {
    return !testing::RunsToReturn([&] { EXPECT_EQ(RunTarnveld(app), 0); });
  }
  // The preview's colours: '.' the pair now in force, 'o' the pair the set-up
  // was entered with, 'w' the window (white on black), 'W' the title bar
  // (white on the new background), 'B' the menu bar.
  std::string Preview(int first, int last, Colours entered = {7, 0}) {
    return Attrs(first, last,
                 {{ColourByte(app.pair), '.'},
                  {WindowAttr(15, app.pair.bg), 'W'},
                  {15, 'w'},
                  {kHighlightAttr, 'B'},
                  {ColourByte(entered), 'o'}});
  }
};

const std::string kMainMenuWithSetupBox =
    "║                                                                              ║\n"
    "║                     ╔════════════════════════════════╗                       ║\n"
    "║            ╓────────║           Setup Menu           ║─────╖                 ║\n"
    "║            ║        ╠════════════════════════════════╣     ║                 ║\n"
    "║            ╠════════║     Color Defaults             ║═════╣                 ║\n"
    "║            ║  Box Fi║     Modify Database Prices     ║     ║                 ║\n"
    "║            ║  Condui║     Code Tables                ║     ║                 ║\n"
    "║            ║  Genera║     Quit to Main Menu          ║     ║                 ║\n"
    "║            ║  Lighti╚════════════════════════════════╝od)  ║                 ║\n";

TEST_F(SetupScreen, MenuIsDrawnOverTheMainMenu) {
  IntoSetup();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Rows(4, 12), kMainMenuWithSetupBox);
  EXPECT_EQ(Attrs(4, 17, {{7, '.'}, {15, 'W'}, {kHighlightAttr, 'B'}}),
            "\n\n\n\n"
            ".......................BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
            "\n\n\n\n\n\n\n"
            "..............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
            "\n")
      << "the setup bar on its first item, the main menu's bar still on Setup";
  EXPECT_EQ(Line(24), "║       Press ARROW keys To Move Selection Bar          ENTER To Select        ║");
}

TEST_F(SetupScreen, MenuRefusesOtherKeysAndPricesOpenThePriceEditor) {
  // ESC is refused; "Modify Database Prices" leads to the price editor's
  // file menu.
  IntoSetup().Esc().Extended(key::kDown).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(tones().size(), 3u);
  EXPECT_EQ(Text(2, 26, 30), "MODIFY COSTCOMP DATABASE FILES");
  EXPECT_EQ(Text(9, 30, 21), "Select File To Modify");
}

TEST_F(SetupScreen, QuittingThePriceEditorLeavesSetupForTheMainMenu) {
  // The editor's last item, "Quit to Main Menu", is one Up away.
  IntoSetup().Extended(key::kDown).Enter().Extended(key::kUp).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Text(7, 32, 9), "MAIN MENU");
  EXPECT_EQ(AttrAt(9, 15), kHighlightAttr) << "the bar on item 1 of a freshly painted main menu";
  EXPECT_EQ(Text(8, 26, 30).find("Setup Menu"), std::string::npos);
}

TEST_F(SetupScreen, QuitToMainMenuRepaintsTheMainMenu) {
  IntoSetup().Extended(key::kUp).Enter();  // Up wraps to "Quit to Main Menu"
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Rows(5, 11),
            "║                                                                              ║\n"
            "║            ╓───────────────────────────────────────────────╖                 ║\n"
            "║            ║                 MAIN MENU                     ║                 ║\n"
            "║            ╠═══════════════════════════════════════════════╣                 ║\n"
            "║            ║  Box Fill and Sizing                          ║                 ║\n"
            "║            ║  Conduit Selector                             ║                 ║\n"
            "║            ║  General Calculations                         ║                 ║\n");
  EXPECT_EQ(AttrAt(9, 15), kHighlightAttr);
}

TEST_F(SetupScreen, ColourSetUpOpensOnBlackOnBlue) {
  IntoColours();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(app.pair, (Colours{0, 1}));
  EXPECT_EQ(Rows(4, 12),
            "║                                                                              ║\n"
            "║                     ╒═[ Color set-up ]═══════════════╕                       ║\n"
            "║            ╓────────│                                │─────╖                 ║\n"
            "║            ║        │   Press Space Bar to scroll    │     ║                 ║\n"
            "║            ╠════════│   Press ENTER to save color    │═════╣                 ║\n"
            "║            ║  Box Fi│                                │     ║                 ║\n"
            "║            ║  Condui│                                │     ║                 ║\n"
            "║            ║  Genera│                                │     ║                 ║\n"
            "║            ║  Lighti╘═══════════════════[ 1 of 106 ]═╛od)  ║                 ║\n");
  EXPECT_EQ(Text(12, 43, 12), "[ 1 of 106 ]");
  EXPECT_EQ(Line(24), "║                                                                              ║")
      << "the status band is emptied";
  EXPECT_EQ(Preview(1, 25),
            "\n"
            "......................WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n"
            "\n\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "......................wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\n"
            "\n\n\n"
            "..............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
            "\n\n\n\n\n\n\n\n\n")
      << "everything light grey on black became black on blue; the window and the bar kept theirs";
  EXPECT_EQ(AttrAt(2, 23), WindowAttr(15, 1));
}

struct PreviewCase {
  const char* name;
  int spaces;  // after opening
  Colours pair;
  std::string counter;
  int counter_col;
};
void PrintTo(const PreviewCase& c, std::ostream* os) { *os << c.name; }

class SetupPreview : public SetupScreen, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(SetupPreview, SpaceStepsToThePair) {
  const PreviewCase& c = GetParam();
  IntoColours().Type(Spaces(c.spaces));
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(app.pair, c.pair);
  EXPECT_EQ(Text(12, c.counter_col, static_cast<int>(c.counter.size()) + 2), c.counter + "═╛");
  EXPECT_EQ(Text(12, c.counter_col - 1, 1), "═") << "the longer counter does not reach further left";
  // The screen around the window shows the pair: frame, menu text, title bar.
  EXPECT_EQ(AttrAt(1, 1), ColourByte(c.pair));
  EXPECT_EQ(AttrAt(13, 20), ColourByte(c.pair));
  EXPECT_EQ(AttrAt(24, 40), ColourByte(c.pair));
  EXPECT_EQ(AttrAt(2, 40), WindowAttr(15, c.pair.bg));
  EXPECT_EQ(AttrAt(16, 30), kHighlightAttr);
  EXPECT_EQ(app.windows.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    SetupColours, SetupPreview,
    ::testing::Values(PreviewCase{"Second", 1, {0, 2}, "[ 2 of 106 ]", 43},
                      PreviewCase{"BrownOnGrey", 42, {6, 7}, "[ 43 of 106 ]", 42},
                      PreviewCase{"Last", 105, {15, 6}, "[ 106 of 106 ]", 41},
                      PreviewCase{"WrapsToTheFirst", 106, {0, 1}, "[ 1 of 106 ]", 43},
                      PreviewCase{"SecondRound", 107, {0, 2}, "[ 2 of 106 ]", 43}),
    [](const ::testing::TestParamInfo<PreviewCase>& p) { return std::string(p.param.name); });

TEST_F(SetupScreen, OtherKeysDoNothing) {
  IntoColours().Type(Spaces(2));
  keys().Esc().Extended(key::kDown).Extended(key::kCtrlEnd).Press('x').Press('u').Press('\b');
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(app.pair, (Colours{0, 3}));
  EXPECT_EQ(Text(12, 43, 12), "[ 3 of 106 ]");
  EXPECT_TRUE(tones().empty());
}

TEST_F(SetupScreen, TheWindowIsRecolouredWhenEnteredInItsOwnColours) {
  files.Write(kSettingsFile, "15,0\r\n");
  IntoColours();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Preview(4, 13, {15, 0}),
            "\n\n\n\n\n\n\n\n"
            "..........................................wwwwwwwwwwww\n"
            "\n")
      << "only the counter, written after the recolouring, stands in white on black";
  EXPECT_EQ(AttrAt(12, 43), 15);
}

TEST_F(SetupScreen, EnterSavesThePairAndTheMenusComeBackInIt) {
  // 14 on 1 is position 94.
  IntoColours().Type(Spaces(93)).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(files.Read(kSettingsFile), "14,1\r\n");
  EXPECT_EQ(files.Listing(), "tarnveld.ini\n");
  EXPECT_EQ(app.pair, (Colours{14, 1}));
  EXPECT_TRUE(app.windows.empty());
  EXPECT_EQ(Rows(4, 12), kMainMenuWithSetupBox);
  EXPECT_EQ(Attrs(4, 17, {{ColourByte(14, 1), '.'}, {kHighlightAttr, 'B'}}),
            "\n\n\n\n"
            ".......................BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
            "\n\n\n\n\n\n\n"
            "..............BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB\n"
            "\n")
      << "the setup menu drawn again in the new pair";
  EXPECT_EQ(Line(24), "║                                                                              ║");
}

TEST_F(SetupScreen, TheNextStartUsesTheSavedPair) {
  IntoColours().Type(Spaces(93)).Enter().Extended(key::kUp).Enter().Extended(key::kUp).Enter();
  ASSERT_FALSE(RunsUntilKeysRunOut()) << "quit from the main menu";
  EXPECT_EQ(AttrAt(12, 30), ColourByte(14, 1)) << "the main menu was repainted in the new pair";

  HeadlessConsole again(files.folder());
  App next(again.console());
  again.Extended(key::kUp).Enter();
  ASSERT_EQ(RunTarnveld(next), 0);
  EXPECT_EQ(next.pair, (Colours{14, 1}));
  EXPECT_EQ(again.screen().At(12, 30).attr, ColourByte(14, 1));
  EXPECT_EQ(again.screen().At(2, 30).attr, ColourByte(15, 1));
}

TEST_F(SetupScreen, ASettingsFileInAnotherCaseIsReplacedUnderItsName) {
  files.Write("TARNVELD.INI", "7,0\r\n");
  IntoColours().Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(files.Listing(), "TARNVELD.INI\n");
  EXPECT_EQ(files.Read("TARNVELD.INI"), "0,1\r\n");
}

TEST_F(SetupScreen, AFailedSaveIsToldWithTheSystemsReason) {
  std::filesystem::create_directory(files.At(kSettingsFile));
  IntoColours().Type(Spaces(1)).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_TRUE(app.windows.empty()) << "the window is closed first";
  EXPECT_EQ(Rows(4, 12), kMainMenuWithSetupBox);
  EXPECT_EQ(Line(24), "║Colors could not be saved to tarnveld.ini: Is a directory.  Press any key...  ║");
  EXPECT_EQ(Attrs(24, 24, {{ColourByte(0, 2), '.'}}), "\n") << "told in the pair in force";
  EXPECT_EQ(app.pair, (Colours{0, 2}));
  EXPECT_TRUE(std::filesystem::is_directory(files.At(kSettingsFile)));
  EXPECT_EQ(files.Listing(), "tarnveld.ini\n");
}

TEST_F(SetupScreen, AfterAFailedSaveTheMenuComesBackAndThePairStays) {
  std::filesystem::create_directory(files.At(kSettingsFile));
  // Any key after the message; the setup menu again; then back to the main
  // menu, which is painted in the pair chosen.
  IntoColours().Type(Spaces(1)).Enter().Press('z');
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(app.pair, (Colours{0, 2}));
  EXPECT_EQ(Rows(4, 12), kMainMenuWithSetupBox);
  EXPECT_EQ(AttrAt(8, 24), kHighlightAttr);
  EXPECT_EQ(AttrAt(9, 24), ColourByte(0, 2));
  EXPECT_EQ(Line(24), "║                                                                              ║");

  HeadlessConsole h(files.folder());
  App a(h.console());
  for (int i = 1; i < 8; ++i) h.Extended(key::kDown);
  h.Enter().Enter().Type(" ").Enter().Press('z').Extended(key::kUp).Enter();
  EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(a); }));
  EXPECT_EQ(h.screen().At(12, 30).attr, ColourByte(0, 2)) << "the main menu in the chosen pair";
}

TEST_F(SetupScreen, ALinkLoopsReasonStaysInsideTheFrame) {
  std::filesystem::create_symlink(kSettingsFile, files.At(kSettingsFile));
  IntoColours().Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Line(24), "║Colors could not be saved to tarnveld.ini: Too many levels of symbolic links. ║")
      << "a reason too long for the hint beside it goes without the hint";
}

TEST_F(SetupScreen, ColourSaveKeepsTheCodeTablesLine) {
  files.Write(kSettingsFile, "14,1\r\ncode=2023\r\n");
  IntoColours().Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(files.Read(kSettingsFile), "0,1\r\ncode=2023\r\n");
  EXPECT_EQ(app.code, CodeSet::k2023);
}

TEST_F(SetupScreen, ThePreviewRecoloursTheCodeMarkerWithTheTitle) {
  files.Write(kSettingsFile, "7,0\r\ncode=2023\r\n");
  IntoColours().Type(Spaces(1));
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Text(2, 71, 8), "NEC 2023");
  EXPECT_EQ(AttrAt(2, 71), WindowAttr(15, 2)) << "white on the new background, as the title";
}

const std::string kCodeTablesOverSetup =
    "║                     ╔════════════════════════════════╗                       ║\n"
    "║            ╓────────║           Setup Menu           ║─────╖                 ║\n"
    "║            ║        ╠════════════════════════════════╣     ║                 ║\n"
    "║            ╠════════║     Color Defaults             ║═════╣                 ║\n"
    "║            ║  Box Fi║     Modify Databa╔═══════════════════╗                 ║\n"
    "║            ║  Condui║     Code Tables  ║   Code Tables     ║                 ║\n"
    "║            ║  Genera║     Quit to Main ╠═══════════════════╣                 ║\n"
    "║            ║  Lighti╚══════════════════║  Built-in Tables  ║                 ║\n"
    "║            ║  Motor Calculations       ║  NEC 2023 Tables  ║                 ║\n"
    "║            ║  Pipe and Wire Selector an╚═══════════════════╝                 ║\n"
    "║            ║  Reference Tables                             ║                 ║\n";

TEST_F(SetupScreen, CodeTablesOpensWithTheBarOnTheTablesInForce) {
  struct Case {
    const char* name;
    std::string settings;
    int bar_row;
  };
  const Case cases[] = {
      {"no settings file: built-in", "", 12},
      {"built-in", "14,1\r\n", 12},
      {"2023", "14,1\r\ncode=2023\r\n", 13},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(files.At(kSettingsFile));
    if (!c.settings.empty()) files.Write(kSettingsFile, c.settings);
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (int i = 1; i < 8; ++i) h.Extended(key::kDown);
    h.Enter().Extended(key::kDown).Extended(key::kDown).Enter();
    EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(a); })) << c.name;
    std::string rows;
    for (int r = 5; r <= 15; ++r) rows += a.screen().RowText(r) + "\n";
    EXPECT_EQ(rows, kCodeTablesOverSetup) << c.name;
    EXPECT_EQ(h.screen().At(c.bar_row, 45).attr, kHighlightAttr) << c.name;
    EXPECT_EQ(h.screen().At(c.bar_row == 12 ? 13 : 12, 45).attr, ColourByte(a.pair)) << c.name;
  }
}

TEST_F(SetupScreen, EnterOnATableSavesItAndComesBackToCodeTables) {
  struct Case {
    const char* name;
    std::string before;
    int downs;  // from the bar's first place
    std::string after;
    CodeSet code;
  };
  const Case cases[] = {
      {"NEC 2023 is added after the colours", "14,1\r\n", 1, "14,1\r\ncode=2023\r\n", CodeSet::k2023},
      {"built-in takes the line away", "14,1\r\ncode=2023\r\n", 1, "14,1\r\n", CodeSet::kBuiltIn},
      {"the same choice writes the same file", "14,1\r\ncode=2023\r\n", 0, "14,1\r\ncode=2023\r\n",
       CodeSet::k2023},
      {"without a file the colours in force come first", "", 1, "7,0\r\ncode=2023\r\n", CodeSet::k2023},
      {"other lines are not carried over", "14,1\r\nshade=dark\r\n", 1, "14,1\r\ncode=2023\r\n",
       CodeSet::k2023},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(files.At(kSettingsFile));
    if (!c.before.empty()) files.Write(kSettingsFile, c.before);
    HeadlessConsole h(files.folder());
    App a(h.console());
    for (int i = 1; i < 8; ++i) h.Extended(key::kDown);
    h.Enter().Extended(key::kDown).Extended(key::kDown).Enter();
    for (int i = 0; i < c.downs; ++i) h.Extended(key::kDown);
    h.Enter();
    EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(a); })) << c.name;
    EXPECT_EQ(files.Read(kSettingsFile), c.after) << c.name;
    EXPECT_EQ(files.Listing(), "tarnveld.ini\n") << c.name;
    EXPECT_EQ(a.code, c.code) << c.name;
    EXPECT_EQ(h.screen().At(10, 24).attr, kHighlightAttr) << c.name << ": the bar on Code Tables";
    EXPECT_EQ(h.screen().At(8, 24).attr, ColourByte(a.pair)) << c.name;
    EXPECT_TRUE(h.speaker().tones.empty()) << c.name;
  }
}

TEST_F(SetupScreen, TheChoiceLeavesTheMainMenuAsItWasAndItsTitleBandNamesTheTablesAtOnce) {
  files.Write(kSettingsFile, "14,1\r\n");
  IntoSetup().Extended(key::kDown).Extended(key::kDown).Enter().Extended(key::kDown).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Rows(13, 16),
            "║            ║  Motor Calculations                           ║                 ║\n"
            "║            ║  Pipe and Wire Selector and Costcomp          ║                 ║\n"
            "║            ║  Reference Tables                             ║                 ║\n"
            "║            ║  Setup - Color and Database Prices            ║                 ║\n")
      << "the cells under the closed menu came back";
  EXPECT_EQ(Text(2, 71, 8), "NEC 2023") << "the title band behind setup names the tables at once";
  EXPECT_EQ(AttrAt(2, 71), ColourByte(15, 1)) << "in the title colours";

  files.Write(kSettingsFile, "14,1\r\n");
  HeadlessConsole h(files.folder());
  App a(h.console());
  for (int i = 1; i < 8; ++i) h.Extended(key::kDown);
  h.Enter().Extended(key::kDown).Extended(key::kDown).Enter().Extended(key::kDown).Enter();
  h.Extended(key::kDown).Enter();  // Quit to Main Menu
  EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(a); }));
  EXPECT_EQ(h.screen().RowText(2, 71, 8), "NEC 2023");
  EXPECT_EQ(h.screen().At(2, 71).attr, ColourByte(15, 1));
}

TEST_F(SetupScreen, BackToTheBuiltInTablesTheMarkerGoesAtOnce) {
  files.Write(kSettingsFile, "14,1\r\ncode=2023\r\n");
  IntoSetup().Extended(key::kDown).Extended(key::kDown).Enter().Extended(key::kUp).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(app.code, CodeSet::kBuiltIn);
  EXPECT_EQ(Text(2, 71, 8), "        ");
}

TEST_F(SetupScreen, EscLeavesTheTablesAsTheyWere) {
  files.Write(kSettingsFile, "14,1\r\n");
  IntoSetup().Extended(key::kDown).Extended(key::kDown).Enter().Extended(key::kDown).Esc();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(files.Read(kSettingsFile), "14,1\r\n");
  EXPECT_EQ(app.code, CodeSet::kBuiltIn);
  EXPECT_EQ(AttrAt(10, 24), kHighlightAttr) << "the bar on Code Tables";
  EXPECT_TRUE(tones().empty()) << "ESC is no refused key here";
  EXPECT_EQ(Rows(4, 12), kMainMenuWithSetupBox);
}

TEST_F(SetupScreen, AFailedCodeSaveIsToldAndTheChoiceStaysForTheRun) {
  std::filesystem::create_directory(files.At(kSettingsFile));
  IntoSetup().Extended(key::kDown).Extended(key::kDown).Enter().Extended(key::kDown).Enter();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_EQ(Line(24), "║Tables could not be saved to tarnveld.ini: Is a directory.  Press any key...  ║");
  EXPECT_EQ(app.code, CodeSet::k2023);
  EXPECT_TRUE(std::filesystem::is_directory(files.At(kSettingsFile)));
}

TEST_F(SetupScreen, TheOpeningEffectWaitsOnlyWhenNoKeyIsTyped) {
  IntoColours();
  ASSERT_TRUE(RunsUntilKeysRunOut());
  EXPECT_GT(head.display().paused_ms, 0) << "nothing typed ahead: the window grows";

  HeadlessConsole ahead(files.folder());
  App typed(ahead.console());
  for (int i = 1; i < 8; ++i) ahead.Extended(key::kDown);
  ahead.Enter().Enter().Type(" ");
  EXPECT_FALSE(testing::RunsToReturn([&] { RunTarnveld(typed); }));
  EXPECT_EQ(ahead.display().paused_ms, 0) << "SPACE typed ahead: the window is there at once";
  EXPECT_EQ(typed.pair, (Colours{0, 2}));
}

}  // namespace
}  // namespace tv

// The code tables' marker: "NEC 2023" at the right of the title band of every
// full screen while the 2023 tables are in force, nothing for the built-in
// tables.
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "calc/prices/price_editor.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "support/app_fixture.h"
#include "support/edition_columns.h"
#include "ui/cells.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using testing::ByEdition;
using testing::ForEachEdition;
using testing::RunsToReturn;

struct ScreenCase {
  const char* name;
  void (*entry)(App&);
  std::vector<KeyPress> keys;  // from the entry to the screen looked at
};

const KeyPress kDown = KeyPress::Extended(key::kDown);
const KeyPress kEnter = KeyPress::Char('\r');

// The first screen of each calculator and a screen of each that paints its
// title band anew over the frame it keeps.
const ScreenCase kScreens[] = {
    {"the box calculator's menu", BoxCalculator, {}},
    {"the device box table", BoxCalculator, {kDown, kDown, kEnter}},
    {"the general calculations' menu", GeneralCalculations, {}},
    {"cost to operate", GeneralCalculations, {kEnter}},
    {"zonal cavity lighting", ZonalCavityLighting, {}},
    {"the motor calculations", MotorCalculations, {}},
    {"the pipe and wire selector", PipeWireSelectorAndCostComparator, {}},
    {"the reference tables' menu", ReferenceTables, {}},
    {"a reference table", ReferenceTables, {kEnter}},
    {"the voltage drop calculator", VoltageDropCalculator, {}},
    {"the price editor", PriceFileEditor, {}},
};

class CodeMarker : public testing::AppTest {
 protected:
  CodeMarker() { app.pair = {14, 1}; }

  void Show(const ScreenCase& c, CodeSet code) {
    HeadlessConsole fresh(files.folder());
    App a(fresh.console());
    a.pair = app.pair;
    a.code = code;
    for (const KeyPress& k : c.keys) fresh.keyboard().Push(k);
    ASSERT_FALSE(RunsToReturn([&] { c.entry(a); })) << c.name << ": waits for a key";
    marker = fresh.screen().RowText(2, 71, 8);
    marker_attr = fresh.screen().At(2, 71).attr;
    after = fresh.screen().RowText(2, 79, 1);
  }

  std::string marker, after;
  int marker_attr = 0;
};

TEST_F(CodeMarker, StandsOnEveryFullScreenUnderThe2023TablesAndTheBuiltInTablesGoUnnamed) {
  const ByEdition<std::string> shown = {"        ", "NEC 2023"};  // built-in, 2023
  for (const ScreenCase& c : kScreens) {
    SCOPED_TRACE(c.name);
    ForEachEdition(shown, [&](const codes::Edition& edition, const std::string& expected) {
      Show(c, edition.set);
      EXPECT_EQ(marker, expected);
      if (expected != "        ") {
        EXPECT_EQ(marker_attr, ColourByte(15, 1)) << "in the title colours";
        EXPECT_EQ(after, " ") << "one blank before the frame";
      }
    });
  }
}

TEST_F(CodeMarker, TheKilowattTablesPageNumberMakesRoomForIt) {
  struct Case {
    bool second_page;
    ByEdition<std::string> row;  // built-in, 2023
  };
  const Case cases[] = {
      {false,
       {"║                             KW TO AMPERE TABLE               Page 1 of 2     ║",
        "║                             KW TO AMPERE TABLE          Page 1 of 2 NEC 2023 ║"}},
      {true,
       {"║                             KW TO AMPERE TABLE               Page 2 of 2     ║",
        "║                             KW TO AMPERE TABLE          Page 2 of 2 NEC 2023 ║"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.second_page ? "page 2" : "page 1");
    ForEachEdition(c.row, [&](const codes::Edition& edition, const std::string& row) {
      HeadlessConsole fresh(files.folder());
      App a(fresh.console());
      a.code = edition.set;
      for (const KeyPress& k : {kDown, kDown, kDown, kEnter}) fresh.keyboard().Push(k);
      if (c.second_page) fresh.keyboard().Push(KeyPress::Char(' '));
      ASSERT_FALSE(RunsToReturn([&] { ReferenceTables(a); }));
      EXPECT_EQ(fresh.screen().RowText(2), row);
    });
  }
}

TEST_F(CodeMarker, ClearingTheTitleBandKeepsItAndTheOtherBandsLeaveIt) {
  app.code = CodeSet::k2023;
  PaintFullScreen(app, "ANY TITLE");
  ClearBands(app, {.body = true, .status = true});
  EXPECT_EQ(Text(2, 71, 8), "NEC 2023");
  ClearBands(app, {.title = true});
  EXPECT_EQ(Line(2), "║" + std::string(69, ' ') + "NEC 2023 ║")
      << "the title blanked, the marker again";
  EXPECT_EQ(screen().Attr(), ColourByte(14, 1)) << "the current colours stay";
}

TEST_F(CodeMarker, StandsOnTheMainMenuFromTheSettingsFileOrTheCommandLine) {
  struct Case {
    const char* name;
    std::string settings;
    RunOptions options;
    CodeSet code;
  };
  const Case cases[] = {
      {"no settings file", "", {}, CodeSet::kBuiltIn},
      {"the file's code line", "14,1\r\ncode=2023\r\n", {}, CodeSet::k2023},
      {"the command line over a file without it", "14,1\r\n", {.code = CodeSet::k2023}, CodeSet::k2023},
      {"the command line over the file's", "14,1\r\ncode=2023\r\n", {.code = CodeSet::kBuiltIn}, CodeSet::kBuiltIn},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(files.At(kSettingsFile));
    if (!c.settings.empty()) files.Write(kSettingsFile, c.settings);
    HeadlessConsole h(files.folder());
    App a(h.console());
    h.Extended(key::kUp).Enter();
    ASSERT_EQ(RunTarnveld(a, c.options), 0) << c.name;
    EXPECT_EQ(a.code, c.code) << c.name;
    EXPECT_EQ(h.screen().RowText(2, 71, 8), c.code == CodeSet::k2023 ? "NEC 2023" : "        ") << c.name;
    if (!c.settings.empty()) {
      EXPECT_EQ(files.Read(kSettingsFile), c.settings) << c.name << ": the file is not written";
    }
  }
}

}  // namespace
}  // namespace tv

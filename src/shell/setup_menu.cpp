#include "shell/setup_menu.h"

#include <string>
#include <string_view>

#include "calc/prices/price_editor.h"
#include "shell/setup_menu_colours.h"
#include "shell/startup.h"
#include "ui/cells.h"
#include "ui/keys.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"
#include "ui/window_title.h"
#include "ui/windows.h"

namespace tv {

namespace {

constexpr std::string_view kSetupItems[] = {"   Color Defaults   ", "   Modify Database Prices   ",
                                            "   Quit to Main Menu   "};
enum SetupItem { kColourDefaults = 1, kModifyPrices = 2, kQuitToMainMenu = 3 };

// White on black, whatever the pair.
const int kWindowAttr = WindowAttr(15, 0);

// "Modify Database Prices". True when the setup menu is to return to the main
// menu afterwards, as it does when the price editor quits.
bool ModifyDatabasePrices(App& app) {
  PriceFileEditor(app);
  return true;
}

// Waits for SPACE (true) or ENTER (false); every other key is ignored.
bool NextPairWanted(App& app) {
  for (;;) {
    const KeyMeaning meaning = MeaningOf(app.con.ReadKey(), KeyReading::kLastChar);
    if (meaning == KeyMeaning::kSpace) return true;
    if (meaning == KeyMeaning::kEnter) return false;
  }
}

// The window with its two lines of help; the status band is emptied.
void OpenColourWindow(App& app) {
  // It covers the setup menu's box exactly.
  OpenWindow(app, {.at = {5, 23},
                   .height = 7,
                   .width = 34,
                   .attr = kWindowAttr,
                   .frame = WindowFrame::kDoubleTop,
                   .effect = WindowEffect::kGrow});
  WindowTitle(app, TitlePlace::kTopLeft, "[ Color set-up ]");
  PutText(app, {7, 27}, kWindowAttr, "Press Space Bar to scroll");
  PutText(app, {8, 27}, kWindowAttr, "Press ENTER to save color");
  app.UsePair();
  ClearStatus(app);
}

// A failed save is told on the status band, in the pair now in force, which
// stays in force for the rest of the run.
void ReportSaveFailure(App& app, const std::string& reason) {
  std::string line = "Colors could not be saved: " + reason + ".  Press any key...";
  if (line.size() > 78) line.resize(78);
  ShowStatus(app, line);
  WaitKey(app);
  app.UsePair();
  ClearStatus(app);
}

// Previews the candidate pairs one after another over the whole screen until
// ENTER stores the one shown; the pair shown is in force from that moment on.
void ColourSetUp(App& app) {
  for (;;) {
    OpenColourWindow(app);
    for (std::size_t i = 0; i < setup::kCandidatePairs.size(); ++i) {
      const auto [fg, bg] = setup::kCandidatePairs[i];
      const int old_attr = ColourByte(app.pair);
      app.pair = {fg, bg};
      PutText(app, {2, 23}, WindowAttr(15, bg), kMainMenuTitle);
      // Every cell in the previous pair takes the new one; the bar and text in
      // other colours keep theirs.
      RecolourScreen(app, old_attr, ColourByte(app.pair));
      WindowTitle(app, TitlePlace::kBottomRight, setup::CounterText(static_cast<int>(i) + 1));
      if (NextPairWanted(app)) continue;
      const WriteResult saved = setup::SaveColourPair(fg, bg);
      CloseWindow(app);
      if (!saved.ok()) ReportSaveFailure(app, saved.reason);
      return;
    }
    // After the last pair the window closes and the round starts again.
    CloseWindow(app);
  }
}

}  // namespace

void SetupMenu(App& app) {
  for (;;) {
    const int item = LightBarMenu(app, {.at = {5, 23}, .frame = MenuFrame::kDouble, .title = "Setup Menu"},
                                  kSetupItems);
    switch (item) {
      case kColourDefaults:
        ColourSetUp(app);
        break;
      case kModifyPrices:
        if (ModifyDatabasePrices(app)) return;
        break;
      case kQuitToMainMenu:
        return;
      default:
        break;
    }
  }
}

}  // namespace tv

#include "shell/setup_menu.h"

#include <string>
#include <string_view>
#include <vector>

#include "calc/prices/price_editor.h"
#include "shell/setup_menu_codes.h"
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
                                            "   Code Tables   ", "   Quit to Main Menu   "};
enum SetupItem { kColourDefaults = 1, kModifyPrices = 2, kCodeTables = 3, kQuitToMainMenu = 4 };
constexpr MenuOptions kSetupMenu{.at = {5, 23}, .frame = MenuFrame::kDouble, .title = "Setup Menu"};
// Beside its item, over the setup menu's right side.
constexpr MenuOptions kCodeMenu{.at = {9, 42}, .frame = MenuFrame::kDouble, .title = "Code Tables"};

// White on black, whatever the pair.
const int kWindowAttr = WindowAttr(15, 0);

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
  const Rect menu = LightBarMenuBox(kSetupMenu, kSetupItems);
  OpenWindow(app, {.at = {menu.top, menu.left},
                   .height = menu.Rows(),
                   .width = menu.Cols(),
                   .attr = kWindowAttr,
                   .frame = WindowFrame::kDoubleTop,
                   .effect = WindowEffect::kGrow});
  WindowTitle(app, TitlePlace::kTopLeft, "[ Color set-up ]");
  PutText(app, {7, 27}, kWindowAttr, "Press Space Bar to scroll");
  PutText(app, {8, 27}, kWindowAttr, "Press ENTER to save color");
  app.UsePair();
  ClearStatus(app);
}

// The failure line of a save, cut to fit inside the status band's frame. The
// reason matters more than the hint: where both do not fit the hint goes, and
// only a reason too long on its own is cut, with "..." to show it.
std::string SaveFailureLine(std::string_view what, const std::string& reason) {
  // A text centred between columns 2 and 79 stays inside them up to 77 characters.
  constexpr std::size_t kFits = 77;
  const std::string told = std::string(what) + " could not be saved to " + kSettingsFile + ": " + reason + ".";
  const std::string hinted = told + "  Press any key...";
  if (hinted.size() <= kFits) return hinted;
  if (told.size() <= kFits) return told;
  return told.substr(0, kFits - 3) + "...";
}

// A failed save is told on the status band, in the pair now in force; what
// was chosen stays in force for the rest of the run.
void ReportSaveFailure(App& app, std::string_view what, const std::string& reason) {
  ShowStatus(app, SaveFailureLine(what, reason));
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
      PaintCodeMarker(app);
      // Every cell in the previous pair takes the new one; the bar and text in
      // other colours keep theirs.
      RecolourScreen(app, old_attr, ColourByte(app.pair));
      WindowTitle(app, TitlePlace::kBottomRight, setup::CounterText(static_cast<int>(i) + 1));
      if (NextPairWanted(app)) continue;
      const WriteResult saved = setup::SaveColourPair(app, fg, bg);
      CloseWindow(app);
      if (!saved.ok()) ReportSaveFailure(app, "Colors", saved.reason);
      return;
    }
    // After the last pair the window closes and the round starts again.
    CloseWindow(app);
  }
}

// The code tables menu, the bar on the tables in force: ENTER brings the
// choice into force and saves it, ESC leaves everything as it was. The cells
// it covers come back when it closes.
void ChooseCodeTables(App& app) {
  const std::vector<std::string_view> labels = setup::CodeItemLabels();
  MenuOptions options = kCodeMenu;
  options.bar_on = setup::CodeItemOf(app.code);
  options.esc_leaves = true;
  const Rect box = LightBarMenuBox(options, labels);
  const CellStore covered = SaveRect(app, box);
  const int item = LightBarMenu(app, options, labels);
  RestoreRect(app, box, covered);
  if (item < 1) return;
  app.code = setup::CodeOfItem(item);
  // The title band behind the menu names the tables now in force.
  RepaintCodeMarker(app);
  const WriteResult saved = setup::SaveCodeSet(app, app.code);
  if (!saved.ok()) ReportSaveFailure(app, "Tables", saved.reason);
}

}  // namespace

void SetupMenu(App& app) {
  int bar_on = kColourDefaults;
  for (;;) {
    MenuOptions options = kSetupMenu;
    options.bar_on = bar_on;
    const int item = LightBarMenu(app, options, kSetupItems);
    bar_on = kColourDefaults;
    switch (item) {
      case kColourDefaults:
        ColourSetUp(app);
        break;
      case kModifyPrices:
        // Its own "Quit to Main Menu" leaves the setup menu as well.
        PriceFileEditor(app);
        return;
      case kCodeTables:
        ChooseCodeTables(app);
        bar_on = kCodeTables;
        break;
      case kQuitToMainMenu:
        return;
      default:
        break;
    }
  }
}

}  // namespace tv

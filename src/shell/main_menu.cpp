#include "shell/main_menu.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "shell/startup.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

int PaintAndChoose(App& app, std::string_view status) {
  PaintFullScreen(app, kMainMenuTitle);
  ShowStatus(app, status);
  std::vector<std::string_view> labels;
  for (const MainMenuEntry& entry : kMainMenuEntries) labels.push_back(entry.label);
  return LightBarMenu(app, {.at = {6, 14}, .frame = MenuFrame::kDoubleSide, .title = "MAIN MENU  "}, labels);
}

}  // namespace

void MainMenu(App& app, std::string_view first_status) {
  // Each calculator returns here; the menu is painted afresh every time, so
  // nothing grows with use.
  for (std::string_view status = first_status.empty() ? kMenuStatus : first_status;; status = kMenuStatus) {
    const int item = PaintAndChoose(app, status);
    if (item < 1) continue;
    void (*const run)(App&) = kMainMenuEntries[item - 1].run;
    if (run == nullptr) break;
    run(app);
  }
  app.screen().SetColours(7, 0);
}

int RunTarnveld(App& app, const RunOptions& options) {
  // Saves of the settings cut short leave their staged content beside the
  // file; the first menu says what was removed of them.
  const int removed = RemoveStaleStagings(app.folder(), kSettingsFile);
  const std::string note = removed == 0 ? std::string()
                           : removed == 1 ? std::string("Removed 1 file left behind by a save cut short.")
                                          : "Removed " + std::to_string(removed) + " files left behind by saves cut short.";
  app.stored = LoadSettings(app.folder());
  app.pair = app.stored.pair;
  app.code = options.code.value_or(app.stored.code);
  app.UsePair();
  app.screen().Clear();
  MainMenu(app, note);
  return 0;
}

}  // namespace tv

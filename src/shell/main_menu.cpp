#include "shell/main_menu.h"

#include <string_view>
#include <vector>

#include "shell/startup.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

int PaintAndChoose(App& app) {
  PaintFullScreen(app, kMainMenuTitle);
  ShowStatus(app, kMenuStatus);
  std::vector<std::string_view> labels;
  for (const MainMenuEntry& entry : kMainMenuEntries) labels.push_back(entry.label);
  return LightBarMenu(app, {.at = {6, 14}, .frame = MenuFrame::kDoubleSide, .title = "MAIN MENU  "}, labels);
}

}  // namespace

void MainMenu(App& app) {
  // Each calculator returns here; the menu is painted afresh every time, so
  // nothing grows with use.
  for (;;) {
    const int item = PaintAndChoose(app);
    if (item < 1) continue;
    void (*const run)(App&) = kMainMenuEntries[item - 1].run;
    if (run == nullptr) break;
    run(app);
  }
  app.screen().SetColours(7, 0);
}

int RunTarnveld(App& app, const RunOptions& options) {
  app.stored = LoadSettings(app.folder());
  app.pair = app.stored.pair;
  app.code = options.code.value_or(app.stored.code);
  app.UsePair();
  app.screen().Clear();
  MainMenu(app);
  return 0;
}

}  // namespace tv

// The box calculator's own menu, and the metal device box table it and a
// device box fill result open.
#include <array>
#include <string_view>

#include "calc/box_fill/box_fill_screens.h"
#include "sizing/box_fill/box_fill_tables.h"
#include "calc/calculators.h"
#include "ui/light_bar_menu.h"

namespace tv {
namespace box_fill {
namespace {

constexpr std::array<std::string_view, 4> kBoxMenuItems = {
    "Device Box Fill Calculations", "Junction, Pull Box Calculations",
    "View Metal Device Box Table", "Quit - Return to Main Menu"};

enum BoxChoice { kDeviceBox = 1, kPullBox, kBoxTable, kQuit };

constexpr int kTableCol = 4;
constexpr int kTableHeadingRow = 5;
constexpr int kTableFirstRow = 9;  // row 8 stays empty under the heading

int RunBoxMenu(App& app) {
  PaintFullScreen(app, "BOX CALCULATIONS");
  ShowStatus(app, kMenuStatus);
  app.UsePair();
  return LightBarMenu(app, {.at = {10, 21}, .frame = MenuFrame::kDouble, .title = "Selections:"},
                      kBoxMenuItems);
}

}  // namespace

void ShowDeviceBoxTable(App& app) {
  ClearBands(app, kAllBands);
  CenterText(app, kTitleRow, app.TitleColours(), "DEVICE BOX SELECTION");
  app.UsePair();
  for (int i = 0; i < int(kDeviceBoxTableHeading.size()); ++i) {
    PrintAt(app, {kTableHeadingRow + i, kTableCol}, kDeviceBoxTableHeading[std::size_t(i)]);
  }
  for (int i = 0; i < kBoxTableLineCount; ++i) {
    PrintAt(app, {kTableFirstRow + i, kTableCol}, kDeviceBoxTable[std::size_t(i)]);
  }
  ShowStatus(app, "Press any key to return");
  app.UsePair();
  app.screen().ShowCursor(false);
  app.con.ReadKey();  // any key, ordinary or extended, only ends the wait
}

}  // namespace box_fill

void BoxCalculator(App& app) {
  for (;;) {
    switch (box_fill::RunBoxMenu(app)) {
      case box_fill::kDeviceBox: box_fill::DeviceBoxFillCalculations(app); break;
      case box_fill::kPullBox: box_fill::PullBoxCalculations(app); break;
      case box_fill::kBoxTable: box_fill::ShowDeviceBoxTable(app); break;
      default: app.UsePair(); return;
    }
  }
}

}  // namespace tv

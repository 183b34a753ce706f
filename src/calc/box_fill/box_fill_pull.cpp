// The junction and pull box screens: the pull type menu, the straight pull
// from the largest conduit, and the angle or U pull from the conduit
// quantities on one side of the box.
#include <array>
#include <string>
#include <string_view>

#include "sizing/box_fill/box_fill.h"
#include "calc/box_fill/box_fill_screens.h"
#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/light_bar_menu.h"

namespace tv::box_fill {
namespace {

constexpr std::array<std::string_view, 2> kPullTypes = {"   Straight Pull   ",
                                                       "   Angle or U Pull   "};
enum PullType { kStraight = 1, kAngle };

constexpr std::array<std::string_view, kTradeSizeCount> TradeSizeItems() {
  std::array<std::string_view, kTradeSizeCount> items{};
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = kTradeSizes[i].text;
  return items;
}
constexpr std::array<std::string_view, kTradeSizeCount> kConduitItems = TradeSizeItems();

constexpr Rect kPullTypeMenuArea{10, 25, 15, 52};
constexpr int kStraightResultRow = 19;

constexpr Rect kAngleArea{4, 25, 20, 52};
constexpr Rect kQuantityFrame{5, 28, 18, 51};
constexpr int kAngleLabelCol = 30, kAngleQuantityCol = 45, kFirstAngleRow = 8;
constexpr int kAngleResultRow = 20;

void BlankRow(App& app, int row) { PrintAt(app, {row, 2}, std::string(78, ' ')); }

NextStep RunStraightPull(App& app) {
  ClearBlock(app, kPullTypeMenuArea);
  CenterText(app, kStraightResultRow, app.pair, "Select Largest Conduit in one end of the box.");
  app.UsePair();
  const int largest = LightBarMenu(app, {.at = {6, 33}, .frame = MenuFrame::kDouble}, kConduitItems);
  BlankRow(app, kStraightResultRow);
  app.screen().ShowCursor(false);
  PrintAt(app, {kStraightResultRow, 25},
          "Minimum Box Length = " + std::string(StraightPullLength(largest)) + " inches.");
  ClearStatus(app);
  ShowStatus(app, kMenuOrAnother);
  app.UsePair();
  const NextStep next = WaitEndOfCalculation(app);
  if (next == NextStep::kAnotherCalculation) ClearStatus(app);
  return next;
}

NextStep RunAnglePull(App& app) {
  ClearBlock(app, kAngleArea);
  ClearStatus(app);
  DrawFrame(app, kQuantityFrame);
  PrintAt(app, {6, kAngleLabelCol}, "Conduit Size:   Qty:");
  PrintAt(app, {7, kAngleLabelCol}, "--------------------");
  for (int i = 0; i < kTradeSizeCount; ++i) {
    PrintAt(app, {kFirstAngleRow + i, kAngleLabelCol}, kTradeSizes[std::size_t(i)].quantity_label);
  }
  CenterText(app, kAngleResultRow, app.pair,
             "Enter the Quantity of Each Size Conduit on one side of the box.");
  app.UsePair();
  ConduitQuantities quantities{};
  for (int i = 0; i < kTradeSizeCount; ++i) {
    quantities[std::size_t(i)] = InputNumber(app, {{kFirstAngleRow + i, kAngleQuantityCol}, "", 2});
  }
  ClearBlock(app, {kAngleResultRow, 2, kAngleResultRow, 79});
  if (const auto size = AnglePullSize(quantities)) {
    app.screen().ShowCursor(false);
    const std::string side = NumberText(*size);
    PrintAt(app, {kAngleResultRow, 22}, "Minimum Box Size in inches =" + side + "x" + side);
  } else {
    RefusalBeep(app);
  }
  ShowStatus(app, kMenuOrAnother);
  app.UsePair();
  return WaitEndOfCalculation(app);
}

}  // namespace

void PullBoxCalculations(App& app) {
  PaintFullScreen(app, "JUNCTION, PULL BOX CALCULATIONS");
  ShowStatus(app, kMenuStatus);
  app.UsePair();
  const int type = LightBarMenu(
      app, {.at = {10, 26}, .frame = MenuFrame::kDouble, .title = "   Select Pull Type  "}, kPullTypes);
  // Another calculation keeps the pull type: only ESC leaves for the box menu.
  if (type == kStraight) {
    while (RunStraightPull(app) == NextStep::kAnotherCalculation) {
    }
  } else {
    while (RunAnglePull(app) == NextStep::kAnotherCalculation) {
    }
  }
}

}  // namespace tv::box_fill

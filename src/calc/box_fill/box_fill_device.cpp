// The device box fill screen: seven conductor quantities, the straps and the
// fitting and grounding questions, then the volumes and the minimum capacity.
#include <array>
#include <string>
#include <string_view>

#include "sizing/box_fill/box_fill.h"
#include "calc/box_fill/box_fill_screens.h"
#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/keys.h"
#include "ui/windows.h"

namespace tv::box_fill {
namespace {

constexpr Rect kQuantityFrame{5, 3, 13, 28};
constexpr int kSizeLabelCol = 5, kQuantityCol = 22, kFirstQuantityRow = 6;
constexpr int kQuestionCol = 31, kAnswerCol = 74, kStrapsRow = 7;
constexpr int kResultCol = 7;
constexpr std::string_view kVolumeMask = "###.##";

constexpr std::array<std::string_view, 6> kQuestions = {
    "How Many Device Straps .............. [Qty]", "Are there any Hickeys ............... [Y/N]",
    "Are there any Cable Clamps .......... [Y/N]", "Are there any Fixture Studs ......... [Y/N]",
    "Are there any Grounding Conductors .. [Y/N]", "Any Isolated Ground Conductors ...... [Y/N]"};

// Rows 1 to 24 and columns 1 to 79: all but the outer frame's last row and
// column, which the box table does not touch.
constexpr Rect kSavedResult{1, 1, 24, 79};

bool AskYes(App& app, int row) { return IsYes(InputText(app, {{row, kAnswerCol}, "", 1})); }

void PrintVolume(App& app, int row, std::string_view label, float volume) {
  PrintAt(app, {row, kResultCol}, std::string(label) + FormatMask(kVolumeMask, {double(volume)}));
}

// Paints the screen, asks everything and shows the result; false when no
// conductor was given (the screen then only offers another calculation).
bool RunCalculation(App& app) {
  PaintFullScreen(app, "DEVICE BOX FILL CALCULATIONS");
  DrawFrame(app, kQuantityFrame);
  for (int i = 0; i < kConductorSizeCount; ++i) {
    PrintAt(app, {kFirstQuantityRow + i, kSizeLabelCol}, kConductorLabels[std::size_t(i)]);
  }
  // Every calculation starts from nothing: no answer of an earlier one counts.
  DeviceBoxRequest request;
  for (int i = 0; i < kConductorSizeCount; ++i) {
    request.quantities[std::size_t(i)] =
        InputNumber(app, {{kFirstQuantityRow + i, kQuantityCol}, "", 2});
  }
  if (!HasConductors(request.quantities)) {
    RefusalBeep(app);
    ShowStatus(app, "Press ESC For Menu         ENTER For Another Calculation");
    app.UsePair();
    return false;
  }

  for (int i = 0; i < int(kQuestions.size()); ++i) {
    PrintAt(app, {kStrapsRow + i, kQuestionCol}, kQuestions[std::size_t(i)]);
  }
  request.straps = InputNumber(app, {{kStrapsRow, kAnswerCol}, "", 1});
  request.hickeys = AskYes(app, kStrapsRow + 1);
  request.cable_clamps = AskYes(app, kStrapsRow + 2);
  request.fixture_studs = AskYes(app, kStrapsRow + 3);
  request.grounding = AskYes(app, kStrapsRow + 4);
  request.isolated_ground = AskYes(app, kStrapsRow + 5);

  const DeviceBoxFill fill = FillDeviceBox(request, app.edition());
  PrintVolume(app, 16, "Cubic Inch Volume Required for Size 18 thru 6 Conductors .. :",
              fill.conductors);
  PrintVolume(app, 17, "Cubic Inch Volume Required for All Device Straps .......... :", fill.straps);
  PrintVolume(app, 18, "Cubic Inch Volume Required for All Fittings ............... :",
              fill.fittings);
  PrintVolume(app, 19, "Cubic Inch Volume Required for All Grounding Conductors ... :",
              fill.grounding);
  PrintAt(app, {20, kResultCol}, std::string(67, '-'));
  PrintVolume(app, 21, "Minimum Cubic Inch Capacity of Device Box To Be Used ...... :", fill.total);
  ShowStatus(app,
             "ESC for menu     ENTER for another calculation     SPACE-BAR to view boxes");
  app.UsePair();
  return true;
}

// The result's keys: ENTER and ESC answer, SPACE shows the box table over the
// result and puts the result back cell for cell.
NextStep WaitOnResult(App& app) {
  for (;;) {
    switch (MeaningOf(app.con.ReadKey(), KeyReading::kLastChar)) {
      case KeyMeaning::kEnter: return NextStep::kAnotherCalculation;
      case KeyMeaning::kEsc: return NextStep::kBack;
      case KeyMeaning::kSpace: {
        const CellStore saved = SaveRect(app, kSavedResult);
        ShowDeviceBoxTable(app);
        RestoreRect(app, kSavedResult, saved);
        break;
      }
      default: break;
    }
  }
}

}  // namespace

void DeviceBoxFillCalculations(App& app) {
  for (;;) {
    const NextStep next = RunCalculation(app) ? WaitOnResult(app) : WaitEndOfCalculation(app);
    if (next != NextStep::kAnotherCalculation) return;
  }
}

}  // namespace tv::box_fill

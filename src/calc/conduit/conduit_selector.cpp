// The conduit selector: the user records conductor quantities in the grid, and
// CTRL-END lists them with their areas and names the smallest conduit that
// holds them within the allowable fill.
#include <cstddef>
#include <string>
#include <string_view>

#include "calc/calculators.h"
#include "calc/conduit/conduit_selector.h"
#include "format/number_text.h"
#include "platform/keyboard.h"
#include "ui/box_chars.h"
#include "ui/screen_primitives.h"

namespace tv {

namespace {

using conduit::ConduitCalculation;
using conduit::QuantityGrid;

constexpr std::string_view kListHeading = "QTY        SIZE           TYPE              AREA        TOTAL AREA ";
constexpr std::string_view kListLineMask =
    "    ####          \\  \\     \\             \\       #.####        ##.####";
constexpr int kFirstListRow = 6;
// The pager runs before the tenth line of a page and restarts the count, so
// the first page holds 9 lines and every later one 10.
constexpr int kPagerLine = 10;
constexpr int kTone = kLowToneHertz;
constexpr double kPromptTicks = 1;

void PaintCalculationFrame(App& app) {
  // Centred, the title stands at column 32.
  PaintFullScreen(app, "CONDUIT SELECTOR");
}

void RunPager(App& app) {
  app.con.speaker().Tone(kTone, kPromptTicks);
  ShowStatusAt(app, 20, "Press any key to view remaining lines. ");
  WaitKey(app);
  ClearBlock(app, {6, 2, 16, 79});
  ClearStatus(app);
}

void ShowList(App& app, const ConduitCalculation& calc) {
  if (calc.lines.empty()) return;
  PrintAt(app, {5, 8}, kListHeading);
  int row = kFirstListRow;
  int counter = 0;
  for (const conduit::ListLine& line : calc.lines) {
    if (++counter == kPagerLine) {
      RunPager(app);
      counter = 0;
      row = kFirstListRow;
    }
    PrintAt(app, {row++, 2},
            FormatMask(kListLineMask, {static_cast<double>(line.quantity), line.size, line.type,
                                       static_cast<double>(line.area), static_cast<double>(line.product)}));
  }
}

// Where the edition has the raceways of the sizing chain, they follow the
// conductors on a page of their own: the smallest trade size of each that
// holds the conductors, so that one raceway's largest size hides no answer.
constexpr int kRacewayRows = 6;
constexpr int kRacewayCols[2] = {6, 43};
constexpr int kRacewayNameWidth = 13;

void ShowRaceways(App& app, const ConduitCalculation& calc, const codes::CircuitTables& tables) {
  RunPager(app);
  ClearBlock(app, {5, 2, 5, 79});
  PrintAt(app, {5, 8}, "SMALLEST TRADE SIZE OF EACH RACEWAY THAT HOLDS THEM");
  int i = 0;
  for (const conduit::RacewayFit& fit : conduit::FitEveryRaceway(calc, tables)) {
    if (i == 2 * kRacewayRows) break;  // the two columns hold the twelve of Table 4
    std::string text(fit.raceway);
    text += ' ';
    text.resize(kRacewayNameWidth, '.');
    text += ' ';
    text += fit.trade_size.empty() ? std::string("none holds them") : std::string(fit.trade_size) + " \"";
    PrintAt(app, {6 + i % kRacewayRows, kRacewayCols[i / kRacewayRows]}, text);
    ++i;
  }
}

void ShowNoInput(App& app) {
  app.con.speaker().Tone(kTone, kPromptTicks);
  PrintAt(app, {18, 32}, "NO INPUT DETECTED");
  ShowStatusAt(app, 28, "Press Any Key To Continue");
  WaitKey(app);
}

void ShowTooLarge(App& app) {
  PrintAt(app, {20, 14}, "Total Conductor Area Is Too Large For 1 Conduit");
  ShowStatusAt(app, 9, "Press ESC For Main Menu           ENTER For Another Calculation");
}

void ShowConduit(App& app, float area, const conduit::ConduitChoice& conduit) {
  const float total = conduit.total;
  const float fill = area * 100 / total;
  const std::string& size = conduit.trade_size;
  PrintAt(app, {16, 2}, std::string(78, '-'));
  PrintAt(app, {17, 10}, "Total Conductor Cross Sectional Area       = " + NumberText(area) + "(Sq.in)");
  PrintAt(app, {18, 10}, "Total " + size + " Conduit Cross Sectional Area   = " + NumberText(total) + " (Sq.in)");
  PrintAt(app, {19, 10},
          "Percent Conduit Fill For This Calculation  = " + FormatMask("##.##", {static_cast<double>(fill)}) + " %");
  PrintAt(app, {21, 22}, "REQUIRED TRADE SIZE CONDUIT = " + size);
  ShowStatusAt(app, 9, "Press ESC For Main Menu           ENTER For Another Calculation ");
}

// True for another calculation, false when the user leaves the selector.
bool AnotherCalculation(App& app) {
  if (WaitEndOfCalculation(app) == NextStep::kAnotherCalculation) return true;
  app.UsePair();
  app.screen().Clear();
  return false;
}

// Lists the recorded conductors and shows the conduit they need; true when
// the user wants another calculation.
bool RunCalculation(App& app, const QuantityGrid& grid) {
  PaintCalculationFrame(app);
  const ConduitCalculation calc = conduit::Calculate(grid, app.edition());
  ShowList(app, calc);
  if (calc.count == 0) {
    ShowNoInput(app);
    return true;
  }
  if (const codes::CircuitTables* tables = app.edition().circuit) ShowRaceways(app, calc, *tables);
  if (const auto conduit = conduit::RequiredConduit(calc.area, calc.count, app.edition())) {
    ShowConduit(app, calc.area, *conduit);
  } else {
    ShowTooLarge(app);
  }
  return AnotherCalculation(app);
}

}  // namespace

void ConduitSelector(App& app) {
  QuantityGrid grid;
  while (conduit::EditQuantityGrid(app, grid) && RunCalculation(app, grid)) {
  }
  app.UsePair();
  app.screen().ShowCursor(false);
}

}  // namespace tv

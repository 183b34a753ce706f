// The zonal cavity screen: the room asked once in the input box, its cavity
// ratios and effective reflectances in the ratio box, then a fixture from the
// fixture box and the number of luminaires, as often as the user wants
// another fixture for the same room.
#include <algorithm>
#include <string>
#include <string_view>

#include "calc/calculators.h"
#include "calc/lighting/lighting.h"
#include "calc/lighting/lighting_fixture.h"
#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using lighting::CavityRatios;
using lighting::Room;

constexpr Rect kInputBox{4, 3, 19, 23};
constexpr Rect kRatioBox{4, 25, 19, 51};
constexpr Rect kFixtureBox{4, 53, 19, 78};
constexpr int kInputCol = 5;
constexpr int kLabelCol = 27;
constexpr int kCeilingReflectRow = 10, kFloorReflectRow = 15;
constexpr int kReflectBlankCols = 15;
constexpr std::string_view kRatioMask = "##.#";
constexpr std::string_view kRatioTooLarge = ">99.9";
constexpr int kResultRow = 21;
constexpr Rect kResultLine{kResultRow, 3, kResultRow, 76};
// The count may reach the frame, as far as the body band goes.
constexpr Rect kCountLine{kResultRow, 3, kResultRow, 79};
constexpr int kErrorCol = 14;
// Long enough for "Calculating..." to be seen before the value replaces it.
constexpr int kCalculatingMs = 120;
constexpr int kBlink = 16;

bool Positive(float value) { return value > 0; }
bool AboveOne(float value) { return value > 1; }

Room AskRoom(App& app) {
  Room room;
  room.length = AskNumberUntil(app, {{6, kInputCol}, "Room Length:", 3}, Positive);
  room.width = AskNumberUntil(app, {{7, kInputCol}, "Room Width :", 3}, Positive);
  room.ceiling = AskNumberUntil(app, {{8, kInputCol}, "Ceiling Ht.:", 3}, Positive);
  room.fixture = AskNumberUntil(app, {{9, kInputCol}, "Fixture Ht.:", 3},
                                [&room](float f) { return f > 0 && f <= room.ceiling; });
  room.work = AskNumberUntil(app, {{10, kInputCol}, "Work Height:", 3},
                             [&room](float wk) { return wk >= 0 && wk < room.fixture; });
  room.footcandles = AskNumberUntil(app, {{11, kInputCol}, "FC Level   :", 3}, Positive);
  room.ceiling_refl = AskNumberUntil(app, {{13, kInputCol}, "% Clg. Refl.:", 2}, AboveOne);
  room.wall_refl = AskNumberUntil(app, {{14, kInputCol}, "% Wall Refl.:", 2}, AboveOne);
  room.floor_refl = AskNumberUntil(app, {{15, kInputCol}, "% Fl. Refl. :", 2}, AboveOne);
  room.maintenance = AskNumberUntil(app, {{17, kInputCol}, "Maint. Factor", 2},
                                    [](float mf) { return mf > 0 && mf <= 1; });
  return room;
}

std::string Masked(std::string_view mask, float value) { return FormatMask(mask, {double(value)}); }

// A ratio through its field; one too large for it ("%998000.0" would run
// through the box's frame, and any part of it would read as another number)
// is shown as more than the field's largest.
std::string RatioText(float ratio) {
  const std::string shown = Masked(kRatioMask, ratio);
  return shown.starts_with('%') ? std::string(kRatioTooLarge) : shown;
}

// A cavity without depth reflects like its base; any other is looked up,
// with "Calculating..." blinking meanwhile and the bell for a reflectance
// outside the table's ranges.
float EffectiveReflectance(App& app, int row, float base, float wall, float ratio) {
  if (!(ratio > 0)) return base;
  app.screen().SetColours(app.pair.fg + kBlink, app.pair.bg);
  PrintAt(app, {row, kLabelCol}, "Calculating...");
  app.con.Pause(kCalculatingMs);
  const lighting::ReflectanceLookup found = lighting::LookupEffectiveReflectance(base, wall, ratio);
  if (!found.in_range) app.con.speaker().Bell();
  app.UsePair();
  return found.percent;
}

void ShowReflectance(App& app, int row, std::string_view label, float percent) {
  ClearBlock(app, {row, kLabelCol, row, kLabelCol + kReflectBlankCols - 1});
  PrintAt(app, {row, kLabelCol}, std::string(label) + Masked("##", percent));
}

struct RoomResults {
  CavityRatios ratios;
  float ce;  // effective ceiling reflectance
};

RoomResults ShowRatios(App& app, const Room& room) {
  DrawFrame(app, kRatioBox);
  app.screen().ShowCursor(false);
  PrintAt(app, {7, kLabelCol}, "Sq. Footage =  " + Masked("#######", lighting::FloorArea(room)));
  // Length and width were asked until above 0, so the ratios exist.
  const CavityRatios ratios = *lighting::ComputeCavityRatios(room);

  PrintAt(app, {9, kLabelCol}, "Clg. Cvty. Ratio =" + RatioText(ratios.ceiling));
  const float ce = EffectiveReflectance(app, kCeilingReflectRow, room.ceiling_refl, room.wall_refl, ratios.ceiling);
  ShowReflectance(app, kCeilingReflectRow, "Clg. Eff. Reflect = .", ce);

  PrintAt(app, {12, kLabelCol}, "Rm. Cvty Ratio =  " + RatioText(ratios.room));

  PrintAt(app, {14, kLabelCol}, "Fl. Cvty. Ratio  =" + RatioText(ratios.floor));
  const float fe = EffectiveReflectance(app, kFloorReflectRow, room.floor_refl, room.wall_refl, ratios.floor);
  ShowReflectance(app, kFloorReflectRow, "Fl. Eff. Reflect =  .", fe);
  return {ratios, ce};
}

// The whole count, however large: never cut to a 16-bit number. A count of
// ten million or more takes the E form, which beside the longest fixture
// names would run past the frame: the line then gives up as many of its
// leading blanks as it needs, so every digit stays in view.
std::string CountLine(std::string_view name, long whole) {
  const std::string line =
      "         The Required Number Of " + std::string(name) + " Is ..." + NumberText(static_cast<float>(whole));
  const std::size_t room = static_cast<std::size_t>(kCountLine.Cols());
  const std::size_t over = line.size() > room ? line.size() - room : 0;
  return line.substr(std::min(over, line.find_first_not_of(' ')));
}

void ShowCount(App& app, const Room& room, const lighting::FixtureData& fixture) {
  const lighting::FixtureCount count = lighting::CountFixtures(room, fixture);
  switch (count.outcome) {
    case lighting::Outcome::kNoCu:
      app.con.speaker().Bell();
      ClearBlock(app, kResultLine);
      PrintAt(app, {kResultRow, kErrorCol}, "ERROR:Room Cavity Ratio Above 10 Is Beyond The Fixture Tables");
      break;
    case lighting::Outcome::kBelowOne:
      app.con.speaker().Bell();
      ClearBlock(app, kResultLine);
      PrintAt(app, {kResultRow, kErrorCol}, "ERROR:Calculation Results In Less Than 1 Fixture");
      break;
    case lighting::Outcome::kCount:
      ClearBlock(app, kCountLine);
      PrintAt(app, {kResultRow, kCountLine.left}, CountLine(fixture.name, count.whole));
      break;
  }
}

}  // namespace

void ZonalCavityLighting(App& app) {
  PaintFullScreen(app, "ZONAL CAVITY METHOD");
  DrawFrame(app, kInputBox);
  const Room room = AskRoom(app);
  const RoomResults results = ShowRatios(app, room);

  DrawFrame(app, kFixtureBox);
  for (;;) {
    const lighting::FixtureData fixture =
        lighting::SelectFixture(app, results.ratios.room, results.ce, room.wall_refl);
    ShowCount(app, room, fixture);
    ShowStatus(app, "Press ESC for Main Menu          ENTER For Another Calculation");
    if (WaitEndOfCalculation(app) != NextStep::kAnotherCalculation) break;
    lighting::ClearFixtureBox(app);
  }
  app.UsePair();
}

}  // namespace tv

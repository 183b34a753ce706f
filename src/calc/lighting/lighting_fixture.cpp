// The fixture dialog: built-in or specified, then the family and the
// luminaire, then its lamps and lumens, each choice asked until valid.
#include "calc/lighting/lighting_fixture.h"

#include <string>
#include <string_view>

#include "format/number_text.h"
#include "ui/field_entry.h"
#include "ui/screen_primitives.h"

namespace tv::lighting {
namespace {

constexpr Rect kFixtureInterior{6, 54, 18, 77};
constexpr int kMenuCol = 55;
constexpr std::string_view kSelectionPrompt = "Enter Selection ..";
constexpr Field kWattageField{{10, kHeadingCol}, "Lamp Wattage :", 3};
constexpr int kSpecifiedCol = 56;

// A menu choice from 1 to `count`; the one-digit field gives whole numbers.
int AskSelection(App& app, int row, int count) {
  const float choice = AskNumberUntil(app, {{row, kMenuCol}, kSelectionPrompt, 1},
                                      [count](float v) { return v > 0 && v <= float(count); });
  return static_cast<int>(choice);
}

const Luminaire& ChooseFromFamily(App& app, const FamilyMenu& menu) {
  ClearFixtureBox(app);
  int row = menu.first_row;
  for (const Luminaire& luminaire : menu.luminaires) {
    PrintAt(app, {row, kMenuCol}, luminaire.menu_item);
    if (!luminaire.menu_item_second.empty()) PrintAt(app, {row + 1, kMenuCol}, luminaire.menu_item_second);
    row += 2;
  }
  const int choice = AskSelection(app, menu.selection_row, int(menu.luminaires.size()));
  return menu.luminaires[static_cast<std::size_t>(choice - 1)];
}

const FamilyMenu& ChooseFamily(App& app) {
  ClearFixtureBox(app);
  PrintAt(app, {6, kMenuCol}, "(1) Recessed");
  PrintAt(app, {7, kMenuCol}, "    Incandescent ");
  PrintAt(app, {9, kMenuCol}, "(2) Fluorescent");
  PrintAt(app, {11, kMenuCol}, "(3) HID");
  switch (AskSelection(app, 14, 3)) {
    case 1:
      return kIncandescentMenu;
    case 2:
      return kFluorescentMenu;
    default:
      return kHidMenu;
  }
}

float AskWattageLumens(App& app, std::span<const WattageLumens> list) {
  const float watts =
      AskNumberUntil(app, kWattageField, [list](float w) { return w > 0 && LumensForWattage(list, w); });
  return *LumensForWattage(list, watts);
}

FixtureData ShowBuiltIn(App& app, const Luminaire& luminaire, float rcr, float ce, float rw) {
  ClearFixtureBox(app);
  FixtureData fixture = BuiltInFixture(luminaire, luminaire.lumens, rcr, ce, rw);
  PrintAt(app, {kHeadingRow, kHeadingCol}, luminaire.heading);
  if (!luminaire.heading_second.empty()) PrintAt(app, {kHeadingRow + 1, kHeadingCol}, luminaire.heading_second);
  // Without a CU the value stays blank; the result line says why.
  PrintAt(app, {luminaire.cu_row, kHeadingCol}, "CU =" + (fixture.cu ? NumberText(*fixture.cu) : std::string()));
  if (!luminaire.by_wattage.empty()) fixture.lumens = AskWattageLumens(app, luminaire.by_wattage);
  PrintAt(app, {luminaire.lamps_row, kHeadingCol}, std::string(luminaire.lamps_label) + NumberText(fixture.lamps));
  PrintAt(app, {luminaire.lumens_row, luminaire.lumens_col},
          std::string(luminaire.lumens_label) + NumberText(fixture.lumens));
  return fixture;
}

bool Positive(float value) { return value > 0; }

FixtureData AskSpecified(App& app) {
  ClearFixtureBox(app);
  PrintAt(app, {6, kHeadingCol}, kOwnFixtureHeading);
  const float lamps = AskNumberUntil(app, {{9, kSpecifiedCol}, "# Lamps/Fixture:", 1}, Positive);
  const float lumens = AskNumberUntil(app, {{11, kSpecifiedCol}, "Lumens/Lamp:", 5}, Positive);
  // A CU typed as a percentage (65 for .65) would give a hundred times too few fixtures.
  const float cu = AskNumberUntil(app, {{13, kSpecifiedCol}, "Fixture CU:", 3}, AcceptableCu);
  return {kSpecifiedName, lamps, lumens, cu};
}

}  // namespace

void ClearFixtureBox(App& app) {
  app.UsePair();
  ClearBlock(app, kFixtureInterior);
}

FixtureData SelectFixture(App& app, float rcr, float ce, float rw) {
  app.UsePair();
  PrintAt(app, {7, kMenuCol}, "(1) Use Built-in");
  PrintAt(app, {8, kMenuCol}, "    Fixture Table");
  PrintAt(app, {10, kMenuCol}, "(2) Specify Your Own");
  PrintAt(app, {11, kMenuCol}, "    Fixture");
  if (AskSelection(app, 14, 2) == 2) return AskSpecified(app);
  const FamilyMenu& family = ChooseFamily(app);
  return ShowBuiltIn(app, ChooseFromFamily(app, family), rcr, ce, rw);
}

}  // namespace tv::lighting

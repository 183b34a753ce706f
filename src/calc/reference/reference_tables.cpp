// The quick reference tables: a menu of four fixed tables, three of one page
// and the kilowatt table of two pages turned with SPACE.
#include "calc/reference/reference_tables.h"

#include <string>

#include "calc/calculators.h"
#include "platform/keyboard.h"
#include "ui/light_bar_menu.h"
#include "ui/screen_primitives.h"

namespace tv {
namespace {

using reference::Piece;

constexpr Rect kKilowattFigures{reference::kKilowattFirstRow, 2, reference::kKilowattLastRow, 79};

// The kilowatt table's page number stands on the title band where the 2023
// tables' marker goes; while the marker is shown the page number moves left
// by the marker's width, so that neither covers the other.
int TitleBandShift(const App& app, const Piece& piece) {
  if (piece.row != kCodeMarkerAt.row || app.code != CodeSet::k2023) return 0;
  return -static_cast<int>(kCode2023Marker.size());
}

void WritePieces(App& app, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    std::string text;
    for (int i = 0; i < piece.times; ++i) text += piece.text;
    PrintAt(app, {piece.row, piece.col + TitleBandShift(app, piece)}, text);
  }
}

void ShowSinglePage(App& app, const reference::SinglePageTable& table) {
  PaintFullScreen(app, table.title);
  WritePieces(app, table.pieces);
  CenterText(app, 24, app.pair, reference::kSinglePageStatus);
  WaitKey(app);  // any key at all leads back to the menu
}

// A page is written over the other one: only the figures are blanked first,
// the headings overwrite each other.
void TurnKilowattPage(App& app, std::span<const Piece> page) {
  ClearBlock(app, kKilowattFigures);
  WritePieces(app, page);
  CenterText(app, 24, app.pair, reference::kKilowattStatus);
  app.UsePair();
}

void ShowKilowattTable(App& app) {
  PaintFullScreen(app, reference::kKilowattTitle);
  WritePieces(app, reference::kKilowattPage1Pieces);
  CenterText(app, 24, app.pair, reference::kKilowattStatus);
  bool first_page = true;
  for (;;) {
    const int code = WaitKey(app);
    if (code == key::kEsc) return;
    if (code != key::kSpace) continue;
    first_page = !first_page;
    TurnKilowattPage(app, first_page ? std::span<const Piece>(reference::kKilowattPage1Pieces)
                                     : std::span<const Piece>(reference::kKilowattPage2Pieces));
  }
}

}  // namespace

void ReferenceTables(App& app) {
  for (;;) {
    PaintFullScreen(app, reference::kMenuTitle);
    CenterText(app, 24, app.pair, reference::kMenuStatus);
    app.UsePair();
    const int item = LightBarMenu(
        app, {.at = {9, 19}, .frame = MenuFrame::kDouble, .title = reference::kMenuHeading},
        reference::kMenuItems);
    if (item == reference::kLeaveItem || item < 1) break;
    if (item == reference::kKilowattItem) {
      ShowKilowattTable(app);
    } else {
      ShowSinglePage(app, reference::kSinglePageTables[std::size_t(item - 1)]);
    }
  }
  app.UsePair();
}

}  // namespace tv

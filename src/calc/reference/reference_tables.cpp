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
constexpr int kTitleRow = 2;

// The columns a text of the title row moves by, clear of the code tables'
// marker where the title band shows one.
int TitleRowShift(const App& app) {
  return app.edition().marker.empty() ? 0 : reference::kPageLabelShiftBesideMarker;
}

void WritePieces(App& app, std::span<const Piece> pieces) {
  const int title_row_shift = TitleRowShift(app);
  for (const Piece& piece : pieces) {
    std::string text;
    for (int i = 0; i < piece.times; ++i) text += piece.text;
    const int col = piece.row == kTitleRow ? piece.col + title_row_shift : piece.col;
    PrintAt(app, {piece.row, col}, text);
  }
}

void ShowSinglePage(App& app, const reference::SinglePageTable& table) {
  PaintFullScreen(app, table.title);
  WritePieces(app, table.pieces);
  ShowStatus(app, reference::kSinglePageStatus);
  WaitKey(app);  // any key at all leads back to the menu
}

// A page is written over the other one: only the figures are blanked first,
// the headings overwrite each other.
void TurnKilowattPage(App& app, std::span<const Piece> page) {
  ClearBlock(app, kKilowattFigures);
  WritePieces(app, page);
  ShowStatus(app, reference::kKilowattStatus);
  app.UsePair();
}

void ShowKilowattTable(App& app) {
  PaintFullScreen(app, reference::kKilowattTitle);
  WritePieces(app, reference::kKilowattPage1Pieces);
  ShowStatus(app, reference::kKilowattStatus);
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
    ShowStatus(app, kMenuStatus);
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

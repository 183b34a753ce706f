// The quick reference tables: a menu of four fixed tables, three of one page
// and the kilowatt table of two pages turned with SPACE; and, where the
// edition's record has them, its ampacity table in pages and its adjustment
// table.
#include "calc/reference/reference_tables.h"

#include <climits>
#include <string>
#include <vector>

#include "calc/calculators.h"
#include "codes/edition.h"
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

// Waits for SPACE (true: turn the page) or ESC (false: back to the menu);
// every other key is passed over.
bool TurnsThePage(App& app) {
  for (;;) {
    const int code = WaitKey(app);
    if (code == key::kEsc) return false;
    if (code == key::kSpace) return true;
  }
}

void ShowKilowattTable(App& app) {
  PaintFullScreen(app, reference::kKilowattTitle);
  WritePieces(app, reference::kKilowattPage1Pieces);
  ShowStatus(app, reference::kKilowattStatus);
  bool first_page = true;
  while (TurnsThePage(app)) {
    first_page = !first_page;
    TurnKilowattPage(app, first_page ? std::span<const Piece>(reference::kKilowattPage1Pieces)
                                     : std::span<const Piece>(reference::kKilowattPage2Pieces));
  }
}

// `text` written so that its last character is at `end_col`.
void PrintEndingAt(App& app, int row, int end_col, std::string_view text) {
  PrintAt(app, {row, end_col + 1 - int(text.size())}, text);
}

// A figure of the table; a dash where it lists none.
std::string Figure(int value) { return value > 0 ? std::to_string(value) : "-"; }

void WriteAmpacityPage(App& app, int page, int pages) {
  const std::span<const codes::ReferenceAmpacityRow> rows = app.edition().reference.ampacity;
  const std::string label = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages);
  PrintAt(app, {kTitleRow, reference::kAmpacityPageLabelCol + TitleRowShift(app)}, label);
  ClearBlock(app, {reference::kAmpacityFirstRow, 2,
                   reference::kAmpacityFirstRow + reference::kAmpacityRowsPerPage - 1, 79});
  const std::size_t first = std::size_t(page * reference::kAmpacityRowsPerPage);
  for (int line = 0; line < reference::kAmpacityRowsPerPage && first + std::size_t(line) < rows.size(); ++line) {
    const codes::ReferenceAmpacityRow& r = rows[first + std::size_t(line)];
    const int row = reference::kAmpacityFirstRow + line;
    PrintEndingAt(app, row, reference::kAmpacitySizeEnd, r.size);
    for (std::size_t column = 0; column < r.copper.size(); ++column) {
      PrintEndingAt(app, row, reference::kAmpacityCopperEnds[column], Figure(r.copper[column]));
      PrintEndingAt(app, row, reference::kAmpacityAluminumEnds[column], Figure(r.aluminum[column]));
    }
  }
}

void ShowAmpacityTable(App& app) {
  const int rows = int(app.edition().reference.ampacity.size());
  const int pages = (rows + reference::kAmpacityRowsPerPage - 1) / reference::kAmpacityRowsPerPage;
  PaintFullScreen(app, reference::kAmpacityTitle);
  WritePieces(app, reference::kAmpacityPieces);
  int page = 0;
  for (;;) {
    WriteAmpacityPage(app, page, pages);
    ShowStatus(app, reference::kKilowattStatus);
    app.UsePair();
    if (!TurnsThePage(app)) return;
    page = (page + 1) % pages;
  }
}

void ShowAdjustmentTable(App& app) {
  PaintFullScreen(app, reference::kAdjustmentTitle);
  WritePieces(app, reference::kAdjustmentPieces);
  int row = reference::kAdjustmentFirstRow;
  for (const codes::AdjustmentBand& band : app.edition().reference.adjustment) {
    const std::string count = band.high == INT_MAX ? std::to_string(band.low) + " and above"
                                                   : std::to_string(band.low) + " - " + std::to_string(band.high);
    PrintAt(app, {row, reference::kAdjustmentCountCentre - int(count.size()) / 2}, count);
    PrintEndingAt(app, row, reference::kAdjustmentPercentEnd, std::to_string(band.percent));
    row += 2;
  }
  ShowStatus(app, reference::kSinglePageStatus);
  WaitKey(app);  // any key at all leads back to the menu
}

// The menu's items: the four tables, those of the edition's record that it
// has, and the way out last.
std::vector<std::string_view> MenuItems(const codes::ReferenceTables& extra) {
  std::vector<std::string_view> items(reference::kMenuItems.begin(), reference::kMenuItems.end() - 1);
  if (!extra.ampacity.empty()) items.push_back(reference::kAmpacityItem);
  if (!extra.adjustment.empty()) items.push_back(reference::kAdjustmentItem);
  items.push_back(reference::kMenuItems.back());
  return items;
}

}  // namespace

void ReferenceTables(App& app) {
  const std::vector<std::string_view> items = MenuItems(app.edition().reference);
  for (;;) {
    PaintFullScreen(app, reference::kMenuTitle);
    ShowStatus(app, kMenuStatus);
    app.UsePair();
    const int item = LightBarMenu(
        app, {.at = {9, 19}, .frame = MenuFrame::kDouble, .title = reference::kMenuHeading}, items);
    if (item == int(items.size()) || item < 1) break;
    const std::string_view chosen = items[std::size_t(item - 1)];
    if (item == reference::kKilowattItem) {
      ShowKilowattTable(app);
    } else if (chosen == reference::kAmpacityItem) {
      ShowAmpacityTable(app);
    } else if (chosen == reference::kAdjustmentItem) {
      ShowAdjustmentTable(app);
    } else {
      ShowSinglePage(app, reference::kSinglePageTables[std::size_t(item - 1)]);
    }
  }
  app.UsePair();
}

}  // namespace tv

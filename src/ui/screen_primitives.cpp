#include "ui/screen_primitives.h"

#include <string>

#include "ui/box_chars.h"
#include "ui/cells.h"
#include "ui/frames.h"
#include "ui/keys.h"

namespace tv {

void PrintAt(App& app, Pos at, std::string_view text) {
  app.screen().Locate(at.row, at.col);
  app.screen().Print(text);
}

void DrawFrame(App& app, Rect frame, Dividers dividers) { DrawFrame(app, frame, app.pair, dividers); }

void DrawFrame(App& app, Rect frame, Colours colours, Dividers dividers) {
  app.screen().SetColours(colours.fg, colours.bg);
  FrameOptions options{.attr = app.screen().Attr()};
  if (dividers == Dividers::kTitleAndStatus) options.dividers = {frame.top + 2, frame.bottom - 2};
  PaintFrame(app, frame, options);
}

void CenterText(App& app, int row, Colours colours, std::string_view text, Span span) {
  // The halves are exact: left + (right - left) / 2 - length / 2, rounded down.
  const int twice = 2 * span.left + (span.right - span.left) - static_cast<int>(text.size());
  int column = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
  if (column < 1) column = 1;  // a text wider than the screen starts at its edge
  app.screen().Locate(row, column);
  app.screen().ShowCursor(false);
  app.screen().SetColours(colours.fg, colours.bg);
  app.screen().Print(text);
}

void PaintFullScreen(App& app, std::string_view title) {
  app.UsePair();
  app.screen().Clear();
  DrawFrame(app, kWholeScreen, Dividers::kTitleAndStatus);
  CenterText(app, kTitleRow, app.TitleColours(), title);
  PaintCodeMarker(app);
  app.UsePair();
}

void PaintCodeMarker(App& app) {
  const std::string_view marker = app.edition().marker;
  if (marker.empty()) return;
  PutText(app, kCodeMarkerAt, ColourByte(app.TitleColours()), marker);
}

void RepaintCodeMarker(App& app) {
  PutText(app, kCodeMarkerAt, ColourByte(app.TitleColours()), std::string(kCodeMarkerWidth, ' '));
  PaintCodeMarker(app);
}

void ClearBlock(App& app, Rect block) {
  if (block.right < block.left) return;
  const std::string blanks(static_cast<std::size_t>(block.Cols()), ' ');
  for (int row = block.top; row <= block.bottom; ++row) {
    app.screen().Locate(row, block.left);
    app.screen().ShowCursor(false);
    app.screen().Print(blanks);
  }
}

void ClearBands(App& app, Bands bands) {
  if (bands.title) {
    ClearBlock(app, {kTitleRow, 2, kTitleRow, 79});
    PaintCodeMarker(app);
  }
  if (bands.body) ClearBlock(app, {4, 2, 22, 79});
  if (bands.status) ClearBlock(app, {kStatusRow, 2, kStatusRow, 79});
}

void ShowStatus(App& app, std::string_view text) { CenterText(app, kStatusRow, app.pair, text); }

void ShowStatusAt(App& app, int col, std::string_view text) { PrintAt(app, {kStatusRow, col}, text); }

void ClearStatus(App& app) {
  app.UsePair();
  ClearBands(app, kStatusBand);
}

void DrawSplitFrame(App& app) {
  app.screen().ShowCursor(false);
  PaintFrame(app, kWholeScreen, {.attr = app.screen().Attr(), .dividers = {21}});
}

int WaitKey(App& app) { return app.con.ReadKey().Last(); }

NextStep WaitEndOfCalculation(App& app, EndKeys keys) {
  for (;;) {
    switch (MeaningOf(app.con.ReadKey(), KeyReading::kLastChar)) {
      case KeyMeaning::kEnter: return NextStep::kAnotherCalculation;
      case KeyMeaning::kEsc: return keys.on_esc;
      case KeyMeaning::kCtrlEnd:
        if (keys.hand_over) return NextStep::kHandOver;
        break;
      default: break;
    }
  }
}

}  // namespace tv

#include "ui/screen_primitives.h"

#include <string>

#include "ui/box_chars.h"
#include "ui/cells.h"
#include "ui/keys.h"

namespace tv {

namespace {

std::string Line(char first, char middle, int count, char last) {
  std::string s(1, first);
  if (count > 0) s.append(static_cast<std::size_t>(count), middle);
  s += last;
  return s;
}

}  // namespace

void PrintAt(App& app, Pos at, std::string_view text) {
  app.screen().Locate(at.row, at.col);
  app.screen().Print(text);
}

void DrawFrame(App& app, Rect frame, Dividers dividers) { DrawFrame(app, frame, app.pair, dividers); }

void DrawFrame(App& app, Rect frame, Colours colours, Dividers dividers) {
  const box::FrameChars& f = box::kDouble;
  app.screen().SetColours(colours.fg, colours.bg);
  const int w = frame.right - frame.left - 1;
  PrintAt(app, {frame.top, frame.left}, Line(f.top_left, f.horizontal, w, f.top_right));
  const std::string side(1, f.vertical);
  for (int row = frame.top + 1; row <= frame.bottom - 1; ++row) {
    PrintAt(app, {row, frame.left}, side);
    PrintAt(app, {row, frame.right}, side);
  }
  PrintAt(app, {frame.bottom, frame.left}, Line(f.bottom_left, f.horizontal, w, f.bottom_right));
  if (dividers == Dividers::kTitleAndStatus) {
    const std::string divider = Line(box::kTeeLeft, f.horizontal, w, box::kTeeRight);
    PrintAt(app, {frame.top + 2, frame.left}, divider);
    PrintAt(app, {frame.bottom - 2, frame.left}, divider);
  }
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
  CenterText(app, 2, app.TitleColours(), title);
  PaintCodeMarker(app);
  app.UsePair();
}

void PaintCodeMarker(App& app) {
  if (app.code != CodeSet::k2023) return;
  PutText(app, kCodeMarkerAt, ColourByte(app.TitleColours()), kCode2023Marker);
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
    ClearBlock(app, {2, 2, 2, 79});
    PaintCodeMarker(app);
  }
  if (bands.body) ClearBlock(app, {4, 2, 22, 79});
  if (bands.status) ClearBlock(app, {24, 2, 24, 79});
}

void DrawSplitFrame(App& app) {
  const box::FrameChars& f = box::kDouble;
  auto place = [&](int row, int col, const std::string& text) {
    app.screen().Locate(row, col);
    app.screen().ShowCursor(false);
    app.screen().Print(text);
  };
  place(1, 1, Line(f.top_left, f.horizontal, 78, f.top_right));
  const std::string side(1, f.vertical);
  for (int row = 2; row <= 24; ++row) {
    place(row, 1, side);
    place(row, 80, side);
  }
  place(21, 1, Line(box::kTeeLeft, f.horizontal, 78, box::kTeeRight));
  place(25, 1, Line(f.bottom_left, f.horizontal, 78, f.bottom_right));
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

#include "ui/screen_primitives.h"

#include <string>

namespace tv {

namespace {

std::string Line(char first, char middle, int count, char last) {
  std::string s(1, first);
  if (count > 0) s.append(static_cast<std::size_t>(count), middle);
  s += last;
  return s;
}

}  // namespace

void PrintAt(App& app, int row, int col, std::string_view text) {
  app.screen().Locate(row, col);
  app.screen().Print(text);
}

void DrawFrame(App& app, int top, int left, int bottom, int right, int fg, int bg, int dividers) {
  app.screen().SetColours(fg, bg);
  const int w = right - left - 1;
  PrintAt(app, top, left, Line(box::kTopLeft, box::kHorizontal, w, box::kTopRight));
  const std::string side(1, box::kVertical);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    PrintAt(app, row, left, side);
    PrintAt(app, row, right, side);
  }
  PrintAt(app, bottom, left, Line(box::kBottomLeft, box::kHorizontal, w, box::kBottomRight));
  if (dividers > 0) {
    const std::string divider = Line(box::kTeeLeft, box::kHorizontal, w, box::kTeeRight);
    PrintAt(app, top + 2, left, divider);
    PrintAt(app, bottom - 2, left, divider);
  }
}

void CenterText(App& app, int row, int left, int right, int fg, int bg, std::string_view text) {
  // The halves are exact: left + (right - left) / 2 - length / 2, rounded down.
  const int twice = 2 * left + (right - left) - static_cast<int>(text.size());
  int column = twice >= 0 ? twice / 2 : -((-twice + 1) / 2);
  if (column < 1) column = 1;  // a text wider than the screen starts at its edge
  app.screen().Locate(row, column);
  app.screen().ShowCursor(false);
  app.screen().SetColours(fg, bg);
  app.screen().Print(text);
}

void ClearBlock(App& app, int top, int bottom, int left, int right) {
  if (right < left) return;
  const std::string blanks(static_cast<std::size_t>(right - left + 1), ' ');
  for (int row = top; row <= bottom; ++row) {
    app.screen().Locate(row, left);
    app.screen().ShowCursor(false);
    app.screen().Print(blanks);
  }
}

void ClearBands(App& app, int title, int body, int status) {
  if (title == 1) ClearBlock(app, 2, 2, 2, 79);
  if (body == 1) ClearBlock(app, 4, 22, 2, 79);
  if (status == 1) ClearBlock(app, 24, 24, 2, 79);
}

void DrawSplitFrame(App& app) {
  Screen& s = app.screen();
  auto place = [&](int row, int col, const std::string& text) {
    s.Locate(row, col);
    s.ShowCursor(false);
    s.Print(text);
  };
  place(1, 1, Line(box::kTopLeft, box::kHorizontal, 78, box::kTopRight));
  const std::string side(1, box::kVertical);
  for (int row = 2; row <= 24; ++row) {
    place(row, 1, side);
    place(row, 80, side);
  }
  place(21, 1, Line(box::kTeeLeft, box::kHorizontal, 78, box::kTeeRight));
  place(25, 1, Line(box::kBottomLeft, box::kHorizontal, 78, box::kBottomRight));
}

int WaitKey(App& app) { return app.con.ReadKey().Last(); }

}  // namespace tv

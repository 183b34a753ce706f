#include "ui/light_bar_menu.h"

#include <algorithm>

#include "format/number_text.h"
#include "ui/frame_chars.h"

namespace tv {

namespace {

// Frame styles 1-4 of the menus and lists (style 0 is a plain block).
constexpr FrameChars kFrames[5] = {kBlankFrame, kDoubleFrame, kDoubleTopFrame, kDoubleSideFrame, kSingleFrame};

struct DividerChars {
  bool vertical;
  char line, first_end, second_end;
};

constexpr DividerChars DividerStyle(int style) {
  switch (style) {
    case 1: return {false, char(205), char(204), char(185)};
    case 5: return {true, char(186), char(203), char(202)};
    case 7: return {true, char(179), char(209), char(207)};
    case 8: return {true, char(179), char(194), char(193)};
    default: return {false, 0, 0, 0};  // style 0: only the two end cells, code 0
  }
}

}  // namespace

void WriteCells(App& app, std::string_view text, int row, int col, int attr) {
  for (char c : text) {
    if (col > Screen::kCols) {
      col = 1;
      ++row;
    }
    if (row > Screen::kRows) return;
    app.screen().Put(row, col, static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(attr));
    ++col;
  }
}

void DrawBox(App& app, int top, int left, int bottom, int right, int style, int fg, int bg,
             std::string_view title) {
  const int attr = ItemAttr(fg, bg);
  const std::size_t inner = static_cast<std::size_t>(std::max(0, right - left - 1));
  if (style < 1 || style > 4) {
    const std::string blanks(inner + 2, ' ');
    for (int row = top; row <= bottom; ++row) WriteCells(app, blanks, row, left, attr);
    return;
  }
  const FrameChars& f = kFrames[style];
  WriteCells(app, std::string(1, f.top_left) + std::string(inner, f.horizontal) + f.top_right, top, left, attr);
  const std::string middle = std::string(1, f.vertical) + std::string(inner, ' ') + f.vertical;
  for (int row = top + 1; row < bottom; ++row) WriteCells(app, middle, row, left, attr);
  WriteCells(app, std::string(1, f.bottom_left) + std::string(inner, f.horizontal) + f.bottom_right, bottom,
             left, attr);
  if (!title.empty()) WriteCells(app, title, top, left + 3, attr);
}

void DrawDivider(App& app, int row1, int col1, int row2, int col2, int style, int fg, int bg) {
  const int attr = ItemAttr(fg, bg);
  const DividerChars d = DividerStyle(style);
  if (d.line != 0) {
    if (d.vertical) {
      for (int row = row1 + 1; row < row2; ++row) WriteCells(app, std::string(1, d.line), row, col1, attr);
    } else if (col2 > col1) {
      WriteCells(app, std::string(static_cast<std::size_t>(col2 - col1), d.line), row1, col1, attr);
    }
  }
  WriteCells(app, std::string(1, d.first_end), row1, col1, attr);
  WriteCells(app, std::string(1, d.second_end), row2, col2, attr);
}

void ErrorTune(App& app) {
  app.con.speaker().Tone(1000, 1);
  app.con.speaker().Tone(1500, 1);
  app.con.speaker().Tone(600, 1);
}

int LightBarMenu(App& app, int top, int left, int frame_style, int item_colour, int frame_colour, int bg,
                 int count, const std::vector<std::string>& items) {
  // A list without a single item offers nothing to choose.
  if (items.size() < 2) return 0;
  count = std::clamp(count, 1, static_cast<int>(items.size()) - 1);
  const std::string& title = items[0];
  const bool has_title = !title.empty();
  int width = 0;
  for (int i = 0; i <= count; ++i) width = std::max(width, static_cast<int>(items[i].size()) + 3);
  const int right = left + width + 2;
  const int bottom = has_title ? top + count + 3 : top + count + 1;
  const int base = has_title ? top + 2 : top;
  const long centre = RoundHalfEven((width + 2.0 * left + 2.0) / 2.0);
  const int item_attr = ItemAttr(item_colour, bg);

  DrawBox(app, top, left, bottom, right, frame_style, frame_colour, bg, "");
  if (has_title) {
    DrawDivider(app, top + 2, left, top + 2, right, 1, frame_colour, bg);
    const long column = RoundHalfEven(static_cast<double>(centre) - static_cast<double>(title.size()) / 2.0);
    WriteCells(app, title, top + 1, static_cast<int>(column), item_attr);
  }

  const std::size_t inner = static_cast<std::size_t>(right - left - 1);
  std::vector<std::string> bars(static_cast<std::size_t>(count) + 1);
  for (int i = 1; i <= count; ++i) {
    bars[i] = "  " + items[i];
    bars[i].resize(std::max(inner, bars[i].size()), ' ');
  }

  int current = 1;
  for (;;) {
    for (int i = 1; i <= count; ++i)
      WriteCells(app, bars[i], base + i, left + 1, i == current ? kHighlightAttr : item_attr);
    for (;;) {
      const int code = app.con.ReadKey().Last();
      if (code == 13) return current;
      if (code == 80) {
        current = current == count ? 1 : current + 1;
        break;
      }
      if (code == 72) {
        current = current == 1 ? count : current - 1;
        break;
      }
      ErrorTune(app);
    }
  }
}

}  // namespace tv

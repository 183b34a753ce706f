#include "ui/light_bar_menu.h"

#include <algorithm>

#include "format/number_text.h"
#include "ui/cells.h"
#include "ui/frames.h"
#include "ui/keys.h"

namespace tv {

void DrawBox(App& app, Rect area, MenuFrame frame, ListColours colours, std::string_view title) {
  const int attr = ItemAttr(colours.frame, colours.bg);
  PaintFrame(app, area, {.lines = FrameLines(frame), .attr = attr, .fill = true});
  if (frame != MenuFrame::kBlank && !title.empty()) PutText(app, {area.top, area.left + 3}, attr, title);
}

void DrawDivider(App& app, Pos first, Pos second, const box::DividerChars* divider, ListColours colours) {
  const int attr = ItemAttr(colours.frame, colours.bg);
  if (divider == nullptr) {
    PutText(app, first, attr, std::string(1, '\0'));
    PutText(app, second, attr, std::string(1, '\0'));
    return;
  }
  if (divider->vertical) {
    for (int row = first.row + 1; row < second.row; ++row) PutText(app, {row, first.col}, attr, std::string(1, divider->line));
  } else if (second.col > first.col) {
    PutText(app, first, attr, std::string(static_cast<std::size_t>(second.col - first.col), divider->line));
  }
  PutText(app, first, attr, std::string(1, divider->first_end));
  PutText(app, second, attr, std::string(1, divider->second_end));
}

void ErrorTune(App& app) {
  app.con.speaker().Tone(kHighToneHertz, 1);
  app.con.speaker().Tone(1500, 1);
  app.con.speaker().Tone(600, 1);
}

Rect LightBarMenuBox(const MenuOptions& options, std::span<const std::string_view> items) {
  const int count = static_cast<int>(items.size());
  const int top = options.at.row, left = options.at.col;
  int width = static_cast<int>(options.title.size()) + 3;
  for (std::string_view item : items) width = std::max(width, static_cast<int>(item.size()) + 3);
  const int right = left + width + 2;
  const int bottom = options.title.empty() ? top + count + 1 : top + count + 3;
  return {top, left, bottom, right};
}

int LightBarMenu(App& app, const MenuOptions& options, std::span<const std::string_view> items) {
  // A list without a single item offers nothing to choose.
  if (items.empty()) return 0;
  const ListColours colours = options.colours.value_or(ListColours::Of(app.pair));
  const int count = static_cast<int>(items.size());
  const std::string_view title = options.title;
  const bool has_title = !title.empty();
  const Rect box = LightBarMenuBox(options, items);
  const int top = box.top, left = box.left, right = box.right, bottom = box.bottom;
  const int width = right - left - 2;
  const int base = has_title ? top + 2 : top;
  const long centre = RoundHalfEven((width + 2.0 * left + 2.0) / 2.0);
  const int item_attr = ItemAttr(colours.item, colours.bg);

  DrawBox(app, {top, left, bottom, right}, options.frame, colours, "");
  if (has_title) {
    DrawDivider(app, {top + 2, left}, {top + 2, right}, &box::kDoubleAcross, colours);
    const long column = RoundHalfEven(static_cast<double>(centre) - static_cast<double>(title.size()) / 2.0);
    PutText(app, {top + 1, static_cast<int>(column)}, item_attr, title);
  }

  // Every bar is as wide as the box inside, with two blanks before the text.
  const std::size_t inner = static_cast<std::size_t>(right - left - 1);
  std::vector<std::string> bars;
  for (std::string_view item : items) {
    std::string bar = "  " + std::string(item);
    bar.resize(std::max(inner, bar.size()), ' ');
    bars.push_back(std::move(bar));
  }

  int current = std::clamp(options.bar_on, 1, count);
  for (;;) {
    for (int i = 1; i <= count; ++i)
      PutText(app, {base + i, left + 1}, i == current ? kHighlightAttr : item_attr, bars[static_cast<std::size_t>(i - 1)]);
    for (;;) {
      const KeyMeaning meaning = MeaningOf(app.con.ReadKey(), KeyReading::kLastChar);
      if (meaning == KeyMeaning::kEnter) return current;
      if (meaning == KeyMeaning::kEsc && options.esc_leaves) return 0;
      if (meaning == KeyMeaning::kDown) {
        current = current == count ? 1 : current + 1;
        break;
      }
      if (meaning == KeyMeaning::kUp) {
        current = current == 1 ? count : current - 1;
        break;
      }
      ErrorTune(app);
    }
  }
}

int LightBarMenu(App& app, const MenuOptions& options, std::span<const std::string> items) {
  const std::vector<std::string_view> views(items.begin(), items.end());
  return LightBarMenu(app, options, views);
}

}  // namespace tv

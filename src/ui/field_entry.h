// Prompted entry fields and the scrolling pick list. A field ends only with
// ENTER; ESC, CTRL-END and cursor keys do nothing inside it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/light_bar_menu.h"

namespace tv {

// The prompt, then a bracketed field of `width` characters in the swapped
// colours. Returns the number typed (0 for empty or not a number);
// afterwards the field shows the value as number text, or nothing for 0.
// Without colours the field is painted in the colour pair.
float InputNumber(App& app, const Field& field);
float InputNumber(App& app, const Field& field, Colours colours);

// As InputNumber for any printable text; returns exactly what was typed.
std::string InputText(App& app, const Field& field);
std::string InputText(App& app, const Field& field, Colours colours);

// The calculators' way of refusing an answer: ask again at the same place,
// with an empty field, in the colour pair. No message is shown.

// A number, asked again until `accept` takes it.
float AskNumberUntil(App& app, const Field& field, const std::function<bool(float)>& accept);

// One letter, asked again until its upper case is one of `allowed`; returns
// it upper-cased.
char AskLetterOf(App& app, const Field& field, std::string_view allowed);

// Text, asked again until `parse` makes something of it (a size found in a
// table, one of several spellings): `parse` takes the typed text and returns
// a std::optional; the value inside is returned.
template <typename Parse>
auto AskTextUntil(App& app, const Field& field, Parse&& parse) {
  for (;;) {
    if (auto parsed = parse(InputText(app, field))) return *std::move(parsed);
  }
}

struct PickListOptions {
  Pos at;                              // top-left corner of the box
  MenuFrame frame = MenuFrame::kDouble;
  int rows = 1;                        // visible list lines (at most the item count)
  int width = 1;                       // characters of item text per line
  std::string_view title;              // on the top line; kBlank shows none
  bool marking = false;                // SPACE marks and unmarks items
  std::optional<ListColours> colours;  // the colour pair when empty
};

struct PickResult {
  int choice = 0;           // 1 up: the item under the bar at ENTER
  std::vector<bool> marks;  // one per item; all false when marking is off
};

// A framed list of items with a scroll indicator, run until ENTER. The list
// stays on screen; the colours are left at the frame colour.
PickResult PickList(App& app, const PickListOptions& options, std::span<const std::string> items);
PickResult PickList(App& app, const PickListOptions& options, std::span<const std::string_view> items);

}  // namespace tv

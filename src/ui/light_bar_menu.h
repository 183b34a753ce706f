// The framed vertical menu with a highlight bar, and the boxes and dividers it
// and the pick list are drawn with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/app.h"
#include "ui/box_chars.h"

namespace tv {

// The colours of a menu or list: every caller uses the colour pair's
// foreground for items and frame, which is what an empty optional means.
struct ListColours {
  int item = 7;
  int frame = 7;
  int bg = 0;
  static ListColours Of(Colours pair) { return {pair.fg, pair.fg, pair.bg}; }
};

struct MenuOptions {
  Pos at;                              // top-left corner of the box
  MenuFrame frame = MenuFrame::kDouble;
  std::string_view title;              // "" for none (no divider then)
  std::optional<ListColours> colours;  // the colour pair when empty
  int bar_on = 1;                      // the item the bar starts on
  // ESC leaves the menu with 0 instead of playing the refusal tune, for a
  // choice that may be left unchanged.
  bool esc_leaves = false;
};

// A box of `frame` style (kBlank fills it with blanks and shows no title);
// the title from column left + 3 of the top line.
void DrawBox(App& app, Rect box, MenuFrame frame, ListColours colours, std::string_view title);

// A divider line between two cells of a frame (vertical or across), with its
// joining characters at both ends. With no divider only the end cells are
// written, as character 0.
void DrawDivider(App& app, Pos first, Pos second, const box::DividerChars* divider, ListColours colours);

// The refusal sound: 1000, 1500 and 600 Hz for one tick each.
void ErrorTune(App& app);

// The box a menu of these items takes, frame included.
Rect LightBarMenuBox(const MenuOptions& options, std::span<const std::string_view> items);

// Runs the menu until ENTER and returns the number (1 up) of the item under
// the bar, 0 when there are no items (or ESC left it). The box stays on screen.
int LightBarMenu(App& app, const MenuOptions& options, std::span<const std::string> items);
int LightBarMenu(App& app, const MenuOptions& options, std::span<const std::string_view> items);

// The status band's text under a light-bar menu.
inline constexpr std::string_view kMenuStatus = "Press ARROW keys To Move Selection Bar          ENTER To Select";

}  // namespace tv

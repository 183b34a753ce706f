// Driving the real program's screens in tmux: the main menu every end-to-end
// case starts and ends in, and prompted fields answered one by one. Each key
// is sent only once the screen shows it is awaited.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/main_menu.h"
#include "support/tmux_session.h"

namespace tv::e2e {

inline constexpr int kMenuFirstItemRow = 9;
inline constexpr int kMenuBarColumn = 20;     // a cell inside the 47-column bar
inline constexpr int kMenuBarBackground = 7;  // attribute 112: black on light grey
inline constexpr int kQuitItem = kMainMenuQuitItem;

constexpr int MenuItemRow(int item) { return kMenuFirstItemRow + item - 1; }

// The number (1 up) of the main menu's item shown as `label`, found in the
// menu's table; a label the menu does not show does not compile.
consteval int MainMenuItem(std::string_view label) {
  for (int i = 0; i < kMainMenuItemCount; ++i) {
    if (kMainMenuEntries[i].label == label) return i + 1;
  }
  throw "the main menu shows no such item";
}

// Waits until the main menu is painted with the bar on `item`.
bool WaitForMenuBar(TmuxSession& tmux, int item);

// From a freshly painted menu (bar on item 1) moves the bar down to `item`,
// waiting for each step, and presses ENTER. False when the bar did not follow.
bool ChooseMenuItem(TmuxSession& tmux, int item);

// From a freshly painted menu moves to "Quit Tarnveld" (Up wraps to it),
// presses ENTER and returns the program's exit status.
std::optional<int> QuitFromMainMenu(TmuxSession& tmux);

struct PromptAnswer {
  int row, col;        // where the prompt stands
  std::string prompt;
  std::string answer;  // typed, then ENTER
};

// Types each answer once its prompt is on the screen. On a timeout returns
// false and names the prompt that never came in `missing`.
bool AnswerPrompts(TmuxSession& tmux, const std::vector<PromptAnswer>& answers, std::string* missing = nullptr);

// From a freshly painted menu: the pipe and wire selector's worked selection
// (3 %, copper, 100 A, 480 V, 200 ft, circuit 2, 26-30 degrees), then CTRL-END
// to the cost comparator. False, with what never came in `missing`, when a
// step's screen did not appear.
bool HandWorkedSelectionToComparator(TmuxSession& tmux, std::string* missing = nullptr);

}  // namespace tv::e2e

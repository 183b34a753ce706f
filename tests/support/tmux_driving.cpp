#include "support/tmux_driving.h"

namespace tv::e2e {

bool WaitForMenuBar(TmuxSession& tmux, int item) {
  return tmux.WaitForText("MAIN MENU") &&
         tmux.WaitForBackground(MenuItemRow(item), kMenuBarColumn, kMenuBarBackground);
}

bool ChooseMenuItem(TmuxSession& tmux, int item) {
  if (!WaitForMenuBar(tmux, 1)) return false;
  for (int next = 2; next <= item; ++next) {
    tmux.SendKeys({"Down"});
    if (!WaitForMenuBar(tmux, next)) return false;
  }
  tmux.SendKeys({"Enter"});
  return true;
}

std::optional<int> QuitFromMainMenu(TmuxSession& tmux) {
  if (!WaitForMenuBar(tmux, 1)) return std::nullopt;
  tmux.SendKeys({"Up"});
  if (!WaitForMenuBar(tmux, kQuitItem)) return std::nullopt;
  tmux.SendKeys({"Enter"});
  return tmux.WaitForExit();
}

bool AnswerPrompts(TmuxSession& tmux, const std::vector<PromptAnswer>& answers, std::string* missing) {
  for (const PromptAnswer& a : answers) {
    const int width = static_cast<int>(a.prompt.size());
    if (!tmux.WaitFor([&] { return tmux.TextAt(a.row, a.col, width) == a.prompt; })) {
      if (missing != nullptr) *missing = a.prompt;
      return false;
    }
    tmux.Type(a.answer);
    tmux.SendKeys({"Enter"});
  }
  return true;
}

bool HandWorkedSelectionToComparator(TmuxSession& tmux, std::string* missing) {
  constexpr int kSelectorItem = MainMenuItem("Pipe and Wire Selector and Costcomp");
  const auto lost = [&](const char* what) {
    if (missing != nullptr) *missing = what;
    return false;
  };
  if (!ChooseMenuItem(tmux, kSelectorItem)) return lost("the main menu");
  const std::vector<PromptAnswer> dialog = {
      {4, 15, "Enter Desired PERCENT Of Voltage Drop .... :", "3"},
      {5, 15, "(C)opper Or (A)luminum Conductors ........ :", "C"},
      {6, 15, "Enter Amperage Of Load ................... :", "100"},
      {7, 15, "Enter Source Voltage ..................... :", "480"},
      {8, 15, "Enter Length Of Run in Feet .............. :", "200"},
      {15, 23, "Enter Number Of Circuit Selection :", "2"},
  };
  if (!AnswerPrompts(tmux, dialog, missing)) return false;
  // 26-30 degrees: one Down from the first temperature.
  if (!tmux.WaitForBackground(11, 30, kMenuBarBackground)) return lost("the temperature list");
  tmux.SendKeys({"Down"});
  if (!tmux.WaitForBackground(12, 30, kMenuBarBackground)) return lost("the bar on 26-30 degrees");
  tmux.SendKeys({"Enter"});
  if (!tmux.WaitForRow(24, "CTRL-END for costcomp")) return lost("the selection's result");
  tmux.SendKeys({"C-End"});
  if (!tmux.WaitForRow(2, "PIPE & WIRE COST COMPARATOR")) return lost("the cost comparator");
  return true;
}

}  // namespace tv::e2e

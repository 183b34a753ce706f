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

}  // namespace tv::e2e

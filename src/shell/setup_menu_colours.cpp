#include "shell/setup_menu_colours.h"

#include "shell/startup.h"

namespace tv::setup {

std::string CounterText(int position) {
  return "[ " + std::to_string(position) + " of " + std::to_string(kCandidatePairs.size()) + " ]";
}

std::string SettingsLine(int fg, int bg) { return std::to_string(fg) + "," + std::to_string(bg) + "\r\n"; }

WriteResult SaveColourPair(App& app, int fg, int bg) {
  // The code tables' line the file holds stays as it is.
  const Settings next{.pair = {fg, bg}, .code = app.stored.code};
  const WriteResult saved = SaveSettings(app.folder(), next);
  if (saved.ok()) app.stored = next;
  return saved;
}

}  // namespace tv::setup

#include "shell/setup_menu_codes.h"

#include "shell/startup.h"

namespace tv::setup {

int CodeItemOf(CodeSet code) {
  for (std::size_t i = 0; i < kCodeItems.size(); ++i) {
    if (kCodeItems[i].code == code) return static_cast<int>(i) + 1;
  }
  return 1;
}

WriteResult SaveCodeSet(App& app, CodeSet code) {
  const Settings next{.pair = app.stored.pair, .code = code};
  const WriteResult saved = SaveSettings(app.folder(), next);
  if (saved.ok()) app.stored = next;
  return saved;
}

}  // namespace tv::setup

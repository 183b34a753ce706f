#include "shell/setup_menu_codes.h"

#include "shell/startup.h"

namespace tv::setup {

int CodeItemOf(CodeSet code) {
  for (std::size_t i = 0; i < kCodeItems.size(); ++i) {
    if (kCodeItems[i].code == code) return static_cast<int>(i) + 1;
  }
  return 1;
}

WriteResult SaveCodeSet(CodeSet code) { return SaveSettings({.pair = LoadSettings().pair, .code = code}); }

}  // namespace tv::setup

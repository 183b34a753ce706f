#include "shell/setup_menu_codes.h"

#include "codes/edition.h"
#include "shell/startup.h"

namespace tv::setup {

std::vector<std::string_view> CodeItemLabels() {
  std::vector<std::string_view> labels;
  for (const codes::Edition* edition : codes::Editions()) labels.push_back(edition->setup_label);
  return labels;
}

int CodeItemOf(CodeSet code) {
  const auto editions = codes::Editions();
  for (std::size_t i = 0; i < editions.size(); ++i) {
    if (editions[i]->set == code) return static_cast<int>(i) + 1;
  }
  return 1;
}

CodeSet CodeOfItem(int item) { return codes::Editions()[static_cast<std::size_t>(item - 1)]->set; }

WriteResult SaveCodeSet(App& app, CodeSet code) {
  const Settings next{.pair = app.stored.pair, .code = code};
  const WriteResult saved = SaveSettings(app.folder(), next);
  if (saved.ok()) app.stored = next;
  return saved;
}

}  // namespace tv::setup

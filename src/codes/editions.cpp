// The registry of the editions: one row each, the default first. A new
// edition is its folder of tables and record, and one row here.
#include <array>

#include "codes/builtin/edition.h"
#include "codes/code_set.h"
#include "codes/edition.h"
#include "codes/nec2023/edition.h"

namespace tv {
namespace codes {
namespace {

constexpr std::array<const Edition*, 2> kEditions = {&codes_builtin::kEdition, &codes_2023::kEdition};

}  // namespace

std::span<const Edition* const> Editions() { return kEditions; }

const Edition& EditionOf(CodeSet set) {
  for (const Edition* edition : kEditions) {
    if (edition->set == set) return *edition;
  }
  return *kEditions.front();
}

}  // namespace codes

std::optional<CodeSet> ParseCodeSet(std::string_view name) {
  for (const codes::Edition* edition : codes::kEditions) {
    if (edition->name == name) return edition->set;
  }
  return std::nullopt;
}

std::string_view CodeSetName(CodeSet set) { return codes::EditionOf(set).name; }

}  // namespace tv

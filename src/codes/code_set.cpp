#include "codes/code_set.h"

namespace tv {

std::optional<CodeSet> ParseCodeSet(std::string_view name) {
  if (name == "built-in") return CodeSet::kBuiltIn;
  if (name == "2023") return CodeSet::k2023;
  return std::nullopt;
}

std::string_view CodeSetName(CodeSet set) { return set == CodeSet::k2023 ? "2023" : "built-in"; }

}  // namespace tv

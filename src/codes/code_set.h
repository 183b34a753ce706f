// The key of each edition of the code tables a calculation can follow: the
// record behind it (codes/edition.h) holds its tables and rules.
#pragma once

#include <optional>
#include <string_view>

namespace tv {

enum class CodeSet {
  kBuiltIn,  // the program's own tables, the default
  k2023,     // the 2023 edition of the US electrical code
};

inline constexpr CodeSet kDefaultCodeSet = CodeSet::kBuiltIn;

// The names the command line and the settings file use: "built-in", "2023".
std::optional<CodeSet> ParseCodeSet(std::string_view name);
std::string_view CodeSetName(CodeSet set);

}  // namespace tv

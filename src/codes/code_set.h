// The editions of the code tables a calculation can follow. Every calculator
// keeps the tables of each edition beside it and is handed the set in force;
// none keeps a copy of its own.
#pragma once

#include <optional>
#include <string_view>

namespace tv {

enum class CodeSet {
  kBuiltIn,  // the program's own tables, the default
  k2023,     // the 2023 edition of the US electrical code
};

// The names the command line and the settings file use: "built-in", "2023".
std::optional<CodeSet> ParseCodeSet(std::string_view name);
std::string_view CodeSetName(CodeSet set);

}  // namespace tv

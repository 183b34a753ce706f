// The --code option of the programs that size circuits (tarnveld and
// tarnveld-job): one wording for what it takes and for a value it refuses.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "codes/code_set.h"
#include "format/command_options.h"

namespace tv {

inline constexpr OptionSpec kCodeOption = {.name = "code", .needs = "the code tables: 2023 or built-in"};

// The tables `value` names, or nullopt after one line on `err`:
// "PROGRAM: unknown code tables '1999', expected 2023 or built-in".
std::optional<CodeSet> ReadCodeOption(std::string_view program, std::string_view value, std::ostream& err);

}  // namespace tv

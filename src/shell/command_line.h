// The two options every Debian terminal program answers. Run without
// arguments the program starts as always; it takes no others.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace tv {

// The version, from the build's one place for it.
std::string_view Version();

// For `--help` and `--version`: prints to `out` and gives exit status 0. For
// anything else given: a one-line error and the usage hint to `err`, status
// 2. Without arguments: nothing, so the program runs.
std::optional<int> AnswerCommandLine(std::span<const char* const> args, std::ostream& out, std::ostream& err);

}  // namespace tv

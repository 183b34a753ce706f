// A text a message quotes: the one form every error line of the programs
// uses for what the user gave, so that no message runs on without end or
// sends the terminal a control sequence.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace tv {

// How much of a text a message shows: a field, forty characters; a file or
// folder name, all of it, so the user can tell which one is meant.
inline constexpr std::size_t kQuotedField = 40;
inline constexpr std::size_t kQuotedWhole = std::numeric_limits<std::size_t>::max();

// At most `shown` characters of `text` between two `quote` characters, "..."
// before the closing one where more was cut, and control codes (C0, DEL,
// C1), the characters that turn the direction of the text around (U+202A to
// U+202E, U+2066 to U+2069) and bytes that are not UTF-8 escaped as \xNN or
// \uNNNN.
std::string QuotedText(std::string_view text, char quote = '"', std::size_t shown = kQuotedField);

// A file or folder name as a message quotes it.
inline std::string QuotedName(std::string_view name) { return QuotedText(name, '"', kQuotedWhole); }

}  // namespace tv

// A text a message quotes: the one form every error line of the programs
// uses for what the user gave, so that no message runs on without end or
// sends the terminal a control sequence.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// At most 40 characters of `text` between two `quote` characters, "..."
// before the closing one where more was cut, and control codes (C0, DEL,
// C1) and bytes that are not UTF-8 escaped as \xNN or \uNNNN.
std::string QuotedText(std::string_view text, char quote = '"');

}  // namespace tv

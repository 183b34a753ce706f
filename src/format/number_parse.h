// How the entry fields read a number from what was typed.
#pragma once

#include <string_view>

namespace tv {

// The number formed by the longest leading part of the text that reads as
// one: an optional "-", digits, an optional point and more digits. "1.2.3" is
// 1.2; "", "-" and "." are 0, and so is a number beyond the range of a real.
// Rounded to 32 bits; never infinite or NaN. Parsed without regard to the
// locale.
float ParseLeadingNumber(std::string_view text);

}  // namespace tv

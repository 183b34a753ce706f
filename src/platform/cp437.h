// Code page 437 to Unicode, for showing the screen model on a terminal and
// for reading it back as text in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// The Unicode code point shown for a CP437 code. Code 0 shows as a blank;
// codes 1-31 and 127 are the IBM PC glyphs (so 24, 25 and 18 are arrows).
char32_t Cp437ToUnicode(std::uint8_t code);

// The CP437 code for a character typed or read as Unicode: an ASCII
// character is its own code, any other the code 128-255 shown as it. The
// glyphs of the control codes (☺, ♥, ⌂) have none, as the codes stand for
// control characters there. Nullopt for a character code page 437 lacks.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);

// The next code point of UTF-8 text, or nullopt when the bytes at `i` are not
// well-formed UTF-8 (overlong forms and surrogates included); `i` moves past
// the code point read.
std::optional<char32_t> NextCodePoint(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);

// A plain ASCII stand-in for a CP437 code, used when the terminal cannot show
// Unicode: box lines become + - |, arrows ^ v, the degree sign 'o'.
char Cp437ToAscii(std::uint8_t code);

}  // namespace tv

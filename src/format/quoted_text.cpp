#include "format/quoted_text.h"

#include <cstdio>
#include <optional>

#include "platform/cp437.h"

namespace tv {

namespace {

// What a terminal or a viewer would act on instead of showing.
bool Shown(char32_t cp) {
  if (cp < 32 || cp == 127 || (cp >= 0x80 && cp < 0xA0)) return false;
  return !(cp >= 0x202A && cp <= 0x202E) && !(cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string QuotedText(std::string_view text, char quote, std::size_t shown_most) {
  std::string out(1, quote);
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < shown_most; ++shown) {
    const std::size_t start = i;
    const auto cp = NextCodePoint(text, i);
    if (cp && Shown(*cp)) {
      out.append(text.substr(start, i - start));
      continue;
    }
    if (!cp) i = start + 1;
    const unsigned code = cp ? static_cast<unsigned>(*cp) : static_cast<unsigned char>(text[start]);
    char buf[12];
    std::snprintf(buf, sizeof buf, code > 0xFF ? "\\u%04X" : "\\x%02X", code);
    out += buf;
  }
  if (i < text.size()) out += "...";
  out += quote;
  return out;
}

}  // namespace tv

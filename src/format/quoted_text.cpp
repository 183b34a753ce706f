#include "format/quoted_text.h"

#include <cstdio>
#include <optional>

#include "platform/cp437.h"

namespace tv {

std::string QuotedText(std::string_view text, char quote) {
  constexpr std::size_t kShownCharacters = 40;
  std::string out(1, quote);
  std::size_t i = 0;
  for (std::size_t shown = 0; i < text.size() && shown < kShownCharacters; ++shown) {
    const std::size_t start = i;
    const auto cp = NextCodePoint(text, i);
    if (cp && *cp >= 32 && *cp != 127 && !(*cp >= 0x80 && *cp < 0xA0)) {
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

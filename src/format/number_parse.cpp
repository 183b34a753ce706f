#include "format/number_parse.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace tv {

float ParseLeadingNumber(std::string_view text) {
  std::size_t end = 0;
  if (end < text.size() && text[end] == '-') ++end;
  std::size_t digits = 0;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end, ++digits;
  }
  if (digits == 0) return 0.0f;
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + end, value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0.0f;
  return value;
}

}  // namespace tv

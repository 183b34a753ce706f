// libFuzzer: the number text, the masks and the entry fields' number parsing
// on arbitrary input. Each must return, and a parsed number is always finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "format/number_parse.h"
#include "format/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const float parsed = tv::ParseLeadingNumber(bytes);
  if (!std::isfinite(parsed)) std::abort();
  (void)tv::NumberText(parsed);

  if (size < 12) return 0;
  // A float, a double and a mask with a text for its text fields.
  float f;
  double d;
  std::memcpy(&f, data, sizeof f);
  std::memcpy(&d, data + 4, sizeof d);
  const std::string text = tv::NumberText(f);
  if (text.size() > 40) std::abort();  // 7 digits, an exponent, sign and blanks at most
  const std::string_view rest = bytes.substr(12);
  const std::size_t split = rest.find('\0');
  const std::string_view mask = rest.substr(0, split);
  const std::string_view field_text = split == std::string_view::npos ? "" : rest.substr(split + 1);
  (void)tv::FormatMask(mask, {d, field_text, static_cast<double>(f), field_text});
  (void)tv::RoundHalfEven(d);
  return 0;
}

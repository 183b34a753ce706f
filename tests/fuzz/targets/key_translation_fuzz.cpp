// libFuzzer: the translation of what curses reads into PC key presses, the
// part that needs no terminal. Every input gives one or two characters, and
// a two-character press always starts with 0.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/terminal_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const bool is_key_code = (data[0] & 1) != 0;
  std::int32_t value;
  std::memcpy(&value, data + 1, sizeof value);
  tv::KeyCodes codes;
  // Named codes as a terminal description might give them.
  for (std::size_t i = 5; i + 5 <= size && codes.named.size() < 8; i += 5) {
    std::int32_t code;
    std::memcpy(&code, data + i, sizeof code);
    codes.named.push_back({code, tv::KeyPress::Extended(data[i + 4])});
  }
  const tv::KeyPress key = tv::TranslateKey(is_key_code, value, codes);
  if (key.length != 1 && key.length != 2) std::abort();
  if (key.length == 2 && key.chars[0] != 0) std::abort();
  return 0;
}

// libFuzzer: the settings file's text. Whatever it holds, the pair read from
// it is a foreground 0-15 on a different background 0-7, the same with or
// without the code tables' line, and the tables are one of the known sets.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/startup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tv::ColourPair pair = tv::ParseColourPair(text);
  if (pair.fg < 0 || pair.fg > 15 || pair.bg < 0 || pair.bg > 7 || pair.fg == pair.bg) std::abort();
  const tv::Settings settings = tv::ParseSettings(text);
  if (!(settings.pair == pair)) std::abort();
  if (settings.code != tv::CodeSet::kBuiltIn && settings.code != tv::CodeSet::k2023) std::abort();
  return 0;
}

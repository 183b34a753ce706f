// The settings file: one line, foreground and background numbers.
#include <cctype>
#include <optional>

#include "platform/files.h"
#include "shell/startup.h"

namespace tv {

namespace {

// The one line holds two small numbers; a longer file is not read further.
constexpr std::size_t kSettingsReadLimit = 256;

bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A whole number at text[at], skipping separators before it; nullopt when the
// next thing is not a number.
std::optional<int> NextNumber(const std::string& text, std::size_t& at) {
  while (at < text.size() && IsSeparator(text[at])) ++at;
  const std::size_t begin = at;
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - begin < 6) ++at;
  if (at == begin) return std::nullopt;
  if (at < text.size() && !IsSeparator(text[at])) return std::nullopt;  // 7.5, 7x, or a runaway number
  return std::stoi(text.substr(begin, at - begin));
}

}  // namespace

bool FileExists(const std::string& name) { return CanOpenForReading(name); }

ColourPair LoadColourPair() {
  // Only a regular file counts: a FIFO or a device of that name (a link to
  // /dev/zero) would hold up the start or fill the memory.
  const auto text = ReadRegularFileStart(kSettingsFile, kSettingsReadLimit);
  if (!text) return ColourPair{7, 0};
  return ParseColourPair(*text);
}

ColourPair ParseColourPair(const std::string& text) {
  const ColourPair fallback{7, 0};
  std::size_t at = 0;
  const auto fg = NextNumber(text, at);
  if (!fg) return fallback;
  const auto bg = NextNumber(text, at);
  if (!bg) return fallback;
  if (*fg > 15 || *bg > 7) return fallback;
  // Text in its own background colour cannot be read.
  if (*fg == *bg) return fallback;
  return ColourPair{*fg, *bg};
}

}  // namespace tv

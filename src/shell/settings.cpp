// The settings file: the colour line, then the code tables' line when the
// 2023 tables are chosen.
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "shell/setup_menu_colours.h"
#include "shell/startup.h"

namespace tv {

namespace {

// The lines hold two small numbers and a short word; a longer file is not
// read further.
constexpr std::size_t kSettingsReadLimit = 256;
constexpr std::string_view kCodeKey = "code=";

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

// The tables a "code=" line names; the last such line counts, and one naming
// nothing known is passed over like any other line.
CodeSet ParseCodeLine(std::string_view text) {
  CodeSet code = kDefaultCodeSet;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (!line.starts_with(kCodeKey)) continue;
    if (const auto named = ParseCodeSet(line.substr(kCodeKey.size()))) code = *named;
  }
  return code;
}

}  // namespace

Settings LoadSettings(const std::string& folder) {
  // Only a regular file counts: a FIFO or a device of that name (a link to
  // /dev/zero) would hold up the start or fill the memory.
  const auto text = ReadRegularFileStart(folder, kSettingsFile, kSettingsReadLimit);
  if (!text) return Settings{};
  return ParseSettings(*text);
}

Settings ParseSettings(const std::string& text) { return {ParseColourPair(text), ParseCodeLine(text)}; }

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

std::string SettingsText(const Settings& settings) {
  std::string text = setup::SettingsLine(settings.pair.fg, settings.pair.bg);
  // The built-in tables are what a file without the line means.
  if (settings.code != kDefaultCodeSet) {
    text += std::string(kCodeKey) + std::string(CodeSetName(settings.code)) + "\r\n";
  }
  return text;
}

WriteResult SaveSettings(const std::string& folder, const Settings& settings) {
  return ReplaceFile(folder, kSettingsFile, SettingsText(settings));
}

}  // namespace tv

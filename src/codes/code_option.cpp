#include "codes/code_option.h"

#include "format/quoted_text.h"

namespace tv {

std::optional<CodeSet> ReadCodeOption(std::string_view program, std::string_view value, std::ostream& err) {
  const auto code = ParseCodeSet(value);
  if (!code) err << program << ": unknown code tables " << QuotedText(value, '\'') << ", expected 2023 or built-in\n";
  return code;
}

}  // namespace tv

// The editor's texts that need no screen: a record's description and the
// price a typed text stands for.
#include <charconv>

#include "calc/price_editor.h"

namespace tv::price_editor {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string RecordDescription(const cost::PriceFileLayout& layout, cost::Bytes record) {
  const auto fields = layout.TextFields();
  const auto field = [&](std::size_t i) { return std::string(Trimmed(cost::FieldText(record, fields[i]))); };
  if (&layout == &cost::kWireFile) return field(0) + " " + field(1) + " " + field(2) + " Wire ";
  if (&layout == &cost::kConduitFile) return field(0) + " " + field(1) + " conduits ";
  return field(0) + " " + field(1) + " ";
}

float TypedPrice(std::string_view typed) {
  // Digits, at most one point, digits: what follows a second point is not
  // part of the number.
  std::size_t end = 0;
  bool point = false;
  bool digit = false;
  for (; end < typed.size(); ++end) {
    const char c = typed[end];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return 0;
  float value = 0;
  std::from_chars(typed.data(), typed.data() + end, value);
  return value;
}

}  // namespace tv::price_editor

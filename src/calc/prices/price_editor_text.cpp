// What the editor shows of a record, apart from the screen.
#include "calc/prices/price_editor.h"

namespace tv::price_editor {

std::string RecordDescription(const cost::PriceFileLayout& layout, cost::Bytes record) {
  const auto fields = layout.TextFields();
  const auto field = [&](std::size_t i) { return std::string(cost::WithoutPadding(cost::FieldText(record, fields[i]))); };
  if (&layout == &cost::kWireFile) return field(0) + " " + field(1) + " " + field(2) + " Wire ";
  if (&layout == &cost::kConduitFile) return field(0) + " " + field(1) + " conduits ";
  return field(0) + " " + field(1) + " ";
}

}  // namespace tv::price_editor

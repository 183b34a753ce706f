// The comparator's bill of material: the price file searches, the extended
// prices and the total of one section, through the bill masks.
#include <cmath>
#include <optional>

#include "calc/prices/cost_comparator.h"
#include "cost/price_files.h"
#include "format/number_text.h"

namespace tv::cost_comparator {

namespace {

constexpr char kRuleChar = char(196);
constexpr int kRuleWidth = 74;

// The running total of a section; an item joins it only with a price that
// can be shown and keeps the total finite, so no line or total ever shows an
// infinity.
class Section {
 public:
  std::optional<float> Extend(float quantity, float price) {
    if (!cost::IsUsablePrice(price)) return std::nullopt;
    const float extended = Real(double(quantity) * double(price));
    const float total = Real(double(total_) + double(extended));
    if (!std::isfinite(extended) || !std::isfinite(total)) return std::nullopt;
    total_ = total;
    return extended;
  }
  float total() const { return total_; }

 private:
  float total_ = 0;
};

}  // namespace

PricedPass PricePass(const WireSelection& selection, const PassRequest& pass, std::string_view conduit_type,
                     const Quantities& quantities) {
  PricedPass out;
  Section section;
  const float length = selection.run_length;
  const float conductor_feet = Real(double(selection.conductor_count) * double(length));

  if (const auto wire = cost::FindWirePrice(pass.size, selection.material, pass.insulation)) {
    if (const auto extended = section.Extend(conductor_feet, wire->price)) {
      const std::string text = std::string(pass.size) + " " + selection.material + " " +
                               std::string(pass.insulation) + " Wire";
      out.lines.push_back(FormatMaskInPlace(kWireMask, {double(RoundHalfEven(conductor_feet)), "Ft.", text,
                                                 double(wire->price), double(*extended)}));
    }
  }

  if (const auto conduit = cost::FindConduitPrice(pass.conduit, conduit_type)) {
    if (const auto extended = section.Extend(length, conduit->price)) {
      const std::string text = std::string(conduit->size.Trimmed()) + "\" " + std::string(conduit->type.Trimmed()) + " Conduit";
      out.lines.push_back(
          FormatMaskInPlace(kConduitMask, {double(length), "Ft.", text, double(conduit->price), double(*extended)}));
    }
  }

  const struct {
    float quantity;
    std::string_view word;
  } fittings[] = {{quantities.connectors, "Connector"}, {quantities.couplings, "Coupling"},
                  {quantities.sweeps, "Sweep"}};
  for (const auto& fitting : fittings) {
    if (!(fitting.quantity >= 1)) continue;
    const auto record = cost::FindFittingPrice(pass.conduit, conduit_type, fitting.word);
    if (!record) continue;
    if (const auto extended = section.Extend(fitting.quantity, record->price)) {
      const std::string text = std::string(pass.conduit) + "\" " + std::string(record->description.Trimmed());
      out.lines.push_back(FormatMaskInPlace(
          kFittingMask, {double(fitting.quantity), text, double(record->price), double(*extended)}));
    }
  }

  out.lines.push_back(std::string(kRuleWidth, kRuleChar));
  out.total = section.total();
  out.lines.push_back(FormatMaskInPlace(kTotalMask, {"Total Material Cost", double(out.total)}));
  return out;
}

}  // namespace tv::cost_comparator

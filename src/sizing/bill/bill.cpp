// The bill of material: the price file searches, the extended prices and
// the total of one pass, through the bill masks.
#include "sizing/bill/bill.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "codes/conductor_sizes.h"
#include "cost/price_lookups.h"
#include "format/number_text.h"

namespace tv::cost_comparator {

namespace {

constexpr char kRuleChar = char(196);
constexpr int kRuleWidth = 74;

// The running total of a pass; an item joins it only with a price that
// can be shown and keeps the total finite, so no line or total ever shows an
// infinity.
class PassTotal {
 public:
  std::optional<float> Extend(float quantity, float price) {
    if (!cost::IsUsablePrice(price)) return std::nullopt;
    const float extended = Real(double(quantity) * double(price));
    const float total = Real(double(total_) + double(extended));
    if (!std::isfinite(extended) || !std::isfinite(total)) return std::nullopt;
    total_ = total;
    ++items_;
    return extended;
  }
  float total() const { return total_; }
  int items() const { return items_; }

 private:
  float total_ = 0;
  int items_ = 0;
};

std::string Lowered(std::string_view word) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

const codes::RacewayFill& FillOf(const codes::ConduitType& conduit_type, const codes::Edition& edition) {
  return *edition.wire.raceways[static_cast<std::size_t>(conduit_type.raceway)];
}

}  // namespace

std::optional<std::string> PricedTradeSize(const WireSelection& selection, const PassRequest& pass,
                                           const codes::ConduitType& conduit_type, const codes::Edition& edition) {
  // A type filled as the raceway the selector sized takes the selector's size.
  const codes::RacewayFill& raceway = FillOf(conduit_type, edition);
  if (&raceway == edition.wire.raceways[static_cast<std::size_t>(codes::Raceway::kEmt)]) {
    return std::string(pass.conduit);
  }
  const auto& sizes = codes::kTradeSizes;
  const auto* from = std::find(sizes.begin(), sizes.end(), pass.conduit);
  if (from == sizes.end()) return std::string(pass.conduit);
  const int n = selection.conductor_count;
  const float total = Real(double(n) * pipe_wire::ConductorArea(pass.size, pass.insulation, edition));
  const int index =
      pipe_wire::SmallestTradeSize(raceway, total, n, static_cast<int>(from - sizes.begin()));
  if (index < 0) return std::nullopt;
  return std::string(sizes[static_cast<std::size_t>(index)]);
}

std::string_view RacewayName(const codes::ConduitType& conduit_type, const codes::Edition& edition) {
  return FillOf(conduit_type, edition).name;
}

PricedPass PricePass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                     const codes::ConduitType& conduit_type, const Quantities& quantities) {
  PricedPass out;
  PassTotal sum;
  const float length = selection.run_length;
  const float conductor_feet = Real(double(selection.conductor_count) * double(length));
  const std::string_view trade_size = pass.conduit;
  const bool conduit_priced = !trade_size.empty();
  const auto leave_out = [&](std::string item) { out.not_priced.push_back(std::move(item)); };

  const auto item = [&](ItemKind kind, std::string_view size, std::string_view material, std::string_view type,
                        float quantity) {
    out.items.push_back(BillItem{.kind = kind, .size = std::string(size), .material = std::string(material),
                                 .type = std::string(type), .quantity = quantity});
    return out.items.size() - 1;
  };
  // By place, as the list grows.
  const auto priced = [&](std::size_t place, float price, float extended) {
    out.items[place].unit_price = price;
    out.items[place].extended = extended;
  };

  std::optional<float> wire_extended;
  const std::size_t wire_item = item(ItemKind::kWire, pass.size, selection.material, codes::InsulationName(pass.insulation),
                             conductor_feet);
  if (const auto wire = prices.FindWire(pass.size, selection.material, codes::InsulationName(pass.insulation))) {
    if ((wire_extended = sum.Extend(conductor_feet, wire->price))) {
      priced(wire_item, wire->price, *wire_extended);
      const std::string text = std::string(pass.size) + " " + selection.material + " " +
                               std::string(codes::InsulationName(pass.insulation)) + " Wire";
      out.lines.push_back(FormatMaskInPlace(kWireMask, {double(RoundHalfEven(conductor_feet)), "Ft.", text,
                                                 double(wire->price), double(*wire_extended)}));
    }
  }
  if (!wire_extended) leave_out(std::string(codes::InsulationName(pass.insulation)) + " wire");

  std::optional<float> conduit_extended;
  const std::size_t conduit_item =
      conduit_priced ? item(ItemKind::kConduit, trade_size, "", conduit_type.price_word, length) : 0;
  if (const auto conduit = conduit_priced ? prices.FindConduit(trade_size, conduit_type.price_word) : std::nullopt) {
    if ((conduit_extended = sum.Extend(length, conduit->price))) {
      priced(conduit_item, conduit->price, *conduit_extended);
      const std::string text = std::string(conduit->size.Trimmed()) + "\" " + std::string(conduit->type.Trimmed()) + " Conduit";
      out.lines.push_back(FormatMaskInPlace(kConduitMask, {double(length), "Ft.", text, double(conduit->price),
                                                    double(*conduit_extended)}));
    }
  }
  // Without a trade size no conduit holds the conductors: neither it nor its
  // fittings can be priced.
  const std::string size_words = conduit_priced ? std::string(trade_size) + " " : "";
  if (!conduit_extended) leave_out(size_words + "conduit");
  if (!conduit_priced) {
    // Where the other lines describe their item.
    out.lines.push_back(std::string(16, ' ') + "No 4\" or smaller " + std::string(conduit_type.price_word) +
                        " Conduit holds these conductors");
  }

  const struct {
    float quantity;
    ItemKind kind;
  } fittings[] = {{quantities.connectors, ItemKind::kConnector}, {quantities.couplings, ItemKind::kCoupling},
                  {quantities.sweeps, ItemKind::kSweep}};
  for (const auto& fitting : fittings) {
    if (!(fitting.quantity >= 1)) continue;
    const std::string_view word = ItemKindName(fitting.kind);
    const std::size_t fitting_item =
        conduit_priced ? item(fitting.kind, trade_size, "", conduit_type.price_word, fitting.quantity) : 0;
    std::optional<float> extended;
    if (const auto record = conduit_priced ? prices.FindFitting(trade_size, conduit_type.price_word, word)
                                           : std::nullopt) {
      if ((extended = sum.Extend(fitting.quantity, record->price))) {
        priced(fitting_item, record->price, *extended);
        const std::string text = std::string(trade_size) + "\" " + std::string(record->description.Trimmed());
        out.lines.push_back(FormatMaskInPlace(
            kFittingMask, {double(fitting.quantity), text, double(record->price), double(*extended)}));
      }
    }
    if (!extended) leave_out(size_words + Lowered(word));
  }

  out.lines.push_back(std::string(kRuleWidth, kRuleChar));
  out.total = sum.total();
  out.items_priced = sum.items();
  out.lines.push_back(FormatMaskInPlace(kTotalMask, {"Total Material Cost", double(out.total)}));
  return out;
}

}  // namespace tv::cost_comparator

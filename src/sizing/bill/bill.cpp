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

namespace {

// The words a pass prices its raceway with, the line that says none of its
// sizes holds the conductors, and the line of a raceway without records.
struct PricedAs {
  std::string_view price_word;
  std::string none_holds;
  std::string not_priced;  // "" where the raceway has records
};

PricedPass PriceAs(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                   const PricedAs& as, const Quantities& quantities) {
  PricedPass out;
  PassTotal sum;
  const int sets = std::max(pass.sets, 1);
  // One set prices exactly as a single run always has.
  const float length = sets == 1 ? selection.run_length : Real(double(sets) * double(selection.run_length));
  const float conductor_feet = Real(double(sets * selection.conductor_count) * double(selection.run_length));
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

  // The grounding conductor is wire of the circuit's insulation, one per set.
  if (!pass.grounding.empty()) {
    const std::string_view insulation = codes::InsulationName(pass.insulation);
    std::optional<float> extended;
    const std::size_t grounding_item = item(ItemKind::kWire, pass.grounding, selection.material, insulation, length);
    if (const auto wire = prices.FindWire(pass.grounding, selection.material, insulation)) {
      if ((extended = sum.Extend(length, wire->price))) {
        priced(grounding_item, wire->price, *extended);
        const std::string text = std::string(pass.grounding) + " " + selection.material + " " +
                                 std::string(insulation) + " EGC Wire";
        out.lines.push_back(FormatMaskInPlace(kWireMask, {double(RoundHalfEven(length)), "Ft.", text,
                                                          double(wire->price), double(*extended)}));
      }
    }
    if (!extended) leave_out(std::string(insulation) + " EGC wire");
  }

  std::optional<float> conduit_extended;
  const std::size_t conduit_item =
      conduit_priced ? item(ItemKind::kConduit, trade_size, "", as.price_word, length) : 0;
  if (const auto conduit = conduit_priced ? prices.FindConduit(trade_size, as.price_word) : std::nullopt) {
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
  if (!as.not_priced.empty()) {
    out.lines.push_back(std::string(16, ' ') + as.not_priced);  // where the other lines describe their item
  } else if (!conduit_priced) {
    out.lines.push_back(std::string(16, ' ') + as.none_holds);
  }

  const struct {
    float quantity;
    ItemKind kind;
  } fittings[] = {{quantities.connectors, ItemKind::kConnector}, {quantities.couplings, ItemKind::kCoupling},
                  {quantities.sweeps, ItemKind::kSweep}};
  for (const auto& fitting : fittings) {
    if (!(fitting.quantity >= 1)) continue;
    const std::string_view word = ItemKindName(fitting.kind);
    const float quantity = sets == 1 ? fitting.quantity : Real(double(sets) * double(fitting.quantity));
    const std::size_t fitting_item = conduit_priced ? item(fitting.kind, trade_size, "", as.price_word, quantity) : 0;
    std::optional<float> extended;
    if (const auto record = conduit_priced ? prices.FindFitting(trade_size, as.price_word, word) : std::nullopt) {
      if ((extended = sum.Extend(quantity, record->price))) {
        priced(fitting_item, record->price, *extended);
        const std::string text = std::string(trade_size) + "\" " + std::string(record->description.Trimmed());
        out.lines.push_back(FormatMaskInPlace(
            kFittingMask, {double(quantity), text, double(record->price), double(*extended)}));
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

}  // namespace

PricedPass PricePass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                     const codes::ConduitType& conduit_type, const Quantities& quantities) {
  const PricedAs as{.price_word = conduit_type.price_word,
                    .none_holds = "No 4\" or smaller " + std::string(conduit_type.price_word) +
                                  " Conduit holds these conductors",
                    .not_priced = ""};
  return PriceAs(prices, selection, pass, as, quantities);
}

PricedPass PriceChainPass(const cost::PriceIndex& prices, const WireSelection& selection, const PassRequest& pass,
                          const codes::CircuitTables& tables, const Quantities& quantities) {
  const codes::ChainRaceway& raceway = tables.raceways[static_cast<std::size_t>(selection.raceway)];
  bool has_records = false;
  for (std::size_t i = 0; i < raceway.allowed.size() && !has_records; ++i) {
    const bool made = raceway.allowed[i][codes::kFillOverTwo] > 0;
    has_records = made && prices.FindConduit(tables.trade_sizes[i], raceway.price_word).has_value();
  }
  const std::string name(raceway.name);
  const PricedAs as{.price_word = raceway.price_word,
                    .none_holds = "No " + name + " holds these conductors",
                    .not_priced = has_records ? "" : name + " is not priced in the price files"};
  return PriceAs(prices, selection, pass, as, quantities);
}

bool TakesConnectors(std::string_view price_word) {
  const auto type = codes::ConduitTypeOfWord(price_word);
  return !type || type->takes_connectors;
}

}  // namespace tv::cost_comparator

// The sizing chain of a circuit. Currents are kept in ten-thousandths of an
// ampere, factors in hundredths, areas in ten-thousandths of a square inch
// and sizes in whole circular mils, so that every comparison the tables
// print exactly is decided exactly; only the drop, which has a square root
// in it, is worked in long double.
#include "sizing/circuit/circuit_sizing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "codes/conductor_sizes.h"

namespace tv::circuit {

namespace {

using codes::Insulation;

constexpr long long kUnit = 10000;        // ten-thousandths of an ampere to the ampere
constexpr int kFirstParallelSize = 9;     // 1/0: the smallest conductor run in parallel (310.10(G))
constexpr int kLargestSetSize = 17;       // 500 kcmil: the largest conductor of one set
constexpr int kMostSets = 20;
constexpr int kWholeRatingLimit = 800;    // up to it the next standard rating protects (240.4(B)), above it not (240.4(C))
constexpr int kSixtyDegreeLimit = 100;    // terminals of devices rated 100 A or less: 60 degrees (110.14(C)(1)(a))
constexpr long double kRootThree = 1.7320508075688772935L;

struct Chain {
  const CircuitRequest& request;
  const codes::CircuitTables& tables;
  std::span<const codes::GroundingRow> grounding;  // Table 250.122
  Insulation type;
  long long load;    // the load current, ten-thousandths of an ampere
  long long design;  // the design load
  int device;        // the protective device's rating
  codes::AmpacityColumn terminals;
  int ambient;       // hundredths
  int adjustment;    // hundredths
};

int AmpacityOf(const codes::ChainConductor& c, bool aluminum, codes::AmpacityColumn column) {
  return (aluminum ? c.aluminum : c.copper)[static_cast<std::size_t>(column)];
}

codes::AmpacityColumn ColumnOf(const Chain& x) {
  return x.type == Insulation::kThw ? x.tables.thw_column : x.tables.thhn_column;
}

const codes::ChainConductor& ConductorOf(const Chain& x, int size) {
  return x.tables.conductors[static_cast<std::size_t>(size)];
}

// 240.4(D): copper 14, 12 and 10 AWG on at most 15, 20 and 30 A, aluminum 12
// and 10 AWG on at most 15 and 25 A (aluminum is not made in 14 AWG); 0 for
// the sizes above them.
int SmallConductorLimit(int size, bool aluminum) {
  constexpr std::array<int, 3> kCopper = {15, 20, 30};
  constexpr std::array<int, 3> kAluminum = {0, 15, 25};
  if (size > 2) return 0;
  return (aluminum ? kAluminum : kCopper)[static_cast<std::size_t>(size)];
}

// The corrected and adjusted ampacity of one conductor, ten-thousandths.
long long Corrected(const Chain& x, int size) {
  return static_cast<long long>(AmpacityOf(ConductorOf(x, size), x.request.aluminum, ColumnOf(x))) * x.ambient *
         x.adjustment;
}

// What `sets` conductors of a size may carry: the corrected ampacity, held
// to the small-conductor limit, times the sets (240.4(B)).
long long Usable(const Chain& x, int size, int sets) {
  long long one = Corrected(x, size);
  if (const int limit = SmallConductorLimit(size, x.request.aluminum); limit > 0) one = std::min(one, limit * kUnit);
  return one * sets;
}

// The drop of the load current of one set in volts, and what the percentage
// asked allows: type 1 two conductors, types 2 and 3 the line-to-line volts
// of three phases, type 4 two phases and the neutral of a wye (the neutral
// carries the phase current) on the line-to-neutral volts.
long double DropVolts(const Chain& x, int size, int sets) {
  const CircuitRequest& r = x.request;
  const long double k = r.aluminum ? x.tables.k_aluminum : x.tables.k_copper;
  const long double amps = static_cast<long double>(x.load) / kUnit / sets;
  const long double factor = r.circuit == 1 ? 2.0L : r.circuit == 4 ? 1.5L : kRootThree;
  return factor * k * amps * r.length / static_cast<long double>(ConductorOf(x, size).circular_mils);
}

long double SourceVolts(const CircuitRequest& r) {
  return r.circuit == 4 ? static_cast<long double>(r.volts) / kRootThree : static_cast<long double>(r.volts);
}

long double AllowedDropVolts(const CircuitRequest& r) {
  return static_cast<long double>(r.percent) / 100 * SourceVolts(r);
}

std::optional<int> SmallestRatingNotBelow(const codes::CircuitTables& t, long long current) {
  for (int rating : t.standard_ratings) {
    if (rating * kUnit >= current) return rating;
  }
  return std::nullopt;
}

bool Passes(Rule rule, const Chain& x, int size, int sets) {
  const codes::ChainConductor& c = ConductorOf(x, size);
  switch (rule) {
    case Rule::kAmpacity:  // 310.15(B), (C)
      return AmpacityOf(c, x.request.aluminum, ColumnOf(x)) > 0 && Corrected(x, size) * sets >= x.load;
    case Rule::kTerminals: {  // 110.14(C): the terminals' column, uncorrected, carries the design load
      const int at_terminals = AmpacityOf(c, x.request.aluminum, x.terminals);
      return at_terminals > 0 && at_terminals * kUnit * sets >= x.design;
    }
    case Rule::kSmallConductor: {  // 240.4(D)
      const int limit = SmallConductorLimit(size, x.request.aluminum);
      return limit == 0 || x.device <= limit;
    }
    case Rule::kProtection: {  // 240.4(B), (C)
      const long long usable = Usable(x, size, sets);
      if (x.device > kWholeRatingLimit) return x.device * kUnit <= usable;
      const std::optional<int> next = SmallestRatingNotBelow(x.tables, usable);
      return !next || x.device <= *next;
    }
    case Rule::kVoltageDrop:
      return DropVolts(x, size, sets) <= AllowedDropVolts(x.request);
  }
  return false;
}

constexpr std::array<Rule, kRuleCount> kRules = {Rule::kAmpacity, Rule::kTerminals, Rule::kSmallConductor,
                                                 Rule::kProtection, Rule::kVoltageDrop};

struct Found {
  int sets = 0;
  int size = -1;
  std::array<int, kRuleCount> smallest{};  // each rule's own smallest size at those sets
};

// The smallest size of `sets` sets that every rule taken passes, with each
// rule's own smallest size; nothing when a rule passes no size up to 500
// kcmil. Every rule passes a larger size once it passes a smaller one.
std::optional<Found> SizeForSets(const Chain& x, int sets, bool with_drop) {
  Found found{.sets = sets};
  const int first = sets == 1 ? 0 : kFirstParallelSize;
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (kRules[i] == Rule::kVoltageDrop && !with_drop) {
      found.smallest[i] = first;
      continue;
    }
    int size = first;
    while (size <= kLargestSetSize && !Passes(kRules[i], x, size, sets)) ++size;
    if (size > kLargestSetSize) return std::nullopt;
    found.smallest[i] = size;
    found.size = std::max(found.size, size);
  }
  found.size = std::max(found.size, first);
  return found;
}

// The fewest sets, 1 to 20, for which a size passes.
std::optional<Found> Search(const Chain& x, bool with_drop) {
  for (int sets = 1; sets <= kMostSets; ++sets) {
    if (const auto found = SizeForSets(x, sets, with_drop)) return found;
  }
  return std::nullopt;
}

std::string Governs(const Chain& x, const Found& found) {
  std::string size_rule;
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (found.smallest[i] == found.size) {
      size_rule = RuleName(kRules[i]);
      break;
    }
  }
  if (found.sets == 1) return size_rule;
  // The first rule that one set fewer fails at the largest size.
  for (Rule rule : kRules) {
    if (!Passes(rule, x, kLargestSetSize, found.sets - 1)) {
      return "sets: " + std::string(RuleName(rule)) + "; size: " + size_rule;
    }
  }
  return size_rule;
}

// 250.122: the grounding conductor of the protective device's rating, of the
// circuit's metal; increased in proportion where the conductors are larger
// than the rules other than the drop ask (250.122(B)), to the smallest size
// whose circular mils reach the product; never larger than the circuit
// conductors (250.122(A)).
void SizeGrounding(const Chain& x, const Found& found, InsulationAnswer& out) {
  const codes::CircuitTables& t = x.tables;
  const codes::GroundingRow* row = nullptr;
  for (const codes::GroundingRow& candidate : x.grounding) {
    if (candidate.rating >= x.device) {
      row = &candidate;
      break;
    }
  }
  if (row == nullptr) return;
  int size = x.request.aluminum ? row->aluminum : row->copper;
  const long long answer = found.sets * ConductorOf(x, found.size).circular_mils;
  if (const auto without_drop = Search(x, false)) {
    const long long needed = without_drop->sets * ConductorOf(x, without_drop->size).circular_mils;
    if (answer > needed) {
      const long long grounding = ConductorOf(x, size).circular_mils;
      out.working.grounding_circular_mils = (grounding * answer + needed - 1) / needed;
      while (size < static_cast<int>(t.conductors.size()) - 1 &&
             ConductorOf(x, size).circular_mils * needed < grounding * answer) {
        ++size;
      }
      out.grounding_increased = true;
    }
  }
  size = std::min(size, found.size);
  out.grounding_index = size;
  out.grounding = codes::kConductorSizes[static_cast<std::size_t>(size)];
}

// The circuit's conductors, the further current-carrying ones the count
// given adds (of the size chosen) and the grounding conductor, in one
// raceway, against its fill limit (Chapter 9 Table 1).
void FitRaceway(const Chain& x, int own_conductors, InsulationAnswer& out) {
  const codes::CircuitTables& t = x.tables;
  const codes::ChainRaceway& raceway = t.raceways[static_cast<std::size_t>(x.request.raceway)];
  const int further = std::max(0, x.request.current_carrying - OwnCurrentCarrying(x.request.circuit, x.request.nonlinear));
  const int phase_and_neutral = own_conductors + further;
  long area = phase_and_neutral * ConductorOf(x, out.size_index).area[x.type];
  int count = phase_and_neutral;
  if (out.grounding_index >= 0) {
    area += ConductorOf(x, out.grounding_index).area[x.type];
    ++count;
  }
  const codes::FillColumn column = codes::FillColumnOf(count);
  out.conductors_in_raceway = count;
  out.working.fill_area = area;
  out.working.fill_percent = t.fill_percent[column];
  for (std::size_t i = 0; i < raceway.allowed.size(); ++i) {
    const long allowed = raceway.allowed[i][column];
    if (allowed > 0 && allowed >= area) {
      out.trade_size = t.trade_sizes[i];
      out.working.allowed_area = allowed;
      return;
    }
  }
}

InsulationAnswer SizeInsulation(const Chain& x) {
  InsulationAnswer out;
  if (x.ambient <= 0) {  // no correction factor this hot: the insulation is not sized
    out.out_of_range = true;
    return out;
  }
  const std::optional<Found> found = Search(x, true);
  if (!found) {
    out.out_of_range = true;
    return out;
  }
  out.sets = found->sets;
  out.size_index = found->size;
  out.size = codes::kConductorSizes[static_cast<std::size_t>(found->size)];
  out.governs = Governs(x, *found);
  if (x.request.grounding) SizeGrounding(x, *found, out);
  FitRaceway(x, CircuitConductors(x.request.circuit), out);

  const codes::ChainConductor& c = ConductorOf(x, found->size);
  Working& w = out.working;
  w.ampacity = AmpacityOf(c, x.request.aluminum, ColumnOf(x));
  w.ambient_factor = static_cast<float>(x.ambient) / 100;
  w.adjustment_factor = static_cast<float>(x.adjustment) / 100;
  w.corrected = static_cast<float>(static_cast<double>(Corrected(x, found->size)) / kUnit);
  w.terminal_ampacity = AmpacityOf(c, x.request.aluminum, x.terminals);
  w.usable = static_cast<float>(static_cast<double>(Usable(x, found->size, found->sets)) / kUnit);
  w.drop_percent = static_cast<float>(DropVolts(x, found->size, found->sets) * 100 / SourceVolts(x.request));
  w.circular_mils = c.circular_mils;
  return out;
}

int AdjustmentPercent(const codes::CircuitTables& t, int current_carrying) {
  for (const codes::AdjustmentBand& band : t.adjustment) {
    if (current_carrying >= band.low && current_carrying <= band.high) return band.percent;
  }
  return 100;
}

// The circuit's figures the rules of every size share; nothing when no
// standard rating holds the design load.
struct Circuit {
  long long load = 0, design = 0;
  int device = 0;
  int terminal_column = 0;
  int current_carrying = 0;
  int adjustment = 100;
};

long long LoadOf(const CircuitRequest& r) { return std::llround(static_cast<double>(r.amps) * 100) * 100; }

// 210.19(A)(1), 215.2(A)(1): a continuous load at 125 %.
long long DesignLoadOf(const CircuitRequest& r) {
  const long long load = LoadOf(r);
  return r.continuous ? load / 100 * 125 : load;
}

std::optional<Circuit> CircuitOf(const CircuitRequest& r, const codes::CircuitTables& t) {
  Circuit c;
  c.load = LoadOf(r);
  c.design = DesignLoadOf(r);
  const std::optional<int> device = SmallestRatingNotBelow(t, c.design);  // Table 240.6(A)
  if (!device) return std::nullopt;
  c.device = *device;
  c.terminal_column = r.terminals != 0 ? r.terminals : *device <= kSixtyDegreeLimit ? 60 : 75;
  c.current_carrying = std::max(r.current_carrying, OwnCurrentCarrying(r.circuit, r.nonlinear));
  c.adjustment = AdjustmentPercent(t, c.current_carrying);  // Table 310.15(C)(1)
  return c;
}

Chain ChainOf(const CircuitRequest& r, const codes::Edition& edition, const Circuit& c, Insulation type) {
  const codes::AmbientBand& band = edition.wire.ambient_bands[static_cast<std::size_t>(r.temperature - 1)];
  return {.request = r,
          .tables = *edition.circuit,
          .grounding = edition.equipment_grounding,
          .type = type,
          .load = c.load,
          .design = c.design,
          .device = c.device,
          .terminals = c.terminal_column == 60 ? codes::k60C : codes::k75C,
          .ambient = static_cast<int>(std::lround(band.factor[type] * 100)),
          .adjustment = c.adjustment};
}

}  // namespace

std::string_view RuleName(Rule rule) {
  switch (rule) {
    case Rule::kAmpacity: return "ampacity";
    case Rule::kTerminals: return "terminals";
    case Rule::kSmallConductor: return "small conductor";
    case Rule::kProtection: return "protection";
    case Rule::kVoltageDrop: return "voltage drop";
  }
  return "";
}

int CircuitConductors(int circuit) {
  switch (circuit) {
    case 1: return 2;
    case 3: return 4;
    default: return 3;
  }
}

int OwnCurrentCarrying(int circuit, bool nonlinear) {
  switch (circuit) {
    case 1: return 2;
    case 3: return nonlinear ? 4 : 3;  // 310.15(E)(3): a neutral of nonlinear loads counts
    default: return 3;                 // 310.15(E)(2): the neutral of two phases of a wye counts
  }
}

CircuitAnswer SizeCircuit(const CircuitRequest& r, const codes::Edition& edition) {
  CircuitAnswer answer;
  const std::optional<Circuit> circuit = CircuitOf(r, *edition.circuit);
  if (!circuit) {
    answer.refused = true;  // the design load is still told, for the refusal to name it
    answer.design_amps = static_cast<float>(static_cast<double>(DesignLoadOf(r)) / kUnit);
    return answer;
  }
  answer.design_amps = static_cast<float>(static_cast<double>(circuit->design) / kUnit);
  answer.protective_device = circuit->device;
  answer.terminal_column = circuit->terminal_column;
  answer.current_carrying = circuit->current_carrying;
  for (Insulation type : codes::kInsulations) answer.by[type] = SizeInsulation(ChainOf(r, edition, *circuit, type));
  return answer;
}

std::optional<Rule> FirstFailure(const CircuitRequest& r, const codes::Edition& edition, Insulation insulation,
                                 int size_index, int sets) {
  const std::optional<Circuit> circuit = CircuitOf(r, *edition.circuit);
  if (!circuit) return Rule::kAmpacity;
  const Chain chain = ChainOf(r, edition, *circuit, insulation);
  for (Rule rule : kRules) {
    if (!Passes(rule, chain, size_index, sets)) return rule;
  }
  return std::nullopt;
}

}  // namespace tv::circuit

// The arithmetic of the conduit selector: counting the grid and choosing the
// smallest conduit whose allowable area holds the conductors.
#include <cmath>
#include <cstddef>
#include <utility>

#include "sizing/conduit_fill/conduit_fill.h"

namespace tv::conduit {

namespace {

// Cells lie row by row and both indexes count from 1: row 2, column 3 gives 1 * 8 + 2 = 10.
// Nothing is range-checked, so column 9 would silently land on the next row's first cell.
std::size_t CellIndex(int row, int col) {
  return static_cast<std::size_t>((row - 1) * kGridCols + (col - 1));
}

}  // namespace

int CellQuantity(std::string_view text) {
  int quantity = 0;
  for (char c : text) {
    // A minus sign is skipped like a blank, so the result is not negative for the four-character
    // cells of the grid, whose largest value is 9999.
    if (c >= '0' && c <= '9') quantity = quantity * 10 + (c - '0');
  }
  return quantity;
}

void QuantityGrid::Clear() {
  for (auto& cell : cells_) cell.clear();
}

void QuantityGrid::Record(int row, int col, std::string text) { cells_[CellIndex(row, col)] = std::move(text); }

const std::string& QuantityGrid::Text(int row, int col) const { return cells_[CellIndex(row, col)]; }

float ConductorArea(int size, int group, const codes::Edition& edition) {
  return edition.conduit_selector.areas[static_cast<std::size_t>(size)][static_cast<std::size_t>(group)];
}

ConduitCalculation Calculate(const QuantityGrid& grid, const codes::Edition& edition) {
  ConduitCalculation calc;
  for (int half = 0; half < 2; ++half) {
    for (int row = 1; row <= kGridRows; ++row) {
      const GridRowLabels& labels = kGridRowLabels[static_cast<std::size_t>(row - 1)];
      // The right half continues the size list after the left one's 15: row 3 there is 2 + 15 =
      // 17, the 350 MCM entry.
      const int size = row - 1 + half * kGridRows;
      for (int group = 0; group < kGroupCount; ++group) {
        const int q = grid.Quantity(row, half * kGroupCount + group + 1);
        if (q <= 0) continue;
        const float area = ConductorArea(size, group, edition);
        const float product = static_cast<float>(q) * area;
        calc.count += q;
        // Float addition rounds at each step, so the loop order can affect the last digits of the
        // total that SmallestConduit compares without tolerance.
        calc.area = product + calc.area;
        calc.lines.push_back({q, half == 0 ? labels.left_size : labels.right_size,
                              kTypeTexts[static_cast<std::size_t>(group)], area, product});
      }
    }
  }
  return calc;
}

int SmallestConduit(float area, long count, const codes::Edition& edition) {
  const codes::FillColumn column = codes::FillColumnOf(count);
  const auto& conduits = edition.conduit_selector.conduits;
  // The first match is the smallest only because the edition lists its conduits in ascending
  // order.
  for (std::size_t i = 0; i < conduits.size(); ++i) {
    // A conductor area equal to the allowable area still fits.
    if (conduits[i].allowed[column] >= area) return static_cast<int>(i);
  }
  return -1;
}

std::optional<ConduitChoice> RequiredConduit(float area, long count, const codes::Edition& edition) {
  const int index = SmallestConduit(area, count, edition);
  // The -1 must be caught before the cast below, which would turn it into a huge index.
  if (index < 0) return std::nullopt;
  const codes::SelectorConduit& conduit = edition.conduit_selector.conduits[static_cast<std::size_t>(index)];
  return ConduitChoice{std::string(conduit.trade_size), conduit.total};
}

std::vector<RacewayFit> FitEveryRaceway(const ConduitCalculation& calc, const codes::CircuitTables& tables) {
  long area = 0;
  // Each area is rounded to a whole number before multiplying, so 0.0097 counts as 97 and three of
  // them as exactly 291, free of the rounding in calc.area.
  for (const ListLine& line : calc.lines) area += line.quantity * std::lround(double(line.area) * 10000);
  const codes::FillColumn column = codes::FillColumnOf(calc.count);
  std::vector<RacewayFit> fits;
  for (const codes::ChainRaceway& raceway : tables.raceways) {
    RacewayFit fit{raceway.name, ""};
    for (std::size_t i = 0; i < raceway.allowed.size(); ++i) {
      const long allowed = raceway.allowed[i][column];
      // Without the first test, an empty calculation, whose area is 0, would accept a size with an
      // allowed area of 0.
      if (allowed > 0 && allowed >= area) {
        fit.trade_size = tables.trade_sizes[i];
        break;
      }
    }
    fits.push_back(fit);
  }
  return fits;
}

}  // namespace tv::conduit

// The arithmetic of the conduit selector: counting the grid and choosing the
// smallest conduit whose allowable area holds the conductors.
#include <cstddef>
#include <utility>

#include "calc/conduit/conduit_selector.h"

namespace tv::conduit {

namespace {

std::size_t CellIndex(int row, int col) {
  return static_cast<std::size_t>((row - 1) * kGridCols + (col - 1));
}

}  // namespace

int CellQuantity(std::string_view text) {
  int quantity = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') quantity = quantity * 10 + (c - '0');
  }
  return quantity;
}

void QuantityGrid::Clear() {
  for (auto& cell : cells_) cell.clear();
}

void QuantityGrid::Record(int row, int col, std::string text) { cells_[CellIndex(row, col)] = std::move(text); }

const std::string& QuantityGrid::Text(int row, int col) const { return cells_[CellIndex(row, col)]; }

ConduitCalculation Calculate(const QuantityGrid& grid) {
  ConduitCalculation calc;
  for (int half = 0; half < 2; ++half) {
    for (int row = 1; row <= kGridRows; ++row) {
      const GridRowLabels& labels = kGridRowLabels[static_cast<std::size_t>(row - 1)];
      const auto& areas = ConductorAreas[static_cast<std::size_t>(row - 1 + half * kGridRows)];
      for (int group = 0; group < kGroups; ++group) {
        const int q = grid.Quantity(row, half * kGroups + group + 1);
        if (q <= 0) continue;
        const float area = areas[static_cast<std::size_t>(group)];
        const float product = static_cast<float>(q) * area;
        calc.count += q;
        calc.area = product + calc.area;
        calc.lines.push_back({q, half == 0 ? labels.left_size : labels.right_size,
                              kTypeTexts[static_cast<std::size_t>(group)], area, product});
      }
    }
  }
  return calc;
}

int FillColumn(long count) {
  if (count == 1) return kFillOne;
  if (count == 2) return kFillTwo;
  return kFillOverTwo;
}

int SmallestConduit(float area, long count) {
  const auto column = static_cast<std::size_t>(FillColumn(count));
  for (int i = 0; i < kTradeSizes; ++i) {
    // A conductor area equal to the allowable area still fits.
    if (FillLimits[static_cast<std::size_t>(i)][column] >= area) return i;
  }
  return -1;
}

}  // namespace tv::conduit

// The arithmetic of the conduit selector: counting the grid and choosing the
// smallest conduit whose allowable area holds the conductors.
#include <cstddef>
#include <utility>

#include "calc/conduit/conduit_selector.h"
#include "codes/chapter9_2023.h"
#include "codes/conductor_sizes.h"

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

float ConductorArea(int size, int group, CodeSet code) {
  const float built_in = ConductorAreas[static_cast<std::size_t>(size)][static_cast<std::size_t>(group)];
  if (code != CodeSet::k2023) return built_in;
  // Each group takes the largest area of the types it names. Where the 2023
  // table lists none of them in a size (THHN above 1000 kcmil, THW and RHH
  // in 18 and 16) the built-in area stands.
  const codes_2023::Table5Row& row = codes_2023::kTable5[static_cast<std::size_t>(size)];
  const float listed[kGroups] = {row.tfn_thhn, row.tf_tw, row.rhh_bare, row.rhh_covered};
  const float area = listed[group];
  return area > 0 ? area : built_in;
}

ConduitCalculation Calculate(const QuantityGrid& grid, CodeSet code) {
  ConduitCalculation calc;
  for (int half = 0; half < 2; ++half) {
    for (int row = 1; row <= kGridRows; ++row) {
      const GridRowLabels& labels = kGridRowLabels[static_cast<std::size_t>(row - 1)];
      const int size = row - 1 + half * kGridRows;
      for (int group = 0; group < kGroups; ++group) {
        const int q = grid.Quantity(row, half * kGroups + group + 1);
        if (q <= 0) continue;
        const float area = ConductorArea(size, group, code);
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

std::optional<ConduitChoice> RequiredConduit(float area, long count, CodeSet code) {
  if (code == CodeSet::k2023) {
    using codes_2023::Raceway;
    const std::optional<int> index = codes_2023::SmallestTradeSize(Raceway::kEmt, area, count);
    if (!index) return std::nullopt;
    const auto i = static_cast<std::size_t>(*index);
    return ConduitChoice{std::string(codes::kTradeSizes[i]) + " \" EMT", codes_2023::kEmtArea[i]};
  }
  const int index = SmallestConduit(area, count);
  if (index < 0) return std::nullopt;
  const ConduitArea& conduit = ConduitAreas[static_cast<std::size_t>(index)];
  return ConduitChoice{std::string(conduit.trade_size), conduit.total};
}

}  // namespace tv::conduit

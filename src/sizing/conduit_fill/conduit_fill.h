// The conduit selector's arithmetic, apart from its screens: the quantity
// grid the user fills and the conduit fill that turns it into a conduit
// size under an edition's tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/edition.h"
#include "sizing/conduit_fill/conduit_fill_tables.h"

namespace tv::conduit {

// The whole number formed by the digits of a cell text; blanks (and anything
// else) are skipped, so "" and "    " give 0 and " 1 2" gives 12.
int CellQuantity(std::string_view text);

// 15 rows by 8 columns of cell texts, each the four characters that stood in
// the cell when ENTER was last pressed on it, or empty. Rows and columns count
// from 1.
class QuantityGrid {
 public:
  void Clear();
  void Record(int row, int col, std::string text);
  const std::string& Text(int row, int col) const;
  int Quantity(int row, int col) const { return CellQuantity(Text(row, col)); }

 private:
  std::array<std::string, kGridRows * kGridCols> cells_;
};

// One line of the conductor list: a counted cell.
struct ListLine {
  int quantity;
  std::string_view size;
  std::string_view type;
  float area;     // of one conductor
  float product;  // quantity x area
};

struct ConduitCalculation {
  std::vector<ListLine> lines;  // left half row by row, then the right half
  long count = 0;               // N, all counted quantities
  float area = 0;               // A, accumulated line by line
};

// The list and the totals with the conductor areas of `edition`.
ConduitCalculation Calculate(const QuantityGrid& grid, const codes::Edition& edition);

// Area of one conductor of a list size (0 to 29: 18 AWG to 4/0, then 250 to
// 2000 kcmil) and insulation group (0 to 3) under `edition`.
float ConductorArea(int size, int group, const codes::Edition& edition);

// Index of the smallest of the edition's conduits whose allowable area for
// `count` conductors holds `area`; -1 when even the largest does not.
int SmallestConduit(float area, long count, const codes::Edition& edition);

// The conduit a calculation needs, as the result names it: the trade size
// text ("3/4 \"", or "3/4 \" EMT" where the edition's conduits are EMT) and
// its total area.
struct ConduitChoice {
  std::string trade_size;
  float total = 0;
};
std::optional<ConduitChoice> RequiredConduit(float area, long count, const codes::Edition& edition);

// The smallest trade size of a raceway of the sizing chain that holds the
// calculation's conductors within its fill limit, "" where none of its sizes
// does; one per raceway, in the order of the tables. The areas are summed
// in ten-thousandths of a square inch, as Table 5 prints them, so that a
// total equal to the allowed area fits exactly.
struct RacewayFit {
  std::string_view raceway;
  std::string_view trade_size;
};
std::vector<RacewayFit> FitEveryRaceway(const ConduitCalculation& calc, const codes::CircuitTables& tables);

}  // namespace tv::conduit

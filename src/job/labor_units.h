// Labor units: the hours an item of a bill takes to install, read from a
// CSV of `Kind,Size,Type,Hours,Per` ("Wire,12,THHN,0.6,100 ft",
// "Coupling,1,E.M.T.,0.05,each").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sizing/bill/bill.h"

namespace tv::job {

struct LaborProblem {
  std::size_t line = 0;
  std::string reason;
};

class LaborUnits {
 public:
  // Every refused row is added to problems; the units are good only when
  // there is none.
  static LaborUnits Read(std::string_view csv, std::vector<LaborProblem>& problems);

  // The hours of one item, nullopt when no unit names its kind, size and type.
  std::optional<double> HoursOf(const cost_comparator::BillItem& item) const;

 private:
  struct Unit {
    cost_comparator::ItemKind kind;
    std::string size, type;  // as the bill names them; the type's letter case aside
    double hours_each;       // per foot or per piece
  };
  std::vector<Unit> units_;
};

// What a result names an item without a labor unit (or a price) by: "THHN
// wire", "3/4 conduit", "1 sweep".
std::string ItemWords(const cost_comparator::BillItem& item);

}  // namespace tv::job

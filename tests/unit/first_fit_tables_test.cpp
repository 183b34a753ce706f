// The tables the conduit and pipe and wire look-ups search from the top for
// the first row that fits: each searched column must ascend.
#include <gtest/gtest.h>

#include "calc/conduit/conduit_selector_tables.h"
#include "calc/pipe_wire/pipe_wire_selector_tables.h"
#include "support/table_checks.h"

namespace tv {
namespace {

using testing::ExpectAscending;

TEST(FirstFitTables, PipeAndWireColumnsAscend) {
  using pipe_wire::SizeRow;
  const auto& sizes = pipe_wire::SizeTable;
  ExpectAscending("circular mils", sizes, [](const SizeRow& r) { return r.circular_mils; });
  ExpectAscending("copper THW", sizes, [](const SizeRow& r) { return r.cu_thw; });
  ExpectAscending("copper THHN", sizes, [](const SizeRow& r) { return r.cu_thhn; });
  // No aluminum ampacity for 14: the column starts at 12.
  const auto no_aluminum = [](const SizeRow& r) { return r.al_thw == 0; };
  ExpectAscending("aluminum THW", sizes, [](const SizeRow& r) { return r.al_thw; }, true, no_aluminum);
  ExpectAscending("aluminum THHN", sizes, [](const SizeRow& r) { return r.al_thhn; }, true, no_aluminum);
  ExpectAscending("THW area", sizes, [](const SizeRow& r) { return r.thw_area; });
  ExpectAscending("THHN area", sizes, [](const SizeRow& r) { return r.thhn_area; });

  using pipe_wire::ConduitFillRow;
  ExpectAscending("list A fill", pipe_wire::ConduitFill, [](const ConduitFillRow& r) { return r.more_than_two; });
  ExpectAscending("list B fill", pipe_wire::ConduitFill, [](const ConduitFillRow& r) { return r.exactly_two; });
}

TEST(FirstFitTables, ConduitSelectorColumnsAscend) {
  for (int group = 0; group < conduit::kGroups; ++group) {
    // Sizes 18 to 4/0, then 250 to 2000 kcmil: one ascending run of areas.
    ExpectAscending("conductor area, group " + std::to_string(group + 1), conduit::ConductorAreas,
                    [group](const auto& row) { return row[static_cast<std::size_t>(group)]; });
  }
  ExpectAscending("conduit total area", conduit::ConduitAreas, [](const conduit::ConduitArea& a) { return a.total; });
  for (int limit : {conduit::kFillOne, conduit::kFillTwo, conduit::kFillOverTwo}) {
    ExpectAscending("fill limit " + std::to_string(limit), conduit::FillLimits,
                    [limit](const auto& row) { return row[static_cast<std::size_t>(limit)]; });
  }
}

}  // namespace
}  // namespace tv

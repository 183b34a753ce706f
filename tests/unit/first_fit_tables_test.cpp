// The tables the look-ups search from the top for the first row that fits,
// in every edition's record: each searched column must ascend.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "codes/edition.h"
#include "support/table_checks.h"

namespace tv {
namespace {

using codes::Insulation;
using testing::ExpectAscending;

class FirstFitTables : public ::testing::TestWithParam<const codes::Edition*> {};

TEST_P(FirstFitTables, PipeAndWireColumnsAscend) {
  const codes::WireTables& wire = GetParam()->wire;
  using Row = codes::ConductorRow;
  ExpectAscending("circular mils", wire.conductors, [](const Row& r) { return r.circular_mils; });
  for (Insulation type : codes::kInsulations) {
    const std::string name(codes::InsulationName(type));
    ExpectAscending("copper " + name, wire.conductors, [type](const Row& r) { return r.copper[type]; });
    // No aluminum ampacity for 14: the column starts at 12.
    ExpectAscending("aluminum " + name, wire.conductors, [type](const Row& r) { return r.aluminum[type]; }, true,
                    [type](const Row& r) { return r.aluminum[type] == 0; });
    // An edition may list no area for the largest sizes of a type.
    ExpectAscending(name + " area", wire.conductors, [type](const Row& r) { return r.area[type]; }, true,
                    [type](const Row& r) { return r.area[type] == 0; });
  }
  for (const codes::RacewayFill* raceway : wire.raceways) {
    for (int column : {codes::kFillOne, codes::kFillTwo, codes::kFillOverTwo}) {
      ExpectAscending(std::string(raceway->name) + " fill " + std::to_string(column), raceway->allowed,
                      [column](const auto& row) { return row[static_cast<std::size_t>(column)]; });
    }
  }
}

TEST_P(FirstFitTables, ConduitSelectorColumnsAscend) {
  const codes::ConduitSelectorTables& selector = GetParam()->conduit_selector;
  for (std::size_t group = 0; group < 4; ++group) {
    // Sizes 18 to 4/0, then 250 to 2000 kcmil: one ascending run of areas.
    ExpectAscending("conductor area, group " + std::to_string(group + 1), selector.areas,
                    [group](const auto& row) { return row[group]; });
  }
  ExpectAscending("conduit total area", selector.conduits, [](const codes::SelectorConduit& c) { return c.total; });
  for (std::size_t column : {0u, 1u, 2u}) {
    ExpectAscending("fill limit " + std::to_string(column), selector.conduits,
                    [column](const codes::SelectorConduit& c) { return c.allowed[column]; });
  }
}

// The conductor steps and the standard ratings are searched from the top for
// the first that holds the current.
TEST_P(FirstFitTables, MotorColumnsAscend) {
  const codes::MotorTables& motor = GetParam()->motor;
  using Step = codes::MotorConductorStep;
  ExpectAscending("THW limit", motor.conductor_steps, [](const Step& s) { return s.thw; });
  ExpectAscending("THHN limit", motor.conductor_steps, [](const Step& s) { return s.thhn; });
  ExpectAscending("standard rating", motor.standard_ratings, [](int rating) { return rating; });
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, FirstFitTables, ::testing::ValuesIn(codes::Editions()),
                         [](const auto& p) {
                           std::string name(p.param->name);
                           std::erase(name, '-');
                           return name == "2023" ? std::string("Nec2023") : name;
                         });

}  // namespace
}  // namespace tv

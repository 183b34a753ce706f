// Tables of cases with a column per edition: a row is one input and every
// edition's answer to it, in the registry's order (codes::Editions(), the
// default first), so a reviewer reads the editions side by side and a new
// edition adds a column to each table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "codes/edition.h"

namespace tv::testing {

// The columns every table has: built-in, 2023.
inline constexpr std::size_t kEditionColumns = 2;

// One input's answer under each edition.
template <typename T>
using ByEdition = std::array<T, kEditionColumns>;

// The cell of an edition that has no such case (a `ByEdition<std::optional<T>>`).
inline constexpr std::nullopt_t kNoSuchCase = std::nullopt;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Calls check(edition, answer) for each edition's cell, the edition's name on
// any failure; an optional cell that holds nothing is passed over.
template <typename T, typename Check>
void ForEachEdition(const ByEdition<T>& answers, Check&& check) {
  const std::span<const codes::Edition* const> editions = codes::Editions();
  ASSERT_EQ(editions.size(), kEditionColumns) << "each table takes a column for the new edition";
  for (std::size_t i = 0; i < kEditionColumns; ++i) {
    SCOPED_TRACE(editions[i]->name);
    if constexpr (IsOptional<T>::value) {
      if (answers[i]) check(*editions[i], *answers[i]);
    } else {
      check(*editions[i], answers[i]);
    }
  }
}

// A screen test's run: one row of a table under one edition, so that each
// edition's screen starts from a fresh fixture.
template <typename Row>
struct EditionRun {
  Row row;
  std::size_t column;  // of the row's ByEdition cells
  const codes::Edition& edition() const { return *codes::Editions()[column]; }
};

// The runs of `rows`, a row under each edition whose cell (`cells(row)`, a
// ByEdition of optionals) holds a case.
template <typename Row, std::size_t N, typename Cells>
std::vector<EditionRun<Row>> EditionRuns(const Row (&rows)[N], Cells cells) {
  std::vector<EditionRun<Row>> runs;
  for (const Row& row : rows) {
    for (std::size_t column = 0; column < kEditionColumns; ++column) {
      if (cells(row)[column]) runs.push_back({row, column});
    }
  }
  return runs;
}

// A run's test name: the row's name and the edition's, "InstantBreaker_builtin".
template <typename Row>
std::string EditionRunName(const ::testing::TestParamInfo<EditionRun<Row>>& info) {
  std::string name = std::string(info.param.row.name) + "_";
  for (char c : info.param.edition().name) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

}  // namespace tv::testing

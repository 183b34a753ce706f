// Tables of cases with a column per edition: a row is one input and every
// edition's answer to it, in the registry's order (codes::Editions(), the
// default first), so a reviewer reads the editions side by side and a new
// edition adds a column to each table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <type_traits>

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

}  // namespace tv::testing

// Checks over the built-in tables that a first-fit look-up walks: a typing
// slip in one number shows as a column that stops ascending.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace tv::testing {

// Every value that `get` takes from a row is above the one before it
// (at least it, when `strictly` is false). Rows where `skip` is true are
// left out (a column with no entry for a size, say).
template <typename Rows, typename Get, typename Skip>
void ExpectAscending(const std::string& column, const Rows& rows, Get get, bool strictly, Skip skip) {
  bool have_previous = false;
  float previous = 0;
  std::size_t index = 0;
  for (const auto& row : rows) {
    if (!skip(row)) {
      const float value = static_cast<float>(get(row));
      if (have_previous) {
        if (strictly) {
          EXPECT_GT(value, previous) << column << ", row " << index + 1;
        } else {
          EXPECT_GE(value, previous) << column << ", row " << index + 1;
        }
      }
      previous = value;
      have_previous = true;
    }
    ++index;
  }
}

template <typename Rows, typename Get>
void ExpectAscending(const std::string& column, const Rows& rows, Get get, bool strictly = true) {
  ExpectAscending(column, rows, get, strictly, [](const auto&) { return false; });
}

}  // namespace tv::testing

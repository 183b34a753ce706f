// The reference tables: their texts stay inside the frame without covering
// each other.
#include "calc/reference_tables.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace tv::reference {
namespace {

struct NamedPieces {
  const char* name;
  std::span<const Piece> pieces;
};

void PrintTo(const NamedPieces& c, std::ostream* os) { *os << c.name; }

class ReferenceLayout : public ::testing::TestWithParam<NamedPieces> {};

int LastCol(const Piece& p) { return p.col + int(p.text.size()) * p.times - 1; }

TEST_P(ReferenceLayout, EveryTextStaysInsideTheFrameOffTheDividers) {
  for (const Piece& p : GetParam().pieces) {
    EXPECT_TRUE(p.row == 2 || (p.row >= 4 && p.row <= 22)) << p.row << "," << p.col;
    EXPECT_GE(p.col, 2) << p.row << "," << p.col;
    EXPECT_LE(LastCol(p), 79) << p.row << "," << p.col;
  }
}

// Texts of one row are written left to right; only a row of blanks is
// written under the headings it clears.
TEST_P(ReferenceLayout, TextsOfARowDoNotOverlap) {
  const std::span<const Piece> pieces = GetParam().pieces;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const Piece& before = pieces[i - 1];
    const Piece& p = pieces[i];
    EXPECT_GE(p.row, before.row);
    if (p.row != before.row || before.text == " ") continue;
    EXPECT_GT(p.col, LastCol(before)) << p.row << "," << p.col;
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, ReferenceLayout,
                         ::testing::Values(NamedPieces{"Cover", kCoverPieces},
                                           NamedPieces{"EquipmentGrounding", kEquipmentGroundingPieces},
                                           NamedPieces{"Electrode", kElectrodePieces},
                                           NamedPieces{"KilowattPage1", kKilowattPage1Pieces},
                                           NamedPieces{"KilowattPage2", kKilowattPage2Pieces}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tv::reference

// The price files: record layouts byte for byte, the whole-record count, the
// searches over small files made here, and the editor's in-place writes.
#include "cost/price_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/price_fixtures.h"

using tv::testing::Exists;
using tv::testing::FileBytes;
using tv::testing::FileText;
using tv::testing::WriteFile;

namespace tv::cost {
namespace {

using Raw = std::vector<std::uint8_t>;

Raw Ascii(std::string_view text) { return Raw(text.begin(), text.end()); }
Raw Cat(std::initializer_list<Raw> parts) {
  Raw out;
  for (const Raw& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

constexpr auto Wire = testing::WireBytes;
constexpr auto Conduit = testing::ConduitBytes;
constexpr auto Fitting = testing::FittingBytes;

// ---- layouts ---------------------------------------------------------------

TEST(PriceRecordLayout, WireRecordIsTwentyNineBytesWithTheLittleEndianPriceLast) {
  const Raw expected = Cat({Ascii("250 mcm   Copper    THW  "), {0x00, 0x00, 0x48, 0x41}});
  EXPECT_EQ(Wire("250 mcm", "Copper", "THW", 12.5f), expected);
  const WireRecord r = WireRecord::FromBytes(expected);
  EXPECT_EQ(r.size.Whole(), "250 mcm   ");
  EXPECT_EQ(r.size.Trimmed(), "250 mcm");
  EXPECT_EQ(r.material.Whole(), "Copper    ");
  EXPECT_EQ(r.insulation.Whole(), "THW  ");
  EXPECT_EQ(r.price, 12.5f);
}

TEST(PriceRecordLayout, ConduitRecordIsTwentyFourBytes) {
  const Raw expected = Cat({Ascii("3/4       E.M.T.    "), {0x00, 0x00, 0x00, 0x3F}});
  EXPECT_EQ(Conduit("3/4", "E.M.T.", 0.5f), expected);
  const ConduitRecord r = ConduitRecord::FromBytes(expected);
  EXPECT_EQ(r.type.Trimmed(), "E.M.T.");
  EXPECT_EQ(r.price, 0.5f);
}

TEST(PriceRecordLayout, FittingRecordIsThirtyFourBytesAndItsDescriptionCanFillTwentyCharacters) {
  const Raw expected = Cat({Ascii("1 1/2     Galvanized Connector"), {0x00, 0x00, 0xA0, 0x3F}});
  EXPECT_EQ(Fitting("1 1/2", "Galvanized Connector", 1.25f), expected);
  const FittingRecord r = FittingRecord::FromBytes(expected);
  EXPECT_EQ(r.description.Trimmed(), "Galvanized Connector");
  EXPECT_EQ(r.price, 1.25f);
}

TEST(PriceRecordLayout, OnlyAFiniteNonNegativePriceIsUsable) {
  EXPECT_TRUE(IsUsablePrice(0.0f));
  EXPECT_TRUE(IsUsablePrice(0.25f));
  EXPECT_FALSE(IsUsablePrice(-0.01f));
  EXPECT_FALSE(IsUsablePrice(DecodePrice(Raw{0x00, 0x00, 0xC0, 0x7F})));  // NaN
  EXPECT_FALSE(IsUsablePrice(DecodePrice(Raw{0x00, 0x00, 0x80, 0x7F})));  // +infinity
}

struct CountCase {
  const char* name;
  std::size_t bytes;
  std::size_t records;
};
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.bytes << " bytes"; }

class WholeRecordCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(WholeRecordCountTest, CountsOnlyWholeWireRecords) {
  EXPECT_EQ(WholeRecordCount(GetParam().bytes, kWireFile), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WholeRecordCountTest,
    ::testing::Values(CountCase{"Empty", 0, 0}, CountCase{"OneByteShortOfOne", 28, 0},
                      CountCase{"One", 29, 1}, CountCase{"ThreeAndFourteenBytes", 3 * 29 + 14, 3},
                      CountCase{"ThreeAndFifteenBytes", 3 * 29 + 15, 3},
                      CountCase{"ThreeAndTwentyEightBytes", 3 * 29 + 28, 3}, CountCase{"Four", 4 * 29, 4}),
    [](const ::testing::TestParamInfo<CountCase>& p) { return std::string(p.param.name); });

// ---- searches --------------------------------------------------------------

class PriceSearchTest : public testing::ScratchDirTest {};

TEST_F(PriceSearchTest, WireSearchTrimsSizesAndTestsCaseSensitiveSubstringsFirstMatchWinning) {
  WriteFile("WIRE.DAT", Cat({Wire(" 12", "Copper", "THW", 1), Wire("12", "copper", "THW", 2),
                             Wire("12", "Copper", "THWN", 3), Wire("12", "Copper", "THW", 4),
                             Wire("250 mcm", "Aluminum", "THHN", 5)}));
  struct Case {
    const char* size;
    const char* material;
    const char* insulation;
    std::optional<float> price;
  };
  const std::vector<Case> cases = {
      {"12", "Copper", "THW", 3},        // not the leading blank, not "copper"; THWN holds THW
      {"12   ", "Copper", "THW", 3},     // the wanted size loses its trailing blanks too
      {"12", "Copper", "THHN", {}},      //
      {"12", "copper", "THW", 2},        //
      {"250 mcm", "Aluminum", "THHN", 5},
      {"250 MCM", "Aluminum", "THHN", {}},
      {" 250 mcm", "Aluminum", "THHN", {}},
      {"250", "Aluminum", "THHN", {}},
  };
  for (const Case& c : cases) {
    const auto found = FindWirePrice(Folder(), c.size, c.material, c.insulation);
    const std::optional<float> price = found ? std::optional<float>(found->price) : std::nullopt;
    EXPECT_EQ(price, c.price) << '"' << c.size << "\" " << c.material << ' ' << c.insulation;
  }
}

TEST_F(PriceSearchTest, ConduitAndFittingSearchesTestTheTypeAndTheTypeBlankFitting) {
  WriteFile("CONDUIT.DAT", Cat({Conduit("3/4", "E.M.T.", 0.8f), Conduit("3/4", "P.V.C.", 0.55f)}));
  WriteFile("FITTINGS.DAT", Cat({Fitting("1", "E.M.T.  Coupling", 9), Fitting("1", "E.M.T. Coupling", 1.1f),
                                 Fitting("1", "Galvanized Connector", 3)}));
  ASSERT_TRUE(FindConduitPrice(Folder(), "3/4", "P.V.C."));
  EXPECT_EQ(FindConduitPrice(Folder(), "3/4", "P.V.C.")->price, 0.55f);
  EXPECT_FALSE(FindConduitPrice(Folder(), "3/4", "Galvanized"));
  EXPECT_FALSE(FindConduitPrice(Folder(), "1", "E.M.T."));
  ASSERT_TRUE(FindFittingPrice(Folder(), "1", "E.M.T.", "Coupling"));
  EXPECT_EQ(FindFittingPrice(Folder(), "1", "E.M.T.", "Coupling")->price, 1.1f);
  EXPECT_EQ(FindFittingPrice(Folder(), "1", "Galvanized", "Connector")->description.Trimmed(), "Galvanized Connector");
  EXPECT_FALSE(FindFittingPrice(Folder(), "1", "E.M.T.", "Sweep"));
}

TEST_F(PriceSearchTest, FilesAreFoundWhateverTheLetterCaseOfTheirNames) {
  WriteFile("wire.dat", Wire("12", "Copper", "THW", 0.25f));
  WriteFile("Conduit.Dat", Conduit("1", "E.M.T.", 1.35f));
  WriteFile("fittings.DAT", Raw{});
  EXPECT_TRUE(MissingPriceFiles(Folder()).empty());
  ASSERT_TRUE(FindWirePrice(Folder(), "12", "Copper", "THW"));
  EXPECT_EQ(FindWirePrice(Folder(), "12", "Copper", "THW")->price, 0.25f);
  EXPECT_TRUE(FindConduitPrice(Folder(), "1", "E.M.T."));
}

TEST_F(PriceSearchTest, ATrailingPartialRecordIsNeverFound) {
  const Raw partial = Wire("10", "Copper", "THW", 7);
  WriteFile("WIRE.DAT", Cat({Wire("12", "Copper", "THW", 1), Raw(partial.begin(), partial.end() - 1)}));
  EXPECT_TRUE(FindWirePrice(Folder(), "12", "Copper", "THW"));
  EXPECT_FALSE(FindWirePrice(Folder(), "10", "Copper", "THW"));
}

TEST_F(PriceSearchTest, AnEmptyFileIsPresentAndFindsNothing) {
  WriteFile("WIRE.DAT", Raw{});
  EXPECT_FALSE(FindWirePrice(Folder(), "12", "Copper", "THW"));
  EXPECT_EQ(MissingPriceFiles(Folder()).size(), 2u);
}

TEST_F(PriceSearchTest, MissingFilesAreListedWireFittingsConduit) {
  const auto names = [&] {
    std::vector<std::string_view> out;
    for (const auto* layout : MissingPriceFiles(Folder())) out.push_back(layout->file_name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string_view>{"WIRE.DAT", "FITTINGS.DAT", "CONDUIT.DAT"}));
  WriteFile("FITTINGS.DAT", Raw{});
  EXPECT_EQ(names(), (std::vector<std::string_view>{"WIRE.DAT", "CONDUIT.DAT"}));
  EXPECT_FALSE(FindWirePrice(Folder(), "12", "Copper", "THW"));
}

// ---- the editor's record access --------------------------------------------

class EditablePriceFileTest : public testing::ScratchDirTest {};

TEST_F(EditablePriceFileTest, OpeningAMissingFileFailsAndCreatesNothing) {
  EXPECT_FALSE(EditablePriceFile::Open(Folder(), kWireFile));
  EXPECT_TRUE(Names().empty());
}

TEST_F(EditablePriceFileTest, AStoredPriceChangesOnlyItsFourBytesOnDisk) {
  const Raw tail = {'1', '4', ' ', ' ', ' '};  // a partial record after three whole ones
  const Raw before = Cat({Wire("12", "Copper", "THW", 0.19f), Wire("10", "Copper", "THW", 0.3f),
                          Wire("8", "Copper", "THW", 0.55f), tail});
  WriteFile("wire.dat", before);
  auto file = EditablePriceFile::Open(Folder(), kWireFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->RecordCount(), 3u);
  EXPECT_EQ(file->Read(2), Wire("10", "Copper", "THW", 0.3f));
  EXPECT_FALSE(file->Read(0));
  EXPECT_FALSE(file->Read(4));

  ASSERT_TRUE(file->WritePrice(2, 12.5f));
  Raw expected = before;
  expected[29 + 25] = 0x00;
  expected[29 + 26] = 0x00;
  expected[29 + 27] = 0x48;
  expected[29 + 28] = 0x41;
  // Written through before the call returns: another reader sees it at once.
  EXPECT_EQ(FileBytes("wire.dat"), expected);
  EXPECT_FALSE(file->WritePrice(4, 1.0f));
  EXPECT_EQ(FileBytes("wire.dat"), expected);
  EXPECT_EQ(Names(), std::vector<std::string>{"wire.dat"});
}

TEST_F(EditablePriceFileTest, AFileCutShortWhileOpenIsNeverExtended) {
  WriteFile("WIRE.DAT", Cat({Wire("12", "Copper", "THW", 1), Wire("10", "Copper", "THW", 2)}));
  auto file = EditablePriceFile::Open(Folder(), kWireFile);
  ASSERT_TRUE(file);
  std::filesystem::resize_file(At("WIRE.DAT"), 29);
  EXPECT_FALSE(file->WritePrice(2, 5.0f));
  EXPECT_EQ(FileBytes("WIRE.DAT").size(), 29u);
  EXPECT_TRUE(file->WritePrice(1, 5.0f));
}

TEST_F(EditablePriceFileTest, AnEmptyFileHasNoRecordToReadOrWrite) {
  WriteFile("FITTINGS.DAT", Raw{});
  auto file = EditablePriceFile::Open(Folder(), kFittingsFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->RecordCount(), 0u);
  EXPECT_FALSE(file->Read(1));
  EXPECT_FALSE(file->WritePrice(1, 2.0f));
  EXPECT_TRUE(FileBytes("FITTINGS.DAT").empty());
}

// An import renames a new file over the name while the editor has the old one
// open: nothing may be written into the old file, which no name leads to.
TEST_F(EditablePriceFileTest, AFileReplacedUnderItsNameIsNotWrittenUntilReopened) {
  WriteFile("WIRE.DAT", Cat({Wire("12", "Copper", "THW", 1), Wire("10", "Copper", "THW", 2)}));
  auto file = EditablePriceFile::Open(Folder(), kWireFile);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->StillNamed());
  const Raw replacement = Cat({Wire("14", "Copper", "THW", 3), Wire("12", "Copper", "THW", 4),
                               Wire("10", "Copper", "THW", 5)});
  WriteFile("new.dat", replacement);
  std::filesystem::rename(At("new.dat"), At("wire.dat"));  // over the name, in another case
  std::filesystem::remove(At("WIRE.DAT"));
  EXPECT_FALSE(file->StillNamed());
  EXPECT_FALSE(file->WritePrice(1, 7.5f));

  ASSERT_TRUE(file->Reopen());
  EXPECT_TRUE(file->StillNamed());
  EXPECT_EQ(file->RecordCount(), 3u);
  EXPECT_EQ(file->Read(3), Wire("10", "Copper", "THW", 5));
  ASSERT_TRUE(file->WritePrice(1, 7.5f));
  EXPECT_EQ(FileBytes("wire.dat"), Cat({Wire("14", "Copper", "THW", 7.5f), Wire("12", "Copper", "THW", 4),
                                        Wire("10", "Copper", "THW", 5)}));

  std::filesystem::remove(At("wire.dat"));
  EXPECT_FALSE(file->StillNamed());
  EXPECT_FALSE(file->Reopen()) << "no file has the name any more";
  EXPECT_FALSE(file->WritePrice(1, 8.0f));
}

}  // namespace
}  // namespace tv::cost

// The price index: the answers of a search from each file's start, from one
// read of each file, also over files too long to read at once, and a file
// that cannot be read counted as missing.
#include "cost/price_index.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <map>
#include <string>
#include <vector>

#include "codes/conductor_sizes.h"
#include "cost/price_check.h"
#include "support/price_fixtures.h"

namespace tv::cost {
namespace {

using testing::ConduitBytes;
using testing::FittingBytes;
using testing::Records;
using testing::RecordBytes;
using testing::WireBytes;

// A folder's files, with the reads of each counted.
class CountingSource : public PriceFileSource {
 public:
  explicit CountingSource(const std::string& folder) : files_(folder) {}
  bool ReadRecords(const PriceFileLayout& layout, const std::function<bool(Bytes)>& each) override {
    ++reads[layout.file_name];
    return files_.ReadRecords(layout, each);
  }
  std::map<std::string_view, int> reads;

 private:
  PriceFolder files_;
};

// Hands on the first records of a file, then fails as a bad disk would.
class FailingPartWay : public PriceFileSource {
 public:
  explicit FailingPartWay(const std::string& folder) : files_(folder) {}
  bool ReadRecords(const PriceFileLayout& layout, const std::function<bool(Bytes)>& each) override {
    const bool read = files_.ReadRecords(layout, each);
    return read && &layout != &kConduitFile;
  }

 private:
  PriceFolder files_;
};

template <typename Record>
void ExpectSame(const std::optional<Record>& got, const std::optional<Record>& want) {
  ASSERT_EQ(got.has_value(), want.has_value());
  if (got) {
    EXPECT_EQ(got->ToBytes(), want->ToBytes());
  }
}

class PriceIndexTest : public testing::ScratchDirTest {
 protected:
  PriceIndex ReadFolder() const {
    PriceFolder files(Folder());
    return PriceIndex::Read(files);
  }
};

TEST_F(PriceIndexTest, AnswersEveryLookUpAsTheSearchOfTheFileDoes) {
  // Near misses, shadowed duplicates, an unusable first match and a trailing
  // partial record, in each file.
  auto wire = Records({WireBytes(" 12", "Copper", "THW", 1), WireBytes("12", "copper", "THW", 2),
                       WireBytes("12", "Copper", "THWN", 3), WireBytes("12", "Copper", "THW", 4),
                       WireBytes("250 mcm", "Aluminum", "THHN", -1), WireBytes("250 mcm", "Aluminum", "THHN", 5),
                       WireBytes("14", "Aluminum", "THW", 6), WireBytes("1500 mcm", "Copper", "THW", 7)});
  wire.resize(wire.size() + 20, ' ');
  WriteFile("wire.dat", wire);
  WriteFile("Conduit.Dat", Records({ConduitBytes("3/4", "P.V.C.", 0.55f), ConduitBytes("3/4", "P.V.C.", 0.6f),
                                    ConduitBytes("1 1/4", "Galvanized", 4)}));
  WriteFile("FITTINGS.DAT", Records({FittingBytes("1", "Galvanized Connector", 3),
                                     FittingBytes("1", "E.M.T. Coupling", 1.1f),
                                     FittingBytes("1", "E.M.T. Sweeps", 5.5f)}));
  const PriceIndex index = ReadFolder();
  EXPECT_TRUE(index.Unreadable().empty());
  for (const PriceFileLayout* layout : kPriceFiles) {
    for (const auto& [label, query] : ComparatorQueries(*layout, codes::kConductorSizes)) {
      SCOPED_TRACE(label);
      const auto& needs = query.needs;
      if (layout == &kWireFile) {
        ExpectSame(index.FindWire(query.size, needs[0].word, needs[1].word), FindWirePrice(Folder(), query.size, needs[0].word, needs[1].word));
      } else if (layout == &kConduitFile) {
        ExpectSame(index.FindConduit(query.size, needs[0].word), FindConduitPrice(Folder(), query.size, needs[0].word));
      } else {
        const std::string_view description = needs[0].word;  // "E.M.T. Connector"
        const std::size_t blank = description.rfind(' ');
        const auto type = description.substr(0, blank), fitting = description.substr(blank + 1);
        ExpectSame(index.FindFitting(query.size, type, fitting), FindFittingPrice(Folder(), query.size, type, fitting));
      }
    }
  }
  // A few by name, from the rules of the search: sizes trimmed but leading
  // blanks counted, words case-sensitive anywhere in the field, the first
  // match kept whatever its price.
  EXPECT_EQ(index.FindWire("12", "Copper", "THW")->price, 3.0f);
  EXPECT_EQ(index.FindWire("250 mcm", "Aluminum", "THHN")->price, -1.0f);
  // Two of them fit 4" EMT of the 2023 tables, so a selection can bring it.
  EXPECT_EQ(index.FindWire("1500 mcm", "Copper", "THW")->price, 7.0f);
  EXPECT_EQ(index.FindConduit("3/4", "P.V.C.")->price, 0.55f);
  EXPECT_EQ(index.FindFitting("1", "E.M.T.", "Coupling")->price, 1.1f);
  // Galvanized is threaded: the comparator never looks for its connectors.
  EXPECT_FALSE(index.FindFitting("1", "Galvanized", "Connector"));
  EXPECT_EQ(index.FindFitting("1", "E.M.T.", "Sweep")->price, 5.5f);
  EXPECT_FALSE(index.FindFitting("1", "E.M.T.", "Connector"));
  EXPECT_FALSE(index.FindConduit("1 1/4", "E.M.T."));
}

TEST_F(PriceIndexTest, ReadsEachFileOnceAndFindsRecordsFarIntoALongFile) {
  // More records than one piece of reading holds, the match near the end.
  RecordBytes wire;
  for (int i = 0; i < 10000; ++i) {
    const auto filler = WireBytes("12", "Brass", "THW", float(i));
    wire.insert(wire.end(), filler.begin(), filler.end());
  }
  const auto wanted = WireBytes("12", "Copper", "THW", 0.19f);
  wire.insert(wire.end(), wanted.begin(), wanted.end());
  WriteFile("WIRE.DAT", wire);
  WriteFile("CONDUIT.DAT", ConduitBytes("1/2", "E.M.T.", 0.45f));
  WriteFile("FITTINGS.DAT", std::string());
  CountingSource source(Folder());
  const PriceIndex index = PriceIndex::Read(source);
  EXPECT_EQ(source.reads, (std::map<std::string_view, int>{{"WIRE.DAT", 1}, {"CONDUIT.DAT", 1}, {"FITTINGS.DAT", 1}}));
  ASSERT_TRUE(index.FindWire("12", "Copper", "THW"));
  EXPECT_EQ(index.FindWire("12", "Copper", "THW")->price, 0.19f);
  EXPECT_EQ(index.FindConduit("1/2 ", "E.M.T.")->price, 0.45f);
  EXPECT_FALSE(index.FindFitting("1/2", "E.M.T.", "Sweep"));
}

TEST_F(PriceIndexTest, AFileThatCannotBeReadIsMissingAndTheOthersStillAnswer) {
  std::filesystem::create_directory(At("WIRE.DAT"));
  ASSERT_EQ(::mkfifo(At("fittings.dat").c_str(), 0600), 0);
  WriteFile("CONDUIT.DAT", ConduitBytes("1/2", "E.M.T.", 0.45f));
  const PriceIndex index = ReadFolder();
  ASSERT_EQ(index.Unreadable().size(), 2u);
  EXPECT_EQ(index.Unreadable()[0], &kWireFile);
  EXPECT_EQ(index.Unreadable()[1], &kFittingsFile);
  EXPECT_TRUE(index.FindConduit("1/2", "E.M.T."));
}

TEST_F(PriceIndexTest, AFileThatFailsPartWayIsUsedNotAtAll) {
  WriteWorkedJobPriceFiles();
  FailingPartWay source(Folder());
  const PriceIndex index = PriceIndex::Read(source);
  ASSERT_EQ(index.Unreadable().size(), 1u);
  EXPECT_EQ(index.Unreadable()[0], &kConduitFile);
  EXPECT_FALSE(index.FindConduit("1", "E.M.T."));
  EXPECT_TRUE(index.FindWire("4", "Copper", "THW"));
}

}  // namespace
}  // namespace tv::cost

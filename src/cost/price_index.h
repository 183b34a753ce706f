// The price files read once for a whole bill or a whole job. Each file is
// streamed record by record, and for every look-up the cost comparator can
// make the first record that matches it is kept, so the memory is that of the
// look-ups whatever the length of the files, and the answers are those of a
// search of the file from its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cost/price_files.h"
#include "cost/price_records.h"

namespace tv::cost {

// Where the price files are read from: the folder of the program's files in
// the programs, a source that counts its reads in a test.
class PriceFileSource {
 public:
  virtual ~PriceFileSource() = default;
  // Hands the whole records of the layout's file to `each` in file order
  // until it returns false. False when the file cannot be opened or read.
  virtual bool ReadRecords(const PriceFileLayout& layout, const std::function<bool(Bytes)>& each) = 0;
};

// The price files of a folder, found by name in any letter case; a trailing
// partial record is not read.
class PriceFolder final : public PriceFileSource {
 public:
  explicit PriceFolder(std::string folder) : folder_(std::move(folder)) {}
  bool ReadRecords(const PriceFileLayout& layout, const std::function<bool(Bytes)>& each) override;

 private:
  std::string folder_;
};

class PriceIndex {
 public:
  // Reads each of the three files of `source` once.
  static PriceIndex Read(PriceFileSource& source);

  // The files that could not be read, in the order they are reported: wire,
  // fittings, conduit. A file that fails part-way counts as unread: nothing
  // of it is used.
  const std::vector<const PriceFileLayout*>& Unreadable() const { return unreadable_; }

  // The first record that matches, as a search of the file would find it,
  // whatever its price (see IsUsablePrice). Nullopt for a look-up the
  // comparator never makes.
  std::optional<WireRecord> FindWire(std::string_view size, std::string_view material,
                                     std::string_view insulation) const;
  std::optional<ConduitRecord> FindConduit(std::string_view size, std::string_view type) const;
  std::optional<FittingRecord> FindFitting(std::string_view size, std::string_view type,
                                           std::string_view fitting) const;

 private:
  struct Answer {
    PriceQuery query;
    std::optional<std::vector<std::uint8_t>> record;  // the first match
  };
  struct FileAnswers {
    std::vector<Answer> answers;
    std::map<std::string, std::size_t, std::less<>> by_key;
  };

  const std::vector<std::uint8_t>* Find(const PriceFileLayout& layout, const PriceQuery& query) const;

  std::map<const PriceFileLayout*, FileAnswers> files_;
  std::vector<const PriceFileLayout*> unreadable_;
};

}  // namespace tv::cost

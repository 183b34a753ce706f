// The price files in a folder the caller names: which are there, the
// searches of the cost comparator, and the in-place record access of the
// price editor. Every file is found by its name without regard to letter
// case.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cost/price_records.h"

namespace tv::cost {

// A look-up: the Size field, trailing blanks removed, must equal `size`
// (trailing blanks removed too; leading blanks and letter case count), and
// each of the other fields must contain its word (case-sensitive, anywhere in
// the untrimmed field).
struct PriceQuery {
  struct Need {
    std::size_t field;  // index into the layout's text fields
    std::string word;
  };
  std::string_view size;
  std::vector<Need> needs;
};

PriceQuery WireQuery(std::string_view size, std::string_view material, std::string_view insulation);
PriceQuery ConduitQuery(std::string_view size, std::string_view type);
PriceQuery FittingQuery(std::string_view size, std::string_view type, std::string_view fitting);

bool Matches(Bytes record, const PriceFileLayout& layout, const PriceQuery& query);
// The first whole record (counted from 1) that matches, in file order.
std::optional<std::size_t> FirstMatch(Bytes file, const PriceFileLayout& layout, const PriceQuery& query);

// The whole content of the price file in `folder`, or nullopt when it
// cannot be read.
std::optional<std::vector<std::uint8_t>> ReadPriceFile(const std::string& folder, const PriceFileLayout& layout);

// The whole records of the price file in `folder`, handed to `each` in file
// order until it returns false, a piece of the file at a time, so a file of
// any length is read in the same memory. `trailing`, when given, gets the
// number of bytes after the last whole record. False when the file cannot be
// opened or a read fails.
bool StreamPriceRecords(const std::string& folder, const PriceFileLayout& layout,
                        const std::function<bool(Bytes)>& each, std::size_t* trailing = nullptr);

// The files of `folder` that cannot be opened for reading, in the order they
// are reported: wire, fittings, conduit.
std::vector<const PriceFileLayout*> MissingPriceFiles(const std::string& folder);

// Each search opens its file, reads it and closes it again. A file that
// cannot be read finds nothing. The record is returned as stored, whatever
// its price (see IsUsablePrice).
std::optional<WireRecord> FindWirePrice(const std::string& folder, std::string_view size,
                                        std::string_view material, std::string_view insulation);
std::optional<ConduitRecord> FindConduitPrice(const std::string& folder, std::string_view size,
                                              std::string_view type);
std::optional<FittingRecord> FindFittingPrice(const std::string& folder, std::string_view size,
                                              std::string_view type, std::string_view fitting);

// One price file open for the editor. Opening never creates a file, and the
// only bytes it ever writes are the 4 price bytes of a whole record, synced
// to the disk before the write returns.
class EditablePriceFile {
 public:
  // The file of that layout in `folder`; nullopt when it is not there or
  // cannot be opened for reading and writing, and when a link on the way is
  // another user's (followed only as a save follows it): `foreign_link`,
  // when given, then says which.
  static std::optional<EditablePriceFile> Open(const std::string& folder, const PriceFileLayout& layout,
                                               bool* foreign_link = nullptr);

  EditablePriceFile(EditablePriceFile&& other) noexcept;
  EditablePriceFile& operator=(EditablePriceFile&&) = delete;
  EditablePriceFile(const EditablePriceFile&) = delete;
  ~EditablePriceFile();

  const PriceFileLayout& layout() const { return *layout_; }
  // Whole records when the file was opened.
  std::size_t RecordCount() const { return count_; }
  // Record k, 1 to RecordCount(); nullopt outside that or when the read fails.
  std::optional<std::vector<std::uint8_t>> Read(std::size_t k) const;
  // Replaces the price of record k; false when k is not a record, the file
  // is no longer the one its name leads to (see StillNamed), or the write or
  // the sync failed.
  bool WritePrice(std::size_t k, float price);

  // True while the file's name (any case) still leads to the file that was
  // opened, the same device and inode. An import renames a new file over the
  // name: a price written into the old one would go to a file no one sees.
  bool StillNamed() const;
  // Opens the file the name leads to now in place of the one open, with its
  // own record count; false, with the open one kept, when there is none.
  bool Reopen();

 private:
  EditablePriceFile(std::string folder, const PriceFileLayout& layout, int fd, std::size_t count, dev_t device,
                    ino_t inode)
      : folder_(std::move(folder)), layout_(&layout), fd_(fd), count_(count), device_(device), inode_(inode) {}

  std::string folder_;
  const PriceFileLayout* layout_;
  int fd_;
  std::size_t count_;
  dev_t device_;
  ino_t inode_;
};

}  // namespace tv::cost

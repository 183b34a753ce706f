#include "cost/price_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/files.h"

namespace tv::cost {

namespace {

template <typename Record>
std::optional<Record> Search(const std::string& folder, const PriceQuery& query) {
  const auto file = ReadPriceFile(folder, Record::kLayout);
  if (!file) return std::nullopt;
  const Bytes bytes(*file);
  const auto k = FirstMatch(bytes, Record::kLayout, query);
  if (!k) return std::nullopt;
  return Record::FromBytes(RecordBytes(bytes, Record::kLayout, *k));
}

}  // namespace

PriceQuery WireQuery(std::string_view size, std::string_view material, std::string_view insulation) {
  return {size, {{1, std::string(material)}, {2, std::string(insulation)}}};
}

PriceQuery ConduitQuery(std::string_view size, std::string_view type) {
  return {size, {{1, std::string(type)}}};
}

PriceQuery FittingQuery(std::string_view size, std::string_view type, std::string_view fitting) {
  std::string description(type);
  description += ' ';
  description += fitting;
  return {size, {{1, std::move(description)}}};
}

bool Matches(Bytes record, const PriceFileLayout& layout, const PriceQuery& query) {
  const auto fields = layout.TextFields();
  if (WithoutPadding(FieldText(record, fields[0])) != WithoutPadding(query.size)) return false;
  for (const auto& need : query.needs) {
    if (FieldText(record, fields[need.field]).find(need.word) == std::string_view::npos) return false;
  }
  return true;
}

std::optional<std::size_t> FirstMatch(Bytes file, const PriceFileLayout& layout, const PriceQuery& query) {
  const std::size_t count = WholeRecordCount(file.size(), layout);
  for (std::size_t k = 1; k <= count; ++k) {
    if (Matches(RecordBytes(file, layout, k), layout, query)) return k;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadPriceFile(const std::string& folder, const PriceFileLayout& layout) {
  const auto text = ReadWholeFile(folder, std::string(layout.file_name));
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool StreamPriceRecords(const std::string& folder, const PriceFileLayout& layout,
                        const std::function<bool(Bytes)>& each, std::size_t* trailing) {
  // Enough records at a time to keep the system calls few.
  constexpr std::size_t kRecordsPerPiece = 4096;
  const std::size_t length = layout.record_length;
  std::vector<std::uint8_t> split;  // the start of a record the last piece cut
  split.reserve(length);
  const bool read = ReadRegularFileInPieces(
      folder, std::string(layout.file_name), kRecordsPerPiece * length, [&](std::string_view piece) {
        const auto* at = reinterpret_cast<const std::uint8_t*>(piece.data());
        std::size_t left = piece.size();
        if (!split.empty()) {
          const std::size_t take = std::min(length - split.size(), left);
          split.insert(split.end(), at, at + take);
          at += take;
          left -= take;
          if (split.size() < length) return true;
          if (!each(Bytes(split))) return false;
          split.clear();
        }
        for (; left >= length; at += length, left -= length) {
          if (!each(Bytes(at, length))) return false;
        }
        split.assign(at, at + left);
        return true;
      });
  if (trailing != nullptr) *trailing = split.size();
  return read;
}

std::vector<const PriceFileLayout*> MissingPriceFiles(const std::string& folder) {
  std::vector<const PriceFileLayout*> missing;
  for (const PriceFileLayout* layout : {&kWireFile, &kFittingsFile, &kConduitFile}) {
    if (!CanOpenForReading(folder, std::string(layout->file_name))) missing.push_back(layout);
  }
  return missing;
}

std::optional<WireRecord> FindWirePrice(const std::string& folder, std::string_view size,
                                        std::string_view material, std::string_view insulation) {
  return Search<WireRecord>(folder, WireQuery(size, material, insulation));
}

std::optional<ConduitRecord> FindConduitPrice(const std::string& folder, std::string_view size,
                                              std::string_view type) {
  return Search<ConduitRecord>(folder, ConduitQuery(size, type));
}

std::optional<FittingRecord> FindFittingPrice(const std::string& folder, std::string_view size,
                                              std::string_view type, std::string_view fitting) {
  return Search<FittingRecord>(folder, FittingQuery(size, type, fitting));
}

std::optional<EditablePriceFile> EditablePriceFile::Open(const std::string& folder, const PriceFileLayout& layout,
                                                         bool* foreign_link) {
  if (foreign_link != nullptr) *foreign_link = false;
  const auto name = ResolveFileName(folder, std::string(layout.file_name));
  if (!name) return std::nullopt;
  // A price is written where the name leads only by the rule every save
  // keeps: another user's link may point at a file of the user's own.
  std::string destination;
  if (const WriteResult followed = FollowForWriting(EntryPath(folder, *name), destination); !followed.ok()) {
    if (foreign_link != nullptr) *foreign_link = followed.refusal == WriteResult::Refusal::kForeignLink;
    return std::nullopt;
  }
  // No O_CREAT: a file that vanished since the name was resolved stays gone;
  // no link either: one put at the end of the chain meanwhile is not followed.
  const int fd = ::open(destination.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return EditablePriceFile(folder, layout, fd, WholeRecordCount(static_cast<std::size_t>(st.st_size), layout),
                           st.st_dev, st.st_ino);
}

EditablePriceFile::EditablePriceFile(EditablePriceFile&& other) noexcept
    : folder_(std::move(other.folder_)),
      layout_(other.layout_),
      fd_(other.fd_),
      count_(other.count_),
      device_(other.device_),
      inode_(other.inode_) {
  other.fd_ = -1;
}

bool EditablePriceFile::StillNamed() const {
  const auto name = ResolveFileName(folder_, std::string(layout_->file_name));
  struct stat st {};
  return name && ::stat(EntryPath(folder_, *name).c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

bool EditablePriceFile::Reopen() {
  auto now = Open(folder_, *layout_);
  if (!now) return false;
  std::swap(fd_, now->fd_);
  count_ = now->count_;
  device_ = now->device_;
  inode_ = now->inode_;
  return true;
}

EditablePriceFile::~EditablePriceFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<std::uint8_t>> EditablePriceFile::Read(std::size_t k) const {
  if (k < 1 || k > count_) return std::nullopt;
  std::vector<std::uint8_t> record(layout_->record_length);
  const auto offset = static_cast<off_t>((k - 1) * layout_->record_length);
  std::size_t got = 0;
  while (got < record.size()) {
    const ssize_t n = ::pread(fd_, record.data() + got, record.size() - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    got += static_cast<std::size_t>(n);
  }
  return record;
}

bool EditablePriceFile::WritePrice(std::size_t k, float price) {
  if (k < 1 || k > count_ || !StillNamed()) return false;
  const auto four = EncodePrice(price);
  const auto offset = static_cast<off_t>((k - 1) * layout_->record_length + layout_->price_offset);
  // A file cut short since it was opened is not written past its end, which
  // would extend it.
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || st.st_size < offset + static_cast<off_t>(four.size())) return false;
  std::size_t put = 0;
  while (put < four.size()) {
    const ssize_t n = ::pwrite(fd_, four.data() + put, four.size() - put, offset + static_cast<off_t>(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return ::fsync(fd_) == 0;
}

}  // namespace tv::cost
